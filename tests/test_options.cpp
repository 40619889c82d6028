// The options forms' rules: picked colours, the mouse bar, key names and the settings written.
#include <gtest/gtest.h>

#include "TestFolder.h"
#include "frontend/OptionsRules.h"
#include "startup/clsINI.h"

TEST(OptionsColour, PickedComponentsAreTakenToTwoDecimals) {
    const struct {
        uint32_t Picked;
        float R, G, B;
    } cases[] = {
        {0xFFFFFF, 1.00f, 1.00f, 1.00f},  // 255/256 = 0.996 rounds to 1.00
        {0x000000, 0.00f, 0.00f, 0.00f},
        {0x0000FF, 1.00f, 0.00f, 0.00f},  // red is the lowest byte
        {0x804020, 0.13f, 0.25f, 0.50f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Picked);
        const PlayerColour colour = ColourFromPicked(c.Picked);
        EXPECT_FLOAT_EQ(colour.R, c.R);
        EXPECT_FLOAT_EQ(colour.G, c.G);
        EXPECT_FLOAT_EQ(colour.B, c.B);
    }
    EXPECT_EQ(PickedFromRgb(0x112233), 0x332211u);
}

TEST(OptionsMouse, BarEndsAndBackAgain) {
    EXPECT_FLOAT_EQ(SensitivityFromBar(kMouseBarMin), 7.0f);
    EXPECT_FLOAT_EQ(SensitivityFromBar(kMouseBarMax), 1.0f);
    EXPECT_EQ(BarFromSensitivity(7.0f), kMouseBarMin);
    EXPECT_EQ(BarFromSensitivity(2.5f), 55);
    EXPECT_EQ(BarFromSensitivity(0.0f), kMouseBarMax);
    EXPECT_EQ(BarFromSensitivity(100.0f), kMouseBarMin);  // kept on the bar
}

TEST(OptionsKeys, NamesFromTheKeymapAndBlankWhenMissingOrDamaged) {
    TestFolder folder;
    folder.Write("good.txt", "\"Esc\",1\r\n\"A\",30\r\n");
    folder.Write("damaged.txt", "\"Esc\",1\r\n\"A\",oops\r\n\"B\",48\r\n");
    const auto good = ReadKeyNames(folder.Path() / "good.txt");
    EXPECT_EQ(good[1], "Esc");
    EXPECT_EQ(good[30], "A");
    EXPECT_EQ(good[2], "");
    const auto damaged = ReadKeyNames(folder.Path() / "damaged.txt");
    EXPECT_EQ(damaged[1], "Esc");
    EXPECT_EQ(damaged[48], "");
    const auto missing = ReadKeyNames(folder.Path() / "none.txt");
    EXPECT_TRUE(std::all_of(missing.begin(), missing.end(), [](const std::string& n) { return n.empty(); }));
}

TEST(OptionsKeys, SevenCodesWrittenToTheKeysSection) {
    TestFolder folder;
    folder.Write("config.cfg", "[game]\r\nsens=2\r\n");
    clsINI ini;
    ini.FileName = folder.Path() / "config.cfg";
    ASSERT_TRUE(WriteKeyCodes(ini, {203, 205, 200, 29, 15, 25, 88}));
    const std::pair<const char*, const char*> expected[] = {{"left", "203"}, {"right", "205"}, {"jump", "200"},
                                                            {"fire", "29"},  {"fragtable", "15"}, {"pause", "25"},
                                                            {"screenshot", "88"}};
    for (const auto& [key, value] : expected) EXPECT_STREQ(ini.GetValue("keys", key).c_str(), value) << key;
    EXPECT_STREQ(ini.GetValue("game", "sens").c_str(), "2");

    ASSERT_TRUE(WriteVolumes(ini, -1200, 180));
    EXPECT_STREQ(ini.GetValue("media", "sndvol").c_str(), "-1200");
    EXPECT_STREQ(ini.GetValue("media", "musvol").c_str(), "180");
}
