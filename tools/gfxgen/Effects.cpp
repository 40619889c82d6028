// Strip assembly, heat ramp and additive light shared by the effect painters.
#include "Effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Palette.h"

namespace {
struct HeatStop {
    float heat;
    Color color;
};
// Fire cools from white through yellow and orange to red embers and finally black.
constexpr std::array<HeatStop, 6> kHeatRamp = {{
    {0.0f, Rgb(0, 0, 0)},
    {0.18f, palette::kEmber},
    {0.38f, palette::kFireRed},
    {0.6f, palette::kFireOrange},
    {0.8f, palette::kFireYellow},
    {1.0f, palette::kFireWhite},
}};
}  // namespace

Canvas PaintStrip(int frames, int frameWidth, int frameHeight, const FramePainter& paintFrame) {
    Canvas strip(frameWidth * frames, frameHeight);
    for (int i = 0; i < frames; ++i) {
        const float t = frames > 1 ? static_cast<float>(i) / static_cast<float>(frames - 1) : 0.0f;
        strip.Blit(paintFrame(i, t), i * frameWidth, 0);
    }
    return strip;
}

Color HeatColor(float heat) {
    heat = std::clamp(heat, 0.0f, 1.0f);
    for (size_t i = 1; i < kHeatRamp.size(); ++i) {
        if (heat <= kHeatRamp[i].heat) {
            const HeatStop& lo = kHeatRamp[i - 1];
            const HeatStop& hi = kHeatRamp[i];
            return Mix(lo.color, hi.color, (heat - lo.heat) / (hi.heat - lo.heat));
        }
    }
    return kHeatRamp.back().color;
}

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

void AddGlow(Canvas& canvas, Vec2 centre, float radius, Color color, float intensity) {
    const int x0 = static_cast<int>(std::floor(centre.x - radius));
    const int y0 = static_cast<int>(std::floor(centre.y - radius));
    const int x1 = static_cast<int>(std::ceil(centre.x + radius));
    const int y1 = static_cast<int>(std::ceil(centre.y + radius));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float d = Length(Vec2{x + 0.5f, y + 0.5f} - centre) / radius;
            if (d >= 1.0f) continue;
            const float falloff = (1.0f - d * d) * (1.0f - d * d);
            canvas.AddLight(x, y, color, intensity * falloff);
        }
    }
}

void AddStreak(Canvas& canvas, Vec2 tail, Vec2 head, float halfWidth, Color color,
               float intensity) {
    const Vec2 axis = head - tail;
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
