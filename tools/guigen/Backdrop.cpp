// The menu's backdrop: a night over the city roofs, two fighters trading fire across the gap
// while a rocket bursts on the roof, and the title above them. The right third stays calm (sky,
// moon, far towers in shadow) for the menu's column of items.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Light.h"
#include "Mask.h"
#include "Noise.h"
#include "Pictures.h"
#include "Raster.h"
#include "Shapes.h"
#include "Title.h"
#include "gfxgen/Palette.h"

namespace {

constexpr int kW = 1280;
constexpr int kH = 720;
// Where the calm third begins; the items stand right of it.
constexpr int kCalmLeft = 860;

// ---- sky -------------------------------------------------------------------------------------
constexpr Color kSkyTop = Rgb(6, 6, 18);
constexpr Color kSkyLow = Rgb(44, 22, 52);
constexpr Color kHorizonFire = Rgb(120, 40, 30);
constexpr int kHorizonY = 560;
constexpr int kStarCount = 260;
constexpr Vec2 kMoonCentre = {1090, 120};
constexpr float kMoonRadius = 46;
constexpr Color kMoon = Rgb(236, 232, 214);
constexpr Color kMoonShade = Rgb(176, 170, 156);
constexpr uint32_t kSkySeed = 7001;

// ---- city ------------------------------------------------------------------------------------
struct CityLayer {
    Color body;
    Color window;
    int lowTop;     // tallest tower's top
    int highTop;    // lowest tower's top
    int minW, maxW;
    float windowChance;
    uint32_t seed;
};
constexpr CityLayer kFarCity = {Rgb(28, 24, 50), Rgb(120, 110, 150), 300, 470, 40, 90, 0.10f, 7101};
constexpr CityLayer kNearCity = {Rgb(14, 12, 26), Rgb(250, 190, 100), 380, 540, 60, 140, 0.22f, 7102};
constexpr int kWindowW = 4;
constexpr int kWindowH = 6;
constexpr int kWindowStepX = 10;
constexpr int kWindowStepY = 14;

// ---- roof ------------------------------------------------------------------------------------
constexpr int kRoofTop = 616;
constexpr int kBrickW = 32;
constexpr int kBrickH = 16;
constexpr Color kConcrete = Rgb(92, 94, 104);
constexpr Color kConcreteDark = Rgb(54, 56, 66);
constexpr Color kLedge = Rgb(130, 132, 142);
constexpr uint32_t kRoofSeed = 7201;

// ---- fight -----------------------------------------------------------------------------------
constexpr Color kSilhouette = Rgb(12, 10, 18);
constexpr Color kFireLight = Rgb(255, 140, 50);
constexpr Color kMoonLight = Rgb(150, 170, 220);
constexpr Vec2 kBlast = {560, 600};
constexpr Color kSmoke = Rgb(60, 54, 60);
constexpr uint32_t kFightSeed = 7301;

// ---- title -----------------------------------------------------------------------------------
constexpr float kTitleHeight = 124;
constexpr int kTitleMargin = 8;
constexpr int kTitleX = 52;
constexpr int kTitleY = 36;
constexpr Color kTitleGlow = Rgb(220, 40, 30);
constexpr Color kTitleRim = Rgb(196, 22, 26);

void PaintSky(Canvas& c) {
    for (int y = 0; y < kH; ++y) {
        const float t = std::clamp(static_cast<float>(y) / kHorizonY, 0.0f, 1.0f);
        const Color base = Mix(kSkyTop, kSkyLow, t * t);
        for (int x = 0; x < kW; ++x) {
            // The fires of the fight redden the low sky on the left, not over the calm third.
            const float fire = std::clamp(1.0f - static_cast<float>(x) / kCalmLeft, 0.0f, 1.0f) * t * t * t;
            const float cloud = Fbm(x * 0.004f, y * 0.012f, kSkySeed, 4);
            Color sky = Mix(base, kHorizonFire, fire * 0.55f);
            sky = ScaleClamped(sky, 0.85f + cloud * 0.35f);
            c.Set(x, y, sky);
        }
    }
    Rng rng(kSkySeed);
    for (int i = 0; i < kStarCount; ++i) {
        const float x = rng.Range(0, kW), y = rng.Range(0, kHorizonY * 0.75f);
        const float b = rng.Range(0.15f, 0.7f) * (1.0f - y / kHorizonY);
        c.AddLightClamped(static_cast<int>(x), static_cast<int>(y), Rgb(220, 220, 255), b);
    }
    AddGlow(c, kMoonCentre, kMoonRadius * 4.0f, Rgb(90, 90, 130), 0.35f);
    // The moon, its seas a soft mottle, darker toward the lower right.
    for (int y = static_cast<int>(kMoonCentre.y - kMoonRadius) - 1; y <= kMoonCentre.y + kMoonRadius + 1; ++y)
        for (int x = static_cast<int>(kMoonCentre.x - kMoonRadius) - 1; x <= kMoonCentre.x + kMoonRadius + 1; ++x) {
            const Vec2 p = {x + 0.5f, y + 0.5f};
            const float d = Length(p - kMoonCentre);
            const float cover = std::clamp(kMoonRadius + 0.5f - d, 0.0f, 1.0f);
            if (cover <= 0.0f) continue;
            const float seas = SmoothStep(0.45f, 0.7f, Fbm(p.x * 0.05f, p.y * 0.05f, kSkySeed + 1, 4));
            const float shade = Dot(p - kMoonCentre, Vec2{0.7f, 0.7f}) / kMoonRadius;
            Color moon = Mix(kMoon, kMoonShade, seas * 0.8f);
            moon = ScaleClamped(moon, 1.0f - std::max(0.0f, shade) * 0.25f);
            c.Blend(x, y, moon, cover);
        }
}

void PaintCity(Canvas& c, const CityLayer& layer) {
    Rng rng(layer.seed);
    int x = -rng.Int(0, layer.maxW);
    while (x < kW) {
        const int w = rng.Int(layer.minW, layer.maxW);
        const int top = rng.Int(layer.lowTop, layer.highTop);
        FillRect(c, {x, top, w, kH - top}, layer.body);
        // Roof furniture: an antenna or a stepped crown now and then.
        if (rng.Unit() < 0.3f) FillRect(c, {x + w / 2, top - 26, 2, 26}, layer.body);
        if (rng.Unit() < 0.3f) FillRect(c, {x + w / 5, top - 10, w * 3 / 5, 10}, layer.body);
        // Windows die out toward the calm third.
        const float lit = layer.windowChance * (x + w / 2 < kCalmLeft ? 1.0f : 0.35f);
        for (int wy = top + 10; wy < kRoofTop; wy += kWindowStepY)
            for (int wx = x + 6; wx + kWindowW < x + w - 4; wx += kWindowStepX)
                if (rng.Unit() < lit) {
                    const Color glow = ScaleClamped(layer.window, rng.Range(0.5f, 1.0f));
                    FillRect(c, {wx, wy, kWindowW, kWindowH}, glow);
                }
        x += w + rng.Int(0, 12);
    }
}

void PaintHaze(Canvas& c) {
    for (int y = 0; y < kH; ++y) {
        const float band = std::exp(-std::pow((y - 540.0f) / 70.0f, 2.0f));
        for (int x = 0; x < kW; ++x) {
            const float mist = Fbm(x * 0.006f, y * 0.02f, kSkySeed + 2, 3);
            const float left = std::clamp(1.2f - static_cast<float>(x) / kCalmLeft, 0.2f, 1.0f);
            c.Blend(x, y, Rgb(90, 50, 70), band * mist * 0.45f * left);
        }
    }
}

void PaintRoof(Canvas& c) {
    GradientRect(c, {0, kRoofTop, kW, kH - kRoofTop}, kConcrete, kConcreteDark);
    for (int y = kRoofTop + 6; y < kH; y += kBrickH) {
        const int shift = ((y - kRoofTop) / kBrickH % 2) * (kBrickW / 2);
        FillRect(c, {0, y, kW, 1}, Scale(kConcreteDark, 0.7f));
        for (int x = -shift; x < kW; x += kBrickW) FillRect(c, {x, y, 1, kBrickH}, Scale(kConcreteDark, 0.7f));
    }
    for (int y = kRoofTop; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            c.Set(x, y, ScaleClamped(c.Get(x, y), 0.85f + CellNoise(x / 2, y / 2, kRoofSeed) * 0.25f));
    // The ledge: a lit coping along the top.
    FillRect(c, {0, kRoofTop, kW, 6}, kLedge);
    FillRect(c, {0, kRoofTop, kW, 1}, Rgb(190, 192, 200));
    FillRect(c, {0, kRoofTop + 6, kW, 2}, palette::kOutline);

    // A water tank on legs at the left, and crates, as on the city map.
    const int tankX = 70;
    for (const int lx : {tankX + 8, tankX + 70}) FillRect(c, {lx, kRoofTop - 70, 6, 70}, palette::kWoodDark);
    FillRect(c, {tankX + 8, kRoofTop - 40, 68, 4}, palette::kWoodDark);
    GradientRect(c, {tankX, kRoofTop - 150, 84, 82}, palette::kWood, palette::kWoodDark);
    for (int y = kRoofTop - 140; y < kRoofTop - 70; y += 18) FillRect(c, {tankX, y, 84, 3}, palette::kCopper);
    FillPolygon(c, {{tankX - 6.0f, kRoofTop - 150.0f}, {tankX + 42.0f, kRoofTop - 182.0f}, {tankX + 90.0f, kRoofTop - 150.0f}},
                palette::kWoodDark);
    FrameRect(c, {tankX, kRoofTop - 150, 84, 82}, palette::kOutline);
    for (const auto& [cx, size] : {std::pair{250, 44}, std::pair{296, 36}, std::pair{262, 30}}) {
        const int top = cx == 262 ? kRoofTop - 44 - size : kRoofTop - size;
        GradientRect(c, {cx, top, size, size}, palette::kWood, palette::kWoodDark);
        FillPolygon(c, {{cx + 3.0f, top + 3.0f}, {cx + 7.0f, top + 3.0f}, {cx + size - 3.0f, top + size - 7.0f},
                        {cx + size - 3.0f, top + size - 3.0f}, {cx + size - 7.0f, top + size - 3.0f}, {cx + 3.0f, top + 7.0f}},
                    palette::kWoodDark);
        FrameRect(c, {cx, top, size, size}, palette::kOutline);
    }
}

// A fighter as a mask: helmet, head, torso, legs in a stride, and the arm with its gun at the
// given aim (radians, 0 = right). Drawn in a box of its own around its feet.
struct Fighter {
    Vec2 feet;
    float aim;
    bool facingLeft;
    bool jumping;
};

constexpr int kFigureBox = 200;

Mask FighterMask(const Fighter& f) {
    Canvas shape(kFigureBox, kFigureBox);
    const float mirror = f.facingLeft ? -1.0f : 1.0f;
    const Vec2 base = {kFigureBox / 2.0f, kFigureBox - 20.0f};
    auto at = [&](float x, float y) { return Vec2{base.x + x * mirror, base.y + y}; };
    const Color ink = Rgb(255, 255, 255);
    const Vec2 hip = at(0, -58), neck = at(4, -104), head = at(6, -118);
    // Legs: a stride on the ground, tucked knees in the air.
    if (f.jumping) {
        Fill(shape, Capsule(hip, at(18, -36), 7), ink), Fill(shape, Capsule(at(18, -36), at(4, -14), 6.5f), ink);
        Fill(shape, Capsule(hip, at(-14, -40), 7), ink), Fill(shape, Capsule(at(-14, -40), at(-24, -18), 6.5f), ink);
    } else {
        Fill(shape, Capsule(hip, at(16, -30), 7.5f), ink), Fill(shape, Capsule(at(16, -30), at(24, 0), 7), ink);
        Fill(shape, Capsule(hip, at(-10, -28), 7.5f), ink), Fill(shape, Capsule(at(-10, -28), at(-22, -2), 7), ink);
        Fill(shape, Box(at(f.facingLeft ? 14 : 18, -5), at(f.facingLeft ? 36 : 32, 2), 2), ink);
    }
    Fill(shape, Capsule(hip, neck, 14), ink);
    Fill(shape, Circle(head, 11), ink);
    // The helmet's dome and brim.
    Fill(shape, Intersect(Ellipse(head + Vec2{0, -2}, 14, 13), Box(head + Vec2{-20, -20}, head + Vec2{20, 0})), ink);
    Fill(shape, Box(head + Vec2{-16, -2}, head + Vec2{16, 2}, 1.5f), ink);
    // Arm and gun along the aim, from the shoulder.
    const Vec2 shoulder = at(4, -94);
    const Vec2 dir = FromAngle(f.aim);
    const Vec2 hand = shoulder + dir * 30.0f;
    Fill(shape, Capsule(shoulder, hand, 6), ink);
    Fill(shape, Capsule(hand - dir * 8.0f, hand + dir * 34.0f, 4.5f), ink);
    Fill(shape, Capsule(hand + Vec2{0, 2}, hand + Vec2{0, 12} + dir * 4.0f, 3), ink);
    Mask m(kFigureBox, kFigureBox);
    for (int y = 0; y < kFigureBox; ++y)
        for (int x = 0; x < kFigureBox; ++x) m.Set(x, y, shape.Get(x, y).a);
    return m;
}

// The muzzle of a fighter's gun in picture coordinates.
Vec2 Muzzle(const Fighter& f) {
    const float mirror = f.facingLeft ? -1.0f : 1.0f;
    const Vec2 shoulder = {f.feet.x + 4 * mirror, f.feet.y - 94};
    return shoulder + FromAngle(f.aim) * 64.0f;
}

// Paints the fighter dark against the sky, rimmed by the fire on one side and the moon on the other.
void PaintFighter(Canvas& c, const Fighter& f, Vec2 fireAt) {
    const Mask m = FighterMask(f);
    const int ox = static_cast<int>(f.feet.x) - kFigureBox / 2, oy = static_cast<int>(f.feet.y) - (kFigureBox - 20);
    const Vec2 toFire = fireAt - f.feet;
    const float len = Length(toFire);
    const Vec2 d = len > 0 ? toFire * (1.0f / len) : Vec2{1, 0};
    constexpr float kRimDepth = 3.0f;
    PaintMask(c, m.Grown(1), ox, oy, palette::kOutline);
    PaintMask(c, m, ox, oy, [&](Vec2 p) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        const float towardFire = 1.0f - m.At(x + static_cast<int>(std::lround(d.x * kRimDepth)),
                                             y + static_cast<int>(std::lround(d.y * kRimDepth)));
        const float towardMoon = 1.0f - m.At(x + 2, y - 2);
        Color col = Mix(kSilhouette, kMoonLight, towardMoon * 0.35f);
        return Mix(col, kFireLight, towardFire * 0.9f);
    });
}

void PaintBlast(Canvas& c) {
    AddGlow(c, kBlast, 260, Rgb(120, 40, 10), 0.6f);
    AddGlow(c, kBlast, 120, kFireLight, 0.9f);
    AddGlow(c, kBlast, 50, palette::kFireYellow, 1.0f);
    AddGlow(c, kBlast, 22, palette::kFireWhite, 1.2f);
    Rng rng(kFightSeed);
    // Sparks and shards flung up and out of the burst.
    for (int i = 0; i < 40; ++i) {
        const float a = rng.Range(3.34f, 6.08f);
        const float r0 = rng.Range(20, 60), r1 = r0 + rng.Range(30, 120);
        AddStreak(c, kBlast + FromAngle(a) * r0, kBlast + FromAngle(a) * r1, rng.Range(0.8f, 1.6f),
                  palette::kFireYellow, rng.Range(0.6f, 1.2f));
    }
    // Smoke rolling up behind the flash.
    for (int i = 0; i < 14; ++i) {
        const Vec2 at = kBlast + Vec2{rng.Range(-70, 70), rng.Range(-150, -40)};
        const float r = rng.Range(18, 36);
        for (int y = static_cast<int>(at.y - r); y <= at.y + r; ++y)
            for (int x = static_cast<int>(at.x - r); x <= at.x + r; ++x) {
                const float d = Length(Vec2{x + 0.5f, y + 0.5f} - at) / r;
                if (d < 1.0f) c.Blend(x, y, kSmoke, (1.0f - d * d) * 0.35f);
            }
    }
}

void PaintFight(Canvas& c) {
    const Fighter left = {{360, kRoofTop}, -0.28f, false, false};
    const Fighter right = {{720, 430}, 3.14159f - 0.5f, true, true};
    PaintBlast(c);
    PaintFighter(c, left, kBlast);
    PaintFighter(c, right, kBlast);
    // Both fire: tracers across the gap, each with its muzzle flash.
    const Vec2 leftMuzzle = Muzzle(left), rightMuzzle = Muzzle(right);
    AddStreak(c, leftMuzzle + FromAngle(left.aim) * 40.0f, leftMuzzle + FromAngle(left.aim) * 200.0f, 1.6f,
              palette::kFireYellow, 1.4f);
    AddStreak(c, rightMuzzle + FromAngle(right.aim) * 60.0f, rightMuzzle + FromAngle(right.aim) * 170.0f, 1.4f,
              palette::kFireYellow, 1.2f);
    for (const Vec2 m : {leftMuzzle, rightMuzzle}) {
        AddGlow(c, m, 34, palette::kFireOrange, 0.9f);
        AddGlow(c, m, 12, palette::kFireWhite, 1.2f);
    }
}

// Darkens the picture toward its edges, and the calm third a little more.
void PaintVignette(Canvas& c) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float dx = (x - kW * 0.45f) / (kW * 0.75f), dy = (y - kH * 0.5f) / (kH * 0.8f);
            float k = 1.0f - std::clamp(dx * dx + dy * dy, 0.0f, 1.0f) * 0.55f;
            k *= 1.0f - 0.35f * SmoothStep(kCalmLeft - 120.0f, kCalmLeft + 120.0f, static_cast<float>(x));
            c.Set(x, y, ScaleClamped(c.Get(x, y), k));
        }
}

}  // namespace

Canvas PaintMenuBackdrop() {
    Canvas c(kW, kH, kSkyTop);
    PaintSky(c);
    PaintCity(c, kFarCity);
    PaintHaze(c);
    PaintCity(c, kNearCity);
    PaintRoof(c);
    PaintFight(c);
    PaintVignette(c);
    const Mask title = TitleMask("KORVEL", kTitleHeight, kTitleMargin);
    PaintTitle(c, title, kTitleX, kTitleY, {kTitleGlow, 0.8f, kTitleRim});
    c.MakeOpaque();
    return c;
}
