// Folder 1 pieces of the later maps: the mountain station's snowy rock, the moon base's hull
// plates, the jungle temple's sandstone and the metro's glazed tiles, each with its walking row.
#include <algorithm>
#include <cmath>

#include "Painters.h"
#include "Palette.h"
#include "Recipes.h"

namespace {

constexpr int kCourse = 32;
constexpr float kBodyShade = 0.9f;  // as the first maps' bodies: a little darker than the surface row
constexpr int kSnowDepth = 9;       // how far the snow cap reaches down a walking row
constexpr int kHullPanel = 64;
constexpr int kHullInset = 5;
constexpr int kTrimBand = 5;  // the orange strip along a hull deck
constexpr int kTempleBlockMin = 48;
constexpr int kTempleBlockMax = 96;
constexpr int kFriezePitch = 16;  // the carved zigzag along a temple ledge
constexpr int kFriezeHeight = 8;
constexpr int kTile = 16;        // metro wall tiles
constexpr int kEdgeLine = 5;     // the yellow line along the platform edge
constexpr int kEdgeDots = 6;     // spacing of the tactile dots beside it

Canvas SnowRock(const MapTexture& s) {
    Canvas c(s.width, s.height);
    PaintCobbles(c, {0, 0, s.width, s.height}, 17.0f, pal::kIceRock, ScaleClamped(pal::kIceRock, 0.4f), 0.14f,
                 TextureSeed(s));
    // Frost settled in the cracks.
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (MurmurCellNoise(x, y, TextureSeed(s) + 3) > 0.985f) c.Set(x, y, pal::kSnowShadow);
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s) + 7, 0.14f, 1.0f);
    ShadeRect(c, {0, 0, s.width, s.height}, kBodyShade);
    FrameBorder(c);
    return c;
}

Canvas SnowTop(const MapTexture& s) {
    Canvas c = SnowRock(s);
    ShadeRect(c, {0, 0, s.width, s.height}, 1.0f / kBodyShade);
    Rng rng(TextureSeed(s));
    // A drift over the top: deeper in places, with a blue shadow where it meets the rock.
    for (int x = 0; x < s.width; ++x) {
        const float n = ValueNoise(x / 7.0f, 0.5f, TextureSeed(s) + 5, MurmurCellNoise);
        const int depth = kSnowDepth / 2 + static_cast<int>(n * kSnowDepth);
        for (int y = 0; y < depth && y < s.height; ++y) {
            const float t = static_cast<float>(y) / depth;
            c.Set(x, y, Mix(pal::kSnow, pal::kSnowShadow, t * t));
        }
        if (depth < s.height) c.Set(x, depth, ScaleClamped(pal::kSnowShadow, 0.7f));
        // Icicles hang here and there from the lip.
        if (rng.Unit() < 0.05f)
            for (int y = depth; y < std::min(s.height - 1, depth + rng.Int(3, 8)); ++y) c.Set(x, y, pal::kIce);
    }
    Grain(c, {0, 0, s.width, kSnowDepth}, TextureSeed(s) + 9, 0.05f, 1.0f);
    FrameBorder(c);
    return c;
}

void HullPlates(Canvas& c, const MapTexture& s, Color base) {
    for (int y0 = 0; y0 < s.height; y0 += kCourse) {
        for (int x0 = 0; x0 < s.width; x0 += kHullPanel) {
            const int w = std::min(kHullPanel, s.width - x0);
            const Rect plate{x0 + 1, y0 + 1, w - 1, kCourse - 1};
            FillRect(c, {x0, y0, w, kCourse}, pal::kHullSeam);
            GradientRect(c, plate, ScaleClamped(base, 1.06f), ScaleClamped(base, 0.86f));
            Grain(c, plate, TextureSeed(s) + static_cast<uint32_t>(x0 * 7 + y0), 0.06f, 1.0f);
            Bevel(c, plate, 1.15f, 0.7f, 2);
            if (plate.w > 2 * kHullInset + 2)
                for (int rx : {plate.x + kHullInset, plate.x + plate.w - kHullInset - 1})
                    Rivet(c, rx, plate.y + plate.h / 2, ScaleClamped(base, 0.9f));
        }
    }
}

Canvas Hull(const MapTexture& s) {
    Canvas c(s.width, s.height);
    HullPlates(c, s, pal::kHull);
    // Moon dust gathered low on the plates.
    for (int y = 0; y < s.height; ++y)
        BlendRect(c, {1, y, s.width - 2, 1}, pal::kRegolith, 0.35f * static_cast<float>(y) / s.height);
    ShadeRect(c, {0, 0, s.width, s.height}, kBodyShade);
    FrameBorder(c);
    return c;
}

Canvas HullTop(const MapTexture& s) {
    Canvas c(s.width, s.height);
    HullPlates(c, s, pal::kHull);
    FillRect(c, {0, 0, s.width, kTrimBand}, pal::kTrim);
    ShadeRect(c, {0, 0, s.width, 1}, 1.3f);
    FillRect(c, {0, kTrimBand, s.width, 1}, pal::kHullSeam);
    // Landing lights set into the deck.
    for (int x = kHullPanel / 2; x < s.width; x += kHullPanel) {
        FillRect(c, {x - 2, kTrimBand + 3, 4, 2}, pal::kColdLight);
        c.AddLightClamped(x, kTrimBand + 2, pal::kColdLight, 0.5f);
    }
    FrameBorder(c);
    return c;
}

