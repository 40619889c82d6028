// Small in-world sprites: the player shadow, bullet holes, projectiles, the crosshair and a spark.
#include <algorithm>
#include <array>
#include <cmath>

#include "Assets.h"
#include "Effects.h"
#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"

namespace {

constexpr float kPi = 3.14159265f;

// ---- shadow ----------------------------------------------------------------------------------
constexpr int kShadowW = 80;
constexpr int kShadowH = 40;
constexpr float kShadowMargin = 1.5f;
constexpr Color kShadowCore = Rgb(14, 14, 18);
constexpr Color kShadowRim = Rgb(46, 46, 52);

// ---- bullet holes ----------------------------------------------------------------------------
constexpr int kHoleW = 20;
constexpr int kHoleH = 10;
constexpr int kHoleCount = 4;
constexpr uint32_t kHoleSeed = 7100;
constexpr Color kSoot = Rgb(34, 29, 26);
constexpr Color kScorch = Rgb(82, 70, 58);
constexpr Color kHoleBlack = Rgb(6, 5, 6);
constexpr Color kChipLight = Rgb(168, 156, 138);
// The soot ring's outer fifth is dithered so it reads as a soft burn on the wall.
constexpr float kSootFringe = 0.78f;
// Each unit of noise above or below 0.5 moves the soot edge by 0.55 of the ellipse radius, which
// roughens the ring's outline.
constexpr float kEdgeWobble = 0.55f;
// Noise frequency per pixel; PaintHole doubles it along y because each hole cell is half as tall
// as it is wide.
constexpr float kNoiseScale = 0.45f;

struct HoleStyle {
    float scorchScale;  // size of the soot ring, 1 = fills the image
    float holeScale;    // size of the pierced hole, 0 = a shallow scorch only
    int cracks;         // hairline cracks running out of the hole
};
// One style per row of the hole strip, in row order. Only the third has cracks, and the fourth,
// with holeScale 0, takes the shallow-scorch branch in PaintHole.
constexpr std::array<HoleStyle, kHoleCount> kHoleStyles = {{
    {0.62f, 0.8f, 0},
    {0.82f, 1.0f, 0},
    {0.78f, 1.1f, 4},
    {1.0f, 0.0f, 0},
}};

// ---- projectiles -----------------------------------------------------------------------------
constexpr int kBulletFrame = 40;
constexpr int kBulletFrames = 4;
constexpr float kFrameMid = kBulletFrame / 2.0f;

// ---- crosshair -------------------------------------------------------------------------------
constexpr int kCrossSize = 26;
constexpr float kCrossMid = kCrossSize / 2.0f;
constexpr float kTickInner = 4.0f;  // gap from the centre to each tick
constexpr float kTickOuter = 11.0f;
constexpr float kTickHalf = 1.0f;
constexpr float kDotHalf = 1.0f;
constexpr Color kCrossWhite = Rgb(236, 242, 250);
constexpr Color kCrossDot = Rgb(236, 40, 34);

// ---- spark -----------------------------------------------------------------------------------
constexpr int kSparkW = 15;
constexpr int kSparkH = 3;
constexpr int kSparkHaloStart = 8;  // where the streak widens toward its hot head

// Paints hole `index` into the 20x10 cell whose top row is `top`, working across the full canvas
// width. Example for index 1: rx = 9 × 0.82 = 7.38 and ry = 4.5 × 0.82 = 3.69.
void PaintHole(Canvas& canvas, int index, int top) {
    const HoleStyle& style = kHoleStyles[static_cast<size_t>(index)];
    const float cx = kHoleW / 2.0f;
    const float cy = top + kHoleH / 2.0f;
    const float rx = (kHoleW / 2.0f - 1.0f) * style.scorchScale;
    const float ry = (kHoleH / 2.0f - 0.5f) * style.scorchScale;
    // Seeds sit 17 apart per hole, and the same seed drives the Fbm, CellNoise and Rng calls, so
    // each hole comes out the same on every run.
    const uint32_t seed = kHoleSeed + static_cast<uint32_t>(index) * 17;
    for (int y = top; y < top + kHoleH; ++y) {
        for (int x = 0; x < kHoleW; ++x) {
            const float px = x + 0.5f - cx;
            const float py = y + 0.5f - cy;
            const float wobble = (Fbm(x * kNoiseScale, y * kNoiseScale * 2.0f, seed) - 0.5f);
            // Normalised elliptical distance, 0 at the centre and 1 on the soot ellipse before
            // wobble is added.
            const float d =
                std::sqrt(px * px / (rx * rx) + py * py / (ry * ry)) + wobble * kEdgeWobble;
            if (d >= 1.0f) continue;
            // Past the fringe, the share of the fringe covered decides the drop. At d = 0.89 that
            // share is (0.89 − 0.78) / 0.22 = 0.5, and the pixel is skipped wherever 0.5 exceeds
            // its dither threshold.
            if (d > kSootFringe && (d - kSootFringe) / (1.0f - kSootFringe) > DitherThreshold(x, y))
                continue;
            const float grain = CellNoise(x, y, seed) * 0.15f;
            // Mixing by d² keeps the centre near soot and lightens toward scorch at the rim; grain
            // darkens the result by 0.15 times the cell noise.
            canvas.Set(x, y, WithAlpha(Scale(Mix(kSoot, kScorch, d * d), 1.0f - grain), 1.0f));
        }
    }
    // Returning here means the shallow style never gets cracks, a chip highlight or a hole.
    if (style.holeScale <= 0.0f) {
        // A shallow blast mark: a darker dented centre instead of a hole.
        Fill(canvas, Ellipse({cx, cy}, 3.5f, 1.8f), Rgb(20, 17, 16));
        return;
    }
    Rng rng(seed);
    for (int i = 0; i < style.cracks; ++i) {
        // Cracks start evenly spaced; with four cracks that is 0°, 90°, 180° and 270°, each
        // shifted by up to ±0.4 rad.
        const float angle = i * 2.0f * kPi / style.cracks + rng.Range(-0.4f, 0.4f);
        const Vec2 dir = FromAngle(angle);
        const float len = rng.Range(4.0f, 7.0f);
        // The y reach is halved to match the squashed 2:1 hole cell.
        Fill(canvas, Capsule({cx, cy}, {cx + dir.x * len, cy + dir.y * len * 0.5f}, 0.35f),
             kHoleBlack);
    }
    // For the third style's holeScale of 1.1, the hole measures 2.86 by 1.76.
    const float hx = 2.6f * style.holeScale;
    const float hy = 1.6f * style.holeScale;
    // Chipped edge catching the light on the far side of the hole, then the hole itself.
    Fill(canvas, Ellipse({cx + 0.5f, cy + 0.6f}, hx + 0.6f, hy + 0.6f), kChipLight);
    Fill(canvas, Ellipse({cx, cy}, hx, hy), kHoleBlack);
}

// The tracer covers x = 8 to 14 on rows 19 and 20. Its heat rises from 0 to 6/7 and never reaches
// 1, so the hottest colour is never drawn pure.
Canvas PaintFrameBullet() {
    Canvas c(kBulletFrame, kBulletFrame);
    const float y = kFrameMid;
    // A copper-jacketed slug trailing a short hot tracer.
    for (int x = 8; x < 15; ++x) {
        const float heat = static_cast<float>(x - 8) / 7.0f;
        c.Set(x, static_cast<int>(y) - 1, Mix(palette::kFireRed, palette::kFireYellow, heat));
        c.Set(x, static_cast<int>(y), Mix(palette::kFireOrange, palette::kFireWhite, heat));
    }
    const Sdf slug =
        Union(Box({15.0f, y - 2.5f}, {22.0f, y + 2.5f}, 0.5f), Ellipse({22.0f, y}, 5.0f, 2.5f));
    FillRaised(c, slug, palette::kCopper, 2.0f);
    // The translucent brass stripe goes on after the raised fill so it sits over the slug's top
    // edge.
    Fill(c, Box({16.0f, y - 2.0f}, {24.0f, y - 1.0f}), WithAlpha(palette::kBrass, 0.7f));
    c.OutlineAndMatte(palette::kOutline);
    return c;
}

Canvas PaintFramePellet() {
    Canvas c(kBulletFrame, kBulletFrame);
    FillRaised(c, Circle({kFrameMid, kFrameMid}, 2.6f), palette::kSteelLight, 2.0f);
    // Pixel (18,18) lies about 2.1 px up and left of the centre (20,20), inside the 2.6 radius, so
    // the glint lands on the pellet.
    c.Set(18, 18, palette::kSteelShine);
    c.OutlineAndMatte(palette::kOutline);
    return c;
}

Canvas PaintFrameBolt() {
    Canvas c(kBulletFrame, kBulletFrame);
    const float y = kFrameMid;
    const Color feather = Rgb(186, 36, 30);
    // The two fletching triangles mirror each other about the shaft; the lower one is scaled to
    // 0.7 to put it in shade.
    Fill(c, Polygon({{5.0f, y - 5.0f}, {11.0f, y - 5.0f}, {16.0f, y}, {8.0f, y}}), feather);
    Fill(c, Polygon({{5.0f, y + 5.0f}, {11.0f, y + 5.0f}, {16.0f, y}, {8.0f, y}}),
         Scale(feather, 0.7f));
    // The shaft runs to x = 31 and the head starts at 29, so the two overlap and read as one
    // piece.
    FillRaised(c, Box({4.0f, y - 1.0f}, {31.0f, y + 1.0f}), palette::kWood, 1.0f);
    FillRaised(c, Polygon({{29.0f, y - 3.5f}, {37.0f, y}, {29.0f, y + 3.5f}}), palette::kSteelLight,
               1.5f);
    c.OutlineAndMatte(palette::kOutline);
    return c;
}

Canvas PaintFrameRocket() {
    Canvas c(kBulletFrame, kBulletFrame);
    const float y = kFrameMid;
    // Tail fins behind the body, the body, then the red warhead.
    Fill(c, Polygon({{7.0f, y - 7.0f}, {12.0f, y - 7.0f}, {16.0f, y}, {9.0f, y}}), palette::kSteel);
    Fill(c, Polygon({{7.0f, y + 7.0f}, {12.0f, y + 7.0f}, {16.0f, y}, {9.0f, y}}),
         palette::kSteelDark);
    FillRaised(c, Box({8.0f, y - 3.5f}, {28.0f, y + 3.5f}, 1.0f),
               VerticalGradient(y - 3.5f, palette::kOlive, y + 3.5f, palette::kOliveDark), 2.5f);
    // The warhead overlaps the body at x = 26 to 28 and is painted after it, so its red covers the
    // body's end.
    FillRaised(c, Union(Box({26.0f, y - 3.5f}, {30.0f, y + 3.5f}), Ellipse({30.0f, y}, 5.5f, 3.5f)),
               Rgb(176, 30, 26), 2.5f);
    Fill(c, Box({20.0f, y - 3.5f}, {22.0f, y + 3.5f}), palette::kBrass);
    // A lick of exhaust flame out of the nozzle.
    Fill(c, Polygon({{8.0f, y - 2.0f}, {2.0f, y}, {8.0f, y + 2.0f}}), palette::kFireYellow);
    c.OutlineAndMatte(palette::kOutline);
    return c;
}

}  // namespace

