// The game's songs, each written out in full: the menu's title theme and its driving second
// screen, the end-of-game fanfare, and one track for each map.
#pragma once

#include "Composer.h"
#include "Signal.h"

/// The parts every song's drum kit shares (kick, snare or clap, closed and open hat, crash), with
/// the kick's weight and the backbeat sound the song asks for.
void AddDrumKit(Song& song, double kickSize, const Signal& snare);

// Menus and the end of a game (MenuSongs.cpp).
Song TitleTheme();
Song MenuBeat();
Song EndFanfare();

// The maps' tracks (MapSongs.cpp).
Song HarbourFight();
Song CaveRun();
Song NightRoofs();
Song FactoryFloor();

// The later maps' tracks (ThemeSongs.cpp).
Song MountainStation();
Song MoonBase();
Song JungleTemple();
Song MetroRush();
