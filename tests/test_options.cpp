// The options forms' rules: picked colours, the mouse bar, key names, the settings written, and the
// next game in the same run playing with what the forms changed.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "InputEvents.h"
#include "TestFolder.h"
#include "engine/frmEngine.h"
#include "frontend/FormHost.h"
#include "frontend/OptionsDialogs.h"
#include "frontend/OptionsRules.h"
#include "frontend/frmGUI_OPTIONS.h"
#include "startup/PlayerProfile.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "startup/Program.h"
#include "startup/clsINI.h"
#include "startup/mdlMain.h"

namespace {
// The key form keeps codes in the same numbering as the [keys] section of config.cfg; a Space
// press must come back as this value in both places.
constexpr uint8_t kDikSpace = 57;
}  // namespace

// The picked value holds red in its lowest byte; each byte is taken over 256 and rounded to two
// decimals, so 0x804020 gives R 32/256 = 0.125 → 0.13, G 64/256 = 0.25 and B 128/256 = 0.50.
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
    // PickedFromRgb swaps the outer bytes: 0x112233 becomes 0x332211.
    EXPECT_EQ(PickedFromRgb(0x112233), 0x332211u);
}

// The bar runs opposite to the sensitivity: its minimum gives 7 and its maximum 1, and
// sensitivities outside 1..7 are clamped to the bar's ends.
TEST(OptionsMouse, BarEndsAndBackAgain) {
    EXPECT_FLOAT_EQ(SensitivityFromBar(kMouseBarMin), 7.0f);
    EXPECT_FLOAT_EQ(SensitivityFromBar(kMouseBarMax), 1.0f);
    EXPECT_EQ(BarFromSensitivity(7.0f), kMouseBarMin);
    EXPECT_EQ(BarFromSensitivity(2.5f), 55);
    EXPECT_EQ(BarFromSensitivity(0.0f), kMouseBarMax);
    EXPECT_EQ(BarFromSensitivity(100.0f), kMouseBarMin);  // kept on the bar
}

// Each keymap line is a quoted name and a code; names are stored at their code's index, and every
// other index is blank.
TEST(OptionsKeys, NamesFromTheKeymapAndBlankWhenMissingOrDamaged) {
    TestFolder folder;
    folder.Write("good.txt", "\"Esc\",1\r\n\"A\",30\r\n");
    // A damaged line ends the reading: Esc before it is kept, while B after it is not.
    folder.Write("damaged.txt", "\"Esc\",1\r\n\"A\",oops\r\n\"B\",48\r\n");
    const auto good = ReadKeyNames(folder.Path() / "good.txt");
    EXPECT_EQ(good[1], "Esc");
    EXPECT_EQ(good[30], "A");
    EXPECT_EQ(good[2], "");
    const auto damaged = ReadKeyNames(folder.Path() / "damaged.txt");
    EXPECT_EQ(damaged[1], "Esc");
    EXPECT_EQ(damaged[48], "");
    // A missing file is not an error; every name is simply blank.
    const auto missing = ReadKeyNames(folder.Path() / "none.txt");
    EXPECT_TRUE(std::all_of(missing.begin(), missing.end(), [](const std::string& n) { return n.empty(); }));
}

// The seven codes go to [keys] in the order left, right, jump, fire, fragtable, pause, screenshot,
// and the [game] entry already in the file survives the rewrite.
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

    // Volumes go to [media] exactly as given, a negative sound volume included.
    ASSERT_TRUE(WriteVolumes(ini, -1200, 180));
    EXPECT_STREQ(ini.GetValue("media", "sndvol").c_str(), "-1200");
    EXPECT_STREQ(ini.GetValue("media", "musvol").c_str(), "180");
}

