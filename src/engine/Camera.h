// The camera: the view follows the local player by moving the world (the map offset and every
// player) instead of a view rectangle; an axis locked near the map's edge does not scroll.
#pragma once

#include <cstdint>

class PlayerArray;
struct World;

class Camera {
public:
    /// localPlayer is the program's own number of the local player, read at every use: a network
    /// client learns it only when admitted, after the game is built.
    Camera(World& world, PlayerArray& players, const int16_t& localPlayer, int32_t screenW, int32_t screenH)
        : m_world(world), m_players(players), m_localPlayer(localPlayer), m_screenW(screenW), m_screenH(screenH) {}
    /// A temporary number would leave the camera reading a value that no longer exists.
    Camera(World&, PlayerArray&, const int16_t&&, int32_t, int32_t) = delete;

    /// Shifts the world and every player by (dx, dy) along each unlocked axis. Unless forced, an axis
    /// whose lock is set is released first when the local player is within 16 pixels of the centre.
    void MoveWorld(float& dx, float& dy, bool force);

    /// Releases a locked axis once the local player is back in the 128-pixel band of the centre.
    void TestCamera();

private:
    World& m_world;
    PlayerArray& m_players;
    const int16_t& m_localPlayer;
    int32_t m_screenW;
    int32_t m_screenH;
};
