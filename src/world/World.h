// The loaded map of one game: the two object layers, their textures, the swap points, the
// collision map, the pick-up grid, the scroll limits and the camera offsets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/Grid.h"
#include "world/clsObject.h"

namespace platform {
class Surface;
}

/// Where players appear: a cell position and a field the players' code uses.
struct SwapPoint {
    float X = 0;
    float Y = 0;
    int32_t Taken = 0;
};

/// One cell of the pick-up grid.
struct ObjectCell {
    int16_t ItemIndex = 0;
    bool ItemPresent = false;
    bool WeaponPresent = false;
    std::string WeaponKey;
    bool Front = false;
};

struct World {
    static constexpr int16_t kTileSize = 32;

    /// The layers, in drawing order; element i is the object with Index i + 1. Objects stay where
    /// they are made, because scripts hold on to them.
    std::vector<std::unique_ptr<clsObject>> BackObjects;
    std::vector<std::unique_ptr<clsObject>> FrontObjects;
    /// Object textures by texture number (an object's Typ), and the background.
    std::vector<std::shared_ptr<platform::Surface>> TextureSurfaces;
    std::shared_ptr<platform::Surface> Background;
    std::string MapMusic;

    std::vector<SwapPoint> SwapPoints;
    Grid<uint8_t> CollisionMap;  // non-zero: solid
    Grid<ObjectCell> ObjectGrid;
    int16_t TileSize = kTileSize;
    bool MapLoaded = false;
    /// The map came with a script, whose move_cube runs every map-timer tick.
    bool HasScript = false;

    // Scroll limits in map coordinates.
    float MapLeft = 0;
    float MapRight = 0;
    float MapTop = 0;
    float MapBottom = 0;

    // World-to-screen offsets kept by the camera, and its locked axes.
    double MapOffsetX = 0;
    double MapOffsetY = 0;
    bool CameraLockX = false;
    bool CameraLockY = false;
};
