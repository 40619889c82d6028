// HUD pieces: the health bar and its marker, the frag-table panel, the frags icon, the arrow over
// the local player and the plate under the pause text.
#include <algorithm>
#include <cmath>

#include "Assets.h"
#include "Emblems.h"
#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"

namespace {

// ---- health bar ------------------------------------------------------------------------------
constexpr int kBarW = 100;
constexpr int kBarH = 33;       // each of the two halves
constexpr int kFrameSteel = 2;  // width of the steel rim inside the outline
constexpr int kBarInset = 4;    // outline + steel rim + sunk inner line
constexpr int kSegmentW = 9;    // the bar is scored into cells this wide
constexpr uint32_t kBarSeed = 3301;
constexpr Color kEmptyTop = Rgb(40, 14, 18);
constexpr Color kEmptyBottom = Rgb(20, 8, 12);

// ---- marker ----------------------------------------------------------------------------------
// A heart on a pin: the pin crosses the bar (rows 25..57 of the marker) at the end of its filled part.
constexpr int kMarkerW = 30;
constexpr int kMarkerH = 80;
constexpr float kHeartLobeY = 7.5f;
constexpr float kHeartLobeOffset = 4.6f;
constexpr float kHeartLobeRadius = 5.6f;
constexpr float kHeartShoulderY = 10.0f;
constexpr float kHeartShoulderHalf = 9.9f;
constexpr float kHeartTipY = 22.5f;
constexpr float kPinTop = 20.0f;
constexpr float kPinBottom = 62.0f;
constexpr float kPinHalf = 1.3f;
constexpr float kPinHeadRadius = 2.6f;
constexpr Color kHeartLight = Rgb(255, 92, 84);
constexpr Color kNeedle = Rgb(255, 244, 210);

// ---- frag table ------------------------------------------------------------------------------
constexpr int kPanelW = 200;
constexpr int kPanelH = 250;
constexpr int kPanelBevel = 2;
constexpr int kHeaderTop = 3;
constexpr int kHeaderBottom = 31;  // last row of the header band
constexpr int kAccentRows = 2;     // red rule under the header
constexpr int kRowsTop = 36;
constexpr int kRowH = 21;
constexpr int kRowCount = 10;
constexpr int kScoreColumnX = 148;  // divider before the frag count column
constexpr float kRivetRadius = 2.6f;
constexpr uint32_t kPanelSeed = 4410;
constexpr Color kPanelTop = Rgb(32, 40, 54);
constexpr Color kPanelBottom = Rgb(16, 20, 28);
constexpr Color kHeaderLight = Rgb(84, 102, 128);
constexpr Color kHeaderDark = Rgb(40, 50, 66);

// ---- frags icon ------------------------------------------------------------------------------
// The frag count is drawn from 20 px left of the icon with 22 px digits: two of them reach the
// icon's 24th column, so the skull keeps to the columns right of that, level with the digits.
constexpr int kIconSize = 40;
constexpr float kIconSkullX = 31.5f;
constexpr float kIconSkullY = 14.5f;
constexpr float kIconSkullSize = 6.6f;

// ---- local player's arrow --------------------------------------------------------------------
constexpr int kArrowW = 32;
constexpr int kArrowH = 24;
constexpr float kArrowInset = 1.5f;
constexpr Color kArrowTop = Rgb(255, 250, 190);

// ---- pause plate -----------------------------------------------------------------------------
constexpr int kPauseW = 260;
constexpr int kPauseH = 60;
constexpr int kPauseBevel = 2;
constexpr int kPauseAccentInset = 6;
constexpr uint32_t kPauseSeed = 5120;

// Raised steel rim of a rectangle: lit on the top and left, shaded on the bottom and right.
void PaintBevelFrame(Canvas& c, int x0, int y0, int x1, int y1, int width) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const int fromTopLeft = std::min(x - x0, y - y0);
            const int fromBottomRight = std::min(x1 - x, y1 - y);
            if (std::min(fromTopLeft, fromBottomRight) >= width) continue;
            const bool lit = fromTopLeft < fromBottomRight ||
                             (fromTopLeft == fromBottomRight && x - x0 < x1 - x);
            c.Set(x, y, lit ? palette::kSteelLight : palette::kSteelDark);
        }
    }
}

void PaintOutlineRect(Canvas& c, int x0, int y0, int x1, int y1, Color color) {
    for (int x = x0; x <= x1; ++x) c.Set(x, y0, color), c.Set(x, y1, color);
    for (int y = y0; y <= y1; ++y) c.Set(x0, y, color), c.Set(x1, y, color);
}

