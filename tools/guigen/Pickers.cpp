// The colour picker's field and the neutral face the options form tints with the player's colour.
#include <algorithm>
#include <cmath>

#include "Pictures.h"
#include "Raster.h"
#include "Shapes.h"
#include "gfxgen/Palette.h"

namespace {

// ---- colour field ----------------------------------------------------------------------------
constexpr int kFieldW = 256;
constexpr int kFieldH = 128;
// The right-hand strip holds the greys from white to black.
constexpr int kGreyStripW = 16;
constexpr float kFullTurn = 6.0f;  // hue in sixths of the colour wheel

// ---- face ------------------------------------------------------------------------------------
constexpr int kFaceSize = 64;
// Tinted parts are painted near white, so the tint shows at its own strength; the shading in
// them darkens it a little the way the skins' own shading does.
constexpr Color kTintBase = Rgb(236, 236, 236);
constexpr Color kSkin = Rgb(226, 178, 136);
constexpr Color kSkinShade = Rgb(178, 124, 88);
constexpr Color kEye = Rgb(24, 20, 26);
constexpr Color kEyeWhite = Rgb(240, 236, 228);
constexpr Color kStrap = Rgb(56, 44, 36);
constexpr float kBrimY = 28.0f;

Color HueColour(float hue) {
    const float h = std::fmod(hue, 1.0f) * kFullTurn;
    const float r = std::clamp(std::fabs(h - 3.0f) - 1.0f, 0.0f, 1.0f);
    const float g = std::clamp(2.0f - std::fabs(h - 2.0f), 0.0f, 1.0f);
    const float b = std::clamp(2.0f - std::fabs(h - 4.0f), 0.0f, 1.0f);
    return {r, g, b, 1.0f};
}

Sdf Helmet() {
    const Sdf dome = Intersect(Ellipse({32, 27}, 21, 21), Box({0, 0}, {64, kBrimY}));
    return Union(dome, Box({9, kBrimY - 4}, {55, kBrimY + 2}, 2));
}

Sdf Shoulders() { return Box({6, 52}, {58, 74}, 12); }

// The face below the brim, with the neck under it.
Sdf Face() {
    const Sdf head = Intersect(Ellipse({32, 36}, 13.5f, 15), Box({0, kBrimY + 2}, {64, 64}));
    return Union(head, Box({26, 44}, {38, 55}, 2));
}

}  // namespace

Canvas PaintColourField() {
    Canvas c(kFieldW, kFieldH);
    const int hueW = kFieldW - kGreyStripW;
    for (int y = 0; y < kFieldH; ++y) {
        // Top row pure white, the middle full colour, the bottom row pure black.
        const float t = static_cast<float>(y) / (kFieldH - 1);
        for (int x = 0; x < hueW; ++x) {
            const Color hue = HueColour(static_cast<float>(x) / hueW);
            const Color colour = t < 0.5f ? Mix(Rgb(255, 255, 255), hue, t * 2.0f) : Mix(hue, Rgb(0, 0, 0), t * 2.0f - 1.0f);
            c.Set(x, y, colour);
        }
        for (int x = hueW; x < kFieldW; ++x) c.Set(x, y, Mix(Rgb(255, 255, 255), Rgb(0, 0, 0), t));
    }
    return c;
}

Canvas PaintFaceBack() {
    Canvas c(kFaceSize, kFaceSize);
    FillRaised(c, Shoulders(), kTintBase, 4.0f);
    FillRaised(c, Helmet(), kTintBase, 4.0f);
    // A seam down the helmet and the collar's fold, in the tinted colour's own shade.
    Fill(c, Intersect(Box({31, 7}, {33, kBrimY - 4}), Helmet()), Scale(kTintBase, 0.75f));
    Fill(c, Capsule({20, 56}, {28, 62}, 1.0f), Scale(kTintBase, 0.7f));
    Fill(c, Capsule({44, 56}, {36, 62}, 1.0f), Scale(kTintBase, 0.7f));
    c.OutlineAndMatte(palette::kOutline);
    return c;
}

Canvas PaintFaceFore() {
    Canvas c(kFaceSize, kFaceSize);
    FillRaised(c, Face(), [](Vec2 p) { return Mix(kSkin, kSkinShade, std::clamp((p.x - 30) / 18.0f, 0.0f, 1.0f)); }, 3.0f);
    // Eyes, brows, nose and a set mouth: a fighter, not a clown.
    for (const float ex : {27.0f, 37.0f}) {
        FillEllipse(c, {ex, 36.5f}, 2.6f, 1.8f, kEyeWhite);
        FillEllipse(c, {ex + 0.5f, 36.6f}, 1.3f, 1.5f, kEye);
        Fill(c, Capsule({ex - 3.0f, 32.5f}, {ex + 3.0f, 33.5f}, 0.9f), kStrap);
    }
    Fill(c, Capsule({32, 38}, {31, 42}, 0.8f), kSkinShade);
    Fill(c, Capsule({28.5f, 45.5f}, {35.5f, 45.0f}, 0.8f), Rgb(120, 60, 48));
    // The chin strap from the brim down both cheeks.
    Fill(c, Capsule({19.5f, kBrimY + 2}, {24, 45}, 1.0f), kStrap);
    Fill(c, Capsule({44.5f, kBrimY + 2}, {40, 45}, 1.0f), kStrap);
    c.OutlineAndMatte(palette::kOutline);
    return c;
}