// The forms themselves on a headless window with the shipped data.
class OptionsFormTest : public ::testing::Test {
protected:
    // Headless drivers are chosen before the Program exists; Main must then hand over and the
    // window open, and a fatal assertion here skips the test body, so no test runs on a
    // half-started program.
    void SetUp() override {
        platform::UseHeadlessDrivers();
        CommandLine options;
        options.Headless = true;
        options.FixedStep = true;
        program = std::make_unique<Program>(folder.Path(), options);
        ASSERT_EQ(Main(*program), StartupResult::HandedOver);
        ASSERT_TRUE(program->OpenWindow());
        host = &program->Forms();
    }

    GameFolder folder;
    std::unique_ptr<Program> program;
    // Points at the program's own form host; it stays valid for as long as program lives.
    FormHost* host = nullptr;
};

// Slot 2 is the jump key, the third in the written order.
TEST_F(OptionsFormTest, KeyFormWaitsForAKeyThenWritesTheSevenCodes) {
    frmGUI_OPTKEY form(*program, *host);
    form.Form_Load();
    host->Show(form, true);
    const uint8_t oldLeft = program->KeyLeft;
    EXPECT_FALSE(form.KeyName(0).empty()) << "the shipped keymap names the shipped keys";

    // While a key is awaited the OK button is disabled and Confirm is ignored.
    form.AwaitKey(2);
    EXPECT_FALSE(form.OkButton().Enabled);
    form.Confirm();
    EXPECT_TRUE(host->IsShown(form)) << "OK does nothing while a key is awaited";
    // The event source hands one Space press to DoEvents; clearing it afterwards stops later
    // DoEvents calls from seeing the same key again.
    host->SetEventSource([] { return std::vector<platform::InputEvent>{test_input::Key(platform::Scancode::kSpace)}; });
    host->DoEvents();
    host->SetEventSource({});
    EXPECT_TRUE(form.OkButton().Enabled);
    EXPECT_EQ(form.Codes()[2], kDikSpace);
    EXPECT_EQ(form.KeyName(2), "Space");

    // Confirm applies the codes to the program at once and writes them; only jump changed, so left
    // keeps its old code in both places.
    form.Confirm();
    EXPECT_EQ(program->KeyJump, kDikSpace) << "the next game takes it without a restart";
    EXPECT_EQ(program->KeyLeft, oldLeft);
    clsINI ini;
    ini.FileName = folder.Path() / "config.cfg";
    EXPECT_STREQ(ini.GetValue("keys", "jump").c_str(), std::to_string(kDikSpace).c_str());
    EXPECT_STREQ(ini.GetValue("keys", "left").c_str(), std::to_string(oldLeft).c_str());
}

// The failed save is reported through NotSaved, while the new sensitivity still takes effect in
// the program and the file keeps its old bytes.
TEST_F(OptionsFormTest, MouseBarEndsAndAnUnwritableConfigKeepsWhatWasSaved) {
    const std::string before = folder.Read("config.cfg");
    // The settings file is replaced through a temporary one next to it; a folder in its place
    // makes the write fail even for a user who may write anywhere.
    std::filesystem::create_directory(folder.Path() / "config.cfg.new");
    frmGUI_MOUSE form(*program, *host);
    form.Form_Load();
    // Moving the bar updates the text at once, even before the form is shown.
    form.Bar().SetValue(kMouseBarMin);
    EXPECT_EQ(form.Text(), "7");
    form.Bar().SetValue(kMouseBarMax);
    EXPECT_EQ(form.Text(), "1");
    host->Show(form, true);
    form.Confirm();
    EXPECT_FLOAT_EQ(program->MouseSens, 1.0f);
    EXPECT_EQ(form.NotSaved(), folder.Path() / "config.cfg") << "the player is told";
    EXPECT_EQ(folder.Read("config.cfg"), before);
}

