// Folder 1: the pieces players stand on — warehouse stone, cave rock, factory steel, city concrete
// (each with its own top-surface row), rusty girders, wooden planks and crates.
#include <algorithm>
#include <cmath>

#include "Painters.h"
#include "Palette.h"
#include "Recipes.h"

namespace {

// One course is 32 px, so a 64 px high piece holds two courses; Steel and the stone pieces step
// their rows by this.
constexpr int kCourse = 32;  // one course of stone is one cell high
// Steel plates are 64 px wide; a piece whose width is not a multiple of 64 gets a narrower last
// plate (a 96 px piece ends with a 32 px plate).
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
// ConcreteTop multiplies by 1 / kBodyShade to cancel this factor, so the two constants must stay
// in step.
constexpr float kBodyShade = 0.9f;  // body pieces sit a little darker than the surface above them

Canvas Stone(const MapTexture& s) {
    Canvas c(s.width, s.height);
    Rng rng(TextureSeed(s));
    BlockStyle style{pal::kStone, pal::kMortar};
    style.gap = 2;
    // Body stone uses blocks of 32 to 64 px, and StoneTop uses 48 to 96 px; both draw from an Rng
    // seeded by the texture, so the layout is the same on every run.
    PaintBlocks(c, Courses(s.width, s.height, kCourse, 32, 64, 16, rng), style, rng);
    ShadeRect(c, {0, 0, s.width, s.height}, kBodyShade);
    FrameBorder(c);
    return c;
}

Canvas StoneTop(const MapTexture& s) {
    Canvas c(s.width, s.height);
    Rng rng(TextureSeed(s));
    BlockStyle style{pal::kStoneWarm, pal::kMortar};
    style.gap = 2;
    PaintBlocks(c, Courses(s.width, s.height, kCourse, 48, 96, 16, rng), style, rng);
    // A worn walking edge along the top and the shadow it casts.
    for (int x = 1; x < s.width - 1; ++x) {
        // Each lip row copies the pixel kLip rows below and brightens it more the higher it sits:
        // rows 1, 2 and 3 get 1.29, 1.23 and 1.17. The rows it reads (5 to 7) are never written,
        // so the result does not depend on the order of the writes.
        for (int y = 1; y < kLip; ++y) c.Set(x, y, ScaleClamped(c.Get(x, y + kLip), 1.35f - 0.06f * y));
        // Row kLip is darkened to 0.6 after the lip is built; this is the shadow under the walking
        // edge.
        c.Set(x, kLip, ScaleClamped(c.Get(x, kLip), 0.6f));
    }
    FrameBorder(c);
    return c;
}

Canvas Rock(const MapTexture& s) {
    Canvas c(s.width, s.height);
    PaintCobbles(c, {0, 0, s.width, s.height}, 15.0f, pal::kRock, ScaleClamped(pal::kRock, 0.35f), 0.16f,
                 TextureSeed(s));
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s) + 7, 0.16f, 1.0f);
    // Cave rock is darkened further than other bodies: 0.9 * 0.92 ≈ 0.83.
    ShadeRect(c, {0, 0, s.width, s.height}, kBodyShade * 0.92f);
    FrameBorder(c);
    return c;
}

Canvas RockTop(const MapTexture& s) {
    Canvas c(s.width, s.height);
    PaintCobbles(c, {0, 0, s.width, s.height}, 13.0f, pal::kRock, ScaleClamped(pal::kRock, 0.35f), 0.16f,
                 TextureSeed(s));
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s) + 7, 0.16f, 1.0f);
    Rng rng(TextureSeed(s));
    // Moss over the top, creeping down unevenly, with drips.
    for (int x = 0; x < s.width; ++x) {
        const float n = ValueNoise(x / 5.0f, 0.5f, TextureSeed(s) + 3, MurmurCellNoise);
        // For noise in 0..1 the moss reaches down 4 to 11 px (4 + int(n * 8)); about 6% of columns
        // add rng.Int(3, 7) more as a drip.
        int depth = kMossDepth / 2 + static_cast<int>(n * kMossDepth);
        if (rng.Unit() < 0.06f) depth += rng.Int(3, 7);
        // The y < s.height check stops a deep drip from running past the bottom of a short piece.
        for (int y = 0; y < depth && y < s.height; ++y) {
            // t runs from 0 at the top to just under 1, blending light moss into dark moss down
            // the column.
            const float t = static_cast<float>(y) / depth;
            Color moss = Mix(pal::kMossLight, pal::kMoss, t);
            // The lowest moss pixel of each column is forced dark, so the moss has a shaded edge
            // against the rock.
            if (y == depth - 1) moss = ScaleClamped(pal::kMoss, 0.55f);
            c.Set(x, y, ScaleClamped(moss, 1.0f + (MurmurCellNoise(x, y, TextureSeed(s)) - 0.5f) * 0.25f));
        }
        if (rng.Unit() < 0.3f) c.Set(x, 1, ScaleClamped(pal::kMossLight, 1.2f));  // blades catching the light
    }
    FrameBorder(c);
    return c;
}

