// Folder 9: the pick-ups — the five weapons, their five ammunition boxes and two health packs,
// drawn side-on and brightly enough to read at a glance.
#include <cmath>

#include "Painters.h"
#include "Palette.h"
#include "Recipes.h"

namespace {

// The rounds are drawn first; the box starting at this row then overwrites their bottom row, so
// they look tucked into it.
constexpr int kBoxTop = 14;  // ammunition boxes: the lid line, with the rounds shown above it
// This is the height in pixels of the label band, placed 8 rows below the lid line.
constexpr int kLabel = 5;

void LyingTube(Canvas& c, int x, int y, int w, int h, Color base) {
    // The tube lies horizontally: each one-pixel row is scaled by CylinderShade of its centre
    // height, giving a rounded barrel.
    for (int yy = 0; yy < h; ++yy) FillRect(c, {x, y + yy, w, 1}, ScaleClamped(base, CylinderShade((yy + 0.5f) / h)));
}

// Each item painter calls this last. Grain comes before the outline so that the outline pixels
// stay ungrained.
void FinishItem(Canvas& c, const MapTexture& s) {
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.1f, 1.0f);
    c.Outline(pal::kOutline);
}

Canvas Shotgun(const MapTexture& s) {
    Canvas c(s.width, s.height);
    FillPolygon(c, {{3, 14}, {24, 11}, {24, 19}, {6, 25}, {3, 24}}, pal::kWood);  // stock
    ShadeRect(c, {3, 11, 22, 4}, 1.2f);
    FillRect(c, {22, 10, 13, 10}, pal::kGunMetal);  // receiver
    // Two stacked barrels run from the receiver to x 61, with the pump tube laid below them.
    LyingTube(c, 33, 10, 28, 3, ScaleClamped(pal::kGunMetal, 1.15f));
    LyingTube(c, 33, 13, 28, 3, ScaleClamped(pal::kGunMetal, 1.0f));
    LyingTube(c, 37, 16, 14, 4, pal::kWoodLight);  // the pump
    // Grip grooves are cut every 3 pixels, at x 39, 42, 45 and 48.
    for (int x = 39; x < 50; x += 3) FillRect(c, {x, 16, 1, 4}, pal::kWoodDark);
    // The guard is a V made of two capsules meeting at (30, 24) below the receiver.
    Fill(c, Capsule({26, 20}, {30, 24}, 0.75f), pal::kGunMetal);  // trigger guard
    Fill(c, Capsule({30, 24}, {34, 20}, 0.75f), pal::kGunMetal);
    Bevel(c, {22, 10, 13, 10}, 1.35f, 0.65f, 1);
    FinishItem(c, s);
    return c;
}

Canvas Autogun(const MapTexture& s) {
    Canvas c(s.width, s.height);
    // The stock is an open frame of three bars: top, rear post and bottom.
    FillRect(c, {3, 12, 10, 3}, pal::kGunMetal);  // folding stock
    FillRect(c, {3, 12, 3, 10}, pal::kGunMetal);
    FillRect(c, {3, 19, 10, 3}, pal::kGunMetal);
    FillRect(c, {12, 10, 34, 9}, ScaleClamped(pal::kGunMetal, 0.85f));
    FillRect(c, {16, 8, 20, 2}, ScaleClamped(pal::kGunMetal, 1.2f));  // top rail
    LyingTube(c, 46, 12, 15, 3, ScaleClamped(pal::kGunMetal, 1.2f));
    FillRect(c, {57, 11, 4, 5}, ScaleClamped(pal::kGunMetal, 0.8f));                               // muzzle brake
    FillPolygon(c, {{31, 19}, {38, 19}, {40, 29}, {34, 30}}, ScaleClamped(pal::kGunMetal, 1.1f));  // magazine
    FillPolygon(c, {{18, 19}, {23, 19}, {22, 27}, {17, 27}}, pal::kWoodDark);                      // grip
    Bevel(c, {12, 10, 34, 9}, 1.4f, 0.65f, 1);
    FillRect(c, {40, 13, 4, 2}, pal::kAlarmRed);  // a safety flag that catches the eye
    FinishItem(c, s);
    return c;
}