TEST_F(OptionsFormTest, PickingWhiteFromThePaletteGivesOnes) {
    frmGUI_COLOR form(*program, *host);
    form.Form_Load();
    host->Show(form, true);
    // The palette's brightest corner is white in the shipped picture.
    program->PlayerColor = {0.5f, 0.5f, 0.5f};
    bool foundWhite = false;
    // Scans the 256x128 palette until a click yields white.
    for (int32_t y = 0; y < 128 && !foundWhite; ++y) {
        for (int32_t x = 0; x < 256 && !foundWhite; ++x) {
            form.Pick(x, y);
            foundWhite = form.Chosen() == 0xFFFFFF;
        }
    }
    ASSERT_TRUE(foundWhite);
    form.Confirm();
    // 255 in each byte is 255/256 = 0.996, which rounds to 1.00 as in
    // PickedComponentsAreTakenToTwoDecimals.
    EXPECT_FLOAT_EQ(program->PlayerColor.R, 1.0f);
    EXPECT_FLOAT_EQ(program->PlayerColor.G, 1.0f);
    EXPECT_FLOAT_EQ(program->PlayerColor.B, 1.0f);
}

TEST_F(OptionsFormTest, OptionsFormListsSkinsAndWritesTheProfileWhenItCloses) {
    frmGUI_OPTIONS form(*program, *host);
    form.Form_Load();
    host->Show(form, true);
    // Skin names come from the skin scripts with the .script ending dropped.
    const auto& skins = form.Skins();
    ASSERT_FALSE(skins.empty());
    EXPECT_NE(std::find(skins.begin(), skins.end(), "ninja"), skins.end()) << "listed without .script";
    form.ChooseSkin(static_cast<int32_t>(std::find(skins.begin(), skins.end(), "ninja") - skins.begin()));
    // FreeMode changes in the program as soon as the box is set; the profile is written only when
    // the form unloads.
    form.SetFree(true);
    EXPECT_TRUE(program->FreeMode) << "taken at once";
    form.Unload();
    EXPECT_FALSE(form.ProfileNotSaved());

    // Clearing the values and loading the config again proves they reached the file, not just the
    // program.
    program->PlayerSkin.clear();
    program->FreeMode = false;
    ASSERT_TRUE(LoadConfig(*program));
    EXPECT_EQ(program->PlayerSkin, "ninja");
    EXPECT_TRUE(program->FreeMode);
}

// The volumes already in the program are written on Unload even though the form changed nothing.
TEST_F(OptionsFormTest, SoundFormWritesTheVolumesWhenItCloses) {
    program->SoundVolume = -700;
    program->MusicVolume = 90;
    frmGUI_SOUND form(*program, *host);
    form.Form_Load();
    host->Show(form, true);
    form.Unload();
    clsINI ini;
    ini.FileName = folder.Path() / "config.cfg";
    EXPECT_STREQ(ini.GetValue("media", "sndvol").c_str(), "-700");
    EXPECT_STREQ(ini.GetValue("media", "musvol").c_str(), "90");
    EXPECT_TRUE(form.NotSaved().empty());
}

