// Falling and drifting bodies.
#include "players/clsGravity.h"

#include <cmath>

#include "core/Convert.h"
#include "core/Random.h"
#include "world/World.h"

namespace {
// Pixel size of a collision cell, kept as a double so the divisions below are done in floating
// point.
constexpr double kTile = World::kTileSize;
// The fall speed grows by one pixel per five steps: a counter of 3 gives 1.6, so 2 pixels, and a
// counter of 10 gives 3.
constexpr double kAccelerationSteps = 5.0;
constexpr float kDriftSpeed = 5.0f;
constexpr float kLandingInset = 20.0f;
constexpr double kDegreesPerTurn = 360.0;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

bool IsSolidCell(const World& world, int column, int row) {
    // Cells off the grid count as solid.
    if (!Grid<uint8_t>::Contains(column, row)) return true;
    return world.CollisionMap.At(column, row) != 0;
}

bool IsSolidCell(const World& world, double column, double row) {
    if (!Grid<uint8_t>::Contains(column, row)) return true;
    return world.CollisionMap.At(static_cast<int>(column), static_cast<int>(row)) != 0;
}

bool clsGravity::TestKolize(float x, float y, float offX, float offY) const {
    // The cell is rounded half to even rather than truncated. The row is taken one below the
    // point's own, so the test looks at the cell beneath the body.
    const double column = RoundHalfEven((x + offX) / kTile - m_world.MapOffsetX / kTile);
    const double row = RoundHalfEven((y + offY) / kTile - m_world.MapOffsetY / kTile + 1);
    return IsSolidCell(m_world, column, row);
}

float clsGravity::Grav(float x, float y, float offX, float offY, const std::string& script) {
    m_lastY = y;
    if (TestKolize(x, y, offX, offY)) {
        // The splash spawns only when the body was falling, so a body resting on the ground does
        // not spawn one every step. The counter reset makes the next fall start slowly.
        if (m_fallSpeed != 0 && m_spawn) {
            m_spawn(script, static_cast<float>(RoundHalfEven(x + offX - m_world.MapOffsetX + kLandingInset)),
                    static_cast<float>(RoundHalfEven(y + offY - m_world.MapOffsetY + kLandingInset)));
        }
        m_fallCounter = 0;
        m_fallSpeed = 0;
        return y;
    }
    m_fallCounter += 1;
    m_fallSpeed = round16(m_fallCounter / kAccelerationSteps + 1);
    return y + m_fallSpeed;
}

float clsGravity::BlowX(float x, float y, float offX, float offY, const std::string&) {
    if (!m_blowChosen) {
        m_blowChosen = true;
        // The direction is drawn once per body in whole degrees, 1 to 360 for rnd() in [0, 1),
        // then negated and turned into radians. Only its cosine is used, so the body drifts up to
        // 5 pixels left or right per step.
        m_blowAngle = static_cast<float>(-Int(m_random.rnd() * kDegreesPerTurn + 1) * kPi / 180.0);
    }
    // The drift stops on any step where the body stands on a solid cell.
    if (!TestKolize(x, y, offX, offY)) return x + std::cos(m_blowAngle) * kDriftSpeed;
    return x;
}
