// The logo letters, drawn on a 100-unit-tall grid and slanted like a fast italic.
#include "Title.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "gfxgen/Palette.h"

namespace {

constexpr float kUnits = 100.0f;    // letter height on the design grid
constexpr float kSlant = 0.2f;      // sideways shift per unit of height
constexpr float kSpacing = 12.0f;   // between letters, in grid units
constexpr float kBlankWidth = 40.0f;

struct Letter {
    float width;
    PolygonShape shape;
};

using Poly = std::vector<Vec2>;

Poly Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

Letter Make(float width, std::vector<Poly> solids, std::vector<Poly> holes = {}) {
    return {width, {std::move(solids), std::move(holes)}};
}

// The letters use a stem 24 units wide and clipped corners, so they read as cut plate.
const std::map<char, Letter>& Letters() {
    static const std::map<char, Letter> letters = {
        {'K', Make(88, {Box(0, 0, 24, 100), Poly{{14, 50}, {56, 0}, {88, 0}, {42, 50}},
                        Poly{{14, 50}, {42, 50}, {88, 100}, {56, 100}}})},
        {'O', Make(84, {Poly{{18, 0}, {66, 0}, {84, 18}, {84, 82}, {66, 100}, {18, 100}, {0, 82}, {0, 18}}},
                   {Poly{{30, 24}, {54, 24}, {60, 30}, {60, 70}, {54, 76}, {30, 76}, {24, 70}, {24, 30}}})},
        {'R', Make(86, {Box(0, 0, 24, 100), Poly{{0, 0}, {68, 0}, {84, 16}, {84, 42}, {68, 58}, {0, 58}},
                        Poly{{34, 50}, {62, 50}, {86, 100}, {58, 100}}},
                   {Poly{{24, 22}, {56, 22}, {60, 26}, {60, 32}, {56, 36}, {24, 36}}})},
        {'V', Make(90, {Poly{{0, 0}, {26, 0}, {45, 66}, {64, 0}, {90, 0}, {58, 100}, {32, 100}}})},
        {'E', Make(74, {Poly{{0, 0}, {74, 0}, {74, 22}, {24, 22}, {24, 39}, {62, 39}, {62, 60}, {24, 60}, {24, 78},
                             {74, 78}, {74, 100}, {0, 100}}})},
        {'L', Make(70, {Poly{{0, 0}, {24, 0}, {24, 78}, {70, 78}, {70, 100}, {0, 100}}})},
        {'T', Make(76, {Box(0, 0, 76, 22), Box(26, 0, 50, 100)})},
        {'A', Make(88, {Poly{{30, 0}, {58, 0}, {88, 100}, {62, 100}, {55, 76}, {33, 76}, {26, 100}, {0, 100}}},
                   {Poly{{38, 56}, {50, 56}, {44, 30}}})},
        {'M', Make(100, {Poly{{0, 0}, {26, 0}, {50, 40}, {74, 0}, {100, 0}, {100, 100}, {76, 100}, {76, 46}, {50, 84},
                              {24, 46}, {24, 100}, {0, 100}}})},
    };
    return letters;
}

Poly Placed(const Poly& p, float penX, float scale, int margin) {
    Poly out;
    for (const Vec2& v : p)
        out.push_back({margin + (penX + v.x + (kUnits - v.y) * kSlant) * scale, margin + v.y * scale});
    return out;
}

}  // namespace

Mask TitleMask(std::string_view word, float letterHeight, int margin) {
    const float scale = letterHeight / kUnits;
    float width = kUnits * kSlant;
    for (size_t i = 0; i < word.size(); ++i) {
        const auto it = Letters().find(word[i]);
        width += (it != Letters().end() ? it->second.width : kBlankWidth) + (i + 1 < word.size() ? kSpacing : 0.0f);
    }
    Mask mask(static_cast<int>(std::ceil(width * scale)) + 2 * margin, static_cast<int>(std::ceil(letterHeight)) + 2 * margin);
    float pen = 0.0f;
    for (const char ch : word) {
        const auto it = Letters().find(ch);
        if (it == Letters().end()) {
            pen += kBlankWidth + kSpacing;
            continue;
        }
        PolygonShape placed;
        for (const Poly& p : it->second.shape.solids) placed.solids.push_back(Placed(p, pen, scale, margin));
        for (const Poly& p : it->second.shape.holes) placed.holes.push_back(Placed(p, pen, scale, margin));
        AddShape(mask, placed);
        pen += it->second.width + kSpacing;
    }
    return mask;
}

void PaintTitle(Canvas& canvas, const Mask& title, int x, int y, const TitleStyle& style) {
    // Sizes grow with the letters, measured by the mask's height.
    const float size = static_cast<float>(title.Height());
    const int outline = std::max(1, static_cast<int>(std::lround(size * 0.025f)));
    const int shadowShift = std::max(2, static_cast<int>(std::lround(size * 0.05f)));
    const Mask rimmed = title.Grown(outline);

    // The shadow and the glow spread past the letters' margin: they are made on a larger mask.
    const int glowRadius = std::max(2, static_cast<int>(size * 0.08f));
    const int reach = 3 * glowRadius + 2 * outline + shadowShift;
    const Mask roomy = title.Padded(reach);
    const Mask shadow = roomy.Grown(outline).Blurred(std::max(1, shadowShift / 2));
    PaintMask(canvas, shadow, x - reach + shadowShift, y - reach + shadowShift, WithAlpha(Rgb(0, 0, 0), 0.75f));
    if (style.glowStrength > 0.0f) {
        const Mask glow = roomy.Grown(outline * 2).Blurred(glowRadius);
        AddMaskLight(canvas, glow, x - reach, y - reach, style.glow, style.glowStrength);
    }
    PaintMask(canvas, rimmed, x, y, palette::kOutline);

    // The face: light steel at the top, a bright band a third of the way down, darker below, so
    // it reads as polished plate catching the moonlight.
    const Mask soft = title.Blurred(std::max(1, static_cast<int>(std::lround(size * 0.025f))));
    const float top = size * 0.2f, bottom = size * 0.8f;
    const Paint face = [&](Vec2 p) {
        const float t = std::clamp((p.y - top) / (bottom - top), 0.0f, 1.0f);
        Color c = Mix(palette::kSteelShine, palette::kSteel, t);
        const float band = std::exp(-std::pow((t - 0.38f) / 0.06f, 2.0f));
        c = Mix(c, Rgb(240, 244, 252), band * 0.8f);
        if (t > 0.42f) c = Mix(c, palette::kSteelDark, (t - 0.42f) * 0.9f);
        // The bevel: near the edge the softened shape falls away; edges facing up and left catch
        // the light, the others take the rim colour.
        const int px = static_cast<int>(p.x), py = static_cast<int>(p.y);
        const float edge = std::clamp((1.0f - soft.At(px, py)) * 2.5f, 0.0f, 1.0f);
        const Vec2 slope = soft.Slope(px, py);
        const float len = Length(slope);
        const float facing = len > 0.0f ? (slope.x + slope.y) / (len * 1.41421f) : 0.0f;
        if (facing > 0.0f) c = Mix(c, Rgb(255, 255, 255), edge * facing * 0.7f);
        else c = Mix(c, style.rim, edge * std::min(1.0f, -facing * 1.5f + 0.3f));
        return c;
    };
    PaintMask(canvas, title, x, y, face);
}