// SmoothStep from 0.3 to 1 keeps the inner 30% of the radius flat core colour before it fades
// toward the rim. Harden is used here instead of an outline.
Canvas PaintShadow() {
    Canvas c(kShadowW, kShadowH);
    const Vec2 centre = {kShadowW / 2.0f, kShadowH / 2.0f};
    const float rx = kShadowW / 2.0f - kShadowMargin;
    const float ry = kShadowH / 2.0f - kShadowMargin;
    Fill(c, Ellipse(centre, rx, ry), [&](Vec2 p) {
        const Vec2 d = p - centre;
        const float r = std::sqrt(d.x * d.x / (rx * rx) + d.y * d.y / (ry * ry));
        return Mix(kShadowCore, kShadowRim, SmoothStep(0.3f, 1.0f, r));
    });
    c.Harden();
    return c;
}

// A vertical strip: hole i fills rows i × 10 through i × 10 + 9.
Canvas PaintHoles() {
    Canvas c(kHoleW, kHoleH * kHoleCount);
    for (int i = 0; i < kHoleCount; ++i) PaintHole(c, i, i * kHoleH);
    c.Harden();
    return c;
}

// The frames stack down a 40-px column in the order bullet, pellet, bolt, rocket, so frame k
// starts at y = k × 40.
Canvas PaintBullets() {
    Canvas c(kBulletFrame, kBulletFrame * kBulletFrames);
    c.Blit(PaintFrameBullet(), 0, 0);
    c.Blit(PaintFramePellet(), 0, kBulletFrame);
    c.Blit(PaintFrameBolt(), 0, kBulletFrame * 2);
    c.Blit(PaintFrameRocket(), 0, kBulletFrame * 3);
    return c;
}

