// A rendered character of a bitmap font: its body's coverage and where the baseline runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Glyph {
    int width = 0;
    int height = 0;
    int baseline = 0;               // rows of the body above the baseline
    std::vector<uint8_t> coverage;  // 0..255, row by row

    uint8_t At(int x, int y) const { return coverage[static_cast<size_t>(y) * width + x]; }
};

/// The glyph shrunk to fit a body at most maxWidth wide, rising at most maxAbove above the
/// baseline and reaching at most maxBelow under it; coverage is averaged over the area each new
/// pixel covers. A glyph that already fits comes back unchanged.
Glyph ShrinkToFit(const Glyph& g, int maxWidth, int maxAbove, int maxBelow);

/// The glyph stretched across by factor (never narrowed), its height and baseline kept; the
/// strokes widen with it, which gives the wide, heavy look of the game's fonts.
Glyph Widen(const Glyph& g, float factor);
