// Resizing glyphs: shrinking those too big for their cell, widening narrow ones.
#include "Glyph.h"

#include <algorithm>
#include <cmath>

namespace {
// Cap on a resampled pixel's summed coverage, so float error in the weights cannot overflow
// uint8_t.
constexpr float kFullCoverage = 255.0f;

// Area-averaged resampling along one axis: count source cells become size cells.
std::vector<float> Weights(int count, int size, int index) {
    std::vector<float> w(static_cast<size_t>(count), 0.0f);
    // An output cell covers step source cells, and each source cell is weighted by its overlap, so
    // the weights sum to 1. For count 10, size 4, index 1 spans 2.5..5, and cells 2, 3 and 4 get
    // 0.2, 0.4 and 0.4.
    const float step = static_cast<float>(count) / static_cast<float>(size);
    const float from = index * step;
    const float to = from + step;
    for (int i = static_cast<int>(from); i < count && i < to; ++i)
        w[static_cast<size_t>(i)] = (std::min<float>(to, i + 1) - std::max<float>(from, i)) / step;
    return w;
}

Glyph Resample(const Glyph& g, int width, int baseline, int height) {
    Glyph out;
    out.width = width;
    out.baseline = baseline;
    out.height = height;
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y) {
        // Row and column weights multiply, so each output pixel averages the source rectangle it
        // covers.
        const std::vector<float> wy = Weights(g.height, out.height, y);
        for (int x = 0; x < out.width; ++x) {
            const std::vector<float> wx = Weights(g.width, out.width, x);
            float sum = 0.0f;
            for (int sy = 0; sy < g.height; ++sy) {
                if (wy[static_cast<size_t>(sy)] == 0.0f) continue;
                for (int sx = 0; sx < g.width; ++sx)
                    sum += wy[static_cast<size_t>(sy)] * wx[static_cast<size_t>(sx)] * g.At(sx, sy);
            }
            out.coverage[static_cast<size_t>(y) * out.width + x] =
                static_cast<uint8_t>(std::lround(std::min(kFullCoverage, sum)));
        }
    }
    return out;
}
}  // namespace

Glyph ShrinkToFit(const Glyph& g, int maxWidth, int maxAbove, int maxBelow) {
    const int below = g.height - g.baseline;
    // One vertical factor comes from whichever side overshoots more, and width is only clamped.
    // With baseline 20, maxAbove 16, below 4 and maxBelow 5, the factor is 0.8, giving baseline
    // 16, below 3 and height 19.
    float scaleY = 1.0f;
    if (g.baseline > maxAbove) scaleY = std::min(scaleY, static_cast<float>(maxAbove) / g.baseline);
    if (below > maxBelow) scaleY = std::min(scaleY, static_cast<float>(maxBelow) / below);
    if (g.width <= maxWidth && scaleY >= 1.0f) return g;
    const int baseline = std::min(maxAbove, static_cast<int>(std::lround(g.baseline * scaleY)));
    return Resample(g, std::min(g.width, maxWidth), baseline,
                    baseline + std::min(maxBelow, static_cast<int>(std::lround(below * scaleY))));
}

Glyph Widen(const Glyph& g, float factor) {
    // The max stops a factor under 1 from narrowing the glyph.
    const int width = std::max(g.width, static_cast<int>(std::lround(g.width * factor)));
    if (width == g.width) return g;
    return Resample(g, width, g.baseline, g.height);
}
