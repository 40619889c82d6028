// Painting recipes shared by the tile, wall, prop, effect and item painters and the backgrounds.
#include "Recipes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "Palette.h"

namespace {

// PixelText and PixelTextWidth both step by width + gap, so they must agree on these values.
constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;
constexpr int kGlyphGap = 1;
constexpr float kRivetLight = 1.5f;
constexpr float kRivetDark = 0.55f;

// Rows of a 3 x 5 glyph, top first, three bits each (4 = left column).
const std::map<char, std::vector<int>>& Glyphs() {
    // Built once on first use. In each row, bit 4 lights the left column, 2 the middle and 1 the
    // right. A character not in the map draws nothing but still takes its advance.
    static const std::map<char, std::vector<int>> glyphs = {
        {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}},
        {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
        {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
        {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'O', {7, 5, 5, 5, 7}}, {'P', {6, 5, 6, 4, 4}},
        {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}},
        {'V', {5, 5, 5, 5, 2}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
        {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}},
        {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 6, 1, 6}}, {'6', {3, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}},
        {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 6}}, {'!', {2, 2, 2, 0, 2}}, {'-', {0, 0, 7, 0, 0}},
        {'+', {0, 2, 7, 2, 0}}, {' ', {0, 0, 0, 0, 0}},
    };
    return glyphs;
}

}  // namespace

// The seed depends only on the name, so a texture paints the same each run, and two textures with
// the same name share their noise.
uint32_t TextureSeed(const MapTexture& tex) { return static_cast<uint32_t>(Rng::SeedOf(tex.name)); }

void FrameBorder(Canvas& c) { FrameRect(c, {0, 0, c.Width(), c.Height()}, pal::kOutline); }

// Each course is courseH rows. Odd courses start x at minus half a random block width, which
// shifts their joints against the courses above and below. Block widths are random multiples of
// step, and the last course is cut to h - y rows.
std::vector<Rect> Courses(int w, int h, int courseH, int minW, int maxW, int step, Rng& rng) {
    std::vector<Rect> blocks;
    for (int y = 0, course = 0; y < h; y += courseH, ++course) {
        // Joints across the course; alternate courses start half a block in, so joints never line up.
        std::vector<int> joints{0};
        int x = (course % 2 == 1) ? -rng.Int(minW / step, maxW / step) * step / 2 : 0;
        while (true) {
            x += rng.Int(minW / step, maxW / step) * step;
            if (x >= w) break;
            // A sliver narrower than a step joins its neighbour instead of standing alone.
            if (x - joints.back() >= step && w - x >= step) joints.push_back(x);
        }
        joints.push_back(w);
        for (size_t i = 0; i + 1 < joints.size(); ++i)
            blocks.push_back({joints[i], y, joints[i + 1] - joints[i], std::min(courseH, h - y)});
    }
    return blocks;
}

void PaintBlocks(Canvas& c, const std::vector<Rect>& blocks, const BlockStyle& style, Rng& rng) {
    for (const Rect& b : blocks) {
        const float k = 1.0f + rng.Range(-style.variation, style.variation);
        const Color tone = ScaleClamped(style.base, k);
        FillRect(c, b, style.mortar);
        // The inner rectangle shifts by gap but shrinks by gap only once, so mortar shows on each
        // block's top and left only. With gap 2, a 32 x 16 block at (0, 0) gets an inner rectangle
        // of (2, 2, 30, 14).
        const Rect inner{b.x + style.gap, b.y + style.gap, b.w - style.gap, b.h - style.gap};
        FillRect(c, inner, tone);
        // Per block the rng is drawn for the tone, then two grain seeds, so the block order from
        // Courses decides every later value.
        Grain(c, inner, static_cast<uint32_t>(rng.Next()), style.grain, 1.0f);
        Grain(c, inner, static_cast<uint32_t>(rng.Next()), style.grain * 0.8f, 5.0f);
        Bevel(c, inner, style.light, style.dark, style.bevel);
    }
}

