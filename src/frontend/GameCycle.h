// A single-player game set up and played, the same way from the menu and from the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/frmEngine.h"

struct Program;
class FormHost;
class frmGUI_MENU;

/// The choices of a new single-player game.
struct NewGameChoices {
    std::string Map;
    int16_t Bots = 0;
    /// The bots' level (a function of botui.script); used when there are bots.
    std::string Level;
    /// The game mode's file name or name; none keeps the rules as they are.
    std::optional<std::string> Mode;
    int16_t FragLimit = 0;
};

/// The single-player game played when none was set up: sklad against five average bots,
/// deathmatch to ten frags.
NewGameChoices DefaultSinglePlayer();

/// Sets the game's choices (rules of the mode, bots' level, players 1 .. 1 with the local player 1)
/// and plays the game in the engine form. A choice that cannot be applied (a broken mode script)
/// is logged in error.htm and comes back in Error without a game.
GameResult PlaySinglePlayer(Program& program, const NewGameChoices& choices);

/// The main menu and the games started from it, on the open window of the host: each game ends
/// back in the menu with its results, until the player quits, the window is closed or the host's
/// pass limit is reached.
void RunGameCycle(Program& program, FormHost& host, frmGUI_MENU& menu);
