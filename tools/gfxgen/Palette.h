// The game's palette: every painter takes its colours from here so the art hangs together.
#pragma once

#include "Canvas.h"

namespace palette {

// Outlines.
constexpr Color kOutline = Rgb(14, 12, 20);

// Steel, for the HUD and the guns.
constexpr Color kSteelDeep = Rgb(22, 27, 36);
constexpr Color kSteelDark = Rgb(40, 48, 62);
constexpr Color kSteel = Rgb(72, 86, 106);
constexpr Color kSteelLight = Rgb(122, 140, 164);
constexpr Color kSteelShine = Rgb(196, 210, 228);
constexpr Color kGunMetal = Rgb(52, 56, 64);

// Blood and health.
constexpr Color kBloodDark = Rgb(72, 4, 8);
constexpr Color kBlood = Rgb(150, 14, 20);
constexpr Color kBloodBright = Rgb(206, 34, 30);
constexpr Color kHealthRed = Rgb(196, 22, 26);
constexpr Color kHealthOrange = Rgb(250, 128, 30);

// Fire, from the hottest to the dying embers.
constexpr Color kFireWhite = Rgb(255, 250, 224);
constexpr Color kFireYellow = Rgb(255, 206, 72);
constexpr Color kFireOrange = Rgb(244, 122, 28);
constexpr Color kFireRed = Rgb(176, 44, 12);
constexpr Color kEmber = Rgb(84, 14, 4);

// Materials.
constexpr Color kBone = Rgb(228, 220, 196);
constexpr Color kBoneShade = Rgb(150, 138, 116);
constexpr Color kWood = Rgb(128, 78, 40);
constexpr Color kWoodDark = Rgb(86, 50, 26);
constexpr Color kBrass = Rgb(214, 170, 70);
constexpr Color kCopper = Rgb(190, 104, 52);
constexpr Color kOlive = Rgb(84, 98, 52);
constexpr Color kOliveDark = Rgb(54, 64, 34);
constexpr Color kStone = Rgb(112, 116, 124);
constexpr Color kStoneDark = Rgb(66, 70, 80);
constexpr Color kEarth = Rgb(70, 52, 38);
constexpr Color kGrass = Rgb(62, 92, 40);
constexpr Color kDust = Rgb(164, 146, 118);
constexpr Color kSmoke = Rgb(118, 116, 120);

}  // namespace palette