// Changes the left key, colour, skin and name through the forms, then runs a game in the same
// program and checks that the old key no longer walks, the new one does, and the player carries
// the new name, skin and colour.
TEST_F(OptionsFormTest, WhatTheFormsChangeIsPlayedInTheNextGameWithoutARestart) {
    // The same program plays the next game: nothing the forms set may be held from start-up.
    constexpr int kSettle = 10;     // the player has spawned
    constexpr int kOldKeyUntil = 40;
    constexpr int kPasses = 80;
    const uint8_t oldLeft = program->KeyLeft;
    // Returns a press and a release at the centre of the control in screen coordinates, the form's
    // position added to the control's.
    const auto clickOn = [](const Form& form, const controls::Control& control) {
        const int32_t x = form.Left + control.Left + control.Width / 2;
        const int32_t y = form.Top + control.Top + control.Height / 2;
        return std::vector<platform::InputEvent>{test_input::Mouse(test_input::Kind::MouseButtonDown, x, y),
                                                 test_input::Mouse(test_input::Kind::MouseButtonUp, x, y)};
    };
    // Each event gets its own DoEvents pass, so the forms see them one at a time and in order; the
    // source is cleared when done.
    const auto feed = [this](std::vector<platform::InputEvent> events) {
        for (const auto& event : events) {
            host->SetEventSource([event] { return std::vector<platform::InputEvent>{event}; });
            host->DoEvents();
        }
        host->SetEventSource({});
    };

    {
        frmGUI_OPTKEY keys(*program, *host);
        keys.Form_Load();
        host->Show(keys, true);
        // Slot 0 is the left key; the Left arrow replaces it.
        keys.AwaitKey(0);
        feed({test_input::Key(platform::Scancode::kLeft)});
        keys.Confirm();
    }
    const uint8_t newLeft = platform::Input::DikOf(platform::Scancode::kLeft);
    // Without a different code, the walking checks below could not tell the two keys apart.
    ASSERT_NE(newLeft, oldLeft);
    PlayerColour picked;
    {
        frmGUI_OPTIONS options(*program, *host);
        options.Form_Load();
        host->Show(options, true);
        {
            // The colour form opens over the options form, which keeps the colour in the profile.
            frmGUI_COLOR colour(*program, *host);
            colour.Form_Load();
            host->Show(colour, true);
            colour.Pick(0, 64);  // the palette's red edge
            colour.Confirm();
            // The picked colour is read back from the program so the player's colour can be
            // compared with it after the game.
            picked = program->PlayerColor;
        }
        const auto& skins = options.Skins();
        options.ChooseSkin(static_cast<int32_t>(std::find(skins.begin(), skins.end(), "ninja") - skins.begin()));
        // Clicks the name button, erases with 12 Backspaces, types the new name and ends it with
        // Return; Unload then writes the profile.
        std::vector<platform::InputEvent> typing = clickOn(options, options.NameButton());
        typing.insert(typing.end(), 12, test_input::Key(platform::Scancode::kBackspace));
        typing.push_back(test_input::Typed("Zuzana"));
        typing.push_back(test_input::Key(platform::Scancode::kReturn));
        feed(typing);
        options.Unload();
    }

    program->Options.Frames = kPasses;
    program->Rng.Seed(1);  // the same swap point every run
    frmEngine engine(*program, "metro");
    clsPlayer& local = program->Players.At(program->LocalPlayer);
    // Map X is screen X minus the view offset, since scrolling moves the world and not the player
    // on screen.
    const auto mapX = [&] { return local.X() - static_cast<float>(engine.GetGame().world.MapOffsetX); };
    int polls = 0;
    float atStart = 0;
    float afterOldKey = 0;
    float atEnd = 0;
    // Called once per keyboard poll: clears every key, counts the poll, records the position at
    // polls 10 and 40 and after every poll, and holds down whichever left code belongs to the
    // current poll range.
    engine.DirectInputObject().ReadKeyboard = [&](platform::KeyboardState& state) {
        state.fill(0);
        ++polls;
        if (polls == kSettle) atStart = mapX();
        if (polls == kOldKeyUntil) afterOldKey = mapX();
        if (polls >= kSettle) state[polls < kOldKeyUntil ? oldLeft : newLeft] = platform::kPressed;
        atEnd = mapX();
    };
    // An error text from the run fails the test at once and is printed.
    const GameResult result = engine.Run();
    ASSERT_TRUE(result.Error.empty()) << result.Error;
    // Polls 10 to 39 hold the old code, so no movement there shows that the game reads the key
    // from the program and not from what it held at start-up.
    EXPECT_FLOAT_EQ(afterOldKey, atStart) << "the key given up no longer walks";
    EXPECT_LT(atEnd, afterOldKey - 10.0f) << "the new key walks left";
    EXPECT_EQ(local.sName, "Zuzana");
    EXPECT_EQ(local.Skin(), "ninja");
    // The player's blue component is the field spelled b.
    EXPECT_FLOAT_EQ(local.R, picked.R);
    EXPECT_FLOAT_EQ(local.G, picked.G);
    EXPECT_FLOAT_EQ(local.b, picked.B);
    EXPECT_GT(picked.R, picked.B) << "a red was picked, not the old colour";
}
