// Checks that a built map plays: a floor and walls that close it, and from every swap point every
// other swap point, every pick-up and every place a player can stand is reachable by walking,
// falling and jumps of at most two cells up — and that no such place is a trap without a way back.
#pragma once

#include <string>
#include <vector>

#include "MapLayout.h"

struct PlayReport {
    std::vector<std::string> problems;
    int standingPlaces = 0;  // cell positions a player can stand on, reachable from the swap points
};

PlayReport CheckPlayability(const BuiltMap& map);
