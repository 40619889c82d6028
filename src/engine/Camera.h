// The camera: the view follows the local player by moving the world (the map offset and every
// player) instead of a view rectangle; an axis locked near the map's edge does not scroll.
#pragma once

#include <cstdint>

class PlayerArray;
struct World;

class Camera {
public:
    Camera(World& world, PlayerArray& players, int16_t localPlayer, int32_t screenW, int32_t screenH)
        : m_world(world), m_players(players), m_localPlayer(localPlayer), m_screenW(screenW), m_screenH(screenH) {}

    /// Shifts the world and every player by (dx, dy) along each unlocked axis. Unless forced, an axis
    /// whose lock is set is released first when the local player is within 16 pixels of the centre.
    void MoveWorld(float& dx, float& dy, bool force);

    /// Releases a locked axis once the local player is back in the 128-pixel band of the centre.
    void TestCamera();

private:
    World& m_world;
    PlayerArray& m_players;
    int16_t m_localPlayer;
    int32_t m_screenW;
    int32_t m_screenH;
};
