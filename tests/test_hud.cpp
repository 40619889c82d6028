// The texts of the in-game HUD.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/HudFigures.h"

namespace {

TEST(HudFigures, HealthNeverShowsBelowZero) {
    struct Case {
        int16_t health;
        const char* shown;
    };
    // Cases run from full health down to INT16_MIN, the lowest input; every value at or below zero
    // must read 0%.
    for (const Case& c : {Case{100, "100%"}, Case{1, "1%"}, Case{0, "0%"}, Case{-48, "0%"}, Case{INT16_MIN, "0%"}}) {
        EXPECT_EQ(HealthFigure(c.health), c.shown) << c.health;
    }
}

}  // namespace
