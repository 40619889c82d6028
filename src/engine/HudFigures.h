// The figures the HUD shows for the local player, as text.
#pragma once

#include <cstdint>
#include <string>

/// The health figure with its percent sign. A fatal hit leaves the player's health below zero
/// (the game counts how far below), but the HUD never shows less than "0%".
std::string HealthFigure(int16_t health);