Canvas Crossbow(const MapTexture& s) {
    Canvas c(s.width, s.height);
    FillPolygon(c, {{3, 15}, {46, 14}, {48, 19}, {6, 22}}, pal::kWood);  // stock
    ShadeRect(c, {3, 14, 45, 2}, 1.25f);
    FillPolygon(c, {{14, 20}, {19, 20}, {17, 27}, {12, 27}}, pal::kWoodDark);
    // The bow: two limbs swept forward, strung back to the latch.
    Fill(c, Capsule({47, 16}, {52, 4}, 1.25f), pal::kGunMetal);
    Fill(c, Capsule({52, 4}, {49, 2}, 1.0f), pal::kGunMetal);
    Fill(c, Capsule({47, 18}, {52, 29}, 1.25f), pal::kGunMetal);
    Fill(c, Capsule({52, 29}, {49, 31}, 1.0f), pal::kGunMetal);
    Fill(c, Capsule({49, 2}, {26, 15}, 0.5f), pal::kBone);
    Fill(c, Capsule({49, 31}, {26, 17}, 0.5f), pal::kBone);
    // The bolt is drawn after the string so it lies on top of it, with a steel head at the front
    // and a red fletching at the back.
    Fill(c, Capsule({26, 13}, {60, 13}, 0.75f), pal::kSteelLight);  // the bolt
    FillPolygon(c, {{58, 11}, {62, 13}, {58, 15}}, pal::kSteelLight);
    FillPolygon(c, {{24, 11}, {30, 13}, {24, 15}}, pal::kShellRed);
    FinishItem(c, s);
    return c;
}

Canvas Bazooka(const MapTexture& s) {
    Canvas c(s.width, s.height);
    LyingTube(c, 6, 10, 50, 10, pal::kOlive);
    // The rear flare and the muzzle are shorter, taller tubes laid over the ends of the main body.
    LyingTube(c, 2, 8, 6, 14, ScaleClamped(pal::kOlive, 0.8f));    // rear flare
    LyingTube(c, 55, 8, 7, 14, ScaleClamped(pal::kOlive, 0.85f));  // muzzle
    // A dark block inside the muzzle reads as the open bore.
    FillRect(c, {58, 11, 4, 8}, pal::kOutline);
    FillRect(c, {40, 10, 3, 10}, pal::kHazard);  // warning band
    FillRect(c, {28, 4, 8, 6}, pal::kGunMetal);  // sight
    FillRect(c, {30, 5, 3, 2}, pal::kColdLight);
    FillPolygon(c, {{22, 20}, {27, 20}, {26, 28}, {21, 28}}, pal::kWoodDark);
    FillPolygon(c, {{33, 20}, {37, 20}, {36, 26}, {32, 26}}, pal::kWoodDark);
    FinishItem(c, s);
    return c;
}

void Grenade(Canvas& c, float x, float y, float r) {
    // The body is an ellipse 15% taller than wide. Three vertical grooves and one horizontal
    // groove cross it, and a highlight sits up and to the left.
    FillEllipse(c, {x, y}, r, r * 1.15f, pal::kOlive);
    for (int i = -1; i <= 1; ++i)
        Fill(c, Capsule({x + i * r * 0.5f, y - r}, {x + i * r * 0.5f, y + r}, 0.5f), ScaleClamped(pal::kOlive, 0.6f));
    Fill(c, Capsule({x - r, y}, {x + r, y}, 0.5f), ScaleClamped(pal::kOlive, 0.6f));
    FillEllipse(c, {x - r * 0.35f, y - r * 0.4f}, r * 0.3f, r * 0.3f, ScaleClamped(pal::kOlive, 1.5f));
    // The fuse cap sits 4 pixels above the ellipse's top, y − 1.15r, centred on x.
    FillRect(c, {static_cast<int>(x) - 2, static_cast<int>(y - r * 1.15f) - 4, 5, 4}, pal::kGunMetal);
    Fill(c, Capsule({x + 3, y - r - 3}, {x + 7, y - r + 2}, 0.75f), pal::kGunMetal);  // the lever
}

