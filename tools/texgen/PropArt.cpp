// Folder 3 decorations (barrels, lamps, signs, pipes, cave and rooftop props, the crane load) and
// folder 6 front-layer pieces (foliage, vines, a pillar, a railing, grass).
#include <cmath>

#include "ArtKit.h"
#include "Palette.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kBarrelRim = 3;
constexpr int kPipeBore = 16;     // pipe thickness
constexpr int kFlangePitch = 64;  // pipe flanges
constexpr int kFlangeWidth = 6;
constexpr int kLinkLength = 12;  // chain links
constexpr int kContainerRib = 8;

uint32_t SeedOf(const MapTexture& s) { return static_cast<uint32_t>(Rng::SeedOf(s.name)); }

// A cylinder standing upright: each column shaded by where it lies across the body.
void UprightCylinder(Canvas& c, int x, int y, int w, int h, Rgba base) {
    for (int xx = 0; xx < w; ++xx) c.FillRect(x + xx, y, 1, h, Shade(base, CylinderShade((xx + 0.5f) / w)));
}

// A cylinder lying along x: each row shaded by where it lies across the body.
void LyingCylinder(Canvas& c, int x, int y, int w, int h, Rgba base) {
    for (int yy = 0; yy < h; ++yy) c.FillRect(x, y + yy, w, 1, Shade(base, CylinderShade((yy + 0.5f) / h)));
}

