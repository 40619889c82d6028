// The records of a map's cache text and of a texture's .info file, read and written in one place.
//
//   record 1          N (objects - 1), an unused integer
//   record 2          background file (under gfx\textures\back\), music file (under sound\music\)
//   records 3..N+3    one object each, 18 fields:
//     1 number (unused)  2 texture folder  3 texture file with ".bmp"  4 X  5 Y  6 front layer
//     7 special name ("SWAPPOINT" makes a swap point)  8 pick-up  9 rotating  10 rotate speed x 1000
//     11 unused flag  12 opacity x 1000  13 additive  14 passable  15 drawn as a sprite
//     16 frames across  17 frames down  18 ID name
//
//   .info line 1      solid top offset, solid width, solid height (cells)
//   .info line 2      width, height (pixels)
//
// A map holds at most kMaxMapObjects records, and a solid block is no larger than the cells its
// texture covers: the game's maps use a few hundred objects, and a careless or hostile file must not
// take minutes and gigabytes to load.
#pragma once

#include <cstdint>
#include <string>

class RecordReader;

struct MapHeader {
    int16_t LastObject = 0;  // N: the map holds N + 1 object records
    int16_t Unused = 0;
    std::string Background;
    std::string Music;
};

struct MapObjectRecord {
    int16_t Number = 0;
    int16_t Folder = 0;
    std::string Texture;  // the file name without its 4-character extension
    float X = 0;
    float Y = 0;
    bool Front = false;
    std::string Special;
    bool PickUpAble = false;
    bool Rotating = false;
    float RotateSpeed = 0;  // stored x 1000
    bool Unused = false;
    float Blend = 1;  // stored x 1000
    bool AlfaBlend = false;
    bool Passable = true;
    bool D3D = true;
    int16_t FramesX = 1;
    int16_t FramesY = 1;
    std::string IdName;
};

struct TextureInfo {
    int16_t SolidTop = 0;
    int16_t SolidWidth = 0;
    int16_t SolidHeight = 0;
    int16_t Width = 0;
    int16_t Height = 0;
};

/// The most object records (swap points included) a map may hold.
inline constexpr int32_t kMaxMapObjects = 10000;
/// The size of a map cell in pixels, by which .info files measure solid blocks.
inline constexpr int16_t kMapCellPixels = 32;

/// Records 1 and 2.
MapHeader ReadMapHeader(RecordReader& reader);
/// Raises Invalid procedure call, naming the map, when its header announces more than kMaxMapObjects.
void CheckObjectCount(const MapHeader& header, const std::string& map);
/// Raises Invalid procedure call, naming the .info file, when the solid block has more columns or
/// rows than the texture's width and height cover (a part of a cell counts as a cell).
void CheckSolidBlock(const TextureInfo& info, const std::string& file);
/// One object record; a texture field shorter than 4 characters raises Invalid procedure call,
/// a field that does not convert Type mismatch or Overflow.
MapObjectRecord ReadMapObject(RecordReader& reader);
TextureInfo ReadTextureInfo(RecordReader& reader);

/// The text of records 1 and 2, and of one object record (each ending in CR LF).
std::string WriteMapHeader(const MapHeader& header);
std::string WriteMapObject(const MapObjectRecord& object);
std::string WriteTextureInfo(const TextureInfo& info);

/// Whether a special name marks a swap point (any case).
bool IsSwapPoint(const std::string& special);
