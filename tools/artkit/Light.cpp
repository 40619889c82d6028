// Glows and streaks added to an additive image pixel by pixel.
#include "Light.h"

#include <algorithm>
#include <cmath>

void AddGlow(Canvas& canvas, Vec2 centre, float radius, Color color, float intensity) {
    const int x0 = static_cast<int>(std::floor(centre.x - radius));
    const int y0 = static_cast<int>(std::floor(centre.y - radius));
    const int x1 = static_cast<int>(std::ceil(centre.x + radius));
    const int y1 = static_cast<int>(std::ceil(centre.y + radius));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float d = Length(Vec2{x + 0.5f, y + 0.5f} - centre) / radius;
            // The corners of the scanned square lie beyond the radius and get no light.
            if (d >= 1.0f) continue;
            const float falloff = (1.0f - d * d) * (1.0f - d * d);
            canvas.AddLight(x, y, color, intensity * falloff);
        }
    }
}

// Each pixel centre is projected onto the tail-to-head segment. The clamped fraction along it sets
// both the nearest point and the brightness. Width is measured against reach = halfWidth + 1, so
// light fades to nothing one pixel past halfWidth. For example, halfWidth 1 gives reach 2, and a
// pixel 1 px off the axis at the head gets 0.5² = 0.25 of the intensity.
void AddStreak(Canvas& canvas, Vec2 tail, Vec2 head, float halfWidth, Color color,
               float intensity) {
    const Vec2 axis = head - tail;
    // The floor only prevents division by zero: when tail equals head, the projection is 0, so
    // along is 0 and nothing is added.
    const float len2 = std::max(Dot(axis, axis), 1e-4f);
    const float reach = halfWidth + 1.0f;
    const int x0 = static_cast<int>(std::floor(std::min(tail.x, head.x) - reach));
    const int y0 = static_cast<int>(std::floor(std::min(tail.y, head.y) - reach));
    const int x1 = static_cast<int>(std::ceil(std::max(tail.x, head.x) + reach));
    const int y1 = static_cast<int>(std::ceil(std::max(tail.y, head.y) + reach));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p = {x + 0.5f, y + 0.5f};
            const float along = std::clamp(Dot(p - tail, axis) / len2, 0.0f, 1.0f);
            const float across = Length(p - (tail + axis * along)) / reach;
            if (across >= 1.0f) continue;
            // The head burns brightest; the tail is the fading trail behind it.
            canvas.AddLight(x, y, color, intensity * along * (1.0f - across) * (1.0f - across));
        }
    }
}
