// Decorations of the later maps: fir trees and the cable car of the mountain station, the moon
// base's dish and airlock door, the temple's idol and stone gate, and the metro's train, bench and
// station sign. The cable car, the door, the gate and the train are the pieces their map scripts move.
#include <algorithm>
#include <cmath>

#include "Painters.h"
#include "Palette.h"
#include "Recipes.h"

namespace {

// Pine stacks this many branch tiers. Each tier's half-width shrinks by 20% per tier, so the
// fourth tier is 40% as wide as the lowest.
constexpr int kTreeTiers = 4;
constexpr int kGondolaHanger = 34;  // height of the arm between the cable and the cabin roof
// Width of one cabin pane. The pane is drawn 4 px taller than it is wide, and panes sit 6 px
// apart.
constexpr int kGondolaWindow = 18;
constexpr int kDoorStripe = 16;  // warning stripes at the foot of the airlock door
// Course height handed to Courses for the gate's stone blocks.
constexpr int kSlabCourse = 24;
// Top of the train body. The rounded roof box reaches 6 px below it, so the two overlap with no
// gap.
constexpr int kTrainRoof = 12;
// A window plus the gap gives a 64 px slot along the car. A door takes a whole slot and is centred
// in it: (40 - 28) / 2 = 6 px in from the slot's left.
constexpr int kTrainWindowW = 40;
constexpr int kTrainWindowGap = 24;
constexpr int kTrainDoorW = 28;
// Also sets where the body ends: bodyBottom = height - 7 - 4, leaving room for the wheels.
constexpr int kWheelRadius = 7;

Canvas Pine(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const float cx = s.width / 2.0f;
    const int trunkTop = s.height - 24;
    // The trunk fills the bottom 24 rows. The tiers start just above it, at trunkTop + 4, so the
    // lowest branches cover its top.
    FillRect(c, {static_cast<int>(cx) - 3, trunkTop, 6, 24}, pal::kWoodDark);
    // Tiers of branches from the bottom up, each narrower, with snow resting on top.
    for (int tier = 0; tier < kTreeTiers; ++tier) {
        // Tiers step up by (h - 30) / 4 but each spans (h - 20) / 4 + 14, so they overlap. For h =
        // 120 the bases are 100, 77.5, 55 and 32.5, each tier is 39 px tall, and neighbours
        // overlap by 16.5 px.
        const float base = trunkTop + 4.0f - tier * (s.height - 30.0f) / kTreeTiers;
        const float top = base - (s.height - 20.0f) / kTreeTiers - 14.0f;
        const float half = (s.width / 2.0f - 2.0f) * (1.0f - tier * 0.2f);
        // The darker full triangle goes first. The brighter sliver drawn over it, from the left
        // corner to 0.3 half left of centre, lights the tree's left side.
        FillPolygon(c, {{cx, top}, {cx + half, base}, {cx - half, base}}, ScaleClamped(pal::kLeaf, 0.75f));
        FillPolygon(c, {{cx, top}, {cx - half, base}, {cx - half * 0.3f, base}}, ScaleClamped(pal::kLeaf, 1.0f));
        // The snow cap covers the top 55% of each tier's height, narrowed to 55% of its
        // half-width.
        FillPolygon(c, {{cx, top}, {cx + half * 0.55f, top + (base - top) * 0.55f},
                        {cx - half * 0.55f, top + (base - top) * 0.55f}},
                    pal::kSnow);
        FillRect(c, {static_cast<int>(cx - half) + 2, static_cast<int>(base) - 2, static_cast<int>(half * 0.7f), 2},
                 pal::kSnowShadow);
    }
    // Grain runs before Outline, so the outline colour is added after the noise and is not varied
    // by it.
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.12f, 1.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas Gondola(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const float cx = s.width / 2.0f;
    // The grip on the cable, then the hanger arm down to the roof.
    FillRect(c, {static_cast<int>(cx) - 10, 0, 20, 6}, pal::kGunMetal);
    FillEllipse(c, {cx - 6, 3}, 3, 3, pal::kSteelLight);
    FillEllipse(c, {cx + 6, 3}, 3, 3, pal::kSteelLight);
    // The hanger drops from the grip to 4 px above the roof. A short diagonal brace then runs to
    // 16 px right of centre, 2 px below the roof line.
    Fill(c, Capsule({cx, 6}, {cx, kGondolaHanger - 4.0f}, 2.0f), pal::kGunMetal);
    Fill(c, Capsule({cx, kGondolaHanger - 4.0f}, {cx + 16, kGondolaHanger + 2.0f}, 1.5f), pal::kGunMetal);
    // The cabin: red body, a row of windows, a lighter roof.
    const Rect body{4, kGondolaHanger, s.width - 8, s.height - kGondolaHanger - 2};
    Fill(c, Box({static_cast<float>(body.x), static_cast<float>(body.y)},
                {static_cast<float>(body.x + body.w), static_cast<float>(body.y + body.h)}, 6.0f),
         pal::kStationRed);
    FillRect(c, {body.x + 4, body.y, body.w - 8, 6}, ScaleClamped(pal::kStationRed, 1.35f));
    // A pane is added only while its right edge stays short of 4 px inside the body's right side.
    // With width 100 the body spans 4..96, and panes start at 12, 36 and 60; the next, at 84,
    // would end at 102, so it stops.
    for (int x = body.x + 8; x + kGondolaWindow < body.x + body.w - 4; x += kGondolaWindow + 6) {
        const Rect pane{x, body.y + 12, kGondolaWindow, kGondolaWindow + 4};
        GradientRect(c, pane, pal::kGlass, ScaleClamped(pal::kGlass, 0.55f));
        FillRect(c, {pane.x + 3, pane.y + 2, 2, pane.h - 6}, ScaleClamped(pal::kGlass, 1.3f));
        FrameRect(c, pane, ScaleClamped(pal::kStationRed, 0.5f));
    }
    // A white band 10 px above the cabin floor, drawn after the panes so it crosses nothing but
    // the body.
    FillRect(c, {body.x, body.y + body.h - 10, body.w, 3}, pal::kMedWhite);
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.1f, 1.0f);
    c.Harden();
    c.Outline(pal::kOutline);
    return c;
}

Canvas Dish(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // Mast and foot.
    FillRect(c, {s.width / 2 - 3, s.height / 2, 6, s.height / 2 - 4}, pal::kHullSeam);
    FillRect(c, {s.width / 2 - 12, s.height - 6, 24, 6}, pal::kHullSeam);
    // The bowl, tilted to the sky, with its feed on a strut.
    Fill(c, Rotate(Ellipse({w / 2, h * 0.4f}, w * 0.45f, h * 0.2f), {w / 2, h * 0.4f}, -0.5f), pal::kHull);
    Fill(c, Rotate(Ellipse({w / 2 + 2, h * 0.42f}, w * 0.38f, h * 0.13f), {w / 2, h * 0.4f}, -0.5f),
         ScaleClamped(pal::kHull, 0.75f));
    Fill(c, Capsule({w / 2, h * 0.42f}, {w * 0.7f, h * 0.12f}, 1.2f), pal::kGunMetal);
    FillEllipse(c, {w * 0.7f, h * 0.12f}, 3, 3, pal::kTrim);
    // A single pixel of red light on the feed tip, at the same spot as the trim ellipse.
    c.AddLightClamped(static_cast<int>(w * 0.7f), static_cast<int>(h * 0.12f), pal::kAlarmRed, 0.9f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas Airlock(const MapTexture& s) {
    Canvas c(s.width, s.height);
    // A heavy sliding door: two plates with a window, a handwheel and stripes along its foot.
    FillRect(c, {0, 0, s.width, s.height}, pal::kHullSeam);
    GradientRect(c, {2, 2, s.width - 4, s.height - 4}, ScaleClamped(pal::kHull, 0.95f), ScaleClamped(pal::kHull, 0.7f));
    FillRect(c, {2, s.height / 2 - 1, s.width - 4, 2}, pal::kHullSeam);
    Bevel(c, {2, 2, s.width - 4, s.height / 2 - 3}, 1.2f, 0.7f, 2);
    Bevel(c, {2, s.height / 2 + 1, s.width - 4, s.height / 2 - 3}, 1.2f, 0.7f, 2);
    const float cx = s.width / 2.0f;
    FillEllipse(c, {cx, 26}, 12, 12, pal::kHullSeam);
    FillEllipse(c, {cx, 26}, 9, 9, ScaleClamped(pal::kGlass, 0.6f));
    FillEllipse(c, {cx - 3, 23}, 3, 3, ScaleClamped(pal::kGlass, 1.2f));
    // The handwheel is a ring of radius 9 crossed by two spokes whose ends reach exactly to that
    // radius.
    Fill(c, Ring({cx, s.height * 0.62f}, 9, 1.5f), pal::kTrim);
    Fill(c, Capsule({cx - 9, s.height * 0.62f}, {cx + 9, s.height * 0.62f}, 1.2f), pal::kTrim);
    Fill(c, Capsule({cx, s.height * 0.62f - 9}, {cx, s.height * 0.62f + 9}, 1.2f), pal::kTrim);
    Stripes(c, {2, s.height - kDoorStripe - 2, s.width - 4, kDoorStripe}, pal::kHazard, pal::kHazardDark, 12);
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.08f, 1.0f);
    // The door fills the whole tile, so it gets the border line used for tiles rather than
    // Outline.
    FrameBorder(c);
    return c;
}

Canvas Idol(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    const Color stone = ScaleClamped(pal::kSandstone, 0.85f);
    // Plinth, squat body and a wide head with jade eyes and a gold crown.
    FillRect(c, {2, s.height - 14, s.width - 4, 14}, pal::kSandstoneDark);
    Fill(c, Box({w * 0.2f, h * 0.45f}, {w * 0.8f, h - 14}, 4.0f), stone);
    Fill(c, Box({w * 0.1f, h * 0.14f}, {w * 0.9f, h * 0.5f}, 6.0f), ScaleClamped(stone, 1.1f));
    // Five points make the crown: two peaks at y = 2 with a dip to 0.1 h between them.
    FillPolygon(c, {{w * 0.15f, h * 0.16f}, {w * 0.3f, 2}, {w * 0.5f, h * 0.1f}, {w * 0.7f, 2}, {w * 0.85f, h * 0.16f}},
                pal::kGold);
    for (float ex : {w * 0.33f, w * 0.67f}) {
        FillEllipse(c, {ex, h * 0.28f}, 6, 4, pal::kSandstoneDark);
        FillEllipse(c, {ex, h * 0.28f}, 3.5f, 2.5f, pal::kJade);
        c.AddLightClamped(static_cast<int>(ex), static_cast<int>(h * 0.28f), pal::kGreenLight, 0.8f);
    }
    FillRect(c, {static_cast<int>(w * 0.3f), static_cast<int>(h * 0.4f), static_cast<int>(w * 0.4f), 3},
             pal::kSandstoneDark);
    // Carved bands every 8 px down the body, stopping 18 px above the bottom, clear of the 14 px
    // plinth.
    for (float y = h * 0.55f; y < h - 18; y += 8)
        FillRect(c, {static_cast<int>(w * 0.25f), static_cast<int>(y), static_cast<int>(w * 0.5f), 1},
                 ScaleClamped(stone, 0.7f));
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.2f, 1.0f);
    // A second, coarse pass, with 8 pixels per noise cell, adds blotches on top of the fine grain.
    // The seed is offset by one so the two noise fields differ.
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s) + 1, 0.2f, 8.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas Slab(const MapTexture& s) {
    Canvas c(s.width, s.height);
    // One generator feeds both Courses and PaintBlocks in that order, so the layout's draws come
    // first. Reordering the calls changes both the layout and the shading.
    Rng rng(TextureSeed(s));
    BlockStyle style{ScaleClamped(pal::kSandstone, 0.8f), pal::kSandstoneDark};
    style.gap = 2;
    PaintBlocks(c, Courses(s.width, s.height, kSlabCourse, 32, 64, 16, rng), style, rng);
    // A carved sun in the middle of the gate.
    const float cx = s.width / 2.0f, cy = s.height / 2.0f;
    Fill(c, Ring({cx, cy}, 12, 2.0f), pal::kJade);
    for (int i = 0; i < 8; ++i) {
        // Eight rays 0.785 rad apart, about a full turn, running from radius 16 to 21 just outside
        // the ring.
        const Vec2 d = FromAngle(i * 0.785f);
        Fill(c, Capsule({cx + d.x * 16, cy + d.y * 16}, {cx + d.x * 21, cy + d.y * 21}, 1.5f), pal::kJade);
    }
    FillEllipse(c, {cx, cy}, 5, 5, pal::kGold);
    FrameBorder(c);
    return c;
}

Canvas Train(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const int bodyTop = kTrainRoof, bodyBottom = s.height - kWheelRadius - 4;
    // Roof, silver body with the line's stripe, windows and doors, then the bogies.
    Fill(c, Box({2, 2}, {s.width - 2.0f, static_cast<float>(bodyTop + 6)}, 5.0f), ScaleClamped(pal::kTrainSilver, 0.8f));
    FillRect(c, {2, bodyTop, s.width - 4, bodyBottom - bodyTop}, pal::kTrainSilver);
    // Darkens every third row by 6% to give the sides ribs. The windows and doors drawn later
    // cover the ribs where they sit.
    for (int y = bodyTop; y < bodyBottom; y += 3) ShadeRect(c, {2, y, s.width - 4, 1}, 0.94f);  // ribbed sides
    FillRect(c, {2, bodyBottom - 18, s.width - 4, 8}, pal::kLineBlue);
    // Along the car: two windows, then a door, and again.
    for (int x = 14, i = 0; x + kTrainWindowW < s.width - 10; x += kTrainWindowW + kTrainWindowGap, ++i) {
        if (i % 3 == 2) {
            const Rect door{x + (kTrainWindowW - kTrainDoorW) / 2, bodyTop + 4, kTrainDoorW, bodyBottom - bodyTop - 6};
            FillRect(c, door, ScaleClamped(pal::kTrainSilver, 0.85f));
            FrameRect(c, door, pal::kGunMetal);
            FillRect(c, {door.x + door.w / 2, door.y, 1, door.h}, pal::kGunMetal);
            GradientRect(c, {door.x + 3, door.y + 4, door.w - 6, 20}, pal::kWarmLight,
                         ScaleClamped(pal::kWarmLight, 0.6f));
            // The door slot skips the ordinary window.
            continue;
        }
        const Rect pane{x, bodyTop + 8, kTrainWindowW, 26};
        GradientRect(c, pane, pal::kWarmLight, ScaleClamped(pal::kWarmLight, 0.6f));
        FrameRect(c, pane, pal::kGunMetal);
    }
    FillRect(c, {2, bodyBottom, s.width - 4, 4}, pal::kGunMetal);
    for (int x : {40, 70, s.width - 70, s.width - 40}) {
        // Wheel centres at height - 8 with radius 7 put each wheel's lowest row on the canvas's
        // last row.
        FillEllipse(c, {static_cast<float>(x), static_cast<float>(s.height - kWheelRadius - 1)}, kWheelRadius,
                    kWheelRadius, pal::kHazardDark);
        FillEllipse(c, {static_cast<float>(x), static_cast<float>(s.height - kWheelRadius - 1)}, 2, 2,
                    pal::kSteelLight);
    }
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.06f, 1.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas Bench(const MapTexture& s) {
    Canvas c(s.width, s.height);
    // Legs run from y = 10 to the bottom, under both the seat and the backrest.
    for (int x : {6, s.width - 10}) FillRect(c, {x, 10, 4, s.height - 10}, pal::kGunMetal);
    FillRect(c, {0, 12, s.width, 6}, pal::kWood);
    FillRect(c, {0, 0, s.width, 6}, pal::kWood);
    ShadeRect(c, {0, 0, s.width, 1}, 1.3f);
    ShadeRect(c, {0, 12, s.width, 1}, 1.3f);
    // Short brackets join the backrest (rows 0 to 5) to the seat (rows 12 to 17) over the 6-row
    // gap between them.
    FillRect(c, {4, 6, 3, 6}, pal::kGunMetal);
    FillRect(c, {s.width - 7, 6, 3, 6}, pal::kGunMetal);
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.15f, 1.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas MetroSign(const MapTexture& s) {
    Canvas c(s.width, s.height, pal::kLineBlue);
    FillRect(c, {2, 2, s.width - 4, s.height - 4}, ScaleClamped(pal::kLineBlue, 1.15f));
    FillEllipse(c, {14, s.height / 2.0f}, 9, 9, pal::kMedWhite);
    // At scale 2 the 3 x 5 glyph is 6 x 10. Starting at x = 10 and height / 2 - 5 puts it roughly
    // inside the circle centred at (14, height / 2).
    PixelText(c, 10, s.height / 2 - 5, "M", pal::kMedRed, 2);
    const std::string text = "METRO";
    // (height - 10) / 2 centres the 10-row text vertically. For height 24 it fills rows 7 to 16.
    PixelText(c, 28, (s.height - 10) / 2, text, pal::kMedWhite, 2);
    Bevel(c, {0, 0, s.width, s.height}, 1.3f, 0.6f, 1);
    FrameRect(c, {0, 0, s.width, s.height}, pal::kOutline);
    return c;
}

}  // namespace

// Maps each texture name to its painter. The function-local static is built on the first call, and
// every call returns a reference to that one table.
const std::vector<PainterEntry>& ThemePropPainters() {
    static const std::vector<PainterEntry> painters = {
        {"pine", Pine},   {"gondola", Gondola}, {"dish", Dish},   {"airlock", Airlock},          {"idol", Idol},
        {"slab", Slab},   {"train", Train},     {"bench", Bench}, {"metro_sign", MetroSign},
    };
    return painters;
}
