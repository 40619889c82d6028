// The heat ramp, cooling from white-hot through the palette's fire colours to black.
#include "Effects.h"

#include <algorithm>
#include <array>

#include "Palette.h"

namespace {
struct HeatStop {
    float heat;
    Color color;
};
// Fire cools from white through yellow and orange to red embers and finally black.
constexpr std::array<HeatStop, 6> kHeatRamp = {{
    {0.0f, Rgb(0, 0, 0)},
    {0.18f, palette::kEmber},
    {0.38f, palette::kFireRed},
    {0.6f, palette::kFireOrange},
    {0.8f, palette::kFireYellow},
    {1.0f, palette::kFireWhite},
}};
}  // namespace

Color HeatColor(float heat) {
    heat = std::clamp(heat, 0.0f, 1.0f);
    for (size_t i = 1; i < kHeatRamp.size(); ++i) {
        if (heat <= kHeatRamp[i].heat) {
            const HeatStop& lo = kHeatRamp[i - 1];
            const HeatStop& hi = kHeatRamp[i];
            return Mix(lo.color, hi.color, (heat - lo.heat) / (hi.heat - lo.heat));
        }
    }
    return kHeatRamp.back().color;
}
