// Window pictures and menu item plates.
#include "Chrome.h"

#include <algorithm>
#include <cmath>

#include "Mask.h"
#include "Noise.h"
#include "Raster.h"
#include "gfxgen/Palette.h"

namespace {

// ---- windows ---------------------------------------------------------------------------------
constexpr Color kBodyTop = Rgb(30, 38, 52);
constexpr Color kBodyBottom = Rgb(14, 18, 26);
constexpr Color kBandTop = Rgb(84, 102, 128);
constexpr Color kBandBottom = Rgb(38, 48, 64);
constexpr Color kRule = Rgb(196, 22, 26);
constexpr Color kRuleDark = Rgb(96, 8, 12);
constexpr int kFrameBevel = 2;
constexpr int kRuleRows = 2;
constexpr float kRivetRadius = 2.6f;
constexpr float kGrainStrength = 0.06f;
constexpr uint32_t kGrainSeed = 5120;

// ---- item plates -----------------------------------------------------------------------------
constexpr Color kPlateTop = Rgb(40, 48, 64);
constexpr Color kPlateBottom = Rgb(18, 22, 32);
constexpr Color kLitPlateTop = Rgb(70, 34, 36);
constexpr Color kLitPlateBottom = Rgb(30, 12, 16);
constexpr Color kCaptionDim = Rgb(150, 164, 186);
constexpr Color kCaptionLit = Rgb(255, 250, 236);
constexpr Color kGlowLit = Rgb(255, 96, 40);
constexpr Color kMarkerDim = Rgb(96, 30, 32);
constexpr Color kMarkerLit = Rgb(255, 60, 40);
constexpr int kCaptionLeft = 40;    // caption starts right of the marker
constexpr int kCaptionRight = 12;   // room kept at the right end
// The font's cell, which holds room for accents above and descenders below, may reach this close
// to the plate's top and bottom.
constexpr int kCaptionRoom = 2;
constexpr int kTracking = 3;
// How much narrower than its height's scale a long caption may be set.
constexpr float kCondensed = 0.85f;
constexpr int kCaptionOutline = 1;

void PaintRivet(Canvas& c, float x, float y) {
    FillEllipse(c, {x + 0.6f, y + 0.8f}, kRivetRadius, kRivetRadius, palette::kOutline);
    FillEllipse(c, {x, y}, kRivetRadius, kRivetRadius, palette::kSteelLight);
    FillEllipse(c, {x - 0.7f, y - 0.8f}, kRivetRadius * 0.45f, kRivetRadius * 0.45f, palette::kSteelShine);
}

// The outer outline and the raised steel rim every picture of the front end has.
void PaintFrame(Canvas& c, int w, int h) {
    FrameRect(c, {0, 0, w, h}, palette::kOutline);
    for (int i = 1; i <= kFrameBevel; ++i) {
        const Rect r = {i, i, w - 2 * i, h - 2 * i};
        FrameRect(c, r, i == 1 ? palette::kSteelLight : palette::kSteel);
        // The bottom and right sides are in shade.
        for (int x = r.x; x < r.x + r.w; ++x) c.Set(x, r.y + r.h - 1, palette::kSteelDark);
        for (int y = r.y; y < r.y + r.h; ++y) c.Set(r.x + r.w - 1, y, palette::kSteelDark);
    }
    FrameRect(c, {kFrameBevel + 1, kFrameBevel + 1, w - 2 * (kFrameBevel + 1), h - 2 * (kFrameBevel + 1)},
              palette::kSteelDeep);
}

void AddGrain(Canvas& c, Rect r, uint32_t seed) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            // Stretched along x: brushed metal.
            const float n = Fbm(x * 0.02f, y * 0.5f, seed, 3) - 0.5f;
            c.Set(x, y, ScaleClamped(c.Get(x, y), 1.0f + n * 2.0f * kGrainStrength));
        }
}

}  // namespace

