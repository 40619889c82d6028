// The "you are dead" picture: a weathered tombstone with a skull, on a grave mound.
#include <algorithm>
#include <cmath>

#include "Assets.h"
#include "Emblems.h"
#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"

namespace {

constexpr int kWidth = 170;
constexpr int kHeight = 200;
constexpr float kMid = kWidth / 2.0f;
// Each layer takes its own seed, so stone, moss, grass and blood get separate noise patterns.
constexpr uint32_t kStoneSeed = 9001;
constexpr uint32_t kMossSeed = 9002;
constexpr uint32_t kGrassSeed = 9003;
constexpr uint32_t kBloodSeed = 9004;

// The stone: an arch-topped slab, leaning a touch to one side like an old grave.
constexpr float kStoneHalfW = 50.0f;
// The arch is centred at kStoneTop + kStoneHalfW = 72, so its top reaches y = 22.
constexpr float kStoneTop = 22.0f;
constexpr float kStoneBottom = 178.0f;
// About 2.9 degrees.
constexpr float kLean = -0.05f;  // radians
constexpr float kStoneBevel = 7.0f;
constexpr float kEngraveInset = 9.0f;  // the carved border line sits this far inside the rim

// The mound the stone stands in.
constexpr float kMoundTop = 168.0f;
constexpr float kMoundHalfW = 84.0f;
constexpr int kGrassBlades = 46;

constexpr int kSpatter = 9;
constexpr int kDrips = 4;

constexpr float kSkullSize = 25.0f;
constexpr float kSkullY = 88.0f;

// A positive grow widens and deepens the outline, and a negative one shrinks it. The groove and
// the blood's clipping are built from shrunken copies.
Sdf StoneShape(float grow) {
    const float r = kStoneHalfW + grow;
    const float archY = kStoneTop + kStoneHalfW;
    const Sdf slab =
        Union(Box({kMid - r, archY}, {kMid + r, kStoneBottom + grow}), Circle({kMid, archY}, r));
    // Turned about the foot's centre, so the base stays planted in the mound while the top leans.
    return Rotate(slab, {kMid, kStoneBottom}, kLean);
}

Color StoneColor(Vec2 p) {
    const float n = Fbm(p.x * 0.06f, p.y * 0.06f, kStoneSeed, 5);
    const float speck = CellNoise(static_cast<int>(p.x), static_cast<int>(p.y), kStoneSeed);
    Color c = Mix(palette::kStoneDark, palette::kStone, SmoothStep(0.25f, 0.75f, n));
    c = Scale(c, 0.94f + 0.12f * speck);
    // Moss creeps up from the ground.
    const float moss = Fbm(p.x * 0.09f, p.y * 0.09f, kMossSeed) + (p.y - kStoneBottom) * 0.012f;
    // Moss blends in from 0 at 0.42 to its full 0.8 share at 0.67.
    if (moss > 0.42f) c = Mix(c, palette::kGrass, std::min(1.0f, (moss - 0.42f) * 4.0f) * 0.8f);
    return c;
}

void PaintMound(Canvas& c) {
    // The centre lies 8 px below the canvas, with a vertical radius of 208 - 168 = 40. The top
    // sits exactly at kMoundTop and only the upper cap shows.
    const Sdf mound = Ellipse({kMid, kHeight + 8.0f}, kMoundHalfW, kHeight + 8.0f - kMoundTop);
    FillRaised(
        c, mound,
        [](Vec2 p) {
            const float n = Fbm(p.x * 0.15f, p.y * 0.15f, kStoneSeed + 7);
            return Scale(palette::kEarth, 0.8f + 0.4f * n);
        },
        6.0f);
}

void PaintGrass(Canvas& c) {
    Rng rng(kGrassSeed);
    for (int i = 0; i < kGrassBlades; ++i) {
        const float x = rng.Range(kMid - kMoundHalfW + 10.0f, kMid + kMoundHalfW - 10.0f);
        const float dx = (x - kMid) / kMoundHalfW;
        // A parabola follows the mound's curve. At the outermost blade (dx ≈ ±0.88) the base drops
        // about 17 px, and the extra 3 px sinks the root into the earth.
        const float baseY = kMoundTop + dx * dx * 22.0f + 3.0f;
        const float h = rng.Range(5.0f, 11.0f);
        const float bend = rng.Range(-3.0f, 3.0f);
        const Color shade = Scale(palette::kGrass, rng.Range(0.8f, 1.35f));
        // Each blade is a triangle 3.2 px wide at the root, with its tip shifted sideways by bend.
        Fill(c, Polygon({{x - 1.6f, baseY}, {x + 1.6f, baseY}, {x + bend, baseY - h}}), shade);
    }
}

void PaintStone(Canvas& c) {
    const Sdf stone = StoneShape(0.0f);
    FillRaised(c, stone, StoneColor, kStoneBevel);
    // The carved border: a groove, dark on its lit side and catching light on the other.
    const Sdf groove =
        Subtract(StoneShape(-kEngraveInset + 1.0f), StoneShape(-kEngraveInset - 1.0f));
    // The groove is the 2 px band between outlines shrunk by 8 and 10 px. The box cuts it off at y
    // = 166, just above the mound top at 168.
    Fill(c, Intersect(groove, Box({0, 0}, {kWidth, kStoneBottom - 12.0f})),
         [&](Vec2 p) { return Scale(StoneColor(p), 0.55f); });
}

void PaintCracks(Canvas& c) {
    const Color crack = Rgb(36, 38, 44);
    const Vec2 chain[] = {{kMid + 36, 36}, {kMid + 30, 50}, {kMid + 34, 60}, {kMid + 26, 74}};
    for (size_t i = 0; i + 1 < std::size(chain); ++i)
        Fill(c, Capsule(chain[i], chain[i + 1], 0.7f), crack);
    Fill(c, Capsule({kMid + 30, 50}, {kMid + 40, 56}, 0.5f), crack);
    const Vec2 low[] = {{kMid - 44, 140}, {kMid - 36, 148}, {kMid - 38, 158}};
    for (size_t i = 0; i + 1 < std::size(low); ++i)
        Fill(c, Capsule(low[i], low[i + 1], 0.6f), crack);
}

// Fresh blood splashed across the stone: a ragged splat, spatter round it and drips running
// down, all kept on the stone's face.
void PaintBlood(Canvas& c) {
    const Vec2 splat = {kMid - 28.0f, 50.0f};
    Rng rng(kBloodSeed);
    // The radius is 5 px plus angle-driven noise, which makes a ragged rim. Scaling y by 1.2 makes
    // the splat a little shorter than wide.
    Sdf blood = [&](Vec2 p) {
        const Vec2 d = p - splat;
        const float angle = std::atan2(d.y, d.x);
        const float ragged = Fbm(angle * 1.6f + 8.0f, 0.5f, kBloodSeed, 3) * 9.0f;
        return Length({d.x, d.y * 1.2f}) - 5.0f - ragged;
    };
    for (int i = 0; i < kSpatter; ++i) {
        // 6.2832 covers a full turn in radians.
        const Vec2 dir = FromAngle(rng.Range(0.0f, 6.2832f));
        const float dist = rng.Range(13.0f, 24.0f);
        blood = Union(blood, Circle(splat + dir * dist, rng.Range(0.9f, 2.2f)));
    }
    for (int i = 0; i < kDrips; ++i) {
        const float x = splat.x + rng.Range(-8.0f, 9.0f);
        const float top = splat.y + rng.Range(0.0f, 4.0f);
        const float len = rng.Range(12.0f, 40.0f);
        const float width = rng.Range(1.0f, 1.8f);
        blood = Union(blood, Capsule({x, top}, {x, top + len}, width));
        // A round drop 0.9 px wider than its drip ends each run.
        blood = Union(blood, Circle({x, top + len + 0.5f}, width + 0.9f));
    }
    FillRaised(
        c, Intersect(StoneShape(-2.0f), blood),
        [&](Vec2 p) {
            // The blood grades from bright near y = 42 to dark by y = 80.
            return Mix(palette::kBloodBright, palette::kBlood,
                       SmoothStep(splat.y - 8.0f, splat.y + 30.0f, p.y));
        },
        2.0f);
}

}  // namespace

Canvas PaintDeath() {
    Canvas c(kWidth, kHeight);
    // Later layers cover earlier ones: blood over the cracks, bones under the skull, and the mound
    // over the stone's foot.
    PaintStone(c);
    PaintCracks(c);
    PaintBlood(c);
    const Vec2 skull = {kMid, kSkullY};
    PaintCrossedBones(c, skull, kSkullSize);
    PaintSkull(c, skull, kSkullSize);
    PaintMound(c);
    PaintGrass(c);
    c.OutlineAndMatte(palette::kOutline);
    return c;
}
