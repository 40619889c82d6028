// Game modes: a small script per mode (skripta\modes\NAME.md) that sets a few rules before a game,
// with a description per language (NAME.cze, NAME.eng; the second line is shown).
#pragma once

#include <string>

struct Program;

/// The name of a mode given by its file name ("bazuky.md") or by its name ("bazuky").
std::string ModeName(const std::string& fileName);

/// Selects a mode for the next game: reads the description in the game's language, resets the rules,
/// then runs the mode's "mode" when its file holds more than 16 characters. Returns the description's
/// second line ("" when there is none). A missing description or mode file raises File not found
/// naming it (a missing description before the rules are reset); a script error is raised too, the
/// rules keeping what was set.
std::string SelectMode(Program& program, const std::string& fileName);