Canvas Steel(const MapTexture& s) {
    Canvas c(s.width, s.height);
    for (int y0 = 0; y0 < s.height; y0 += kCourse) {
        for (int x0 = 0; x0 < s.width; x0 += kPlate) {
            const int w = std::min(kPlate, s.width - x0);
            // The plate starts one pixel in and is one pixel narrower and shorter, so the dark
            // fill below shows as a seam on its top and left side.
            const Rect plate{x0 + 1, y0 + 1, w - 1, kCourse - 1};
            FillRect(c, {x0, y0, w, kCourse}, pal::kSteelDark);
            GradientRect(c, plate, ScaleClamped(pal::kSteel, 1.1f), ScaleClamped(pal::kSteel, 0.88f));
            // Adding x0 + y0 to the seed gives each plate its own grain.
            Grain(c, plate, TextureSeed(s) + static_cast<uint32_t>(x0 + y0), 0.1f, 1.0f);
            // Brushed metal: long horizontal streaks.
            for (int y = plate.y; y < plate.y + plate.h; ++y) {
                const float streak =
                    ValueNoise(0.3f, y * 0.9f, TextureSeed(s) + static_cast<uint32_t>(x0), MurmurCellNoise);
                ShadeRect(c, {plate.x, y, plate.w, 1}, 0.94f + streak * 0.12f);
            }
            Bevel(c, plate, 1.3f, 0.65f, 2);
            // Rivets sit kRivetInset px in from each corner. A plate 10 px wide or less gets none,
            // so rivets never overlap on a narrow last plate.
            for (int rx : {plate.x + kRivetInset, plate.x + plate.w - kRivetInset - 1})
                for (int ry : {plate.y + kRivetInset, plate.y + plate.h - kRivetInset - 1})
                    if (plate.w > 2 * kRivetInset + 2) Rivet(c, rx, ry, pal::kSteelLight);
        }
    }
    ShadeRect(c, {0, 0, s.width, s.height}, kBodyShade);
    FrameBorder(c);
    return c;
}

Canvas SteelTop(const MapTexture& s) {
    Canvas c(s.width, s.height);
    GradientRect(c, {0, 0, s.width, s.height}, ScaleClamped(pal::kSteel, 1.15f), ScaleClamped(pal::kSteel, 0.85f));
    // Tread plate: raised diamonds in staggered rows.
    for (int y = kHazardBand + 4; y < s.height - 3; y += kTreadPitch / 2) {
        // The row index alternates odd and even: y = 10 gives row 1 and y = 14 gives row 2.
        const int row = (y - kHazardBand) / (kTreadPitch / 2);
        // Odd rows start at x = 7 and even rows at x = 3, with 8 px between diamonds, so the rows
        // are staggered by half a pitch.
        for (int x = (row % 2) * kTreadPitch / 2 + 3; x < s.width - 3; x += kTreadPitch) {
            // Each diamond is a short diagonal capsule, and the dark pixel below and to its right
            // is its shadow.
            Fill(c, Capsule({x - 1.5f, y + 1.5f}, {x + 1.5f, y - 1.5f}, 0.7f), ScaleClamped(pal::kSteelLight, 1.05f));
            c.Set(x + 1, y + 1, ScaleClamped(pal::kSteel, 0.6f));
        }
    }
    // The grain is laid before the stripes, so the hazard band stays unspeckled.
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.1f, 1.0f);
    // The stripes overwrite any tread rows and the gradient in the top kHazardBand rows.
    Stripes(c, {0, 0, s.width, kHazardBand}, pal::kHazard, pal::kHazardDark, kHazardPeriod);
    ShadeRect(c, {0, 0, s.width, 1}, 1.25f);
    FillRect(c, {0, kHazardBand, s.width, 1}, pal::kSteelDark);
    // Only the tread area below the band and its dark dividing line is bevelled.
    Bevel(c, {0, kHazardBand + 1, s.width, s.height - kHazardBand - 1}, 1.2f, 0.65f, 2);
    FrameBorder(c);
    return c;
}

