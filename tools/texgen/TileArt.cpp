// Folder 1: the pieces players stand on — warehouse stone, cave rock, factory steel, city concrete
// (each with its own top-surface row), rusty girders, wooden planks and crates.
#include <algorithm>
#include <cmath>

#include "ArtKit.h"
#include "Palette.h"

namespace {

constexpr int kCourse = 32;  // one course of stone is one cell high
constexpr int kPlate = 64;   // steel plates are two cells wide
constexpr int kRivetInset = 4;
constexpr int kLip = 4;         // the worn, lit top edge of a surface row
constexpr int kHazardBand = 6;  // height of the warning stripe on steel floors
constexpr int kHazardPeriod = 12;
constexpr int kTreadPitch = 8;  // spacing of the raised diamonds on tread plate
constexpr int kMossDepth = 8;
constexpr int kCoping = 9;     // the capstone strip of a concrete ledge
constexpr int kDeck = 8;       // the top deck of girders and planks
constexpr int kFlange = 6;     // the bottom beam of girders and planks
constexpr int kTrussBay = 32;  // one truss bay per cell
constexpr int kCrateFrame = 4;
constexpr int kCrateBoard = 7;
constexpr int kCrackArea = 4096;    // one crack per this many pixels of concrete
constexpr float kBodyShade = 0.9f;  // body pieces sit a little darker than the surface above them

uint32_t SeedOf(const MapTexture& s) { return static_cast<uint32_t>(Rng::SeedOf(s.name)); }

void Finish(Canvas& c) { Frame(c, {0, 0, c.Width(), c.Height()}, pal::kOutline); }

Canvas Stone(const MapTexture& s) {
    Canvas c(s.width, s.height);
    Rng rng(SeedOf(s));
    BlockStyle style{pal::kStone, pal::kMortar};
    style.gap = 2;
    PaintBlocks(c, Courses(s.width, s.height, kCourse, 32, 64, 16, rng), style, rng);
    c.ShadeRect(0, 0, s.width, s.height, kBodyShade);
    Finish(c);
    return c;
}

Canvas StoneTop(const MapTexture& s) {
    Canvas c(s.width, s.height);
    Rng rng(SeedOf(s));
    BlockStyle style{pal::kStoneWarm, pal::kMortar};
    style.gap = 2;
    PaintBlocks(c, Courses(s.width, s.height, kCourse, 48, 96, 16, rng), style, rng);
    // A worn walking edge along the top and the shadow it casts.
    for (int x = 1; x < s.width - 1; ++x) {
        for (int y = 1; y < kLip; ++y) c.Set(x, y, Shade(c.Get(x, y + kLip), 1.35f - 0.06f * y));
        c.Set(x, kLip, Shade(c.Get(x, kLip), 0.6f));
    }
    Finish(c);
    return c;
}

Canvas Rock(const MapTexture& s) {
    Canvas c(s.width, s.height);
    PaintCobbles(c, {0, 0, s.width, s.height}, 15.0f, pal::kRock, Shade(pal::kRock, 0.35f), 0.16f, SeedOf(s));
    Grain(c, {0, 0, s.width, s.height}, SeedOf(s) + 7, 0.16f, 1.0f);
    c.ShadeRect(0, 0, s.width, s.height, kBodyShade * 0.92f);
    Finish(c);
    return c;
}

Canvas RockTop(const MapTexture& s) {
    Canvas c(s.width, s.height);
    PaintCobbles(c, {0, 0, s.width, s.height}, 13.0f, pal::kRock, Shade(pal::kRock, 0.35f), 0.16f, SeedOf(s));
    Grain(c, {0, 0, s.width, s.height}, SeedOf(s) + 7, 0.16f, 1.0f);
    Rng rng(SeedOf(s));
    // Moss over the top, creeping down unevenly, with drips.
    for (int x = 0; x < s.width; ++x) {
        const float n = ValueNoise(x / 5.0f, 0.5f, SeedOf(s) + 3);
        int depth = kMossDepth / 2 + static_cast<int>(n * kMossDepth);
        if (rng.Unit() < 0.06f) depth += rng.Int(3, 7);
        for (int y = 0; y < depth && y < s.height; ++y) {
            const float t = static_cast<float>(y) / depth;
            Rgba moss = Mix(pal::kMossLight, pal::kMoss, t);
            if (y == depth - 1) moss = Shade(pal::kMoss, 0.55f);
            c.Set(x, y, Shade(moss, 1.0f + (Hash2(x, y, SeedOf(s)) - 0.5f) * 0.25f));
        }
        if (rng.Unit() < 0.3f) c.Set(x, 1, Shade(pal::kMossLight, 1.2f));  // blades catching the light
    }
    Finish(c);
    return c;
}

Canvas Steel(const MapTexture& s) {
    Canvas c(s.width, s.height);
    for (int y0 = 0; y0 < s.height; y0 += kCourse) {
        for (int x0 = 0; x0 < s.width; x0 += kPlate) {
            const int w = std::min(kPlate, s.width - x0);
            const Rect plate{x0 + 1, y0 + 1, w - 1, kCourse - 1};
            c.FillRect(x0, y0, w, kCourse, pal::kSteelDark);
            c.VerticalGradient(plate.x, plate.y, plate.w, plate.h, Shade(pal::kSteel, 1.1f), Shade(pal::kSteel, 0.88f));
            Grain(c, plate, SeedOf(s) + static_cast<uint32_t>(x0 + y0), 0.1f, 1.0f);
            // Brushed metal: long horizontal streaks.
            for (int y = plate.y; y < plate.y + plate.h; ++y) {
                const float streak = ValueNoise(0.3f, y * 0.9f, SeedOf(s) + static_cast<uint32_t>(x0));
                c.ShadeRect(plate.x, y, plate.w, 1, 0.94f + streak * 0.12f);
            }
            c.Bevel(plate.x, plate.y, plate.w, plate.h, 1.3f, 0.65f, 2);
            for (int rx : {plate.x + kRivetInset, plate.x + plate.w - kRivetInset - 1})
                for (int ry : {plate.y + kRivetInset, plate.y + plate.h - kRivetInset - 1})
                    if (plate.w > 2 * kRivetInset + 2) Rivet(c, rx, ry, pal::kSteelLight);
        }
    }
    c.ShadeRect(0, 0, s.width, s.height, kBodyShade);
    Finish(c);
    return c;
}

Canvas SteelTop(const MapTexture& s) {
    Canvas c(s.width, s.height);
    c.VerticalGradient(0, 0, s.width, s.height, Shade(pal::kSteel, 1.15f), Shade(pal::kSteel, 0.85f));
    // Tread plate: raised diamonds in staggered rows.
    for (int y = kHazardBand + 4; y < s.height - 3; y += kTreadPitch / 2) {
        const int row = (y - kHazardBand) / (kTreadPitch / 2);
        for (int x = (row % 2) * kTreadPitch / 2 + 3; x < s.width - 3; x += kTreadPitch) {
            c.Line(x - 1.5f, y + 1.5f, x + 1.5f, y - 1.5f, 1.4f, Shade(pal::kSteelLight, 1.05f));
            c.Set(x + 1, y + 1, Shade(pal::kSteel, 0.6f));
        }
    }
    Grain(c, {0, 0, s.width, s.height}, SeedOf(s), 0.1f, 1.0f);
    Stripes(c, {0, 0, s.width, kHazardBand}, pal::kHazard, pal::kHazardDark, kHazardPeriod);
    c.ShadeRect(0, 0, s.width, 1, 1.25f);
    c.FillRect(0, kHazardBand, s.width, 1, pal::kSteelDark);
    c.Bevel(0, kHazardBand + 1, s.width, s.height - kHazardBand - 1, 1.2f, 0.65f, 2);
    Finish(c);
    return c;
}

void Crack(Canvas& c, Rng& rng, Rgba colour) {
    float x = rng.Range(4.0f, c.Width() - 4.0f), y = rng.Range(2.0f, c.Height() - 2.0f);
    float angle = rng.Range(0.0f, 6.28f);
    for (int i = 0, n = rng.Int(6, 14); i < n; ++i) {
        const float nx = x + std::cos(angle) * 3.0f, ny = y + std::sin(angle) * 3.0f;
        c.Line(x, y, nx, ny, 1.0f, colour);
        x = nx, y = ny;
        angle += rng.Range(-0.7f, 0.7f);
    }
}

Canvas Concrete(const MapTexture& s) {
    Canvas c(s.width, s.height);
    Rng rng(SeedOf(s));
    BlockStyle style{pal::kConcrete, Shade(pal::kConcrete, 0.45f)};
    style.variation = 0.05f;
    style.grain = 0.14f;
    style.light = 1.12f;
    style.dark = 0.78f;
    PaintBlocks(c, Courses(s.width, s.height, kCourse, 64, 64, 32, rng), style, rng);
    Grain(c, {0, 0, s.width, s.height}, SeedOf(s) + 1, 0.18f, 9.0f);  // water stains
    for (int i = 0; i < s.width * s.height / kCrackArea + 1; ++i) Crack(c, rng, Shade(pal::kConcrete, 0.66f));
    c.ShadeRect(0, 0, s.width, s.height, kBodyShade);
    Finish(c);
    return c;
}

Canvas ConcreteTop(const MapTexture& s) {
    Canvas c = Concrete(s);
    c.ShadeRect(0, 0, s.width, s.height, 1.0f / kBodyShade);
    // The capstone of a ledge overhangs and shades the wall below it.
    c.VerticalGradient(1, 1, s.width - 2, kCoping, Shade(pal::kConcreteLight, 1.08f), pal::kConcreteLight);
    Grain(c, {1, 1, s.width - 2, kCoping}, SeedOf(s) + 5, 0.12f, 1.0f);
    for (int x = 32; x < s.width; x += 32) c.FillRect(x, 1, 1, kCoping, Shade(pal::kConcreteLight, 0.7f));
    c.FillRect(1, kCoping + 1, s.width - 2, 1, Shade(pal::kConcrete, 0.4f));
    c.ShadeRect(1, kCoping + 2, s.width - 2, 3, 0.8f);
    Finish(c);
    return c;
}

// Girders and planks: a deck on top, a beam at the bottom and open bracing between, so the piece
// reads as a bridge while its silhouette still fills the whole solid cell row.
template <typename Brace>
Canvas Truss(const MapTexture& s, Rgba deck, Rgba beam, Brace brace) {
    Canvas c(s.width, s.height);
    brace(c);
    c.FillRect(0, 0, s.width, kDeck, deck);
    c.FillRect(0, s.height - kFlange, s.width, kFlange, beam);
    Grain(c, {0, 0, s.width, s.height}, SeedOf(s), 0.16f, 1.0f);
    c.Bevel(0, 0, s.width, kDeck, 1.3f, 0.65f, 1);
    c.Bevel(0, s.height - kFlange, s.width, kFlange, 1.2f, 0.6f, 1);
    c.Outline(pal::kOutline);
    Finish(c);  // the end posts close the sides, so the whole border is painted
    return c;
}

Canvas Girder(const MapTexture& s) {
    Canvas c = Truss(s, pal::kRust, Shade(pal::kRust, 0.8f), [&](Canvas& canvas) {
        for (int x = 0; x < s.width; x += kTrussBay) {
            const float top = kDeck - 1.0f, bottom = static_cast<float>(s.height - kFlange);
            canvas.Line(x + 2.0f, top, x + kTrussBay / 2.0f, bottom, 4.0f, Shade(pal::kRust, 0.9f));
            canvas.Line(x + kTrussBay / 2.0f, bottom, x + kTrussBay - 2.0f, top, 4.0f, Shade(pal::kRust, 0.9f));
        }
        canvas.FillRect(0, 0, 3, s.height, Shade(pal::kRust, 0.7f));
        canvas.FillRect(s.width - 3, 0, 3, s.height, Shade(pal::kRust, 0.7f));
    });
    for (int x = kTrussBay / 2; x < s.width; x += kTrussBay) {
        Rivet(c, x - 6, kDeck / 2, Shade(pal::kRust, 1.3f));
        Rivet(c, x + 6, kDeck / 2, Shade(pal::kRust, 1.3f));
    }
    c.ShadeRect(0, 1, s.width, 1, 1.25f);
    return c;
}

Canvas Plank(const MapTexture& s) {
    Rng rng(SeedOf(s));
    Canvas c = Truss(s, pal::kWood, pal::kWoodDark, [&](Canvas& canvas) {
        for (int x = 0; x < s.width; x += kTrussBay) {
            const float top = kDeck - 1.0f, bottom = static_cast<float>(s.height - kFlange);
            canvas.Line(x + 3.0f, top, x + kTrussBay - 3.0f, bottom, 3.0f, pal::kWoodDark);
            canvas.Line(x + 3.0f, bottom, x + kTrussBay - 3.0f, top, 3.0f, Shade(pal::kWoodDark, 0.85f));
            canvas.FillRect(x, 0, 3, s.height, pal::kWoodDark);
        }
        canvas.FillRect(s.width - 3, 0, 3, s.height, pal::kWoodDark);
    });
    // Board ends on the deck, each with a nail.
    for (int x = rng.Int(20, 40); x < s.width - 8; x += rng.Int(28, 52)) {
        c.FillRect(x, 1, 1, kDeck - 1, Shade(pal::kWood, 0.55f));
        c.Set(x + 2, 3, Shade(pal::kSteelLight, 1.1f));
    }
    for (int x = 1; x < s.width - 1; ++x)
        if (Hash2(x, 0, SeedOf(s)) < 0.35f) c.Set(x, 4 + (x / 7) % 2, Shade(pal::kWood, 0.85f));  // grain
    c.ShadeRect(1, 1, s.width - 2, 1, 1.3f);
    return c;
}

Canvas Crate(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const Rgba frame = Shade(pal::kCrate, 0.72f);
    for (int y = 0; y < s.height; y += kCrateBoard)
        c.FillRect(0, y, s.width, kCrateBoard, Shade(pal::kCrate, (y / kCrateBoard) % 2 ? 0.93f : 1.02f));
    for (int y = kCrateBoard; y < s.height; y += kCrateBoard) c.FillRect(0, y, s.width, 1, Shade(pal::kCrate, 0.6f));
    Grain(c, {0, 0, s.width, s.height}, SeedOf(s), 0.14f, 1.0f);
    const float brace = s.height >= 64 ? 8.0f : 5.0f;
    c.Line(kCrateFrame, s.height - kCrateFrame - 1.0f, s.width - kCrateFrame - 1.0f, kCrateFrame, brace + 2,
           Shade(frame, 0.7f));
    c.Line(kCrateFrame, s.height - kCrateFrame - 1.0f, s.width - kCrateFrame - 1.0f, kCrateFrame, brace, frame);
    c.Line(kCrateFrame, s.height - kCrateFrame - 3.0f, s.width - kCrateFrame - 3.0f, kCrateFrame, 1.0f,
           Shade(frame, 1.3f));
    c.FillRect(0, 0, s.width, kCrateFrame, frame);
    c.FillRect(0, s.height - kCrateFrame, s.width, kCrateFrame, frame);
    c.FillRect(0, 0, kCrateFrame, s.height, frame);
    c.FillRect(s.width - kCrateFrame, 0, kCrateFrame, s.height, frame);
    c.Bevel(0, 0, s.width, s.height, 1.3f, 0.6f, 2);
    c.Bevel(kCrateFrame, kCrateFrame, s.width - 2 * kCrateFrame, s.height - 2 * kCrateFrame, 0.7f, 1.2f, 1);
    // Iron corner plates.
    for (int x : {1, s.width - kCrateFrame - 2})
        for (int y : {1, s.height - kCrateFrame - 2}) {
            c.FillRect(x, y, kCrateFrame + 1, kCrateFrame + 1, pal::kGunMetal);
            Rivet(c, x + 2, y + 2, pal::kSteelLight);
        }
    if (s.width >= 64) PixelText(c, s.width - 22, s.height - 14, "K7", Shade(pal::kCrate, 0.5f), 1);
    Finish(c);
    return c;
}

}  // namespace

const std::vector<PainterEntry>& TilePainters() {
    static const std::vector<PainterEntry> painters = {
        {"stone", Stone},   {"stone_top", StoneTop}, {"rock", Rock},         {"rock_top", RockTop},
        {"steel", Steel},   {"steel_top", SteelTop}, {"concrete", Concrete}, {"concrete_top", ConcreteTop},
        {"girder", Girder}, {"plank", Plank},        {"crate", Crate},
    };
    return painters;
}
