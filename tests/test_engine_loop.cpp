// The frame loop run inside the test, headless: the keyboard is fed pass by pass and the window's key
// events are queued where the loop reads them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>

#include "core/GameError.h"
#include "engine/ReleaseSteps.h"
#include "engine/frmEngine.h"
#include "platform/Display.h"
#include "players/clsBotUI.h"
#include "players/clsPlayer.h"
#include "startup/Program.h"
#include "startup/mdlMain.h"
#include "GameRun.h"

namespace {

constexpr uint8_t kEscape = 1;
constexpr uint8_t kChatKey = 20;

// A key pressed in the game's window, as the event queue hands it over.
void PushKeyEvent(SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
}

std::string FirstShippedMap() {
    std::vector<std::string> maps;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KORVEL_GAME_DIR) / "mapy")) {
        if (entry.path().extension() == ".vks") maps.push_back(entry.path().stem().string());
    }
    std::sort(maps.begin(), maps.end());
    return maps.front();
}

class EngineLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UseHeadlessDrivers();
        ASSERT_EQ(Main(program), StartupResult::HandedOver);
    }

    static CommandLine Options() {
        CommandLine options;
        options.Headless = true;
        options.FixedStep = true;
        options.Seed = 1;
        options.Map = FirstShippedMap();
        options.Frames = 200;
        return options;
    }

    GameFolder folder;
    Program program{folder.Path(), Options()};
};

TEST_F(EngineLoopTest, EscapeThatClosesTheChatLineDoesNotEndTheGame) {
    // T opens the chat line; Escape closes it as a window key event and is still down at the next
    // poll; later, released and pressed again, Escape ends the game.
    constexpr int kOpenChat = 5;
    constexpr int kCloseChat = 20;
    constexpr int kReleaseEscape = 30;
    constexpr int kEscapeAgain = 40;
    frmEngine engine(program, *program.Options.Map);
    int polls = 0;
    engine.DirectInputObject().ReadKeyboard = [&](platform::KeyboardState& keys) {
        ++polls;
        keys.fill(0);
        if (polls == kOpenChat) keys[kChatKey] = platform::kPressed;
        if (polls == kCloseChat) PushKeyEvent(SDL_SCANCODE_ESCAPE);
        if ((polls > kCloseChat && polls < kReleaseEscape) || polls >= kEscapeAgain) keys[kEscape] = platform::kPressed;
    };
    const GameResult result = engine.Run();
    ASSERT_TRUE(result.Error.empty()) << result.Error;
    EXPECT_NE(result.StateDump.find("\"passes\": " + std::to_string(kEscapeAgain) + ","), std::string::npos)
        << result.StateDump;
}

TEST_F(EngineLoopTest, OnlyALostDisplayIsMadeAgainAndTheGameGoesOn) {
    constexpr int kDeviceLost = 50;
    frmEngine engine(program, *program.Options.Map);
    int polls = 0;
    engine.DirectInputObject().ReadKeyboard = [&](platform::KeyboardState& keys) {
        keys.fill(0);
        if (++polls != kDeviceLost) return;
        SDL_Event event{};
        event.type = SDL_RENDER_DEVICE_RESET;
        SDL_PushEvent(&event);
    };
    const GameResult result = engine.Run();
    ASSERT_TRUE(result.Error.empty()) << result.Error;
    EXPECT_NE(result.StateDump.find("\"passes\": 200,"), std::string::npos) << result.StateDump;
    const std::string engineLog = folder.Read("log/engine.htm");
    const size_t recovery = engineLog.find("Obrazovka ztracena");
    EXPECT_NE(recovery, std::string::npos);
    EXPECT_EQ(recovery, engineLog.rfind("Obrazovka ztracena")) << "made again once";
    EXPECT_FALSE(folder.Exists("log/error.htm")) << folder.Read("log/error.htm");
}

TEST_F(EngineLoopTest, GamesShareTheProgramsWindowAndLeaveItOpen) {
    // The front end opens the window first; each game draws into that one and ends without closing it.
    program.Options.Frames = 20;
    ASSERT_TRUE(program.OpenWindow());
    const uint32_t window = program.Window.WindowId();
    for (int game = 0; game < 2; ++game) {
        frmEngine engine(program, *program.Options.Map);
        const GameResult result = engine.Run();
        ASSERT_TRUE(result.Error.empty()) << result.Error;
        EXPECT_TRUE(program.Window.IsOpen()) << "after game " << game;
        EXPECT_EQ(program.Window.WindowId(), window) << "no new window for game " << game;
    }
}

TEST_F(EngineLoopTest, TheStillCursorLeavesAnAutopilotsAimToTheBot) {
    // The cursor is read every pass even when it does not move; an autopilot's aim creeps toward its
    // target one bot step a pass and never jumps toward the cursor.
    program.Options.Autopilot = "prumer";
    frmEngine engine(program, *program.Options.Map);
    std::vector<float> angles;
    auto record = [&] { angles.push_back(program.Players.At(program.LocalPlayer).WeaponAngle()); };
    clsDirectInput& input = engine.DirectInputObject();
    input.ReadKeyboard = [](platform::KeyboardState& keys) { keys.fill(0); };
    // The aim as the bot left it in the last pass, then as the cursor's handler leaves it.
    input.MouseMove = [&, handler = input.MouseMove](int16_t dx, int16_t dy, float x, float y) {
        record();
        handler(dx, dy, x, y);
        record();
    };
    const GameResult result = engine.Run();
    ASSERT_TRUE(result.Error.empty()) << result.Error;
    ASSERT_GT(angles.size(), 100u);
    float largestTurn = 0;
    float totalTurn = 0;
    for (size_t i = 1; i < angles.size(); ++i) {
        largestTurn = std::max(largestTurn, std::fabs(angles[i] - angles[i - 1]));
        totalTurn += std::fabs(angles[i] - angles[i - 1]);
    }
    constexpr float kRounding = 1e-4f;
    EXPECT_LE(largestTurn, clsBotUI::kAimStep + kRounding);
    EXPECT_GT(totalTurn, 0) << "the bot aims";
}

TEST(Teardown, EveryStepRunsAndEachFailedOneCountsOnce) {
    enum class Fault { None, GameFault, LibraryFault };
    std::vector<int> released;
    const auto step = [&released](bool made, int id, Fault fault) {
        return ReleaseStep{made, [&released, id, fault] {
                               released.push_back(id);
                               if (fault == Fault::GameFault) throw GameError(ErrorNumber::kObjectVariableNotSet, "x");
                               if (fault == Fault::LibraryFault) throw std::runtime_error("release failed");
                           }};
    };
    const int errors = RunReleaseSteps({step(true, 1, Fault::None), step(true, 2, Fault::GameFault),
                                        step(false, 3, Fault::None), step(true, 4, Fault::LibraryFault),
                                        step(true, 5, Fault::None)});
    EXPECT_EQ(errors, 3) << "two failed releases and one never made";
    EXPECT_EQ(released, (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