Canvas Temple(const MapTexture& s) {
    Canvas c(s.width, s.height);
    Rng rng(TextureSeed(s));
    BlockStyle style{pal::kSandstone, pal::kSandstoneDark};
    style.gap = 2;
    style.variation = 0.1f;
    style.grain = 0.22f;
    PaintBlocks(c, Courses(s.width, s.height, kCourse, kTempleBlockMin, kTempleBlockMax, 16, rng), style, rng);
    // Moss in the lower joints and dark weathering streaks.
    for (int x = 0; x < s.width; ++x)
        if (ValueNoise(x / 4.0f, 0.0f, TextureSeed(s) + 2, MurmurCellNoise) > 0.8f)
            ShadeRect(c, {x, 0, 1, s.height}, 0.85f);
    for (int y = kCourse - 2; y < s.height; y += kCourse)
        for (int x = 0; x < s.width; ++x)
            if (MurmurCellNoise(x, y, TextureSeed(s) + 4) < 0.4f) c.Set(x, y, pal::kMoss);
    ShadeRect(c, {0, 0, s.width, s.height}, kBodyShade);
    FrameBorder(c);
    return c;
}

Canvas TempleTop(const MapTexture& s) {
    Canvas c = Temple(s);
    ShadeRect(c, {0, 0, s.width, s.height}, 1.0f / kBodyShade);
    // A carved zigzag frieze under the walking edge, picked out in jade.
    FillRect(c, {1, 1, s.width - 2, kFriezeHeight + 2}, ScaleClamped(pal::kSandstone, 1.15f));
    for (int x = 0; x < s.width; ++x) {
        const int phase = x % kFriezePitch;
        const int y = 2 + (phase < kFriezePitch / 2 ? phase : kFriezePitch - phase) * kFriezeHeight / kFriezePitch;
        c.Set(x, y, pal::kJade);
        c.Set(x, y + 1, ScaleClamped(pal::kJade, 0.6f));
    }
    FillRect(c, {1, kFriezeHeight + 3, s.width - 2, 1}, pal::kSandstoneDark);
    // Grass tufts along the top.
    for (int x = 1; x < s.width - 1; ++x)
        if (MurmurCellNoise(x, 0, TextureSeed(s) + 8) < 0.3f) c.Set(x, 1, pal::kMossLight);
    FrameBorder(c);
    return c;
}

void GlazedTiles(Canvas& c, const MapTexture& s, Rect area) {
    FillRect(c, area, pal::kTileGrout);
    for (int y = area.y; y < area.y + area.h; y += kTile)
        for (int x = area.x; x < area.x + area.w; x += kTile) {
            const Rect tile{x + 1, y + 1, std::min(kTile, area.x + area.w - x) - 1, std::min(kTile, area.y + area.h - y) - 1};
            const float k = 0.95f + 0.1f * MurmurCellNoise(x, y, TextureSeed(s));
            FillRect(c, tile, ScaleClamped(pal::kTileCream, k));
            ShadeRect(c, {tile.x, tile.y, tile.w, 1}, 1.15f);  // the glaze catches the light
            c.Set(tile.x + 1, tile.y + 1, ScaleClamped(pal::kTileCream, 1.3f));
        }
    Grain(c, area, TextureSeed(s) + 1, 0.2f, 10.0f);  // grime
}

Canvas Tiles(const MapTexture& s) {
    Canvas c(s.width, s.height);
    GlazedTiles(c, s, {0, 0, s.width, s.height});
    // A band of the line's colour runs through every second course, as on the station walls.
    for (int y = kCourse / 2; y < s.height; y += 2 * kCourse)
        BlendRect(c, {0, y, s.width, kTile / 2}, pal::kLineBlue, 0.75f);
    ShadeRect(c, {0, 0, s.width, s.height}, kBodyShade);
    FrameBorder(c);
    return c;
}

Canvas TilesTop(const MapTexture& s) {
    Canvas c(s.width, s.height);
    GlazedTiles(c, s, {0, 0, s.width, s.height});
    // The platform edge: a worn concrete lip, the yellow line and the tactile dots beside it.
    GradientRect(c, {0, 0, s.width, kEdgeLine + 3}, pal::kConcreteLight, pal::kConcrete);
    FillRect(c, {0, 1, s.width, kEdgeLine - 1}, pal::kHazard);
    for (int x = kEdgeDots / 2; x < s.width; x += kEdgeDots) c.Set(x, kEdgeLine + 1, ScaleClamped(pal::kHazard, 0.7f));
    FillRect(c, {0, kEdgeLine + 3, s.width, 1}, pal::kTileGrout);
    FrameBorder(c);
    return c;
}

}  // namespace

const std::vector<PainterEntry>& ThemeTilePainters() {
    static const std::vector<PainterEntry> painters = {
        {"snow", SnowRock}, {"snow_top", SnowTop},     {"hull", Hull},   {"hull_top", HullTop},
        {"temple", Temple}, {"temple_top", TempleTop}, {"tiles", Tiles}, {"tiles_top", TilesTop},
    };
    return painters;
}