void Crack(Canvas& c, Rng& rng, Color colour) {
    // The start point is kept 4 px from the sides and 2 px from the top and bottom. The walk that
    // follows can still wander past these margins.
    float x = rng.Range(4.0f, c.Width() - 4.0f), y = rng.Range(2.0f, c.Height() - 2.0f);
    float angle = rng.Range(0.0f, 6.28f);
    // The crack is a random walk of 6 to 14 steps, each 3 px long, turning by up to ±0.7 rad per
    // step.
    for (int i = 0, n = rng.Int(6, 14); i < n; ++i) {
        const float nx = x + std::cos(angle) * 3.0f, ny = y + std::sin(angle) * 3.0f;
        Fill(c, Capsule({x, y}, {nx, ny}, 0.5f), colour);
        x = nx, y = ny;
        angle += rng.Range(-0.7f, 0.7f);
    }
}

Canvas Concrete(const MapTexture& s) {
    Canvas c(s.width, s.height);
    Rng rng(TextureSeed(s));
    BlockStyle style{pal::kConcrete, ScaleClamped(pal::kConcrete, 0.45f)};
    style.variation = 0.05f;
    style.grain = 0.14f;
    style.light = 1.12f;
    style.dark = 0.78f;
    // Every block here is 64 px wide, so the slabs form a regular grid.
    PaintBlocks(c, Courses(s.width, s.height, kCourse, 64, 64, 32, rng), style, rng);
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s) + 1, 0.18f, 9.0f);  // water stains
    // Cracks draw from the same rng as PaintBlocks, so they depend on how many values the block
    // layout used. The +1 gives small pieces at least one crack: 128x64 gets 8192/4096 + 1 = 3,
    // and 32x32 gets 0 + 1 = 1.
    for (int i = 0; i < s.width * s.height / kCrackArea + 1; ++i) Crack(c, rng, ScaleClamped(pal::kConcrete, 0.66f));
    ShadeRect(c, {0, 0, s.width, s.height}, kBodyShade);
    FrameBorder(c);
    return c;
}

Canvas ConcreteTop(const MapTexture& s) {
    Canvas c = Concrete(s);
    // Concrete already applied kBodyShade, so this reverses it and the surface row comes out at
    // full brightness.
    ShadeRect(c, {0, 0, s.width, s.height}, 1.0f / kBodyShade);
    // The capstone of a ledge overhangs and shades the wall below it.
    GradientRect(c, {1, 1, s.width - 2, kCoping}, ScaleClamped(pal::kConcreteLight, 1.08f), pal::kConcreteLight);
    Grain(c, {1, 1, s.width - 2, kCoping}, TextureSeed(s) + 5, 0.12f, 1.0f);
    // Joints are cut into the coping every 32 px, starting at x = 32.
    for (int x = 32; x < s.width; x += 32) FillRect(c, {x, 1, 1, kCoping}, ScaleClamped(pal::kConcreteLight, 0.7f));
    // The dark line at row kCoping + 1 is the capstone's underside, and the three rows below are
    // shaded as its overhang.
    FillRect(c, {1, kCoping + 1, s.width - 2, 1}, ScaleClamped(pal::kConcrete, 0.4f));
    ShadeRect(c, {1, kCoping + 2, s.width - 2, 3}, 0.8f);
    FrameBorder(c);
    return c;
}