Canvas Barrel(const MapTexture& s, Rgba base, bool toxic) {
    Canvas c(s.width, s.height);
    const int x = 2, w = s.width - 4, top = 3, h = s.height - 4;
    UprightCylinder(c, x, top, w, h, base);
    for (int band : {top + 10, top + h - 12}) {
        UprightCylinder(c, x, band, w, kBarrelRim, Shade(base, 0.7f));
        c.ShadeRect(x, band - 1, w, 1, 1.25f);
    }
    c.FillEllipse(s.width / 2.0f, top + 1.0f, w / 2.0f, 3.0f, Shade(base, 0.55f));
    c.FillEllipse(s.width / 2.0f, top + 1.0f, w / 2.0f - 3.0f, 1.6f, Shade(base, 0.35f));
    if (toxic) {
        const float cx = s.width / 2.0f, cy = s.height / 2.0f + 1.0f;
        c.FillPolygon({{cx, cy - 7}, {cx + 7, cy + 5}, {cx - 7, cy + 5}}, pal::kHazard);
        c.FillRect(static_cast<int>(cx) - 1, static_cast<int>(cy) - 3, 2, 4, pal::kHazardDark);
        c.FillRect(static_cast<int>(cx) - 1, static_cast<int>(cy) + 2, 2, 2, pal::kHazardDark);
        // Something has run down the side.
        for (int i = 0; i < 3; ++i) c.FillRect(x + 5 + i * 7, top + 2, 2, 6 + i * 5, Shade(pal::kToxic, 1.5f));
    }
    Grain(c, {0, 0, s.width, s.height}, SeedOf(s), 0.14f, 1.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas BarrelBlue(const MapTexture& s) { return Barrel(s, pal::kBarrelBlue, false); }
Canvas BarrelToxic(const MapTexture& s) { return Barrel(s, pal::kToxic, true); }

Canvas LampPost(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const int pole = s.width / 2 - 2;
    c.FillRect(pole - 5, s.height - 6, 14, 5, pal::kGunMetal);  // foot
    c.FillRect(pole - 2, s.height - 14, 8, 9, pal::kGunMetal);
    UprightCylinder(c, pole, 14, 4, s.height - 20, Shade(pal::kGunMetal, 1.2f));
    c.Line(pole + 2.0f, 16.0f, pole + 10.0f, 8.0f, 3.0f, pal::kGunMetal);  // the arm over the head
    c.FillPolygon({{3, 14}, {28, 14}, {22, 6}, {9, 6}}, Shade(pal::kGunMetal, 1.3f));
    c.FillRect(7, 14, 18, 3, pal::kFireWhite);
    c.FillRect(9, 17, 14, 1, pal::kWarmLight);
    c.Outline(pal::kOutline);
    return c;
}

Canvas LampHang(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const float cx = s.width / 2.0f;
    c.Line(cx, 0.0f, cx, s.height - 20.0f, 2.0f, pal::kGunMetal);
    c.FillPolygon({{cx - 3, s.height - 22.0f},
                   {cx + 3, s.height - 22.0f},
                   {cx + 13, s.height - 9.0f},
                   {cx - 13, s.height - 9.0f}},
                  Shade(pal::kOlive, 1.1f));
    c.ShadeRect(0, s.height - 22, static_cast<int>(cx), 14, 1.2f);
    c.FillEllipse(cx, s.height - 7.0f, 6.0f, 4.0f, pal::kFireWhite);
    c.Outline(pal::kOutline);
    return c;
}

Canvas SignDanger(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    c.FillPolygon({{w / 2, 2}, {w - 2, h - 4}, {2, h - 4}}, pal::kHazardDark);
    c.FillPolygon({{w / 2, 7}, {w - 7, h - 7}, {7, h - 7}}, pal::kHazard);
    PixelText(c, s.width / 2 - 3, s.height / 2 - 4, "!", pal::kHazardDark, 3);
    Grain(c, {0, 0, s.width, s.height}, SeedOf(s), 0.18f, 4.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas SignExit(const MapTexture& s) {
    Canvas c(s.width, s.height, Shade(pal::kGreenLight, 0.45f));
    c.FillRect(2, 2, s.width - 4, s.height - 4, Shade(pal::kGreenLight, 0.62f));
    const std::string text = "EXIT";
    PixelText(c, (s.width - PixelTextWidth(text, 3)) / 2, (s.height - 15) / 2, text, pal::kFireWhite, 3);
    c.Bevel(0, 0, s.width, s.height, 1.3f, 0.6f, 1);
    Frame(c, {0, 0, s.width, s.height}, pal::kOutline);
    return c;
}

Canvas PipeH(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const Rgba pipe = Rgb(96, 112, 100);
    const int y = (s.height - kPipeBore) / 2;
    LyingCylinder(c, 0, y, s.width, kPipeBore, pipe);
    for (int x = kFlangePitch / 2 - kFlangeWidth / 2; x < s.width; x += kFlangePitch) {
        LyingCylinder(c, x, y - 3, kFlangeWidth, kPipeBore + 6, Shade(pipe, 0.85f));
        Rivet(c, x + 2, y - 1, pal::kSteelLight);
        Rivet(c, x + 2, y + kPipeBore, pal::kSteelLight);
    }
    Grain(c, {0, 0, s.width, s.height}, SeedOf(s), 0.3f, 8.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas PipeV(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const Rgba pipe = Rgb(96, 112, 100);
    const int x = (s.width - kPipeBore) / 2;
    UprightCylinder(c, x, 0, kPipeBore, s.height, pipe);
    for (int y = kFlangePitch / 2 - kFlangeWidth / 2; y < s.height; y += kFlangePitch) {
        UprightCylinder(c, x - 3, y, kPipeBore + 6, kFlangeWidth, Shade(pipe, 0.85f));
        Rivet(c, x - 1, y + 2, pal::kSteelLight);
        Rivet(c, x + kPipeBore, y + 2, pal::kSteelLight);
    }
    Grain(c, {0, 0, s.width, s.height}, SeedOf(s), 0.3f, 8.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas Vent(const MapTexture& s) {
    Canvas c(s.width, s.height, Shade(pal::kSteel, 0.9f));
    c.FillRect(4, 4, s.width - 8, s.height - 8, pal::kOutline);
    for (int y = 6; y < s.height - 6; y += 4) {
        c.FillRect(5, y, s.width - 10, 2, Shade(pal::kSteel, 1.15f));
        c.FillRect(5, y + 2, s.width - 10, 1, Shade(pal::kSteel, 0.5f));
    }
    for (int x : {2, s.width - 3})
        for (int y : {2, s.height - 3}) Rivet(c, x, y, pal::kSteelLight);
    c.Bevel(0, 0, s.width, s.height, 1.3f, 0.6f, 1);
    Frame(c, {0, 0, s.width, s.height}, pal::kOutline);
    return c;
}

Canvas Spike(const MapTexture& s, bool hanging) {
    Canvas c(s.width, s.height);
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    const float base = hanging ? 1.0f : h - 1.0f, tip = hanging ? h - 2.0f : 2.0f;
    c.FillPolygon(
        {{2, base}, {w * 0.35f, (base + tip) / 2}, {w * 0.55f, tip}, {w * 0.7f, (base * 2 + tip) / 3}, {w - 2, base}},
        pal::kRock);
    for (int x = 0; x < s.width; ++x) c.ShadeRect(x, 0, 1, s.height, CylinderShade((x + 0.5f) / w));
    for (int y = 0; y < s.height; y += 6) c.ShadeRect(0, y, s.width, 1, 0.85f);  // growth rings
    Grain(c, {0, 0, s.width, s.height}, SeedOf(s), 0.2f, 1.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas Stalagmite(const MapTexture& s) { return Spike(s, false); }
Canvas Stalactite(const MapTexture& s) { return Spike(s, true); }

Canvas Bones(const MapTexture& s) {
    Canvas c(s.width, s.height);
    c.Line(20, 13, 52, 6, 3.0f, Shade(pal::kBone, 0.9f));
    c.FillEllipse(52, 6, 2.5f, 2.5f, pal::kBone);
    c.Line(30, 7, 60, 13, 3.0f, pal::kBone);
    c.FillEllipse(60, 13, 2.5f, 2.5f, pal::kBone);
    c.FillEllipse(11, 8, 8, 6.5f, pal::kBone);  // skull
    c.FillRect(6, 11, 10, 4, pal::kBone);
    c.FillEllipse(8, 8, 2, 2, pal::kOutline);
    c.FillEllipse(14, 8, 2, 2, pal::kOutline);
    c.ShadeRect(3, 12, 16, 4, 0.8f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas Mushrooms(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const Rgba cap = Rgb(120, 220, 230);
    const struct { float x, h, r; } caps[] = {{9, 12, 7}, {21, 18, 6}, {15, 7, 4}};
    for (const auto& m : caps) {
        c.FillRect(static_cast<int>(m.x) - 1, s.height - static_cast<int>(m.h), 3, static_cast<int>(m.h), pal::kBone);
        c.FillEllipse(m.x, s.height - m.h, m.r, m.r * 0.6f, cap);
        c.FillEllipse(m.x - m.r * 0.3f, s.height - m.h - 1, m.r * 0.4f, m.r * 0.25f, Shade(cap, 1.4f));
    }
    c.Outline(Shade(cap, 0.25f));
    return c;
}

Canvas Poster(const MapTexture& s) {
    Canvas c(s.width, s.height, Rgb(176, 40, 38));
    c.FillEllipse(s.width / 2.0f, 30, 13, 13, pal::kOutline);  // a fighter's silhouette
    c.FillRect(s.width / 2 - 7, 36, 14, 16, pal::kOutline);
    c.Line(s.width / 2.0f + 4, 40, s.width - 6.0f, 31, 4.0f, pal::kOutline);
    PixelText(c, (s.width - PixelTextWidth("BOJ", 3)) / 2, 4, "BOJ", pal::kFireWhite, 3);
    PixelText(c, (s.width - PixelTextWidth("22-00", 1)) / 2, s.height - 8, "22-00", pal::kHazard, 1);
    // Torn corner and weathering.
    constexpr int kTear = 13;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if ((s.width - x) + (s.height - y) < kTear + static_cast<int>(Hash2(x, y, SeedOf(s)) * 3))
                c.Set(x, y, {0, 0, 0, 0});
    Grain(c, {0, 0, s.width, s.height}, SeedOf(s), 0.35f, 6.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas AcUnit(const MapTexture& s) {
    Canvas c(s.width, s.height);
    c.FillRect(1, 1, s.width - 2, s.height - 6, Rgb(168, 170, 164));
    c.Bevel(1, 1, s.width - 2, s.height - 6, 1.2f, 0.7f, 2);
    const float cx = s.width * 0.62f, cy = (s.height - 6) / 2.0f + 1;
    c.FillEllipse(cx, cy, 14, 14, Shade(pal::kGunMetal, 0.8f));
    for (int i = 0; i < 4; ++i) {
        const float a = i * kPi / 2 + 0.4f;
        c.Line(cx, cy, cx + std::cos(a) * 12, cy + std::sin(a) * 12, 3.0f, Rgb(120, 124, 120));
    }
    for (int y = 8; y < s.height - 10; y += 4) c.FillRect(5, y, 14, 2, Rgb(110, 112, 108));
    c.FillRect(4, s.height - 5, 6, 4, pal::kGunMetal);
    c.FillRect(s.width - 10, s.height - 5, 6, 4, pal::kGunMetal);
    Grain(c, {0, 0, s.width, s.height}, SeedOf(s), 0.2f, 6.0f);
    c.Outline(pal::kOutline);
    return c;
}

Canvas Antenna(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const float cx = s.width / 2.0f;
    c.Line(cx, 6, cx, s.height - 2.0f, 3.0f, pal::kGunMetal);
    for (int i = 0; i < 4; ++i) {
        const float y = 20.0f + i * 18.0f, half = 12.0f - i * 2.0f;
        c.Line(cx - half, y, cx + half, y, 2.0f, Shade(pal::kGunMetal, 1.3f));
    }
    c.Line(cx, s.height - 30.0f, cx - 12, s.height - 2.0f, 2.0f, pal::kGunMetal);
    c.Line(cx, s.height - 30.0f, cx + 12, s.height - 2.0f, 2.0f, pal::kGunMetal);
    c.FillEllipse(cx, 4, 3, 3, pal::kAlarmRed);
    c.Outline(pal::kOutline);
    return c;
}

Canvas WaterTank(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const int tankTop = 22, tankBottom = 88;
    for (int x : {10, s.width / 2 - 2, s.width - 14})
        c.FillRect(x, tankBottom, 5, s.height - tankBottom, pal::kGunMetal);
    c.Line(12, tankBottom + 4.0f, s.width - 12.0f, s.height - 4.0f, 2.0f, pal::kGunMetal);
    c.Line(s.width - 12.0f, tankBottom + 4.0f, 12, s.height - 4.0f, 2.0f, pal::kGunMetal);
    UprightCylinder(c, 4, tankTop, s.width - 8, tankBottom - tankTop, pal::kWood);
    for (int x = 4; x < s.width - 4; x += 8) c.ShadeRect(x, tankTop, 1, tankBottom - tankTop, 0.7f);  // staves
    for (int y : {tankTop + 10, tankTop + 32, tankBottom - 10}) c.FillRect(3, y, s.width - 6, 2, pal::kGunMetal);
    c.FillPolygon({{2, tankTop + 1.0f}, {s.width / 2.0f, 4}, {s.width - 2.0f, tankTop + 1.0f}}, pal::kWoodDark);
    c.ShadeRect(0, 0, s.width / 2, tankTop, 1.2f);
    Grain(c, {0, 0, s.width, s.height}, SeedOf(s), 0.14f, 1.0f);
    c.Outline(pal::kOutline);
    return c;
}

void ChainLinks(Canvas& c, float cx, int from, int to) {
    for (int y = from, i = 0; y < to; y += kLinkLength - 3, ++i) {
        if (i % 2 == 0) {
            c.FillEllipse(cx, y + kLinkLength / 2.0f, 4.5f, kLinkLength / 2.0f, pal::kGunMetal);
            c.EraseEllipse(cx, y + kLinkLength / 2.0f, 1.5f, kLinkLength / 2.0f - 2.5f);
        } else {
            c.FillRect(static_cast<int>(cx) - 1, y, 3, kLinkLength, Shade(pal::kGunMetal, 1.35f));
        }
    }
}

Canvas Chain(const MapTexture& s) {
    Canvas c(s.width, s.height);
    ChainLinks(c, s.width / 2.0f, 0, s.height - 2);
    c.Harden();
    c.Outline(pal::kOutline);
    return c;
}

Canvas Cargo(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const int boxTop = 48;
    ChainLinks(c, s.width / 2.0f, 0, 30);
    c.Line(s.width / 2.0f, 30, 8, boxTop, 2.0f, pal::kGunMetal);
    c.Line(s.width / 2.0f, 30, s.width - 8.0f, boxTop, 2.0f, pal::kGunMetal);
    c.FillEllipse(s.width / 2.0f, 31, 4, 4, pal::kHazard);  // the hook block
    const Rgba red = Rgb(150, 48, 36);
    c.FillRect(1, boxTop, s.width - 2, s.height - boxTop - 1, red);
    for (int x = 4; x < s.width - 4; x += kContainerRib) {
        c.FillRect(x, boxTop + 4, 3, s.height - boxTop - 9, Shade(red, 1.2f));
        c.FillRect(x + 3, boxTop + 4, 1, s.height - boxTop - 9, Shade(red, 0.65f));
    }
    c.Bevel(1, boxTop, s.width - 2, s.height - boxTop - 1, 1.3f, 0.6f, 3);
    PixelText(c, 8, boxTop + 8, "K-9", pal::kMedWhite, 2);
    Grain(c, {0, boxTop, s.width, s.height - boxTop}, SeedOf(s), 0.3f, 7.0f);
    c.Harden();
    c.Outline(pal::kOutline);
    return c;
}

// Front layer.

Canvas Fern(const MapTexture& s) {
    Canvas c(s.width, s.height);
    Rng rng(SeedOf(s));
    const float rootX = s.width / 2.0f, rootY = s.height - 1.0f;
    for (int frond = 0; frond < 7; ++frond) {
        const float angle = -kPi / 2 + (frond - 3) * 0.38f + rng.Range(-0.1f, 0.1f);
        const float length = rng.Range(28.0f, 40.0f);
        float x = rootX, y = rootY;
        for (int step = 0; step < 10; ++step) {
            const float t = step / 10.0f;
            const float a = angle + t * (frond < 3 ? -0.5f : 0.5f);  // fronds droop outwards
            const float nx = x + std::cos(a) * length / 10, ny = y + std::sin(a) * length / 10 + t * 2.0f;
            const Rgba leaf = Mix(pal::kLeaf, pal::kLeafLight, t);
            c.Line(x, y, nx, ny, 2.0f, Shade(pal::kLeaf, 0.7f));
            c.FillEllipse(nx + std::cos(a + 1.4f) * 3.0f, ny + std::sin(a + 1.4f) * 3.0f, 3.0f * (1 - t) + 1, 1.8f,
                          leaf);
            c.FillEllipse(nx + std::cos(a - 1.4f) * 3.0f, ny + std::sin(a - 1.4f) * 3.0f, 3.0f * (1 - t) + 1, 1.8f,
                          leaf);
            x = nx, y = ny;
        }
    }
    c.Outline(Shade(pal::kLeaf, 0.3f));
    return c;
}

Canvas Vines(const MapTexture& s) {
    Canvas c(s.width, s.height);
    Rng rng(SeedOf(s));
    for (int strand = 0; strand < 3; ++strand) {
        const float baseX = 6.0f + strand * 10.0f, length = rng.Range(s.height * 0.55f, s.height - 4.0f);
        float px = baseX, py = 0;
        int step = strand;
        for (float y = 2; y < length; y += 3, ++step) {
            const float x = baseX + std::sin(y / 9.0f + strand) * 3.0f;
            c.Line(px, py, x, y, 1.5f, Shade(pal::kLeaf, 0.6f));
            if (step % 2 == 0) {  // a leaf every other step, to alternate sides
                const float side = step % 4 == 0 ? 3.5f : -3.5f;
                c.FillEllipse(x + side, y + 1.0f, 3.2f, 2.0f, rng.Unit() < 0.5f ? pal::kLeaf : pal::kLeafLight);
            }
            px = x, py = y;
        }
    }
    c.Outline(Shade(pal::kLeaf, 0.3f));
    return c;
}

Canvas Pillar(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const int capital = 12;
    UprightCylinder(c, 4, capital, s.width - 8, s.height - 2 * capital, pal::kStoneWarm);
    for (int x = 8; x < s.width - 6; x += 5) c.ShadeRect(x, capital, 1, s.height - 2 * capital, 0.75f);  // fluting
    for (int y : {0, s.height - capital}) {
        c.FillRect(0, y, s.width, capital, Shade(pal::kStoneWarm, 1.05f));
        c.Bevel(0, y, s.width, capital, 1.3f, 0.6f, 2);
    }
    Grain(c, {0, 0, s.width, s.height}, SeedOf(s), 0.16f, 1.0f);
    Grain(c, {0, 0, s.width, s.height}, SeedOf(s) + 1, 0.2f, 10.0f);
    Frame(c, {0, 0, s.width, capital}, pal::kOutline);
    Frame(c, {0, s.height - capital, s.width, capital}, pal::kOutline);
    c.Outline(pal::kOutline);
    return c;
}

Canvas Railing(const MapTexture& s) {
    Canvas c(s.width, s.height);
    for (int x = 2; x < s.width; x += 32) UprightCylinder(c, x, 3, 4, s.height - 3, pal::kHazard);
    LyingCylinder(c, 0, 2, s.width, 4, pal::kHazard);
    LyingCylinder(c, 0, s.height / 2, s.width, 3, Shade(pal::kHazard, 0.85f));
    c.Outline(pal::kOutline);
    return c;
}

Canvas Grass(const MapTexture& s) {
    Canvas c(s.width, s.height);
    Rng rng(SeedOf(s));
    for (int i = 0; i < 22; ++i) {
        const float x = rng.Range(3.0f, s.width - 3.0f), h = rng.Range(6.0f, s.height - 2.0f);
        c.Line(x, s.height - 1.0f, x + rng.Range(-4.0f, 4.0f), s.height - h, 1.6f,
               Mix(pal::kMoss, pal::kMossLight, rng.Unit()));
    }
    c.Outline(Shade(pal::kMoss, 0.35f));
    return c;
}

}  // namespace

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
