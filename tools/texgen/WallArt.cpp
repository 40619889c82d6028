// Folder 2: wall and frame pieces — brick, cave wall and steel bulkhead in several sizes, and the
// passable backdrop pieces (lit windows, columns, dark panels, roller shutters).
#include <algorithm>
#include <cmath>

#include "Painters.h"
#include "Palette.h"
#include "Recipes.h"

namespace {

constexpr int kBrickW = 32;
constexpr int kBrickH = 16;
constexpr int kPanel = 64;  // bulkhead panels
constexpr int kPanelBolt = 5;
constexpr int kWindowFrame = 6;
constexpr int kWindowBar = 3;
constexpr int kWindowPanesX = 4;
constexpr int kWindowPanesY = 3;
constexpr int kFlangeWidth = 7;  // column flanges
constexpr int kColumnBoltPitch = 24;
constexpr int kSlat = 8;  // shutter slats
constexpr int kShutterFrame = 6;
constexpr int kShutterStripe = 8;
constexpr float kBackdropShade = 0.55f;  // backdrop pieces recede behind the play area

Canvas Brick(const MapTexture& s) {
    Canvas c(s.width, s.height);
    Rng rng(TextureSeed(s));
    BlockStyle style{pal::kBrick, pal::kBrickMortar};
    style.variation = 0.15f;
    style.bevel = 1;
    style.gap = 2;
    // Every brick is 32 px wide and each course is 16 px high.
    PaintBlocks(c, Courses(s.width, s.height, kBrickH, kBrickW, kBrickW, kBrickW / 2, rng), style, rng);
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s) + 1, 0.25f, 12.0f);  // soot and damp
    FrameBorder(c);
    return c;
}

Canvas CaveWall(const MapTexture& s) {
    Canvas c(s.width, s.height);
    PaintCobbles(c, {0, 0, s.width, s.height}, 22.0f, pal::kCaveWall, ScaleClamped(pal::kCaveWall, 0.4f), 0.2f,
                 TextureSeed(s));
    // Mineral streaks running down the wall.
    for (int x = 0; x < s.width; ++x) {
        const float streak = ValueNoise(x / 3.0f, 0.0f, TextureSeed(s) + 9, MurmurCellNoise);
        // Columns where the noise is above 0.75 are lightened for the full height, giving vertical
        // streaks about as wide as the noise features at x / 3.
        if (streak > 0.75f) ShadeRect(c, {x, 0, 1, s.height}, 1.12f);
    }
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s) + 2, 0.16f, 1.0f);
    FrameBorder(c);
    return c;
}

Canvas Bulkhead(const MapTexture& s) {
    Canvas c(s.width, s.height);
    for (int y0 = 0; y0 < s.height; y0 += kPanel) {
        // Panels are 32 px wide and 64 px tall. The last panel in a row or column is cut down to
        // the space that is left.
        for (int x0 = 0; x0 < s.width; x0 += kPanel / 2) {
            const int w = std::min(kPanel / 2, s.width - x0), h = std::min(kPanel, s.height - y0);
            FillRect(c, {x0, y0, w, h}, ScaleClamped(pal::kBulkhead, 0.5f));
            GradientRect(c, {x0 + 1, y0 + 1, w - 1, h - 1}, ScaleClamped(pal::kBulkhead, 1.08f),
                         ScaleClamped(pal::kBulkhead, 0.85f));
            // A raised rib down the middle of every panel.
            if (w >= 16) {
                FillRect(c, {x0 + w / 2 - 2, y0 + 3, 4, h - 6}, ScaleClamped(pal::kBulkhead, 1.2f));
                FillRect(c, {x0 + w / 2 + 2, y0 + 3, 1, h - 6}, ScaleClamped(pal::kBulkhead, 0.6f));
            }
            Bevel(c, {x0 + 1, y0 + 1, w - 1, h - 1}, 1.3f, 0.65f, 2);
            // Two bolts go at opposite corners, top-left and bottom-right, but only on panels at
            // least 16 px in both directions.
            if (w >= 16 && h >= 16) {
                Rivet(c, x0 + kPanelBolt, y0 + kPanelBolt, pal::kSteelLight);
                Rivet(c, x0 + w - kPanelBolt - 1, y0 + h - kPanelBolt - 1, pal::kSteelLight);
            }
        }
    }
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.1f, 1.0f);
    // A fine grain pass and a coarse one at scale 14 are laid on top of each other.
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s) + 4, 0.25f, 14.0f);
    FrameBorder(c);
    return c;
}