Canvas Grenades(const MapTexture& s) {
    Canvas c(s.width, s.height);
    Grenade(c, 11, 18, 7);
    // The second grenade is drawn later, so it overlaps the first.
    Grenade(c, 21, 21, 7);
    FillEllipse(c, {14, 7}, 3, 3, pal::kBrass);  // a loose pin ring
    EraseEllipse(c, {14, 7}, 1.5f, 1.5f);
    FinishItem(c, s);
    return c;
}

// An ammunition box in its kind's colours, with a label band; the rounds are drawn above it.
void AmmoBox(Canvas& c, const MapTexture& s, Color box, Color label) {
    // The body spans from kBoxTop to two pixels above the bottom, with a 2-pixel margin on each
    // side.
    FillRect(c, {2, kBoxTop, s.width - 4, s.height - kBoxTop - 2}, box);
    FillRect(c, {2, kBoxTop, s.width - 4, 3}, ScaleClamped(box, 1.25f));  // the lid
    FillRect(c, {2, kBoxTop + 8, s.width - 4, kLabel}, label);
    FillRect(c, {s.width / 2 - 3, kBoxTop + 1, 6, 2}, pal::kGunMetal);  // latch
    Bevel(c, {2, kBoxTop, s.width - 4, s.height - kBoxTop - 2}, 1.3f, 0.65f, 1);
}

Canvas AmmoBullets(const MapTexture& s) {
    Canvas c(s.width, s.height);
    // Four rounds are spaced 6 pixels apart at x 6, 12, 18 and 24. They run from row 7 to row 14,
    // and their last row is covered by the box.
    for (int i = 0; i < 4; ++i) {
        const int x = 6 + i * 6;
        FillRect(c, {x, 7, 4, 8}, pal::kBrass);
        FillEllipse(c, {x + 2.0f, 7}, 2, 3, ScaleClamped(pal::kCopper, 1.0f));
        FillRect(c, {x, 7, 1, 8}, ScaleClamped(pal::kBrass, 1.3f));
    }
    AmmoBox(c, s, pal::kOlive, pal::kBrass);
    FinishItem(c, s);
    return c;
}

Canvas AmmoShells(const MapTexture& s) {
    Canvas c(s.width, s.height);
    for (int i = 0; i < 3; ++i) {
        // The shells are stacked diagonally, each one 3 rows lower and 2 pixels further right,
        // with brass heads on the right end.
        const int y = 4 + i * 3;
        LyingTube(c, 6 + i * 2, y, 16, 4, pal::kShellRed);
        FillRect(c, {22 + i * 2, y, 4, 4}, pal::kBrass);
    }
    AmmoBox(c, s, Rgb(50, 70, 50), pal::kShellRed);
    FinishItem(c, s);
    return c;
}

Canvas AmmoBolts(const MapTexture& s) {
    Canvas c(s.width, s.height);
    for (int i = 0; i < 3; ++i) {
        const float x = 8.0f + i * 7;
        // Each bolt slants up from the lid to the top right, with a steel point at the top and a
        // red fletching just above the lid.
        Fill(c, Capsule({x, kBoxTop + 1.0f}, {x + 5, 3}, 0.75f), pal::kSteelLight);
        FillPolygon(c, {{x + 3, 3}, {x + 7, 1}, {x + 6, 5}}, pal::kSteelLight);
        FillPolygon(c, {{x - 1, kBoxTop - 1.0f}, {x + 2, kBoxTop - 5.0f}, {x + 3, kBoxTop + 0.0f}}, pal::kShellRed);
    }
    AmmoBox(c, s, pal::kWoodDark, pal::kSteelLight);
    FinishItem(c, s);
    return c;
}

