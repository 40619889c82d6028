// The fighters' colours. Everything the game tints (body, legs, arms and gun) is painted in light
// neutral greys so any player colour shows through with its shading; only the head, which the
// game leaves untinted, and a few dark accents carry colours of their own.
#pragma once

#include "Canvas.h"

namespace skin {

// Outlines: nearly black, so they stay dark under any tint.
constexpr Color kInk = Rgb(18, 14, 22);
// A softer line for seams and folds inside a part.
constexpr Color kSeam = Rgb(70, 68, 74);

// Tintable cloth and armour, from the brightest to the darkest.
constexpr Color kWhite = Rgb(238, 238, 236);
constexpr Color kCloth = Rgb(206, 206, 204);
constexpr Color kClothMid = Rgb(170, 170, 168);
constexpr Color kClothDark = Rgb(128, 128, 128);
// Accents that read as dark leather or rubber whatever the tint.
constexpr Color kLeather = Rgb(86, 78, 72);
constexpr Color kRubber = Rgb(62, 62, 66);

// The shotgun: pale steel and a warm stock, light enough to carry the tint.
constexpr Color kGunSteel = Rgb(196, 200, 206);
constexpr Color kGunDark = Rgb(104, 106, 112);
constexpr Color kGunStock = Rgb(214, 190, 160);

// Untinted head colours.
constexpr Color kSkin = Rgb(222, 164, 122);
constexpr Color kSkinTan = Rgb(190, 130, 90);
constexpr Color kSkinShade = Rgb(150, 94, 66);
constexpr Color kEyeWhite = Rgb(244, 240, 232);
constexpr Color kPupil = Rgb(30, 24, 28);
constexpr Color kLip = Rgb(168, 96, 80);

}  // namespace skin
