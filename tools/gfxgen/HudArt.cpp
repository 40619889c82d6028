// HUD pieces: the health bar and its marker, the frag-table panel and the frags icon.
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
constexpr int kMarkerW = 30;
constexpr int kMarkerH = 80;
constexpr float kArrowHalfW = 11.0f;
constexpr float kArrowLen = 17.0f;
constexpr float kArrowTop = 3.0f;  // where the upper arrow's base sits
constexpr float kStemHalf = 1.5f;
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
constexpr int kIconSize = 40;
constexpr Color kTargetRed = Rgb(200, 30, 28);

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
    const float bottomBase = kMarkerH - kArrowTop;
    // The needle runs between the two arrows, across the bar.
    Fill(c,
         Box({mid - kStemHalf, kArrowTop + kArrowLen - 2.0f},
             {mid + kStemHalf, bottomBase - kArrowLen + 2.0f}),
         kNeedle);
    const Sdf top = Polygon({{mid - kArrowHalfW, kArrowTop},
                             {mid + kArrowHalfW, kArrowTop},
                             {mid, kArrowTop + kArrowLen}});
    const Sdf bottom = Polygon({{mid - kArrowHalfW, bottomBase},
                                {mid + kArrowHalfW, bottomBase},
                                {mid, bottomBase - kArrowLen}});
    const Paint steel = VerticalGradient(0.0f, palette::kSteelShine, kMarkerH, palette::kSteel);
    FillRaised(c, top, steel, 3.0f);
    FillRaised(c, bottom, steel, 3.0f);
    // A hot jewel in each arrow, the colour of the full bar.
    FillRaised(c, Circle({mid, kArrowTop + 5.0f}, 2.5f), palette::kHealthOrange, 1.5f);
    FillRaised(c, Circle({mid, bottomBase - 5.0f}, 2.5f), palette::kHealthOrange, 1.5f);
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
    const Vec2 mid = {kIconSize / 2.0f, kIconSize / 2.0f};
    // A gun-sight ring behind the skull: every frag is a kill through it.
    FillRaised(c, Ring(mid, 16.5f, 1.8f), kTargetRed, 1.5f);
    for (const Vec2 dir : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        FillRaised(c, Capsule(mid + dir * 13.5f, mid + dir * 19.0f, 1.3f), kTargetRed, 1.0f);
    }
    const Vec2 skullCentre = mid + Vec2{0.0f, -3.5f};
    PaintCrossedBones(c, skullCentre, 9.0f);
    PaintSkull(c, skullCentre, 9.0f);
    c.OutlineAndMatte(palette::kOutline);
    return c;
}