void PaintCobbles(Canvas& c, Rect area, float spacing, Color base, Color crack, float variation, uint32_t seed) {
    // One jittered site per grid cell, with a margin of one cell past every side of the area, so
    // pixels near the border still find their real nearest sites.
    const int cellsX = static_cast<int>(std::ceil(area.w / spacing)) + 2;
    const int cellsY = static_cast<int>(std::ceil(area.h / spacing)) + 2;
    struct Site {
        float x, y, tone;
    };
    std::vector<Site> sites;
    for (int gy = -1; gy < cellsY; ++gy)
        for (int gx = -1; gx < cellsX; ++gx)
            sites.push_back({(gx + 0.15f + 0.7f * MurmurCellNoise(gx, gy, seed)) * spacing,
                             (gy + 0.15f + 0.7f * MurmurCellNoise(gx, gy, seed + 1)) * spacing,
                             1.0f + (MurmurCellNoise(gx, gy, seed + 2) - 0.5f) * 2.0f * variation});
    for (int y = 0; y < area.h; ++y) {
        for (int x = 0; x < area.w; ++x) {
            float d1 = std::numeric_limits<float>::max(), d2 = d1;
            const Site* nearest = &sites[0];
            // Every site is tested for every pixel, so the cost is area size times site count. The
            // nearest and second-nearest distances are kept.
            for (const Site& s : sites) {
                const float d = std::hypot(s.x - x, s.y - y);
                if (d < d1) {
                    d2 = d1;
                    d1 = d;
                    nearest = &s;
                } else if (d < d2) {
                    d2 = d;
                }
            }
            const float edge = d2 - d1;  // 0 on a crack
            // Each cobble is lit from the upper left: lighter toward that side of its centre.
            const float lit = std::clamp(((nearest->x - x) + (nearest->y - y)) / spacing, -1.0f, 1.0f) * 0.18f;
            Color colour = ScaleClamped(base, nearest->tone * (1.0f + lit));
            // Where the two nearest sites are almost equally far, the pixel is on a boundary.
            // Under 1.5 it becomes crack colour, and under 3.0 it is darkened by 0.75.
            if (edge < 1.5f)
                colour = crack;
            else if (edge < 3.0f)
                colour = ScaleClamped(colour, 0.75f);
            c.Set(area.x + x, area.y + y, colour);
        }
    }
}

void Grain(Canvas& c, Rect area, uint32_t seed, float amount, float scale) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            const Color p = c.Get(x, y);
            if (p.a <= 0.0f) continue;
            // A scale of 1 or less gives per-pixel noise. Larger scales use ValueNoise over cells
            // of that many pixels. A noise value of 0.5 leaves the pixel unchanged.
            const float n =
                scale <= 1.0f ? MurmurCellNoise(x, y, seed) : ValueNoise(x / scale, y / scale, seed, MurmurCellNoise);
            c.Set(x, y, ScaleClamped(p, 1.0f + (n - 0.5f) * amount));
        }
    }
}

void Rivet(Canvas& c, int x, int y, Color base) {
    // The dark three pixels of a 2 x 2 head surround its light top-left pixel. A plain pixel sits
    // to the left and a brighter highlight above, so it touches x-1..x+1 and y-1..y+1.
    c.Set(x + 1, y + 1, ScaleClamped(base, kRivetDark));
    c.Set(x, y + 1, ScaleClamped(base, kRivetDark));
    c.Set(x + 1, y, ScaleClamped(base, kRivetDark));
    c.Set(x, y, ScaleClamped(base, kRivetLight));
    c.Set(x - 1, y, base);
    c.Set(x, y - 1, ScaleClamped(base, kRivetLight * 1.1f));
}

void Stripes(Canvas& c, Rect r, Color a, Color b, int period) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) c.Set(x, y, ((x + y) / (period / 2)) % 2 == 0 ? a : b);
}

float CylinderShade(float t) {
    // Lit from the upper left: the highlight sits a third of the way across.
    constexpr float kHighlight = 0.32f;
    // d is 0 at t = 0.32 and 1 at both edges, so the result runs from 1.35 at the highlight down
    // to 0.55 at t = 0 and t = 1.
    const float d = t < kHighlight ? (kHighlight - t) / kHighlight : (t - kHighlight) / (1.0f - kHighlight);
    return 1.35f - 0.8f * d * d;
}

void Glow(Canvas& c, float cx, float cy, float rx, float ry, Color colour, float strength, float power) {
    for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y) {
        for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
            // d is the normalised distance from the pixel centre. Strength falls as (1 - d)^power:
            // at d = 0.5 with power 2 the weight is 0.25, and at d = 1 or beyond nothing is added.
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1.0f) continue;
            c.AddLightClamped(x, y, colour, strength * std::pow(1.0f - d, power));
        }
    }
}

void PixelText(Canvas& c, int x, int y, const std::string& text, Color colour, int scale) {
    const auto& glyphs = Glyphs();
    for (char ch : text) {
        const auto it = glyphs.find(ch);
        if (it != glyphs.end()) {
            for (int row = 0; row < kGlyphHeight; ++row)
                for (int col = 0; col < kGlyphWidth; ++col)
                    if (it->second[row] & (1 << (kGlyphWidth - 1 - col)))
                        FillRect(c, {x + col * scale, y + row * scale, scale, scale}, colour);
        }
        // The advance is 4 x scale per character, known or not.
        x += (kGlyphWidth + kGlyphGap) * scale;
    }
}

int PixelTextWidth(const std::string& text, int scale) {
    // n characters times 4 x scale, minus the gap after the last one. "EXIT" at scale 3 gives 48 -
    // 3 = 45.
    return text.empty() ? 0 : static_cast<int>(text.size()) * (kGlyphWidth + kGlyphGap) * scale - kGlyphGap * scale;
}