Canvas PaintWindow(int w, int h, int titleBand, int cornerSize) {
    Canvas c(w, h, kBodyBottom);
    const int inner = kFrameBevel + 2;
    GradientRect(c, {0, titleBand + kRuleRows, w, h - titleBand - kRuleRows}, kBodyTop, kBodyBottom);
    AddGrain(c, {0, 0, w, h}, kGrainSeed);
    GradientRect(c, {0, 0, w, titleBand}, kBandTop, kBandBottom);
    // A thin highlight along the band's top edge, as on the frag table.
    BlendRect(c, {0, inner, w, 1}, palette::kSteelShine, 0.35f);
    FillRect(c, {0, titleBand, w, 1}, kRule);
    FillRect(c, {0, titleBand + 1, w, kRuleRows - 1}, kRuleDark);
    // A sunk line around the body, so the middle reads as a recessed panel.
    FrameRect(c, {inner + 2, titleBand + kRuleRows + 2, w - 2 * (inner + 2), h - titleBand - kRuleRows - inner - 4},
              Rgb(10, 12, 18));
    PaintFrame(c, w, h);
    const float rivet = cornerSize / 2.0f;
    for (const Vec2 at : {Vec2{rivet, rivet}, Vec2{w - rivet, rivet}, Vec2{rivet, h - rivet}, Vec2{w - rivet, h - rivet}})
        PaintRivet(c, at.x, at.y);
    c.MakeOpaque();
    return c;
}

float CaptionScale(const BitmapFont& font, const std::vector<std::string>& captions, int w, int h) {
    float scale = std::min(1.0f, static_cast<float>(h - 2 * kCaptionRoom) / font.CellHeight());
    for (const std::string& caption : captions) {
        const Mask text = font.Text(caption, kTracking);
        // The longest captions may be set a little narrower rather than make every caption small.
        scale = std::min(scale, static_cast<float>(w - kCaptionLeft - kCaptionRight) / (text.Width() * kCondensed));
    }
    return scale;
}

Canvas PaintItem(const BitmapFont& font, const std::string& caption, float captionScale, bool lit, int w, int h) {
    Canvas c(w, h);
    GradientRect(c, {0, 0, w, h}, lit ? kLitPlateTop : kPlateTop, lit ? kLitPlateBottom : kPlateBottom);
    AddGrain(c, {0, 0, w, h}, kGrainSeed + (lit ? 1 : 0));
    if (lit) {
        // Heat rising from the marker along the plate.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float fall = std::exp(-x / (w * 0.35f)) * (0.5f + 0.5f * y / h);
                c.AddLightClamped(x, y, kGlowLit, fall * 0.22f);
            }
    }
    PaintFrame(c, w, h);

    // The marker: a chevron pointing at the caption.
    const float mid = h / 2.0f, mx = 14.0f, size = h * 0.22f;
    const std::vector<Vec2> chevron = {{mx, mid - size}, {mx + size * 0.9f, mid - size}, {mx + size * 1.9f, mid},
                                       {mx + size * 0.9f, mid + size}, {mx, mid + size}, {mx + size, mid}};
    if (lit) {
        Mask glow(w, h);
        AddShape(glow, {{chevron}, {}});
        AddMaskLight(c, glow.Grown(3).Blurred(3), 0, 0, kGlowLit, 0.9f);
    }
    FillPolygon(c, chevron, lit ? kMarkerLit : kMarkerDim);

    Mask text = font.Text(caption, kTracking);
    const float roomW = static_cast<float>(w - kCaptionLeft - kCaptionRight);
    const float scaleX = std::min(captionScale, roomW / text.Width());
    if (captionScale < 1.0f || scaleX < 1.0f)
        text = text.Resized(std::max(1, static_cast<int>(std::lround(text.Width() * scaleX))),
                            std::max(1, static_cast<int>(std::lround(text.Height() * captionScale))));
    // Room around the caption for its outline, shadow and glow.
    const int pad = 6;
    Mask padded(text.Width() + 2 * pad, text.Height() + 2 * pad);
    for (int y = 0; y < text.Height(); ++y)
        for (int x = 0; x < text.Width(); ++x) padded.Set(x + pad, y + pad, text.At(x, y));
    const int tx = kCaptionLeft - pad, ty = (h - text.Height()) / 2 - pad;
    if (lit) AddMaskLight(c, padded.Grown(2).Blurred(3), tx, ty, kGlowLit, 0.85f);
    PaintMask(c, padded.Grown(kCaptionOutline), tx + 1, ty + 2, WithAlpha(Rgb(0, 0, 0), 0.7f));
    PaintMask(c, padded.Grown(kCaptionOutline), tx, ty, palette::kOutline);
    const Paint face = [&](Vec2 p) {
        const float t = std::clamp((p.y - pad) / static_cast<float>(text.Height()), 0.0f, 1.0f);
        return lit ? Mix(kCaptionLit, Rgb(255, 214, 150), t * 0.8f) : Mix(kCaptionDim, Scale(kCaptionDim, 0.7f), t);
    };
    PaintMask(c, padded, tx, ty, face);
    c.MakeOpaque();
    return c;
}
