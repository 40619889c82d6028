// Additive light sprites on black: the muzzle flash and the warm glow drawn behind fire.
#include <algorithm>
#include <cmath>

#include "Assets.h"
#include "Effects.h"
#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"

namespace {

constexpr float kPi = 3.14159265f;

// ---- muzzle flash ----------------------------------------------------------------------------
constexpr int kFlashW = 32;
constexpr int kFlashH = 16;
constexpr float kFlashRootX = 1.5f;  // the muzzle, at the left edge
constexpr float kFlashLength = 29.0f;
constexpr float kFlashMaxHalfW = 4.6f;
constexpr float kFlashWidest = 0.3f;  // fraction of the length where the tongue is widest
constexpr float kSpikeAngle = 0.55f;  // radians off the barrel axis
constexpr float kSpikeLength = 12.0f;
constexpr uint32_t kFlashSeed = 6110;

// ---- glow ------------------------------------------------------------------------------------
constexpr int kGlowSize = 128;
constexpr float kGlowRadius = 63.0f;  // falls to nothing a pixel inside the border
constexpr float kGlowStrength = 0.92f;

// Heat of the flame tongue: hottest at the muzzle, widest a third of the way out, a point at the
// tip, with a ragged noisy edge.
float TongueHeat(Vec2 p) {
    const float mid = kFlashH / 2.0f;
    const float u = (p.x - kFlashRootX) / kFlashLength;
    if (u < 0.0f || u > 1.0f) return 0.0f;
    const float shape = u < kFlashWidest
                            ? std::sin(u / kFlashWidest * kPi / 2.0f)
                            : std::cos((u - kFlashWidest) / (1.0f - kFlashWidest) * kPi / 2.0f);
    const float halfW = 1.2f + (kFlashMaxHalfW - 1.2f) * shape;
    const float v = std::fabs(p.y - mid) / halfW;
    const float ragged = 0.75f + 0.5f * Fbm(p.x * 0.35f, p.y * 0.5f, kFlashSeed);
    return std::max(0.0f, 1.0f - v * v) * std::pow(1.0f - u, 0.55f) * ragged * 1.25f;
}

float SpikeHeat(Vec2 p) {
    const Vec2 root = {kFlashRootX + 2.5f, kFlashH / 2.0f};
    float heat = 0.0f;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 dir = FromAngle(side * kSpikeAngle);
        const float along = Dot(p - root, dir);
        if (along < 0.0f || along > kSpikeLength) continue;
        const float across = std::fabs(Dot(p - root, {-dir.y, dir.x}));
        const float width = 1.6f * (1.0f - along / kSpikeLength);
        if (across < width)
            heat = std::max(
                heat, 1.3f * (1.0f - across / width) * std::sqrt(1.0f - along / kSpikeLength));
    }
    return heat;
}

}  // namespace

Canvas PaintMuzzleFlash() {
    Canvas c(kFlashW, kFlashH, Rgb(0, 0, 0));
    const Vec2 muzzle = {kFlashRootX + 3.0f, kFlashH / 2.0f};
    for (int y = 0; y < kFlashH; ++y) {
        for (int x = 0; x < kFlashW; ++x) {
            const Vec2 p = {x + 0.5f, y + 0.5f};
            const float core = std::max(0.0f, 1.0f - Length(p - muzzle) / 5.0f);
            const float heat = std::max({TongueHeat(p), SpikeHeat(p), core * 1.2f});
            c.Set(x, y, HeatColor(heat));
        }
    }
    return c;
}

Canvas PaintBehindGlow() {
    Canvas c(kGlowSize, kGlowSize, Rgb(0, 0, 0));
    const Vec2 centre = {kGlowSize / 2.0f, kGlowSize / 2.0f};
    for (int y = 0; y < kGlowSize; ++y) {
        for (int x = 0; x < kGlowSize; ++x) {
            const float d = std::min(1.0f, Length(Vec2{x + 0.5f, y + 0.5f} - centre) / kGlowRadius);
            const float falloff = (1.0f - d * d) * (1.0f - d * d);
            // Yellow in the heart, deepening to orange as it fades.
            const Color warm = Mix(palette::kFireRed, palette::kFireYellow, std::sqrt(falloff));
            c.Set(x, y, Scale(warm, falloff * kGlowStrength));
        }
    }
    return c;
}