// Girders and planks: a deck on top, a beam at the bottom and open bracing between, so the piece
// reads as a bridge while its silhouette still fills the whole solid cell row.
template <typename Brace>
Canvas Truss(const MapTexture& s, Color deck, Color beam, Brace brace) {
    Canvas c(s.width, s.height);
    // The bracing is painted first, so the deck and beam painted next cover the ends of the
    // braces.
    brace(c);
    FillRect(c, {0, 0, s.width, kDeck}, deck);
    FillRect(c, {0, s.height - kFlange, s.width, kFlange}, beam);
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.16f, 1.0f);
    Bevel(c, {0, 0, s.width, kDeck}, 1.3f, 0.65f, 1);
    Bevel(c, {0, s.height - kFlange, s.width, kFlange}, 1.2f, 0.6f, 1);
    // The outline comes after grain and bevels, so neither lightens nor darkens it.
    c.Outline(pal::kOutline);
    FrameBorder(c);  // the end posts close the sides, so the whole border is painted
    return c;
}

Canvas Girder(const MapTexture& s) {
    // The lambda captures s by reference and only runs inside Truss, before Truss returns.
    Canvas c = Truss(s, pal::kRust, ScaleClamped(pal::kRust, 0.8f), [&](Canvas& canvas) {
        for (int x = 0; x < s.width; x += kTrussBay) {
            const float top = kDeck - 1.0f, bottom = static_cast<float>(s.height - kFlange);
            // Two capsules per bay form a V, from the top left down to the middle of the bay's
            // bottom and back up to the top right; neighbouring bays make a continuous zigzag.
            Fill(canvas, Capsule({x + 2.0f, top}, {x + kTrussBay / 2.0f, bottom}, 2.0f),
                 ScaleClamped(pal::kRust, 0.9f));
            Fill(canvas, Capsule({x + kTrussBay / 2.0f, bottom}, {x + kTrussBay - 2.0f, top}, 2.0f),
                 ScaleClamped(pal::kRust, 0.9f));
        }
        // The 3 px end posts are painted over the braces, and together with FrameBorder they close
        // the sides.
        FillRect(canvas, {0, 0, 3, s.height}, ScaleClamped(pal::kRust, 0.7f));
        FillRect(canvas, {s.width - 3, 0, 3, s.height}, ScaleClamped(pal::kRust, 0.7f));
    });
    for (int x = kTrussBay / 2; x < s.width; x += kTrussBay) {
        // Each bay gets a pair of rivets 6 px either side of its centre at mid-deck height; the
        // first bay's centre is at 16, so its rivets sit at x = 10 and 22.
        Rivet(c, x - 6, kDeck / 2, ScaleClamped(pal::kRust, 1.3f));
        Rivet(c, x + 6, kDeck / 2, ScaleClamped(pal::kRust, 1.3f));
    }
    // Row 1 is brightened after Truss has outlined the piece, so the lit edge sits just inside the
    // outline.
    ShadeRect(c, {0, 1, s.width, 1}, 1.25f);
    return c;
}

Canvas Plank(const MapTexture& s) {
    // The brace lambda never touches rng, so every draw from it goes to the board ends below.
    Rng rng(TextureSeed(s));
    Canvas c = Truss(s, pal::kWood, pal::kWoodDark, [&](Canvas& canvas) {
        for (int x = 0; x < s.width; x += kTrussBay) {
            const float top = kDeck - 1.0f, bottom = static_cast<float>(s.height - kFlange);
            // Both diagonals are drawn in each bay, inset 3 px, forming an X; the second is darker
            // so the crossing reads as one board behind the other.
            Fill(canvas, Capsule({x + 3.0f, top}, {x + kTrussBay - 3.0f, bottom}, 1.5f), pal::kWoodDark);
            Fill(canvas, Capsule({x + 3.0f, bottom}, {x + kTrussBay - 3.0f, top}, 1.5f),
                 ScaleClamped(pal::kWoodDark, 0.85f));
            FillRect(canvas, {x, 0, 3, s.height}, pal::kWoodDark);
        }
        FillRect(canvas, {s.width - 3, 0, 3, s.height}, pal::kWoodDark);
    });
    // Board ends on the deck, each with a nail.
    for (int x = rng.Int(20, 40); x < s.width - 8; x += rng.Int(28, 52)) {
        FillRect(c, {x, 1, 1, kDeck - 1}, ScaleClamped(pal::kWood, 0.55f));
        c.Set(x + 2, 3, ScaleClamped(pal::kSteelLight, 1.1f));
    }
    for (int x = 1; x < s.width - 1; ++x)
        if (MurmurCellNoise(x, 0, TextureSeed(s)) < 0.35f)
            c.Set(x, 4 + (x / 7) % 2, ScaleClamped(pal::kWood, 0.85f));  // grain
    ShadeRect(c, {1, 1, s.width - 2, 1}, 1.3f);
    return c;
}

