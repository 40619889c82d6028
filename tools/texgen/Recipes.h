// Painting recipes the map art shares: masonry courses, cobbled rock, grain, rivets, warning
// stripes, lit cylinders, glows and a tiny pixel font, on top of artkit's canvas and raster.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Catalog.h"
#include "Noise.h"
#include "Raster.h"
#include "Shapes.h"

/// The seed of a texture's own noise and chance, taken from its name.
uint32_t TextureSeed(const MapTexture& tex);
/// The outline colour along the canvas's border, so neighbouring tiles stay apart.
void FrameBorder(Canvas& c);

/// Staggered courses of blocks (bricks, stones) covering a w x h area: each course `courseH`
/// high, block widths drawn between minW and maxW in steps of `step`.
std::vector<Rect> Courses(int w, int h, int courseH, int minW, int maxW, int step, Rng& rng);

/// Paints blocks with a colour varied per block, grain, a bevel and mortar gaps of `gap` pixels.
struct BlockStyle {
    Color base;
    Color mortar;
    float variation = 0.12f;  // how far one block's shade strays
    float grain = 0.18f;      // pixel noise strength
    float light = 1.25f;      // bevel factors
    float dark = 0.7f;
    int bevel = 2;
    int gap = 1;
};
void PaintBlocks(Canvas& c, const std::vector<Rect>& blocks, const BlockStyle& style, Rng& rng);

/// Cobbled rock: Voronoi cells `spacing` apart, each shaded from its own tone, with dark cracks.
void PaintCobbles(Canvas& c, Rect area, float spacing, Color base, Color crack, float variation, uint32_t seed);

/// Multiplies painted pixels by 1 +- amount of fine noise (scale: pixels per noise cell).
void Grain(Canvas& c, Rect area, uint32_t seed, float amount, float scale);
/// A raised rivet head centred on (x, y).
void Rivet(Canvas& c, int x, int y, Color base);
/// Diagonal warning stripes over the rectangle.
void Stripes(Canvas& c, Rect r, Color a, Color b, int period);
/// Shade of a lit cylinder across its width (t = 0 left edge, 1 right edge).
float CylinderShade(float t);
/// Additive radial light: intensity falls off as (1 - d/r)^power.
void Glow(Canvas& c, float cx, float cy, float rx, float ry, Color colour, float strength, float power);
/// Text in the 3 x 5 pixel font (capitals, digits, a few signs), each font pixel `scale` wide.
void PixelText(Canvas& c, int x, int y, const std::string& text, Color colour, int scale);
int PixelTextWidth(const std::string& text, int scale);
