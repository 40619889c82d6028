// Layers every background painting is built from: a graded sky, stars, cloud banks and haze,
// each spanning the whole background's width.
#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "Noise.h"

/// One colour stop of a vertical gradient (y in pixels).
struct Stop {
    int y;
    Color colour;
};

/// Fills the canvas with a vertical gradient through the stops (ascending y).
void Sky(Canvas& c, const std::vector<Stop>& stops);
/// Scattered stars, denser and brighter toward the top, above maxY.
void Stars(Canvas& c, Rng& rng, int count, int maxY);
/// Long horizontal cloud banks between top and bottom, lit from below by `rim`.
void Clouds(Canvas& c, uint32_t seed, int top, int bottom, Color body, Color rim, float density);
/// Fades everything toward a colour, more toward the bottom of the band.
void Haze(Canvas& c, int top, int bottom, Color colour, float strength);
