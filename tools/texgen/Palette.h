// The map art's palette: every painter takes its colours from here so all maps hang together.
#pragma once

#include "Canvas.h"

namespace pal {

// Outlines and the darkest shadows.
constexpr Rgba kOutline = Rgb(16, 14, 22);
constexpr Rgba kMortar = Rgb(40, 38, 48);

// Warehouse stone.
constexpr Rgba kStone = Rgb(106, 112, 126);
constexpr Rgba kStoneWarm = Rgb(124, 120, 118);

// Cave rock and moss.
constexpr Rgba kRock = Rgb(112, 86, 66);
constexpr Rgba kRockCool = Rgb(92, 80, 78);
constexpr Rgba kMoss = Rgb(72, 112, 46);
constexpr Rgba kMossLight = Rgb(126, 168, 70);

// Factory steel and its warning paint.
constexpr Rgba kSteel = Rgb(82, 96, 114);
constexpr Rgba kSteelLight = Rgb(150, 166, 186);
constexpr Rgba kSteelDark = Rgb(44, 52, 64);
constexpr Rgba kHazard = Rgb(232, 180, 36);
constexpr Rgba kHazardDark = Rgb(34, 32, 36);

// City concrete.
constexpr Rgba kConcrete = Rgb(130, 128, 122);
constexpr Rgba kConcreteLight = Rgb(176, 172, 162);

// Rusty girders, planks and crates.
constexpr Rgba kRust = Rgb(156, 78, 40);
constexpr Rgba kWood = Rgb(142, 94, 52);
constexpr Rgba kWoodLight = Rgb(186, 132, 78);
constexpr Rgba kWoodDark = Rgb(92, 58, 32);
constexpr Rgba kCrate = Rgb(168, 118, 62);

// Walls.
constexpr Rgba kBrick = Rgb(138, 62, 46);
constexpr Rgba kBrickMortar = Rgb(74, 62, 60);
constexpr Rgba kCaveWall = Rgb(74, 62, 72);
constexpr Rgba kBulkhead = Rgb(60, 70, 84);

// Light and fire.
constexpr Rgba kFireWhite = Rgb(255, 248, 214);
constexpr Rgba kFireYellow = Rgb(255, 204, 70);
constexpr Rgba kFireOrange = Rgb(244, 120, 28);
constexpr Rgba kFireRed = Rgb(170, 40, 12);
constexpr Rgba kWarmLight = Rgb(255, 186, 104);
constexpr Rgba kColdLight = Rgb(140, 196, 255);
constexpr Rgba kGreenLight = Rgb(110, 255, 160);
constexpr Rgba kNeonPink = Rgb(255, 80, 190);
constexpr Rgba kNeonCyan = Rgb(80, 230, 255);
constexpr Rgba kGlass = Rgb(150, 198, 228);
constexpr Rgba kAlarmRed = Rgb(236, 36, 30);

// Props and items.
constexpr Rgba kBarrelBlue = Rgb(54, 86, 130);
constexpr Rgba kToxic = Rgb(96, 150, 44);
constexpr Rgba kOlive = Rgb(86, 100, 54);
constexpr Rgba kGunMetal = Rgb(52, 56, 66);
constexpr Rgba kBrass = Rgb(214, 170, 70);
constexpr Rgba kCopper = Rgb(190, 104, 52);
constexpr Rgba kShellRed = Rgb(190, 40, 36);
constexpr Rgba kMedWhite = Rgb(232, 232, 226);
constexpr Rgba kMedRed = Rgb(206, 30, 34);
constexpr Rgba kLeaf = Rgb(58, 122, 52);
constexpr Rgba kLeafLight = Rgb(112, 176, 76);
constexpr Rgba kBone = Rgb(226, 218, 194);

}  // namespace pal
