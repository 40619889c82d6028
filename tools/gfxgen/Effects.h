// The fire colour ramp every explosion, flash and glow of the game is painted from.
#pragma once

#include "Canvas.h"

/// The colour of fire at a heat of 0..1: black, embers, red, orange, yellow, white-hot.
Color HeatColor(float heat);