// One half of life.bmp: the frame and either the glowing fill or the empty slot.
void PaintBarHalf(Canvas& c, int top, bool filled) {
    const int x0 = kBarInset;
    const int x1 = kBarW - 1 - kBarInset;
    const int y0 = top + kBarInset;
    const int y1 = top + kBarH - 1 - kBarInset;
    for (int y = top; y < top + kBarH; ++y)
        for (int x = 0; x < kBarW; ++x) c.Set(x, y, palette::kSteel);
    PaintOutlineRect(c, 0, top, kBarW - 1, top + kBarH - 1, palette::kOutline);
    PaintBevelFrame(c, 1, top + 1, kBarW - 2, top + kBarH - 2, kFrameSteel);
    PaintOutlineRect(c, x0 - 1, y0 - 1, x1 + 1, y1 + 1, palette::kOutline);
    for (int y = y0; y <= y1; ++y) {
        const float v = static_cast<float>(y - y0) / static_cast<float>(y1 - y0);
        for (int x = x0; x <= x1; ++x) {
            const float u = static_cast<float>(x - x0) / static_cast<float>(x1 - x0);
            const float grain = (Fbm(x * 0.3f, y * 0.6f, kBarSeed) - 0.5f) * 0.12f;
            const bool seam = (x - x0) % kSegmentW == kSegmentW - 1;
            Color color;
            if (filled) {
                color = Mix(palette::kHealthRed, palette::kHealthOrange, u);
                // A glassy highlight along the top third, deepening toward the bottom.
                const float shine = (1.0f - SmoothStep(0.1f, 0.4f, v)) * 0.42f;
                color = Mix(color, palette::kFireWhite, shine * (v > 0.08f ? 1.0f : 0.5f));
                color = Scale(color, 1.0f - 0.45f * SmoothStep(0.45f, 1.0f, v) + grain);
                if (seam) color = Scale(color, 0.72f);
            } else {
                color = Mix(kEmptyTop, kEmptyBottom, v);
                // The slot is sunk: its top row lies in the frame's shadow.
                if (y == y0) color = Scale(color, 0.6f);
                color = Scale(color, 1.0f + grain);
                if (seam) color = Scale(color, 0.6f);
            }
            c.Set(x, y, color);
        }
    }
}

}  // namespace

Canvas PaintLifeBar() {
    Canvas c(kBarW, kBarH * 2);
    PaintBarHalf(c, 0, true);
    PaintBarHalf(c, kBarH, false);
    return c;
}

Canvas PaintMarker() {
    Canvas c(kMarkerW, kMarkerH);
    const float mid = kMarkerW / 2.0f;
    // The pin runs from under the heart across the bar and ends in a round head.
    FillRaised(c, Capsule({mid, kPinTop}, {mid, kPinBottom}, kPinHalf), kNeedle, 1.0f);
    FillRaised(c, Circle({mid, kPinBottom}, kPinHeadRadius), palette::kSteelShine, 1.5f);
    const Sdf lobes = Union(Circle({mid - kHeartLobeOffset, kHeartLobeY}, kHeartLobeRadius),
                            Circle({mid + kHeartLobeOffset, kHeartLobeY}, kHeartLobeRadius));
    const Sdf point = Polygon({{mid - kHeartShoulderHalf, kHeartShoulderY},
                               {mid + kHeartShoulderHalf, kHeartShoulderY},
                               {mid, kHeartTipY}});
    const Sdf heart = Union(lobes, point);
    FillRaised(c, heart, VerticalGradient(2.0f, kHeartLight, kHeartTipY, palette::kBlood), 3.0f);
    // A glint on the left lobe makes it read as a glossy badge, not a flat blot.
    Fill(c, Ellipse({mid - kHeartLobeOffset - 1.0f, kHeartLobeY - 2.0f}, 1.8f, 1.3f), palette::kFireWhite);
    c.OutlineAndMatte(palette::kOutline);
    return c;
}

