// The weapon icons of the HUD, side views pointing right, one 64x33 cell per weapon.
#include <array>
#include <cmath>

#include "Assets.h"
#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"

namespace {

constexpr int kIconW = 64;
constexpr int kIconH = 33;
constexpr float kBevel = 2.0f;
// A single seed for all wood, so every wooden part shares the same grain pattern.
constexpr uint32_t kWoodSeed = 5150;

// Wood with grain running along the piece.
Paint WoodGrain(Color base) {
    // Sampling x at 0.08 and y at 0.9 stretches the noise into stripes running along x, and grain
    // shifts brightness between 0.78 and 1.18 of base if Fbm spans 0 to 1.
    return [base](Vec2 p) {
        const float grain = Fbm(p.x * 0.08f, p.y * 0.9f, kWoodSeed);
        return Scale(base, 0.78f + 0.4f * grain);
    };
}

// Blued steel, lighter along the top where the light falls.
Paint Metal(float top, float bottom, Color base) {
    // The top edge is scaled to 1.35 and the bottom to 0.8.
    return VerticalGradient(top, Scale(base, 1.35f), bottom, Scale(base, 0.8f));
}

// A rounded frame made by cutting an inset box out of a box. The pistol guard {26,16}–{37,24} with
// thickness 1.6 and radius 3 loses {27.6,17.6}–{35.4,22.4} with radius 2.2.
Sdf Ring2(Vec2 topLeft, Vec2 bottomRight, float thickness, float radius) {
    return Subtract(Box(topLeft, bottomRight, radius),
                    Box(topLeft + Vec2{thickness, thickness},
                        bottomRight - Vec2{thickness, thickness}, radius - thickness * 0.5f));
}

// A thin translucent highlight; each painter calls it last so it stays on top.
void Shine(Canvas& c, Vec2 from, Vec2 to) {
    Fill(c, Capsule(from, to, 0.45f), WithAlpha(palette::kSteelShine, 0.75f));
}

// Paint order matters: the grip, guard and trigger go first, then the frame, and the slide covers
// the frame's upper edge.
void PaintPistol(Canvas& c) {
    FillRaised(c, Polygon({{15, 15}, {27, 15}, {25.5f, 29}, {14, 30}, {12.5f, 28.5f}}),
               WoodGrain(palette::kWoodDark), kBevel);
    Fill(c, Ring2({26, 16}, {37, 24}, 1.6f, 3.0f), palette::kGunMetal);
    Fill(c, Capsule({31.5f, 18}, {30.5f, 21.5f}, 0.8f), palette::kSteelDark);
    FillRaised(c, Box({15, 13.5f}, {45, 19}, 1.0f), Metal(13, 19, palette::kGunMetal), kBevel);
    FillRaised(c, Box({12.5f, 7}, {16, 11}, 0.8f), palette::kSteelDark, 1.0f);
    FillRaised(c, Box({14, 7.5f}, {50, 14.5f}, 1.2f), Metal(7.5f, 14.5f, palette::kSteel), kBevel);
    Fill(c, Box({49, 9.5f}, {52.5f, 13}, 0.6f), palette::kSteelDark);
    Fill(c, Box({46.5f, 6}, {48.5f, 8}), palette::kSteelDark);
    Fill(c, Box({16, 6}, {18.5f, 8}), palette::kSteelDark);
    // Four slide serrations, 0.8 px wide and 1.8 px apart, starting at x = 17.
    for (int i = 0; i < 4; ++i)
        Fill(c, Box({17.0f + i * 1.8f, 9.5f}, {17.8f + i * 1.8f, 13.5f}), palette::kSteelDeep);
    Fill(c, Circle({20, 23}, 1.1f), palette::kBrass);
    Shine(c, {20, 8.8f}, {47, 8.8f});
}

// Stock, trigger guard, receiver, under-tube and barrel come first, then the wooden forend drawn
// over the tube.
void PaintShotgun(Canvas& c) {
    FillRaised(c, Polygon({{2, 13.5f}, {20, 12}, {22, 17}, {20, 20}, {3, 25}, {1.5f, 22.5f}}),
               WoodGrain(palette::kWood), kBevel);
    Fill(c, Ring2({21, 16}, {30, 23}, 1.4f, 2.5f), palette::kGunMetal);
    FillRaised(c, Box({18, 10}, {33, 19}, 1.0f), Metal(10, 19, palette::kGunMetal), kBevel);
    FillRaised(c, Box({30, 15}, {56, 18}), Metal(15, 18, palette::kSteelDark), 1.0f);
    FillRaised(c, Box({30, 10.5f}, {62, 14.5f}, 0.8f), Metal(10.5f, 14.5f, palette::kSteel), 1.5f);
    FillRaised(c, Box({36, 14}, {51, 20.5f}, 1.5f), WoodGrain(palette::kWood), kBevel);
    // Grip grooves on the forend, 2.6 px apart.
    for (int i = 0; i < 5; ++i)
        Fill(c, Box({38.0f + i * 2.6f, 15.5f}, {38.8f + i * 2.6f, 19.5f}), palette::kWoodDark);
    // Bead sight at the muzzle end of the barrel.
    Fill(c, Circle({60.5f, 9.8f}, 0.9f), palette::kBrass);
    Shine(c, {32, 11.5f}, {60, 11.5f});
}

void PaintAutogun(Canvas& c) {
    FillRaised(c, Polygon({{2, 11}, {17, 11}, {19, 15}, {17, 19}, {4, 23}, {2, 22}}),
               Metal(11, 23, palette::kGunMetal), kBevel);
    // A dark opening cut into the skeleton stock.
    Fill(c, Polygon({{6, 14}, {14, 14}, {14, 17}, {7, 19.5f}}), palette::kSteelDeep);
    FillRaised(c, Polygon({{26.5f, 17}, {33.5f, 17}, {36, 29}, {30, 30.5f}}),
               Metal(17, 30, palette::kSteelDark), kBevel);
    FillRaised(c, Polygon({{18, 16}, {24, 16}, {22.5f, 26}, {17, 26}}),
               Metal(16, 26, palette::kGunMetal), kBevel);
    // The carry handle, a Ring2 frame above the receiver, drawn before the receiver covers its
    // lower bar.
    FillRaised(c, Ring2({19, 5}, {36, 12}, 2.0f, 2.0f), Metal(5, 12, palette::kGunMetal), 1.0f);
    FillRaised(c, Box({16, 9.5f}, {41, 18}, 1.0f), Metal(9.5f, 18, palette::kSteel), kBevel);
    FillRaised(c, Box({40, 10.5f}, {54, 16.5f}, 1.0f), Metal(10.5f, 16.5f, palette::kGunMetal),
               kBevel);
    // Four vent holes along the shroud, 3.2 px apart.
    for (int i = 0; i < 4; ++i)
        Fill(c, Circle({42.5f + i * 3.2f, 13.5f}, 1.0f), palette::kSteelDeep);
    FillRaised(c, Box({53, 12}, {60, 14.8f}), Metal(12, 15, palette::kSteel), 1.0f);
    FillRaised(c, Box({58.5f, 10.8f}, {62.5f, 16}, 0.6f), palette::kSteelDark, 1.0f);
    Fill(c, Box({38, 6}, {39.5f, 9.5f}), palette::kSteelDark);
    Shine(c, {18, 10.6f}, {39, 10.6f});
}

void PaintCrossbow(Canvas& c) {
    const Color string = Rgb(214, 206, 180);
    // The drawn string runs from the limb tips back to the latch, behind the stock.
    Fill(c, Capsule({47, 3.5f}, {31, 12}, 0.45f), string);
    Fill(c, Capsule({47, 29.5f}, {31, 13}, 0.45f), string);
    FillRaised(
        c,
        Polygon({{2, 14.5f}, {40, 12.5f}, {42, 16}, {28, 18.5f}, {21, 23.5f}, {4, 24.5f}, {2, 22}}),
        WoodGrain(palette::kWood), kBevel);
    Fill(c, Capsule({25, 18}, {24, 24}, 0.8f), palette::kSteelDark);
    FillRaised(c, Box({20, 11}, {55, 14.5f}, 0.6f), Metal(11, 14.5f, palette::kSteel), 1.5f);
    // The limbs bow forward, their tips swept back.
    const Sdf limbs = Intersect(Ring({37, 16.5f}, 17.0f, 1.8f), Box({44, 0}, {64, 33}));
    FillRaised(c, limbs, Metal(2, 31, palette::kSteelDark), 1.5f);
    FillRaised(c, Box({51, 13}, {55.5f, 20}, 1.0f), palette::kGunMetal, 1.0f);
    // The loaded bolt.
    Fill(c, Box({30, 9.2f}, {56, 10.6f}), palette::kWood);
    FillRaised(c, Polygon({{55, 7.4f}, {61.5f, 9.9f}, {55, 12.4f}}), palette::kSteelLight, 1.0f);
    // Red fletching at the rear of the bolt.
    Fill(c, Polygon({{30, 6.5f}, {35, 6.5f}, {38, 9.4f}, {32, 9.4f}}), palette::kBloodBright);
}

void PaintBazooka(Canvas& c) {
    FillRaised(c, Polygon({{23, 17}, {29, 17}, {28, 27}, {22.5f, 27}}), palette::kOliveDark,
               kBevel);
    FillRaised(c, Box({37, 17}, {41, 24.5f}, 1.0f), palette::kOliveDark, kBevel);
    FillRaised(c, Box({12, 17}, {20, 21}, 1.0f), palette::kWoodDark, 1.0f);
    FillRaised(c, Box({29, 4}, {36, 10}, 1.0f), palette::kGunMetal, 1.0f);
    // A glint on the sight's lens.
    Fill(c, Box({34, 5.2f}, {35.3f, 8.8f}), palette::kSteelShine);
    FillRaised(c, Box({4, 9.5f}, {60, 18.5f}, 2.0f), Metal(9.5f, 18.5f, palette::kOlive), 2.5f);
    FillRaised(c, Polygon({{1.5f, 7.5f}, {7, 9}, {7, 19}, {1.5f, 20.5f}}),
               Metal(7.5f, 20.5f, palette::kOliveDark), 1.5f);
    FillRaised(c, Box({55, 8.5f}, {62, 19.5f}, 1.0f), Metal(8.5f, 19.5f, palette::kOliveDark),
               1.5f);
    // A yellow warning band near the muzzle.
    Fill(c, Box({49, 9.5f}, {52.5f, 18.5f}), Rgb(214, 176, 40));
    Fill(c, Box({49, 9.5f}, {52.5f, 11}), Rgb(244, 214, 96));
    Shine(c, {8, 11.2f}, {54, 11.2f});
}

void PaintGrenade(Canvas& c) {
    const Vec2 body = {31, 19.5f};
    FillRaised(c, Ring({24.5f, 7.5f}, 3.2f, 0.8f), palette::kSteelLight, 1.0f);
    const Sdf shell = Ellipse(body, 8.5f, 10.0f);
    FillRaised(c, shell, Metal(9.5f, 29.5f, palette::kOlive), 3.0f);
    // The segmented casing: grooves across and down the shell.
    const Sdf grooves = Intersect(Grow(shell, -1.0f), [body](Vec2 p) {
        const float across = std::fabs(std::fmod(p.y - body.y + 40.0f, 4.2f) - 2.1f);
        const float down = std::fabs(std::fmod(p.x - body.x + 40.0f, 4.6f) - 2.3f);
        return std::min(2.1f - across, 2.3f - down) - 0.5f;
    });
    Fill(c, grooves, WithAlpha(palette::kOliveDark, 0.85f));
    FillRaised(c, Box({27, 6}, {35, 11}, 1.0f), Metal(6, 11, palette::kSteel), 1.0f);
    // The spoon lever, running from the fuse cap down the side of the shell.
    FillRaised(c, Polygon({{33, 6}, {38, 7}, {41.5f, 21}, {39.5f, 22}, {35, 10}}),
               palette::kSteelLight, 1.0f);
    Fill(c, Capsule({26, 8}, {28, 8}, 0.7f), palette::kSteelShine);
}

void PaintKnife(Canvas& c) {
    const Sdf blade = Polygon({{29, 12.5f}, {52, 12}, {61.5f, 15.5f}, {55, 19}, {29, 19}});
    FillRaised(c, blade, Metal(12, 19, palette::kSteelLight), 1.5f);
    // The honed edge along the bottom and the fuller groove along the flat.
    Fill(c, Intersect(blade, Box({29, 17.5f}, {62, 20})), palette::kSteelShine);
    Fill(c, Capsule({31, 14.5f}, {48, 14.5f}, 0.6f), palette::kSteelDark);
    FillRaised(c, Box({26, 9.5f}, {29.5f, 22}, 1.0f), palette::kBrass, 1.0f);
    FillRaised(c, Box({9, 12.5f}, {26.5f, 19.5f}, 2.5f), Metal(12.5f, 19.5f, palette::kGunMetal),
               kBevel);
    // Four grooves across the handle, 3.6 px apart.
    for (int i = 0; i < 4; ++i)
        Fill(c, Box({12.0f + i * 3.6f, 13}, {13.0f + i * 3.6f, 19}), palette::kSteelDeep);
    FillRaised(c, Box({5, 12}, {10, 20}, 1.5f), palette::kSteelLight, 1.0f);
}

using IconPainter = void (*)(Canvas&);
// Row order is the game's weapon numbering.
constexpr std::array<IconPainter, 7> kIcons = {
    PaintPistol, PaintShotgun, PaintAutogun, PaintCrossbow, PaintBazooka, PaintGrenade, PaintKnife};

}  // namespace

// Each icon is painted and outlined on its own 64x33 canvas before blitting, so outlines cannot
// bleed between neighbouring cells. Icon i lands at y = i × 33, and the sheet is 231 px tall.
Canvas PaintWeapons() {
    Canvas sheet(kIconW, kIconH * static_cast<int>(kIcons.size()));
    for (size_t i = 0; i < kIcons.size(); ++i) {
        Canvas icon(kIconW, kIconH);
        kIcons[i](icon);
        icon.OutlineAndMatte(palette::kOutline);
        sheet.Blit(icon, 0, static_cast<int>(i) * kIconH);
    }
    return sheet;
}
