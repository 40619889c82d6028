// Moving the world under the local player.
#include "engine/Camera.h"

#include <cmath>

#include "core/Convert.h"
#include "players/PlayerArray.h"
#include "world/World.h"

namespace {
constexpr float kCentreReach = 16.0f;
constexpr double kBand = 128.0;
constexpr double kHalfBand = 64.0;

// Whether p is less than 16 pixels from the centre c.
bool NearCentre(float p, float c) { return !(p + kCentreReach <= c) && !(c + kCentreReach <= p); }

// The 128-pixel band a coordinate falls in, as the band's left or top edge.
double Band(double v) { return Int(v / kBand) * kBand; }
}  // namespace

void Camera::MoveWorld(float& dx, float& dy, bool force) {
    const float cx = static_cast<float>(m_screenW) / 2;
    const float cy = static_cast<float>(m_screenH) / 2;
    const clsPlayer& local = m_players.At(m_localPlayer);
    if (!force) {
        if (m_world.CameraLockX && NearCentre(local.X(), cx)) m_world.CameraLockX = false;
        if (m_world.CameraLockY && NearCentre(local.Y, cy)) m_world.CameraLockY = false;
    }
    if (!m_world.CameraLockX) m_world.MapOffsetX += dx;
    if (!m_world.CameraLockY) m_world.MapOffsetY += dy;
    for (int i = 1; i <= m_players.UpperBound(); ++i) {
        clsPlayer& player = m_players.At(i);
        if (!m_world.CameraLockX) player.SetX(player.X() + dx);
        if (!m_world.CameraLockY) player.Y += dy;
    }
}

void Camera::TestCamera() {
    const clsPlayer& local = m_players.At(m_localPlayer);
    if (Band(local.X()) == Band(m_screenW / 2.0 - kHalfBand) && m_world.CameraLockX) m_world.CameraLockX = false;
    if (Band(local.Y) == Band(m_screenH / 2.0 - kHalfBand) && m_world.CameraLockY) m_world.CameraLockY = false;
}
