// Shared painting recipes for the map art: masonry courses, cobbled rock, grain, rivets, glows and a
// tiny pixel font, plus the table that ties texture names to their painters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Catalog.h"
#include "Noise.h"

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

/// Staggered courses of blocks (bricks, stones) covering a w x h area: each course `courseH`
/// high, block widths drawn between minW and maxW in steps of `step`.
std::vector<Rect> Courses(int w, int h, int courseH, int minW, int maxW, int step, Rng& rng);

/// Paints blocks with a colour varied per block, grain, a bevel and mortar gaps of `gap` pixels.
struct BlockStyle {
    Rgba base;
    Rgba mortar;
    float variation = 0.12f;  // how far one block's shade strays
    float grain = 0.18f;      // pixel noise strength
    float light = 1.25f;      // bevel factors
    float dark = 0.7f;
    int bevel = 2;
    int gap = 1;
};
void PaintBlocks(Canvas& c, const std::vector<Rect>& blocks, const BlockStyle& style, Rng& rng);

/// Cobbled rock: Voronoi cells `spacing` apart, each shaded from its own tone, with dark cracks.
void PaintCobbles(Canvas& c, Rect area, float spacing, Rgba base, Rgba crack, float variation, uint32_t seed);

/// Multiplies painted pixels by 1 +- amount of fine noise (scale: pixels per noise cell).
void Grain(Canvas& c, Rect area, uint32_t seed, float amount, float scale);
/// A 1-pixel rectangle outline.
void Frame(Canvas& c, Rect r, Rgba colour);
/// A raised rivet head centred on (x, y).
void Rivet(Canvas& c, int x, int y, Rgba base);
/// Diagonal warning stripes over the rectangle.
void Stripes(Canvas& c, Rect r, Rgba a, Rgba b, int period);
/// Shade of a lit cylinder across its width (t = 0 left edge, 1 right edge).
float CylinderShade(float t);
/// Additive radial light: intensity falls off as (1 - d/r)^power.
void Glow(Canvas& c, float cx, float cy, float rx, float ry, Rgba colour, float strength, float power);
/// Text in the 3 x 5 pixel font (capitals, digits, a few signs), each font pixel `scale` wide.
void PixelText(Canvas& c, int x, int y, const std::string& text, Rgba colour, int scale);
int PixelTextWidth(const std::string& text, int scale);

/// Paints one texture of the catalogue.
using Painter = Canvas (*)(const MapTexture& tex);
struct PainterEntry {
    const char* key;  // a family ("stone", "stone_top") or a texture name
    Painter paint;
};

const std::vector<PainterEntry>& TilePainters();
const std::vector<PainterEntry>& WallPainters();
const std::vector<PainterEntry>& PropPainters();
const std::vector<PainterEntry>& EffectPainters();
const std::vector<PainterEntry>& ItemPainters();

/// The backgrounds: file name and painter.
struct BackgroundEntry {
    const char* file;
    Canvas (*paint)();
};
const std::vector<BackgroundEntry>& Backgrounds();
constexpr int kBackgroundWidth = 1280;
constexpr int kBackgroundHeight = 720;