Canvas AmmoRockets(const MapTexture& s) {
    Canvas c(s.width, s.height);
    for (int i = 0; i < 2; ++i) {
        const float x = 10.0f + i * 11;
        // The rocket body fills rows 6 to kBoxTop − 1. The red nose cone rises above it to row 0.
        FillRect(c, {static_cast<int>(x) - 3, 6, 7, kBoxTop - 6}, pal::kOlive);
        FillPolygon(c, {{x - 3, 7}, {x + 0.5f, 0}, {x + 4, 7}}, pal::kMedRed);
        FillRect(c, {static_cast<int>(x) - 3, 6, 2, kBoxTop - 6}, ScaleClamped(pal::kOlive, 1.3f));
    }
    AmmoBox(c, s, ScaleClamped(pal::kOlive, 0.8f), pal::kMedRed);
    FinishItem(c, s);
    return c;
}

Canvas AmmoGrenades(const MapTexture& s) {
    Canvas c(s.width, s.height);
    // A single smaller grenade (radius 5) sits above the lid.
    Grenade(c, 16, 9, 5);
    AmmoBox(c, s, pal::kGunMetal, pal::kOlive);
    FinishItem(c, s);
    return c;
}

void MedKit(Canvas& c, int x, int y, int w, int h, int arm) {
    // The handle is drawn first. Erasing an ellipse through its lower part cuts the grip hole, and
    // the box drawn next covers the hole's lower half.
    FillRect(c, {x + w / 2 - w / 6, y - 4, w / 3, 5}, pal::kGunMetal);  // handle
    EraseEllipse(c, {x + w / 2.0f, y - 1.0f}, w / 6.0f - 2, 2);
    FillRect(c, {x, y, w, h}, pal::kMedWhite);
    GradientRect(c, {x, y + h - 4, w, 4}, ScaleClamped(pal::kMedWhite, 0.85f), ScaleClamped(pal::kMedWhite, 0.7f));
    const int cx = x + w / 2, cy = y + h / 2 - 1;
    // The cross bars are 2 × (arm / 3) + 1 thick and 2 × arm long. For example, arm 6 gives bars 5
    // pixels thick and 12 long, and arm 9 gives 7 and 18.
    FillRect(c, {cx - arm, cy - arm / 3, 2 * arm, 2 * (arm / 3) + 1}, pal::kMedRed);
    FillRect(c, {cx - arm / 3, cy - arm, 2 * (arm / 3) + 1, 2 * arm}, pal::kMedRed);
    Bevel(c, {x, y, w, h}, 1.1f, 0.7f, 1);
}

Canvas HealthSmall(const MapTexture& s) {
    Canvas c(s.width, s.height);
    MedKit(c, 4, 11, s.width - 8, s.height - 13, 6);
    FinishItem(c, s);
    return c;
}

Canvas HealthBig(const MapTexture& s) {
    Canvas c(s.width, s.height);
    MedKit(c, 6, 8, s.width - 12, s.height - 10, 9);
    // The big kit adds two red side stripes, 5 pixels wide, starting 4 rows below the kit's top.
    FillRect(c, {6, 8 + 4, 5, s.height - 18}, pal::kMedRed);
    FillRect(c, {s.width - 11, 8 + 4, 5, s.height - 18}, pal::kMedRed);
    FinishItem(c, s);
    return c;
}

}  // namespace

// The table is built once on the first call and pairs each painter name with its function.
const std::vector<PainterEntry>& ItemPainters() {
    static const std::vector<PainterEntry> painters = {
        {"shotgun", Shotgun},          {"autogun", Autogun},
        {"crossbow", Crossbow},        {"bazooka", Bazooka},
        {"grenades", Grenades},        {"ammo_bullets", AmmoBullets},
        {"ammo_shells", AmmoShells},   {"ammo_bolts", AmmoBolts},
        {"ammo_rockets", AmmoRockets}, {"ammo_grenades", AmmoGrenades},
        {"health_small", HealthSmall}, {"health_big", HealthBig},
    };
    return painters;
}