// With m = 13, each of the four 2-px-wide ticks runs from 4 to 11 px out from the centre, leaving
// a gap around the 2x2 red dot.
Canvas PaintCrosshair() {
    Canvas c(kCrossSize, kCrossSize);
    const float m = kCrossMid;
    const Sdf ticks =
        Union(Union(Box({m - kTickHalf, m - kTickOuter}, {m + kTickHalf, m - kTickInner}),
                    Box({m - kTickHalf, m + kTickInner}, {m + kTickHalf, m + kTickOuter})),
              Union(Box({m - kTickOuter, m - kTickHalf}, {m - kTickInner, m + kTickHalf}),
                    Box({m + kTickInner, m - kTickHalf}, {m + kTickOuter, m + kTickHalf})));
    Fill(c, ticks, kCrossWhite);
    Fill(c, Box({m - kDotHalf, m - kDotHalf}, {m + kDotHalf, m + kDotHalf}), kCrossDot);
    c.OutlineAndMatte(palette::kOutline);
    return c;
}

// mid is row 1. The core row's heat runs from 0.45 at x = 0 to 1.0 at x = 14. No outline is added.
Canvas PaintSpark() {
    Canvas c(kSparkW, kSparkH);
    const int mid = kSparkH / 2;
    for (int x = 0; x < kSparkW; ++x) {
        const float heat = static_cast<float>(x) / (kSparkW - 1);
        c.Set(x, mid, HeatColor(0.45f + 0.55f * heat));
        // Halo rows cover x = 8 to 13; column 14 gets no halo, so the tip is a single hot pixel.
        if (x >= kSparkHaloStart && x < kSparkW - 1) {
            const Color halo = HeatColor(0.35f + 0.5f * heat);
            c.Set(x, mid - 1, halo);
            c.Set(x, mid + 1, halo);
        }
    }
    return c;
}
