// The figures the HUD shows for the local player, as text.
#include "engine/HudFigures.h"

#include <algorithm>

std::string HealthFigure(int16_t health) {
    return std::to_string(std::max<int16_t>(health, 0)) + "%";
}