Canvas PaintFragPanel() {
    Canvas c(kPanelW, kPanelH);
    const int inner0 = kPanelBevel + 1;
    const int innerX1 = kPanelW - 1 - inner0;
    const int innerY1 = kPanelH - 1 - inner0;
    for (int y = 0; y < kPanelH; ++y) {
        for (int x = 0; x < kPanelW; ++x) {
            const float v = static_cast<float>(y) / kPanelH;
            Color color = Mix(kPanelTop, kPanelBottom, v);
            // Brushed steel: grain stretched along the rows.
            color = Scale(color, 0.92f + 0.16f * Fbm(x * 0.04f, y * 0.7f, kPanelSeed));
            // A faint diagonal sheen, as if the panel were glass over steel.
            const float sheen =
                1.0f - SmoothStep(0.0f, 0.35f, std::fabs((x + y * 0.6f) / kPanelW - 0.35f));
            color = Mix(color, palette::kSteelLight, sheen * 0.07f);
            c.Set(x, y, color);
        }
    }
    // Header band.
    for (int y = kHeaderTop; y <= kHeaderBottom; ++y) {
        const float v = static_cast<float>(y - kHeaderTop) / (kHeaderBottom - kHeaderTop);
        for (int x = inner0; x <= innerX1; ++x) {
            Color color = Mix(kHeaderLight, kHeaderDark, SmoothStep(0.0f, 1.0f, v));
            if (y == kHeaderTop) color = palette::kSteelShine;
            color = Scale(color, 0.95f + 0.1f * Fbm(x * 0.05f, y * 0.8f, kPanelSeed + 1));
            c.Set(x, y, color);
        }
    }
    for (int x = inner0; x <= innerX1; ++x) {
        c.Set(x, kHeaderBottom + 1, palette::kOutline);
        for (int k = 0; k < kAccentRows; ++k)
            c.Set(x, kHeaderBottom + 2 + k, k == 0 ? palette::kBloodBright : palette::kBlood);
        c.Set(x, kHeaderBottom + 2 + kAccentRows, palette::kOutline);
    }
    for (const float rx : {inner0 + 7.0f, innerX1 - 6.0f}) {
        const float ry = (kHeaderTop + kHeaderBottom) / 2.0f + 0.5f;
        FillRaised(c, Circle({rx, ry}, kRivetRadius), palette::kSteelLight, 2.0f);
    }
    // Rows: alternate stripes with a dark seam under each, and the score column divider.
    for (int row = 0; row < kRowCount; ++row) {
        const int y0 = kRowsTop + row * kRowH;
        for (int y = y0; y < y0 + kRowH && y < innerY1; ++y) {
            for (int x = inner0 + 2; x <= innerX1 - 2; ++x) {
                Color color = c.Get(x, y);
                if (row % 2 == 0) color = Mix(color, palette::kSteel, 0.12f);
                if (y == y0 + kRowH - 1) color = Scale(color, 0.55f);
                if (x == kScoreColumnX) color = Scale(color, 0.6f);
                if (x == kScoreColumnX + 1) color = Mix(color, palette::kSteelLight, 0.15f);
                c.Set(x, y, color);
            }
        }
    }
    PaintOutlineRect(c, 0, 0, kPanelW - 1, kPanelH - 1, palette::kOutline);
    PaintBevelFrame(c, 1, 1, kPanelW - 2, kPanelH - 2, kPanelBevel);
    return c;
}

Canvas PaintFragsIcon() {
    Canvas c(kIconSize, kIconSize);
    PaintSkull(c, {kIconSkullX, kIconSkullY}, kIconSkullSize);
    c.OutlineAndMatte(palette::kOutline);
    return c;
}

Canvas PaintPlayerArrow() {
    Canvas c(kArrowW, kArrowH);
    const Sdf arrow = Polygon({{kArrowInset, kArrowInset},
                               {kArrowW - kArrowInset, kArrowInset},
                               {kArrowW / 2.0f, kArrowH - kArrowInset}});
    FillRaised(c, arrow, VerticalGradient(0.0f, kArrowTop, kArrowH, palette::kFireYellow), 2.5f);
    c.OutlineAndMatte(palette::kOutline);
    return c;
}

Canvas PaintPausePlate() {
    Canvas c(kPauseW, kPauseH);
    for (int y = 0; y < kPauseH; ++y) {
        const float v = static_cast<float>(y) / kPauseH;
        for (int x = 0; x < kPauseW; ++x) {
            Color color = Mix(kPanelTop, kPanelBottom, v);
            color = Scale(color, 0.92f + 0.16f * Fbm(x * 0.04f, y * 0.7f, kPauseSeed));
            c.Set(x, y, color);
        }
    }
    // Red rules near the top and bottom edges, as under the frag table's header.
    for (int x = kPauseAccentInset; x < kPauseW - kPauseAccentInset; ++x) {
        for (const int y : {kPauseAccentInset, kPauseH - 1 - kPauseAccentInset}) {
            c.Set(x, y, palette::kBloodBright);
            c.Set(x, y + 1, palette::kBlood);
        }
    }
    PaintOutlineRect(c, 0, 0, kPauseW - 1, kPauseH - 1, palette::kOutline);
    PaintBevelFrame(c, 1, 1, kPauseW - 2, kPauseH - 2, kPauseBevel);
    return c;
}
