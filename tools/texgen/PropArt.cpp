// Folder 3 decorations (barrels, lamps, signs, pipes, cave and rooftop props, the crane load) and
// folder 6 front-layer pieces (foliage, vines, a pillar, a railing, grass).
#include <cmath>

#include "Painters.h"
#include "Palette.h"
#include "Recipes.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kBarrelRim = 3;
constexpr int kPipeBore = 16;     // pipe thickness
constexpr int kFlangePitch = 64;  // pipe flanges
constexpr int kFlangeWidth = 6;
constexpr int kLinkLength = 12;  // chain links
constexpr int kContainerRib = 8;

// A cylinder standing upright: each column shaded by where it lies across the body.
void UprightCylinder(Canvas& c, int x, int y, int w, int h, Color base) {
    // t is the column centre as a fraction of the width. With w = 4, the columns get t = 0.125,
    // 0.375, 0.625 and 0.875, and the brightest is the one nearest 0.32.
    for (int xx = 0; xx < w; ++xx) FillRect(c, {x + xx, y, 1, h}, ScaleClamped(base, CylinderShade((xx + 0.5f) / w)));
}

// A cylinder lying along x: each row shaded by where it lies across the body.
void LyingCylinder(Canvas& c, int x, int y, int w, int h, Color base) {
    for (int yy = 0; yy < h; ++yy) FillRect(c, {x, y + yy, w, 1}, ScaleClamped(base, CylinderShade((yy + 0.5f) / h)));
}

// The body is inset 2 pixels at each side and runs from row 3 to height - 1.
Canvas Barrel(const MapTexture& s, Color base, bool toxic) {
    Canvas c(s.width, s.height);
    const int x = 2, w = s.width - 4, top = 3, h = s.height - 4;
    UprightCylinder(c, x, top, w, h, base);
    // Two darker hoops sit 10 rows below the top and 12 above the bottom, each with a brightened
    // line just above it.
    for (int band : {top + 10, top + h - 12}) {
        UprightCylinder(c, x, band, w, kBarrelRim, ScaleClamped(base, 0.7f));
        ShadeRect(c, {x, band - 1, w, 1}, 1.25f);
    }
    // The lid is a dark ellipse with a smaller, darker ellipse inside it, at the top of the body.
    FillEllipse(c, {s.width / 2.0f, top + 1.0f}, w / 2.0f, 3.0f, ScaleClamped(base, 0.55f));
    FillEllipse(c, {s.width / 2.0f, top + 1.0f}, w / 2.0f - 3.0f, 1.6f, ScaleClamped(base, 0.35f));
    // A hazard triangle a little below the middle carries a dark bar and dot. Three drips start 5,
    // 12 and 19 pixels into the body and are 6, 11 and 16 rows long.
    if (toxic) {
        const float cx = s.width / 2.0f, cy = s.height / 2.0f + 1.0f;
        FillPolygon(c, {{cx, cy - 7}, {cx + 7, cy + 5}, {cx - 7, cy + 5}}, pal::kHazard);
        FillRect(c, {static_cast<int>(cx) - 1, static_cast<int>(cy) - 3, 2, 4}, pal::kHazardDark);
        FillRect(c, {static_cast<int>(cx) - 1, static_cast<int>(cy) + 2, 2, 2}, pal::kHazardDark);
        // Something has run down the side.
        for (int i = 0; i < 3; ++i)
            FillRect(c, {x + 5 + i * 7, top + 2, 2, 6 + i * 5}, ScaleClamped(pal::kToxic, 1.5f));
    }
    // Grain runs after all shapes, and it skips transparent pixels, so the silhouette is kept. Its
    // seed comes from the texture name, so the same texture comes out the same each run.
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.14f, 1.0f);
    // The outline comes last so it traces the finished shape.
    c.Outline(pal::kOutline);
    return c;
}

Canvas BarrelBlue(const MapTexture& s) { return Barrel(s, pal::kBarrelBlue, false); }
Canvas BarrelToxic(const MapTexture& s) { return Barrel(s, pal::kToxic, true); }

