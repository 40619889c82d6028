// The setup tool's two logos: the game's title, and the emblem of the team that made it.
#include <algorithm>
#include <cmath>

#include "Mask.h"
#include "Pictures.h"
#include "Raster.h"
#include "Title.h"
#include "gfxgen/Palette.h"

namespace {

// Both logos share this 480 by 96 picture, and each starts from the backing that Backing paints at
// this size.
constexpr int kLogoW = 480;
constexpr int kLogoH = 96;
constexpr Color kBackTop = Rgb(26, 30, 44);
constexpr Color kBackBottom = Rgb(8, 10, 16);
constexpr Color kRed = Rgb(196, 22, 26);
constexpr Color kGlow = Rgb(220, 40, 30);
constexpr Color kCaption = Rgb(150, 164, 186);
constexpr int kMargin = 12;
constexpr int kTracking = 2;

// The red rule covers rows 92 and 93 and is inset one pixel on each side, so the outline's sides
// and bottom row stay visible around it.
Canvas Backing() {
    Canvas c(kLogoW, kLogoH);
    GradientRect(c, {0, 0, kLogoW, kLogoH}, kBackTop, kBackBottom);
    FrameRect(c, {0, 0, kLogoW, kLogoH}, palette::kOutline);
    FillRect(c, {1, kLogoH - 4, kLogoW - 2, 2}, kRed);
    return c;
}

// Right-aligned: the text's last column lands on right. The black copy is painted first, one pixel
// down and right, so the caption sits on its own drop shadow.
void PaintCaption(Canvas& c, const BitmapFont& font, const std::string& text, int right, int baselineTop) {
    const Mask m = font.Text(text, kTracking);
    PaintMask(c, m, right - m.Width() + 1, baselineTop + 1, Rgb(0, 0, 0));
    PaintMask(c, m, right - m.Width(), baselineTop, kCaption);
}

}  // namespace

Canvas PaintGameLogo(const BitmapFont& font, const std::string& caption) {
    Canvas c = Backing();
    const Mask title = TitleMask("KORVEL", 52.0f, kMargin);
    // TitleMask adds kMargin empty pixels around the letters, so the letters begin about 12 pixels
    // right of x. The vertical centre is raised 6 pixels to leave room for the caption.
    PaintTitle(c, title, 14, (kLogoH - title.Height()) / 2 - 6, {kGlow, 0.7f, kRed});
    // The caption's cell ends 8 pixels above the bottom, clear of the red rule four pixels up.
    PaintCaption(c, font, caption, kLogoW - 16, kLogoH - 8 - font.CellHeight());
    c.MakeOpaque();
    return c;
}

Canvas PaintTeamLogo() {
    Canvas c = Backing();
    // A crosshair emblem: a ring, its four ticks and a red centre.
    const Vec2 centre = {56, kLogoH / 2.0f - 2};
    Mask emblem(kLogoW, kLogoH);
    PolygonShape ticks;
    for (int i = 0; i < 4; ++i) {
        // Each step turns a quarter, giving right, down, left and up. n is perpendicular to d, so
        // every tick is a quad 6 pixels wide running from radius 18 to radius 38.
        const Vec2 d = FromAngle(i * 1.5708f), n = {-d.y, d.x};
        const Vec2 a = centre + d * 18.0f, b = centre + d * 38.0f;
        ticks.solids.push_back({a + n * 3.0f, b + n * 3.0f, b - n * 3.0f, a - n * 3.0f});
    }
    AddShape(emblem, ticks);
    for (int y = 0; y < kLogoH; ++y)
        for (int x = 0; x < kLogoW; ++x) {
            const float r = Length(Vec2{x + 0.5f, y + 0.5f} - centre);
            // Full coverage where the distance from radius 27 is at most 3.5, fading to zero at
            // 4.5. For example, r = 31 gives 4 - 4 + 0.5 = 0.5. Raise unites the ring with the
            // ticks.
            emblem.Raise(x, y, std::clamp(4.0f - std::fabs(r - 27.0f) + 0.5f, 0.0f, 1.0f));
        }
    AddMaskLight(c, emblem.Grown(3).Blurred(4), 0, 0, kGlow, 0.6f);
    PaintMask(c, emblem.Grown(1), 0, 0, palette::kOutline);
    PaintMask(c, emblem, 0, 0, palette::kSteelLight);
    FillEllipse(c, centre, 6.0f, 6.0f, palette::kOutline);
    FillEllipse(c, centre, 4.5f, 4.5f, kRed);

    // The name takes the room right of the emblem, at most kTeamLetters tall.
    constexpr int kNameLeft = 100;
    constexpr float kTeamLetters = 40.0f;
    Mask name = TitleMask("KORVEL TEAM", kTeamLetters, kMargin);
    const float room = static_cast<float>(kLogoW - kNameLeft);
    // Worked: at height 40 the mask is 404 + 24 = 428 wide, more than the 380 of room. The letters
    // alone are then scaled to fit 356 pixels: 40 * 356 / 404, about 35.2.
    if (name.Width() > room) name = TitleMask("KORVEL TEAM", kTeamLetters * (room - 2 * kMargin) / (name.Width() - 2 * kMargin), kMargin);
    PaintTitle(c, name, kNameLeft, (kLogoH - name.Height()) / 2 - 2, {kGlow, 0.0f, kRed});
    c.MakeOpaque();
    return c;
}