Canvas Crate(const MapTexture& s) {
    Canvas c(s.width, s.height);
    const Color frame = ScaleClamped(pal::kCrate, 0.72f);
    for (int y = 0; y < s.height; y += kCrateBoard)
        FillRect(c, {0, y, s.width, kCrateBoard}, ScaleClamped(pal::kCrate, (y / kCrateBoard) % 2 ? 0.93f : 1.02f));
    for (int y = kCrateBoard; y < s.height; y += kCrateBoard)
        FillRect(c, {0, y, s.width, 1}, ScaleClamped(pal::kCrate, 0.6f));
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.14f, 1.0f);
    // Pieces 64 px or taller get an 8 px brace, smaller ones a 5 px brace.
    const float brace = s.height >= 64 ? 8.0f : 5.0f;
    // The brace runs from the bottom-left corner to the top-right. It is drawn three times: a
    // wider dark shadow, then the brace, then a thin highlight shifted 2 px up and left.
    Fill(c,
         Capsule({kCrateFrame, s.height - kCrateFrame - 1.0f}, {s.width - kCrateFrame - 1.0f, kCrateFrame},
                 (brace + 2) * 0.5f),
         ScaleClamped(frame, 0.7f));
    Fill(c,
         Capsule({kCrateFrame, s.height - kCrateFrame - 1.0f}, {s.width - kCrateFrame - 1.0f, kCrateFrame},
                 brace * 0.5f),
         frame);
    Fill(c, Capsule({kCrateFrame, s.height - kCrateFrame - 3.0f}, {s.width - kCrateFrame - 3.0f, kCrateFrame}, 0.5f),
         ScaleClamped(frame, 1.3f));
    // The frame is painted after the brace, so the brace's ends disappear under it.
    FillRect(c, {0, 0, s.width, kCrateFrame}, frame);
    FillRect(c, {0, s.height - kCrateFrame, s.width, kCrateFrame}, frame);
    FillRect(c, {0, 0, kCrateFrame, s.height}, frame);
    FillRect(c, {s.width - kCrateFrame, 0, kCrateFrame, s.height}, frame);
    Bevel(c, {0, 0, s.width, s.height}, 1.3f, 0.6f, 2);
    // The inner bevel swaps light and dark (0.7 and 1.2), so the boards look recessed inside the
    // raised frame.
    Bevel(c, {kCrateFrame, kCrateFrame, s.width - 2 * kCrateFrame, s.height - 2 * kCrateFrame}, 0.7f, 1.2f, 1);
    // Iron corner plates.
    for (int x : {1, s.width - kCrateFrame - 2})
        for (int y : {1, s.height - kCrateFrame - 2}) {
            FillRect(c, {x, y, kCrateFrame + 1, kCrateFrame + 1}, pal::kGunMetal);
            Rivet(c, x + 2, y + 2, pal::kSteelLight);
        }
    // The label is placed 22 px from the right and 14 px from the bottom, and is only drawn on
    // crates 64 px or wider.
    if (s.width >= 64) PixelText(c, s.width - 22, s.height - 14, "K7", ScaleClamped(pal::kCrate, 0.5f), 1);
    FrameBorder(c);
    return c;
}

}  // namespace

const std::vector<PainterEntry>& TilePainters() {
    // The table is built once, on the first call. main merges it into a map by key with the other
    // tables, and when a key repeats, the table merged later wins.
    static const std::vector<PainterEntry> painters = {
        {"stone", Stone},   {"stone_top", StoneTop}, {"rock", Rock},         {"rock_top", RockTop},
        {"steel", Steel},   {"steel_top", SteelTop}, {"concrete", Concrete}, {"concrete_top", ConcreteTop},
        {"girder", Girder}, {"plank", Plank},        {"crate", Crate},
    };
    return painters;
}
