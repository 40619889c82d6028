// The map art's palette: every painter takes its colours from here so all maps hang together.
#pragma once

#include "Canvas.h"

namespace pal {

// Outlines and the darkest shadows.
constexpr Color kOutline = Rgb(16, 14, 22);
constexpr Color kMortar = Rgb(40, 38, 48);

// Warehouse stone.
constexpr Color kStone = Rgb(106, 112, 126);
constexpr Color kStoneWarm = Rgb(124, 120, 118);

// Cave rock and moss.
constexpr Color kRock = Rgb(112, 86, 66);
constexpr Color kRockCool = Rgb(92, 80, 78);
constexpr Color kMoss = Rgb(72, 112, 46);
constexpr Color kMossLight = Rgb(126, 168, 70);

// Factory steel and its warning paint.
constexpr Color kSteel = Rgb(82, 96, 114);
constexpr Color kSteelLight = Rgb(150, 166, 186);
constexpr Color kSteelDark = Rgb(44, 52, 64);
constexpr Color kHazard = Rgb(232, 180, 36);
constexpr Color kHazardDark = Rgb(34, 32, 36);

// City concrete.
constexpr Color kConcrete = Rgb(130, 128, 122);
constexpr Color kConcreteLight = Rgb(176, 172, 162);

// Rusty girders, planks and crates.
constexpr Color kRust = Rgb(156, 78, 40);
constexpr Color kWood = Rgb(142, 94, 52);
constexpr Color kWoodLight = Rgb(186, 132, 78);
constexpr Color kWoodDark = Rgb(92, 58, 32);
constexpr Color kCrate = Rgb(168, 118, 62);

// Walls.
constexpr Color kBrick = Rgb(138, 62, 46);
constexpr Color kBrickMortar = Rgb(74, 62, 60);
constexpr Color kCaveWall = Rgb(74, 62, 72);
constexpr Color kBulkhead = Rgb(60, 70, 84);

// Light and fire.
constexpr Color kFireWhite = Rgb(255, 248, 214);
constexpr Color kFireYellow = Rgb(255, 204, 70);
constexpr Color kFireOrange = Rgb(244, 120, 28);
constexpr Color kFireRed = Rgb(170, 40, 12);
constexpr Color kWarmLight = Rgb(255, 186, 104);
constexpr Color kColdLight = Rgb(140, 196, 255);
constexpr Color kGreenLight = Rgb(110, 255, 160);
constexpr Color kNeonPink = Rgb(255, 80, 190);
constexpr Color kNeonCyan = Rgb(80, 230, 255);
constexpr Color kGlass = Rgb(150, 198, 228);
constexpr Color kAlarmRed = Rgb(236, 36, 30);

// Props and items.
constexpr Color kBarrelBlue = Rgb(54, 86, 130);
constexpr Color kToxic = Rgb(96, 150, 44);
constexpr Color kOlive = Rgb(86, 100, 54);
constexpr Color kGunMetal = Rgb(52, 56, 66);
constexpr Color kBrass = Rgb(214, 170, 70);
constexpr Color kCopper = Rgb(190, 104, 52);
constexpr Color kShellRed = Rgb(190, 40, 36);
constexpr Color kMedWhite = Rgb(232, 232, 226);
constexpr Color kMedRed = Rgb(206, 30, 34);
constexpr Color kLeaf = Rgb(58, 122, 52);
constexpr Color kLeafLight = Rgb(112, 176, 76);
constexpr Color kBone = Rgb(226, 218, 194);

// Mountain station: ice-blue rock under snow, and the station's red paint.
constexpr Color kIceRock = Rgb(96, 110, 132);
constexpr Color kSnow = Rgb(236, 242, 250);
constexpr Color kSnowShadow = Rgb(168, 190, 222);
constexpr Color kIce = Rgb(170, 220, 246);
constexpr Color kStationRed = Rgb(178, 44, 40);

// Moon base: white hull panels, grey dust and the base's orange trim.
constexpr Color kHull = Rgb(196, 200, 206);
constexpr Color kHullSeam = Rgb(84, 90, 102);
constexpr Color kRegolith = Rgb(128, 124, 120);
constexpr Color kTrim = Rgb(232, 128, 36);

// Jungle temple: weathered sandstone and its carvings.
constexpr Color kSandstone = Rgb(168, 142, 96);
constexpr Color kSandstoneDark = Rgb(104, 86, 58);
constexpr Color kJade = Rgb(56, 156, 120);
constexpr Color kGold = Rgb(236, 196, 78);

// Metro: glazed wall tiles, the platform's edge line and the line colour.
constexpr Color kTileCream = Rgb(214, 204, 176);
constexpr Color kTileGrout = Rgb(92, 88, 80);
constexpr Color kLineBlue = Rgb(38, 92, 170);
constexpr Color kTrainSilver = Rgb(170, 178, 188);

}  // namespace pal