Canvas Window(const MapTexture& s) {
    Canvas c(s.width, s.height, ScaleClamped(pal::kSteelDark, 0.9f));
    // The panes share what is left after the frame and bars, using integer division. For 128x96
    // this gives panes of 107/4 = 26 by 78/3 = 26 px, and the few leftover pixels stay frame
    // colour at the right and bottom.
    const int paneW = (s.width - 2 * kWindowFrame - (kWindowPanesX - 1) * kWindowBar) / kWindowPanesX;
    const int paneH = (s.height - 2 * kWindowFrame - (kWindowPanesY - 1) * kWindowBar) / kWindowPanesY;
    Rng rng(TextureSeed(s));
    for (int py = 0; py < kWindowPanesY; ++py) {
        for (int px = 0; px < kWindowPanesX; ++px) {
            const int x = kWindowFrame + px * (paneW + kWindowBar), y = kWindowFrame + py * (paneH + kWindowBar);
            // About 12% of panes are drawn dark as broken. The rng is seeded by the texture, so
            // the same panes break on every run.
            const bool broken = rng.Unit() < 0.12f;
            const Color top = broken ? Rgb(26, 22, 30) : ScaleClamped(pal::kWarmLight, 0.95f);
            const Color bottom = broken ? Rgb(16, 14, 20) : ScaleClamped(pal::kFireOrange, 0.7f);
            GradientRect(c, {x, y, paneW, paneH}, top, bottom);
            if (!broken)
                Fill(c, Capsule({x + 3.0f, y + paneH - 4.0f}, {x + paneW - 6.0f, y + 3.0f}, 1.0f),
                     WithAlpha(pal::kFireWhite, 0.35f));
        }
    }
    // The lower panes glow stronger, lit by the fires inside.
    Bevel(c, {0, 0, s.width, s.height}, 1.4f, 0.6f, 2);
    FrameBorder(c);
    return c;
}

Canvas Column(const MapTexture& s) {
    Canvas c(s.width, s.height);
    FillRect(c, {0, 0, s.width, s.height}, ScaleClamped(pal::kSteel, 0.7f));
    // The 7 px flanges stay at 0.7 of steel and the web between them is darker at 0.5.
    FillRect(c, {kFlangeWidth, 0, s.width - 2 * kFlangeWidth, s.height}, ScaleClamped(pal::kSteel, 0.5f));
    Bevel(c, {0, 0, kFlangeWidth, s.height}, 1.35f, 0.7f, 1);
    Bevel(c, {s.width - kFlangeWidth, 0, kFlangeWidth, s.height}, 1.35f, 0.7f, 1);
    for (int y = kColumnBoltPitch / 2; y < s.height; y += kColumnBoltPitch) {
        Rivet(c, kFlangeWidth / 2, y, pal::kSteelLight);
        Rivet(c, s.width - kFlangeWidth / 2 - 1, y, pal::kSteelLight);
    }
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.3f, 10.0f);  // rust blooms
    // Dividing by 0.7 brings the flanges to kBackdropShade of plain steel (0.7 * 0.786 ≈ 0.55),
    // and the web to about 0.39.
    ShadeRect(c, {0, 0, s.width, s.height}, kBackdropShade / 0.7f);
    FrameBorder(c);
    return c;
}

Canvas BackPanel(const MapTexture& s) {
    Canvas c(s.width, s.height);
    Rng rng(TextureSeed(s));
    BlockStyle style{ScaleClamped(pal::kBulkhead, 0.8f), pal::kOutline};
    style.variation = 0.06f;
    PaintBlocks(c, Courses(s.width, s.height, kPanel / 2, kPanel, kPanel, kPanel / 2, rng), style, rng);
    // A louvred vent in the middle.
    const int vx = s.width / 2 - 20, vy = s.height / 2 - 12;
    FillRect(c, {vx, vy, 40, 24}, pal::kOutline);
    // Five 2 px slats are drawn, 4 px apart, starting 2 px inside the vent.
    for (int y = vy + 2; y < vy + 22; y += 4) FillRect(c, {vx + 2, y, 36, 2}, ScaleClamped(pal::kBulkhead, 1.1f));
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s) + 3, 0.3f, 16.0f);
    ShadeRect(c, {0, 0, s.width, s.height}, kBackdropShade);
    FrameBorder(c);
    return c;
}

Canvas Shutter(const MapTexture& s) {
    Canvas c(s.width, s.height, ScaleClamped(pal::kSteelDark, 0.8f));
    // Slats are 8 px high with a dark bottom line. The stripes are painted afterwards, so they
    // cover any slat that reaches into the bottom band.
    for (int y = kShutterFrame; y < s.height - kShutterStripe; y += kSlat) {
        GradientRect(c, {kShutterFrame, y, s.width - 2 * kShutterFrame, kSlat}, ScaleClamped(pal::kSteel, 1.2f),
                     ScaleClamped(pal::kSteel, 0.8f));
        FillRect(c, {kShutterFrame, y + kSlat - 1, s.width - 2 * kShutterFrame, 1}, pal::kSteelDark);
    }
    Stripes(c, {kShutterFrame, s.height - kShutterStripe - 2, s.width - 2 * kShutterFrame, kShutterStripe},
            pal::kHazard, pal::kHazardDark, 12);
    // The handle is centred 4 px above the hazard stripe.
    FillRect(c, {s.width / 2 - 8, s.height - kShutterStripe - 6, 16, 3}, pal::kGunMetal);  // handle
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s), 0.12f, 1.0f);
    Grain(c, {0, 0, s.width, s.height}, TextureSeed(s) + 1, 0.3f, 12.0f);
    Bevel(c, {0, 0, s.width, s.height}, 1.3f, 0.6f, 2);
    // The shutter is shaded to 0.55 * 1.3 ≈ 0.72, less than the other backdrop pieces, so it
    // stands a little further forward.
    ShadeRect(c, {0, 0, s.width, s.height}, kBackdropShade * 1.3f);
    FrameBorder(c);
    return c;
}

}  // namespace

const std::vector<PainterEntry>& WallPainters() {
    static const std::vector<PainterEntry> painters = {
        {"brick", Brick},   {"cavewall", CaveWall},   {"bulkhead", Bulkhead}, {"window", Window},
        {"column", Column}, {"backpanel", BackPanel}, {"shutter", Shutter},
    };
    return painters;
}