Canvas LampPost(const MapTexture& s) {
    Canvas c(s.width, s.height);
    // pole = width/2 - 2 with a 4-wide cylinder puts the pole on the centre line. The foot and
    // collar below are wider blocks around it.
    const int pole = s.width / 2 - 2;
    FillRect(c, {pole - 5, s.height - 6, 14, 5}, pal::kGunMetal);  // foot
    FillRect(c, {pole - 2, s.height - 14, 8, 9}, pal::kGunMetal);
    UprightCylinder(c, pole, 14, 4, s.height - 20, ScaleClamped(pal::kGunMetal, 1.2f));
    Fill(c, Capsule({pole + 2.0f, 16.0f}, {pole + 10.0f, 8.0f}, 1.5f), pal::kGunMetal);  // the arm over the head
    // The lamp head uses fixed columns 3..28 whatever the texture width. Its white lens and warm
    // line sit under the head at rows 14..17.
    FillPolygon(c, {{3, 14}, {28, 14}, {22, 6}, {9, 6}}, ScaleClamped(pal::kGunMetal, 1.3f));
    FillRect(c, {7, 14, 18, 3}, pal::kFireWhite);
    FillRect(c, {9, 17, 14, 1}, pal::kWarmLight);
    c.Outline(pal::kOutline);
    return c;
}

// The cord runs from the top down to height - 20. A trapezoid shade widens downward to height - 9,
// its left half is brightened by 1.2, and the bulb ellipse hangs below it.
Canvas LampHang(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const float cx = s.width / 2.0f;
    Fill(c, Capsule({cx, 0.0f}, {cx, s.height - 20.0f}, 1.0f), pal::kGunMetal);
    FillPolygon(c,
                {{cx - 3, s.height - 22.0f},
                 {cx + 3, s.height - 22.0f},
                 {cx + 13, s.height - 9.0f},
                 {cx - 13, s.height - 9.0f}},
                ScaleClamped(pal::kOlive, 1.1f));
    ShadeRect(c, {0, s.height - 22, static_cast<int>(cx), 14}, 1.2f);
    FillEllipse(c, {cx, s.height - 7.0f}, 6.0f, 4.0f, pal::kFireWhite);
    c.Outline(pal::kOutline);
    return c;
}

