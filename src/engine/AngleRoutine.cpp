// The aiming angle: the screen direction between two points, turned so that 0 points up.
#include "engine/AngleRoutine.h"

#include <cmath>
#include <numbers>

#include "core/Convert.h"

namespace {
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double kHalfTurn = 180.0;
constexpr double kFullTurn = 360.0;
constexpr double kQuarterTurn = 90.0;
// Straight up and straight down on the screen before the turn to the game's zero.
constexpr double kUpward = 270.0;
constexpr double kDownward = 90.0;
}  // namespace

double AngleRoutine::Angle(double x1, double y1, double x2, double y2) {
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    if (dx > 0) {
        m_degrees = std::atan(dy / dx) * kDegreesPerRadian;
    } else if (dx < 0) {
        m_degrees = std::atan(dy / dx) * kDegreesPerRadian + kHalfTurn;
    } else if (dy < 0) {
        m_degrees = kUpward;
    } else if (dy > 0) {
        m_degrees = kDownward;
    } else {
        // No direction between coinciding points: the aim stays where it was, rather than turning a
        // quarter of a circle on every call as the working angle would if it went through the turn again.
        return m_degrees / kDegreesPerRadian;
    }
    // From "0 = right" to the game's "0 = up", whole degrees in 0 .. 359.
    m_degrees = std::fmod(RoundHalfEven(m_degrees + kFullTurn + kQuarterTurn), kFullTurn);
    return m_degrees / kDegreesPerRadian;
}