Canvas SignDanger(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // The dark outer triangle is overlaid by an inset hazard triangle, which leaves a dark rim
    // about 5 pixels wide.
    FillPolygon(c, {{w / 2, 2}, {w - 2, h - 4}, {2, h - 4}}, pal::kHazardDark);
    FillPolygon(c, {{w / 2, 7}, {w - 7, h - 7}, {7, h - 7}}, pal::kHazard);
    PixelText(c, s.width / 2 - 3, s.height / 2 - 4, "!", pal::kHazardDark, 3);
    // A scale of 4 makes the grain blotchy rather than per-pixel.
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.18f, 4.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas SignExit(const MapTexture& s) {
    Canvas c(s.width, s.height, ScaleClamped(pal::kGreenLight, 0.45f));
    FillRect(c, {2, 2, s.width - 4, s.height - 4}, ScaleClamped(pal::kGreenLight, 0.62f));
    const std::string text = "EXIT";
    // At scale 3 the text is PixelTextWidth("EXIT", 3) = 4 x 4 x 3 - 3 = 45 pixels wide and 5 x 3
    // = 15 rows tall. The offsets centre it.
    PixelText(c, (s.width - PixelTextWidth(text, 3)) / 2, (s.height - 15) / 2, text, pal::kFireWhite, 3);
    Bevel(c, {0, 0, s.width, s.height}, 1.3f, 0.6f, 1);
    FrameRect(c, {0, 0, s.width, s.height}, pal::kOutline);
    return c;
}

Canvas PipeH(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const Color pipe = Rgb(96, 112, 100);
    // The bore is centred vertically. Flanges stick out 3 pixels above and below it.
    const int y = (s.height - kPipeBore) / 2;
    LyingCylinder(c, 0, y, s.width, kPipeBore, pipe);
    // The first flange is centred on 32, at columns 29..34, and repeats every 64: 93, 157 and so
    // on. Each flange gets a rivet on its top and bottom edge.
    for (int x = kFlangePitch / 2 - kFlangeWidth / 2; x < s.width; x += kFlangePitch) {
        LyingCylinder(c, x, y - 3, kFlangeWidth, kPipeBore + 6, ScaleClamped(pipe, 0.85f));
        Rivet(c, x + 2, y - 1, pal::kSteelLight);
        Rivet(c, x + 2, y + kPipeBore, pal::kSteelLight);
    }
    // A scale of 8 gives slow, smooth variation along the pipe.
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.3f, 8.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas PipeV(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const Color pipe = Rgb(96, 112, 100);
    // This is PipeH turned on its side: the bore is centred horizontally and the flanges repeat
    // every 64 rows.
    const int x = (s.width - kPipeBore) / 2;
    UprightCylinder(c, x, 0, kPipeBore, s.height, pipe);
    for (int y = kFlangePitch / 2 - kFlangeWidth / 2; y < s.height; y += kFlangePitch) {
        UprightCylinder(c, x - 3, y, kPipeBore + 6, kFlangeWidth, ScaleClamped(pipe, 0.85f));
        Rivet(c, x - 1, y + 2, pal::kSteelLight);
        Rivet(c, x + kPipeBore, y + 2, pal::kSteelLight);
    }
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.3f, 8.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas Vent(const MapTexture& s) {
    Canvas c(s.width, s.height, ScaleClamped(pal::kSteel, 0.9f));
    // The dark recess is inset 4 pixels. Each 4-row slat step paints 2 light rows and 1 dark row,
    // leaving 1 row of recess showing.
    FillRect(c, {4, 4, s.width - 8, s.height - 8}, pal::kOutline);
    for (int y = 6; y < s.height - 6; y += 4) {
        FillRect(c, {5, y, s.width - 10, 2}, ScaleClamped(pal::kSteel, 1.15f));
        FillRect(c, {5, y + 2, s.width - 10, 1}, ScaleClamped(pal::kSteel, 0.5f));
    }
    // Rivets sit in the four corners, 2 pixels from each edge.
    for (int x : {2, s.width - 3})
        for (int y : {2, s.height - 3}) Rivet(c, x, y, pal::kSteelLight);
    Bevel(c, {0, 0, s.width, s.height}, 1.3f, 0.6f, 1);
    FrameRect(c, {0, 0, s.width, s.height}, pal::kOutline);
    return c;
}

Canvas Spike(const MapTexture& s, bool hanging) {
    Canvas c(s.width, s.height);
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // The base lies along the bottom row for a stalagmite and the top row for a stalactite, with
    // the tip at the opposite end. The five points put the tip at 0.55 of the width with shoulders
    // at 0.35 and 0.7.
    const float base = hanging ? 1.0f : h - 1.0f, tip = hanging ? h - 2.0f : 2.0f;
    FillPolygon(
        c,
        {{2, base}, {w * 0.35f, (base + tip) / 2}, {w * 0.55f, tip}, {w * 0.7f, (base * 2 + tip) / 3}, {w - 2, base}},
        pal::kRock);
    // The column shading and the ring rows every 6 are applied across the whole canvas after the
    // rock polygon is filled.
    for (int x = 0; x < s.width; ++x) ShadeRect(c, {x, 0, 1, s.height}, CylinderShade((x + 0.5f) / w));
    for (int y = 0; y < s.height; y += 6) ShadeRect(c, {0, y, s.width, 1}, 0.85f);  // growth rings
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.2f, 1.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas Stalagmite(const MapTexture& s) { return Spike(s, false); }
Canvas Stalactite(const MapTexture& s) { return Spike(s, true); }

Canvas Bones(const MapTexture& s) {
    Canvas c(s.width, s.height);
    // Two crossed bones with round knobs at one end, and a skull with two eye sockets on the left.
    // All are placed at fixed coordinates reaching about x = 62.5, independent of the texture
    // width.
    Fill(c, Capsule({20, 13}, {52, 6}, 1.5f), ScaleClamped(pal::kBone, 0.9f));
    FillEllipse(c, {52, 6}, 2.5f, 2.5f, pal::kBone);
    Fill(c, Capsule({30, 7}, {60, 13}, 1.5f), pal::kBone);
    FillEllipse(c, {60, 13}, 2.5f, 2.5f, pal::kBone);
    FillEllipse(c, {11, 8}, 8, 6.5f, pal::kBone);  // skull
    FillRect(c, {6, 11, 10, 4}, pal::kBone);
    FillEllipse(c, {8, 8}, 2, 2, pal::kOutline);
    FillEllipse(c, {14, 8}, 2, 2, pal::kOutline);
    ShadeRect(c, {3, 12, 16, 4}, 0.8f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas Mushrooms(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const Color cap = Rgb(120, 220, 230);
    // Each stem is 3 wide and rises h rows from the bottom. Its cap is an ellipse 0.6 as tall as
    // wide, with a brighter highlight up and to the left. Later entries are drawn over earlier
    // ones.
    const struct { float x, h, r; } caps[] = {{9, 12, 7}, {21, 18, 6}, {15, 7, 4}};
    for (const auto& m : caps) {
        FillRect(c, {static_cast<int>(m.x) - 1, s.height - static_cast<int>(m.h), 3, static_cast<int>(m.h)},
                 pal::kBone);
        FillEllipse(c, {m.x, s.height - m.h}, m.r, m.r * 0.6f, cap);
        FillEllipse(c, {m.x - m.r * 0.3f, s.height - m.h - 1}, m.r * 0.4f, m.r * 0.25f, ScaleClamped(cap, 1.4f));
    }
    // The outline uses a dark cap tone, not the shared outline colour.
    c.Outline(ScaleClamped(cap, 0.25f));
    return c;
}

Canvas Poster(const MapTexture& s) {
    // Plain red sheet, a dark figure from a head ellipse, a body block and an arm capsule, then
    // two text lines centred with PixelTextWidth.
    Canvas c(s.width, s.height, Rgb(176, 40, 38));
    FillEllipse(c, {s.width / 2.0f, 30}, 13, 13, pal::kOutline);  // a fighter's silhouette
    FillRect(c, {s.width / 2 - 7, 36, 14, 16}, pal::kOutline);
    Fill(c, Capsule({s.width / 2.0f + 4, 40}, {s.width - 6.0f, 31}, 2.0f), pal::kOutline);
    PixelText(c, (s.width - PixelTextWidth("BOJ", 3)) / 2, 4, "BOJ", pal::kFireWhite, 3);
    PixelText(c, (s.width - PixelTextWidth("22-00", 1)) / 2, s.height - 8, "22-00", pal::kHazard, 1);
    // Torn corner and weathering.
    constexpr int kTear = 13;
    // A pixel is cut when its distance to the bottom-right corner, counted as (width - x) +
    // (height - y), falls under 13 plus a noise jitter. The corner pixel scores 2, so it is always
    // cut. Cutting before Grain and Outline lets the outline trace the torn edge.
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if ((s.width - x) + (s.height - y) < kTear + static_cast<int>(MurmurCellNoise(x, y, TextureSeed(s)) * 3))
                c.Set(x, y, {0, 0, 0, 0});
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.35f, 6.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas AcUnit(const MapTexture& s) {
    Canvas c(s.width, s.height);
    // The body leaves the bottom 5 rows free for two feet.
    FillRect(c, {1, 1, s.width - 2, s.height - 6}, Rgb(168, 170, 164));
    Bevel(c, {1, 1, s.width - 2, s.height - 6}, 1.2f, 0.7f, 2);
    // The fan hub sits at 0.62 of the width. Four blades are drawn 90 degrees apart, turned 0.4
    // rad from the axes.
    const float cx = s.width * 0.62f, cy = (s.height - 6) / 2.0f + 1;
    FillEllipse(c, {cx, cy}, 14, 14, ScaleClamped(pal::kGunMetal, 0.8f));
    for (int i = 0; i < 4; ++i) {
        const float a = i * kPi / 2 + 0.4f;
        Fill(c, Capsule({cx, cy}, {cx + std::cos(a) * 12, cy + std::sin(a) * 12}, 1.5f), Rgb(120, 124, 120));
    }
    // Grille slats on the left every 4 rows, stopping 10 rows above the bottom.
    for (int y = 8; y < s.height - 10; y += 4) FillRect(c, {5, y, 14, 2}, Rgb(110, 112, 108));
    FillRect(c, {4, s.height - 5, 6, 4}, pal::kGunMetal);
    FillRect(c, {s.width - 10, s.height - 5, 6, 4}, pal::kGunMetal);
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.2f, 6.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas Antenna(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const float cx = s.width / 2.0f;
    Fill(c, Capsule({cx, 6}, {cx, s.height - 2.0f}, 1.5f), pal::kGunMetal);
    for (int i = 0; i < 4; ++i) {
        // Crossbars are 18 rows apart, from half-width 12 at y = 20 down to half-width 6 at y =
        // 74.
        const float y = 20.0f + i * 18.0f, half = 12.0f - i * 2.0f;
        Fill(c, Capsule({cx - half, y}, {cx + half, y}, 1.0f), ScaleClamped(pal::kGunMetal, 1.3f));
    }
    // Two splayed legs run from height - 30 to 12 pixels either side of the mast at the bottom. A
    // red light sits on top.
    Fill(c, Capsule({cx, s.height - 30.0f}, {cx - 12, s.height - 2.0f}, 1.0f), pal::kGunMetal);
    Fill(c, Capsule({cx, s.height - 30.0f}, {cx + 12, s.height - 2.0f}, 1.0f), pal::kGunMetal);
    FillEllipse(c, {cx, 4}, 3, 3, pal::kAlarmRed);
    c.Outline(pal::kOutline);
    return c;
}

Canvas WaterTank(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const int tankTop = 22, tankBottom = 88;
    // The three legs and crossed braces are drawn before the tank, so the tank body covers their
    // tops at row 88.
    for (int x : {10, s.width / 2 - 2, s.width - 14})
        FillRect(c, {x, tankBottom, 5, s.height - tankBottom}, pal::kGunMetal);
    Fill(c, Capsule({12, tankBottom + 4.0f}, {s.width - 12.0f, s.height - 4.0f}, 1.0f), pal::kGunMetal);
    Fill(c, Capsule({s.width - 12.0f, tankBottom + 4.0f}, {12, s.height - 4.0f}, 1.0f), pal::kGunMetal);
    UprightCylinder(c, 4, tankTop, s.width - 8, tankBottom - tankTop, pal::kWood);
    // Staves are darkened every 8 columns. Three iron hoops and a peaked roof follow, and the
    // roof's left half is lit.
    for (int x = 4; x < s.width - 4; x += 8) ShadeRect(c, {x, tankTop, 1, tankBottom - tankTop}, 0.7f);  // staves
    for (int y : {tankTop + 10, tankTop + 32, tankBottom - 10}) FillRect(c, {3, y, s.width - 6, 2}, pal::kGunMetal);
    FillPolygon(c, {{2, tankTop + 1.0f}, {s.width / 2.0f, 4}, {s.width - 2.0f, tankTop + 1.0f}}, pal::kWoodDark);
    ShadeRect(c, {0, 0, s.width / 2, tankTop}, 1.2f);
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.14f, 1.0f);
    c.Outline(pal::kOutline);
    return c;
}

// Even links are ovals with the middle erased, leaving a hole. Odd links are thin bright bars,
// like links seen edge on. Links start 9 rows apart (12 - 3), so neighbours overlap by 3. From 0
// to 30 the links start at 0, 9, 18 and 27, and the last one reaches row 39, past `to`.
void ChainLinks(Canvas& c, float cx, int from, int to) {
    for (int y = from, i = 0; y < to; y += kLinkLength - 3, ++i) {
        if (i % 2 == 0) {
            FillEllipse(c, {cx, y + kLinkLength / 2.0f}, 4.5f, kLinkLength / 2.0f, pal::kGunMetal);
            EraseEllipse(c, {cx, y + kLinkLength / 2.0f}, 1.5f, kLinkLength / 2.0f - 2.5f);
        } else {
            FillRect(c, {static_cast<int>(cx) - 1, y, 3, kLinkLength}, ScaleClamped(pal::kGunMetal, 1.35f));
        }
    }
}

Canvas Chain(const MapTexture& s) {
    Canvas c(s.width, s.height);
    // The chain runs from the top to height - 2. Harden is applied before Outline, and the same
    // order is kept in Cargo.
    ChainLinks(c, s.width / 2.0f, 0, s.height - 2);
    c.Harden();
    c.Outline(pal::kOutline);
    return c;
}

Canvas Cargo(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const int boxTop = 48;
    // Chain links run down to row 30. Two slings go from the hook at row 30 to the box's top
    // corners at row 48.
    ChainLinks(c, s.width / 2.0f, 0, 30);
    Fill(c, Capsule({s.width / 2.0f, 30}, {8, boxTop}, 1.0f), pal::kGunMetal);
    Fill(c, Capsule({s.width / 2.0f, 30}, {s.width - 8.0f, boxTop}, 1.0f), pal::kGunMetal);
    FillEllipse(c, {s.width / 2.0f, 31}, 4, 4, pal::kHazard);  // the hook block
    const Color red = Rgb(150, 48, 36);
    FillRect(c, {1, boxTop, s.width - 2, s.height - boxTop - 1}, red);
    // Ribs every 8 pixels, each a 3-wide light strip followed by a 1-wide dark strip.
    for (int x = 4; x < s.width - 4; x += kContainerRib) {
        FillRect(c, {x, boxTop + 4, 3, s.height - boxTop - 9}, ScaleClamped(red, 1.2f));
        FillRect(c, {x + 3, boxTop + 4, 1, s.height - boxTop - 9}, ScaleClamped(red, 0.65f));
    }
    Bevel(c, {1, boxTop, s.width - 2, s.height - boxTop - 1}, 1.3f, 0.6f, 3);
    PixelText(c, 8, boxTop + 8, "K-9", pal::kMedWhite, 2);
    // Grain covers only the box, so the chain and slings stay unchanged.
    Grain(c, {0, boxTop, s.width, s.height - boxTop}, TextureSeed(s), 0.3f, 7.0f);
    c.Harden();
    c.Outline(pal::kOutline);
    return c;
}

// Front layer.

Canvas Fern(const MapTexture& s) {
    // Seven fronds fan around straight up (-pi/2), 0.38 rad apart with frond 3 in the middle. Each
    // frond walks 10 segments of length/10, sags by t*2 per step, and carries a leaflet on each
    // side at +/-1.4 rad that shrinks and lightens toward the tip.
    Canvas c(s.width, s.height);
    // The seed comes from the texture name, so the shape depends on the order of the rng calls.
    // Reordering them changes the picture.
    Rng rng(TextureSeed(s));
    const float rootX = s.width / 2.0f, rootY = s.height - 1.0f;
    for (int frond = 0; frond < 7; ++frond) {
        const float angle = -kPi / 2 + (frond - 3) * 0.38f + rng.Range(-0.1f, 0.1f);
        const float length = rng.Range(28.0f, 40.0f);
        float x = rootX, y = rootY;
        for (int step = 0; step < 10; ++step) {
            const float t = step / 10.0f;
            // Fronds 0..2 curve left and fronds 3..6 curve right, the middle one included.
            const float a = angle + t * (frond < 3 ? -0.5f : 0.5f);  // fronds droop outwards
            const float nx = x + std::cos(a) * length / 10, ny = y + std::sin(a) * length / 10 + t * 2.0f;
            const Color leaf = Mix(pal::kLeaf, pal::kLeafLight, t);
            Fill(c, Capsule({x, y}, {nx, ny}, 1.0f), ScaleClamped(pal::kLeaf, 0.7f));
            FillEllipse(c, {nx + std::cos(a + 1.4f) * 3.0f, ny + std::sin(a + 1.4f) * 3.0f}, 3.0f * (1 - t) + 1, 1.8f,
                        leaf);
            FillEllipse(c, {nx + std::cos(a - 1.4f) * 3.0f, ny + std::sin(a - 1.4f) * 3.0f}, 3.0f * (1 - t) + 1, 1.8f,
                        leaf);
            x = nx, y = ny;
        }
    }
    c.Outline(ScaleClamped(pal::kLeaf, 0.3f));
    return c;
}

Canvas Vines(const MapTexture& s) {
    Canvas c(s.width, s.height);
    Rng rng(TextureSeed(s));
    for (int strand = 0; strand < 3; ++strand) {
        // Strands hang from the top at x = 6, 16 and 26. Each is between 55% of the height and
        // height - 4 long, and sways with amplitude 3 in segments 3 rows apart.
        const float baseX = 6.0f + strand * 10.0f, length = rng.Range(s.height * 0.55f, s.height - 4.0f);
        float px = baseX, py = 0;
        // Starting step at the strand index offsets each strand's leaf pattern. Leaves go right on
        // steps divisible by 4 and left on the other even steps.
        int step = strand;
        for (float y = 2; y < length; y += 3, ++step) {
            const float x = baseX + std::sin(y / 9.0f + strand) * 3.0f;
            Fill(c, Capsule({px, py}, {x, y}, 0.75f), ScaleClamped(pal::kLeaf, 0.6f));
            if (step % 2 == 0) {  // a leaf every other step, to alternate sides
                const float side = step % 4 == 0 ? 3.5f : -3.5f;
                // rng.Unit is drawn only on leaf steps, so the colour sequence follows the leaf
                // count.
                FillEllipse(c, {x + side, y + 1.0f}, 3.2f, 2.0f, rng.Unit() < 0.5f ? pal::kLeaf : pal::kLeafLight);
            }
            px = x, py = y;
        }
    }
    c.Outline(ScaleClamped(pal::kLeaf, 0.3f));
    return c;
}

Canvas Pillar(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const int capital = 12;
    // The shaft is inset 4 pixels at each side between two 12-row capitals. Flutes are darkened
    // every 5 columns.
    UprightCylinder(c, 4, capital, s.width - 8, s.height - 2 * capital, pal::kStoneWarm);
    for (int x = 8; x < s.width - 6; x += 5) ShadeRect(c, {x, capital, 1, s.height - 2 * capital}, 0.75f);  // fluting
    for (int y : {0, s.height - capital}) {
        FillRect(c, {0, y, s.width, capital}, ScaleClamped(pal::kStoneWarm, 1.05f));
        Bevel(c, {0, y, s.width, capital}, 1.3f, 0.6f, 2);
    }
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.16f, 1.0f);
    // A second grain pass with the next seed and a scale of 10 adds broad blotches over the fine
    // grain.
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s) + 1, 0.2f, 10.0f);
    FrameRect(c, {0, 0, s.width, capital}, pal::kOutline);
    FrameRect(c, {0, s.height - capital, s.width, capital}, pal::kOutline);
    c.Outline(pal::kOutline);
    return c;
}

Canvas Railing(const MapTexture& s) {
    Canvas c(s.width, s.height);
    // Posts every 32 pixels from x = 2. The top rail, drawn afterwards, covers their tops, and a
    // thinner rail crosses at half height.
    for (int x = 2; x < s.width; x += 32) UprightCylinder(c, x, 3, 4, s.height - 3, pal::kHazard);
    LyingCylinder(c, 0, 2, s.width, 4, pal::kHazard);
    LyingCylinder(c, 0, s.height / 2, s.width, 3, ScaleClamped(pal::kHazard, 0.85f));
    c.Outline(pal::kOutline);
    return c;
}

Canvas Grass(const MapTexture& s) {
    Canvas c(s.width, s.height);
    Rng rng(TextureSeed(s));
    for (int i = 0; i < 22; ++i) {
        const float x = rng.Range(3.0f, s.width - 3.0f), h = rng.Range(6.0f, s.height - 2.0f);
        // Each blade draws its colour before its lean, the order this grass has always been painted in.
        const Color blade = Mix(pal::kMoss, pal::kMossLight, rng.Unit());
        const float lean = rng.Range(-4.0f, 4.0f);
        Fill(c, Capsule({x, s.height - 1.0f}, {x + lean, s.height - h}, 0.8f), blade);
    }
    c.Outline(ScaleClamped(pal::kMoss, 0.35f));
    return c;
}

}  // namespace

// Built once on first call and returned by reference for the rest of the run. Each entry pairs a
// name with the painter that draws it.
const std::vector<PainterEntry>& PropPainters() {
    static const std::vector<PainterEntry> painters = {
        {"barrel", BarrelBlue},
        {"barrel_toxic", BarrelToxic},
        {"lamp_post", LampPost},
        {"lamp_hang", LampHang},
        {"sign_danger", SignDanger},
        {"sign_exit", SignExit},
        {"pipe_h", PipeH},
        {"pipe_v", PipeV},
        {"vent", Vent},
        {"stalagmite", Stalagmite},
        {"stalactite", Stalactite},
        {"bones", Bones},
        {"mushrooms", Mushrooms},
        {"poster", Poster},
        {"ac_unit", AcUnit},
        {"antenna", Antenna},
        {"water_tank", WaterTank},
        {"chain", Chain},
        {"cargo", Cargo},
        {"fern", Fern},
        {"vines", Vines},
        {"pillar", Pillar},
        {"railing", Railing},
        {"grass", Grass},
    };
    return painters;
}
