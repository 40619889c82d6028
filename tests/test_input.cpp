// Keyboard and mouse: the key-code table and its key names, the polled input on the headless video
// driver, the game's key and mouse events, the cursor, the aiming angle and the keyboard script.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Display.h"

#include <cmath>
#include <cstdlib>
#include <deque>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "GameRun.h"
#include "TestFolder.h"
#include "core/RecordReader.h"
#include "engine/AngleRoutine.h"
#include "engine/clsDirectInput.h"
#include "engine/frmEngine.h"
#include "platform/EventPump.h"
#include "platform/Input.h"
#include "startup/Program.h"
#include "startup/TextFile.h"
#include "startup/mdlMain.h"

using platform::Input;
using platform::KeyboardState;
using platform::MouseReading;

namespace {

// Game key codes as Input's table numbers them: Escape is 1, A is 30, Space is 57 and backslash is
// 43.
constexpr uint8_t kEscape = 1;
constexpr uint8_t kA = 30;
constexpr uint8_t kSpace = 57;
constexpr uint8_t kBackslash = 43;
// keymap.txt must name exactly this many codes.
constexpr size_t kFullKeyboard = 105;

// The exact log lines written when keys.script loads or fails to load; the failure line is matched
// together with its trailing semicolon.
const std::string kScriptOk = "Nahrávání skripta klávesnice proběhlo ok.";
const std::string kScriptFailed = "Chyba nahrávání skripta klávesnice!;";

// ---------------------------------------------------------------------------------------------
// The key-code table

struct KeyCase {
    const char* name;
    uint8_t dik;
    SDL_Scancode scancode;
};

// Each pair is checked both ways: ScancodeOf(dik) and then DikOf back again.
TEST(InputKeyTable, NamedKeysMapBothWays) {
    const KeyCase cases[] = {
        {"Escape", 1, SDL_SCANCODE_ESCAPE},         {"A", 30, SDL_SCANCODE_A},
        {"Space", 57, SDL_SCANCODE_SPACE},          {"F12", 88, SDL_SCANCODE_F12},
        {"Up", 200, SDL_SCANCODE_UP},               {"keypad Enter", 156, SDL_SCANCODE_KP_ENTER},
        {"Right Ctrl", 157, SDL_SCANCODE_RCTRL},    {"main-row 0", 11, SDL_SCANCODE_0},
        {"keypad 7", 71, SDL_SCANCODE_KP_7},        {"keypad /", 181, SDL_SCANCODE_KP_DIVIDE},
        {"ISO extra key", 86, SDL_SCANCODE_NONUSBACKSLASH},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Input::ScancodeOf(c.dik), c.scancode);
        EXPECT_EQ(Input::DikOf(c.scancode), c.dik);
    }
}

// Codes 0, 84 and 255 have no scancode; DikOf gives 0 for anything it does not know.
TEST(InputKeyTable, UnknownKeysAndCodesMapToNothing) {
    EXPECT_EQ(Input::ScancodeOf(0), SDL_SCANCODE_UNKNOWN);
    EXPECT_EQ(Input::ScancodeOf(84), SDL_SCANCODE_UNKNOWN);  // a gap in the numbering
    EXPECT_EQ(Input::ScancodeOf(255), SDL_SCANCODE_UNKNOWN);
    EXPECT_EQ(Input::DikOf(SDL_SCANCODE_UNKNOWN), 0);
    EXPECT_EQ(Input::DikOf(SDL_SCANCODE_F24), 0);
    // -1 and SDL_NUM_SCANCODES lie just outside SDL's scancode range, and both must give 0.
    EXPECT_EQ(Input::DikOf(-1), 0);
    EXPECT_EQ(Input::DikOf(SDL_NUM_SCANCODES), 0);
    // The ISO key left of Enter comes under either scancode; the game knows it as backslash.
    EXPECT_EQ(Input::DikOf(SDL_SCANCODE_NONUSHASH), kBackslash);
}

// keymap.txt is a run of records, each a name field followed by an Int16 code, read to the end.
TEST(InputKeyTable, KeymapNamesEveryKeyOfTheTable) {
    const auto bytes = ReadFileBytes(std::filesystem::path(KORVEL_DATA_DIR) / "skripta" / "keymap.txt");
    ASSERT_TRUE(bytes.has_value());
    RecordReader reader(*bytes);
    std::set<int> codes;
    std::set<std::string> names;
    while (!reader.AtEnd()) {
        const std::string name = reader.Field();
        const int code = reader.Int16();
        SCOPED_TRACE(name);
        // set::insert returns false on a repeat, which marks a duplicate name or code.
        EXPECT_TRUE(names.insert(name).second) << "name used twice";
        EXPECT_TRUE(codes.insert(code).second) << "code named twice";
        // Checked before the cast to uint8_t, which would wrap 256 to 0.
        ASSERT_GT(code, 0);
        ASSERT_LT(code, 256);
        const int32_t scancode = Input::ScancodeOf(static_cast<uint8_t>(code));
        EXPECT_NE(scancode, SDL_SCANCODE_UNKNOWN);
        EXPECT_EQ(Input::DikOf(scancode), code);
    }
    // The reverse direction: every code that has a scancode must also have a name.
    for (int code = 0; code < 256; ++code) {
        if (Input::ScancodeOf(static_cast<uint8_t>(code)) != SDL_SCANCODE_UNKNOWN) {
            EXPECT_TRUE(codes.count(code) != 0) << "no name for key code " << code;
        }
    }
    EXPECT_EQ(codes.size(), kFullKeyboard);
}

// ---------------------------------------------------------------------------------------------
// The platform input on the headless video driver

class InputHeadlessTest : public ::testing::Test {
protected:
    // The headless drivers are chosen before the video subsystem starts.
    void SetUp() override {
        platform::UseHeadlessDrivers();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // Only the wheel's y notches are set on the pushed event.
    static void PushWheel(int32_t notches) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = notches;
        SDL_PushEvent(&wheel);
    }
};

// All keys start pressed, so the test sees ReadKeyboard overwrite every byte; the headless driver
// reports no keys and a still mouse.
TEST_F(InputHeadlessTest, ReadsAllKeysUpAndAStillMouse) {
    Input input;
    input.Capture(true);
    KeyboardState keys;
    keys.fill(platform::kPressed);
    input.ReadKeyboard(keys);
    EXPECT_EQ(keys, KeyboardState{});
    const MouseReading mouse = input.ReadMouse();
    EXPECT_EQ(mouse.lX, 0);
    EXPECT_EQ(mouse.lY, 0);
    EXPECT_EQ(mouse.lZ, 0);
    EXPECT_EQ(mouse.Buttons, (std::array<uint8_t, platform::kMouseButtonCount>{}));
    input.StartTextInput();
    input.StopTextInput();
    input.Capture(false);
}

// Notches 2 and −3 pumped together sum to −1; reading clears the sum, so the second read gives 0.
TEST_F(InputHeadlessTest, WheelNotchesFromThePumpAreReadOnce) {
    Input input;
    platform::EventPump pump;
    pump.Attach(&input);
    PushWheel(2);
    PushWheel(-3);
    pump.Pump();
    EXPECT_EQ(input.ReadMouse().lZ, -1);
    EXPECT_EQ(input.ReadMouse().lZ, 0);
    // The pump still reports the wheel as an event.
    EXPECT_EQ(pump.TakeEvents().size(), 2u);
}

// A French keyboard: where QWERTY has the semicolon, the key gives M; where QWERTY has M, a comma.
constexpr SDL_Scancode kFrenchMPosition = SDL_SCANCODE_SEMICOLON;
constexpr SDL_Keycode kFrenchCommaAtQwertyM = SDLK_COMMA;

void PushKeyDown(SDL_Scancode scancode, SDL_Keycode keycode) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = scancode;
    key.key.keysym.sym = keycode;
    SDL_PushEvent(&key);
}

// The scancode keeps the key's position and the keycode keeps the layout's letter, each as pushed.
TEST_F(InputHeadlessTest, KeyEventsCarryTheKeyAndWhatTheLayoutMakesOfIt) {
    platform::EventPump pump;
    PushKeyDown(kFrenchMPosition, SDLK_m);
    pump.Pump();
    const auto events = pump.TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Scancode, kFrenchMPosition);
    EXPECT_EQ(events[0].Keycode, SDLK_m);
}

// M pressed by keycode ends the game even away from QWERTY's M; the QWERTY M position carrying a
// comma does not.
TEST(EngineKeys, MDecidesTheGameByTheLetterOfTheKeyboardLayout) {
    struct Case {
        const char* name;
        SDL_Scancode scancode;
        SDL_Keycode keycode;
        bool decided;
    };
    const Case cases[] = {
        {"M away from its QWERTY place", kFrenchMPosition, SDLK_m, true},
        {"another letter at the QWERTY M", SDL_SCANCODE_M, kFrenchCommaAtQwertyM, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFolder folder;
        CommandLine options;
        options.Headless = true;
        options.FixedStep = true;
        // Three fixed-step frames bound the headless run.
        options.Frames = 3;
        Program program(folder.Path(), options);
        // Main must hand over before the engine can run.
        ASSERT_EQ(Main(program), StartupResult::HandedOver);
        program.ScreenW = 320;
        program.ScreenH = 240;
        program.Players.At(1);  // the player of an earlier game, there to be ranked
        platform::UseHeadlessDrivers();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        PushKeyDown(c.scancode, c.keycode);  // pressed while the map loads
        const GameResult result = frmEngine(program, "sklad").Run();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ASSERT_TRUE(result.Started) << result.Error;
        // StateDump is searched as text for the gameOver field.
        EXPECT_NE(result.StateDump.find(c.decided ? "\"gameOver\": true" : "\"gameOver\": false"), std::string::npos);
    }
}

// ---------------------------------------------------------------------------------------------
// The game's keyboard and mouse object, fed readings directly

class DirectInputTest : public ::testing::Test {
protected:
    static constexpr int32_t kScreenW = 640;
    static constexpr int32_t kScreenH = 480;

    // The cursor cases depend on these 640x480 edges.
    DirectInputTest() {
        program.ScreenW = kScreenW;
        program.ScreenH = kScreenH;
    }

    // Made on demand so that a test can set the sensitivity and the script first.
    clsDirectInput& Make(float sensitivity = 1.0f) {
        program.MouseSens = sensitivity;
        // Each call replaces the previous object. The log checks right after Make show that
        // keys.script is read while the object is built, so a script must be written first.
        input = std::make_unique<clsDirectInput>(program, platformInput);
        // The keyboard copies keys; the mouse gives queued readings in order, then empty readings.
        input->ReadKeyboard = [this](KeyboardState& state) { state = keys; };
        input->ReadMouse = [this] {
            MouseReading next = mouse.empty() ? MouseReading{} : mouse.front();
            if (!mouse.empty()) mouse.pop_front();
            return next;
        };
        input->KeyDown = [this](uint8_t code) { events.push_back("down " + std::to_string(code)); };
        input->KeyUp = [this](uint8_t code) { events.push_back("up " + std::to_string(code)); };
        input->MouseRoll = [this](int16_t dz) { events.push_back("roll " + std::to_string(dz)); };
        input->MouseMove = [this](int16_t dx, int16_t dy, float x, float y) {
            events.push_back("move " + std::to_string(dx) + " " + std::to_string(dy) + " " + Point(x, y));
        };
        input->MouseClick = [this](float x, float y, int16_t button) {
            events.push_back("click " + Point(x, y) + " " + std::to_string(button));
        };
        return *input;
    }

    // Truncates toward zero: 13.9 prints as 13.
    static std::string Point(float x, float y) {
        return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
    }

    static MouseReading Motion(int32_t dx, int32_t dy) {
        MouseReading reading;
        reading.lX = dx;
        reading.lY = dy;
        return reading;
    }

    // The events one check raised.
    std::vector<std::string> Poll(void (clsDirectInput::*check)()) {
        events.clear();
        (input.get()->*check)();
        return events;
    }

    std::string EngineLog() const { return folder.Read("log/engine.htm"); }

    TestFolder folder;
    // Members are built in declaration order, so folder exists before program takes its path.
    Program program{folder.Path(), CommandLine{}};
    Input platformInput;
    std::unique_ptr<clsDirectInput> input;
    KeyboardState keys{};
    std::deque<MouseReading> mouse;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(DirectInputTest, KeysRaiseOneDownWhenPressedAndOneUpWhenReleased) {
    Make();
    EXPECT_EQ(Poll(&clsDirectInput::CheckKeyboard), Events{});
    keys[kA] = platform::kPressed;
    EXPECT_EQ(Poll(&clsDirectInput::CheckKeyboard), Events{"down 30"});
    EXPECT_EQ(Poll(&clsDirectInput::CheckKeyboard), Events{});
    keys[kSpace] = platform::kPressed;
    // Any non-zero byte is down: a changed byte of a held key is no new press.
    keys[kA] = 1;
    EXPECT_EQ(Poll(&clsDirectInput::CheckKeyboard), Events{"down 57"});
    keys[kA] = 0;
    keys[kSpace] = 0;
    keys[kEscape] = platform::kPressed;
    // Three changes in one check raise three events, in the order shown.
    EXPECT_EQ(Poll(&clsDirectInput::CheckKeyboard), (Events{"down 1", "up 30", "up 57"}));
    EXPECT_EQ(Poll(&clsDirectInput::CheckKeyboard), Events{});
}

// The cursor starts at 10,10. Moving 3,4 puts it at 13,14; the roll comes before the move, the
// move before the clicks, and each held button clicks on every check, by its index (0 and 3).
TEST_F(DirectInputTest, HeldButtonsClickOnEveryCheckAfterRollAndMove) {
    Make();
    MouseReading held = Motion(3, 4);
    held.lZ = -2;
    held.Buttons = {platform::kPressed, 0, 0, platform::kPressed};
    MouseReading stillHeld;
    stillHeld.Buttons = held.Buttons;
    // One reading is used per CheckMouse; the third has no buttons, so only the move is raised.
    mouse = {held, stillHeld, MouseReading{}};
    EXPECT_EQ(Poll(&clsDirectInput::CheckMouse),
              (Events{"roll -2", "move 3 4 13,14", "click 13,14 0", "click 13,14 3"}));
    EXPECT_EQ(Poll(&clsDirectInput::CheckMouse), (Events{"move 0 0 13,14", "click 13,14 0", "click 13,14 3"}));
    EXPECT_EQ(Poll(&clsDirectInput::CheckMouse), (Events{"move 0 0 13,14"}));
}

struct CursorCase {
    const char* name;
    float sensitivity;
    float startX;
    float startY;
    std::vector<std::array<int32_t, 2>> moves;
    float endX;
    float endY;
};

TEST_F(DirectInputTest, CursorMovesOnlyWhileItStaysOnTheScreen) {
    // At sensitivity 2, (5,3) gives (10,6), reaching 20,16, and (−1,0) gives −2, reaching 18,16.
    // At 0.5, the x steps 0.5, 0.5, 1.5 round to even as 0, 0, 2, reaching 12, and y's 1.5, 1.5,
    // 0.5 give 2, 2, 0, reaching 14. An axis landing on 0, 640 or 480 stays where it was.
    const CursorCase cases[] = {
        {"scaled by the sensitivity", 2.0f, 10, 10, {{5, 3}, {-1, 0}}, 18, 16},
        {"each axis on its own at the left edge", 2.0f, 10, 10, {{-5, 4}}, 10, 18},
        {"the screen's edge itself is outside", 1.0f, 10, 10, {{-10, -10}, {-9, -9}}, 1, 1},
        {"the far edges", 2.0f, 630, 470, {{5, 5}, {4, 4}}, 638, 478},
        {"halves to even", 0.5f, 10, 10, {{1, 3}, {1, 3}, {3, 1}}, 12, 14},
        {"zero sensitivity never moves", 0.0f, 10, 10, {{500, 500}, {-7, 3}}, 10, 10},
    };
    // The queue is fed one reading before each CheckMouse, so it is empty again when the next case
    // starts.
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(c.name);
        clsDirectInput& direct = Make(c.sensitivity);
        direct.SetCursor(c.startX, c.startY);
        for (const auto& move : c.moves) {
            mouse.push_back(Motion(move[0], move[1]));
            direct.CheckMouse();
        }
        // Exact float comparison holds because every result here is a whole number.
        EXPECT_EQ(direct.CursorX(), c.endX);
        EXPECT_EQ(direct.CursorY(), c.endY);
    }
}

// ---------------------------------------------------------------------------------------------
// The keyboard script and the engine log

TEST_F(DirectInputTest, KeysScriptIsReadAndLogged) {
    // The shipped script is copied into the test folder, which is where the object reads it.
    const auto shipped = ReadFileBytes(std::filesystem::path(KORVEL_DATA_DIR) / "skripta" / "keys.script");
    ASSERT_TRUE(shipped.has_value());
    folder.Write("skripta/keys.script", *shipped);
    const clsDirectInput& direct = Make(3.0f);
    EXPECT_EQ(direct.DeviceName(), "keyboard");
    // The shipped script gives device "keyboard" and upper bound 255, and the cursor stays at its
    // start.
    EXPECT_EQ(direct.UpperBound(), 255);
    EXPECT_EQ(direct.Sensitivity(), 3.0f);
    EXPECT_EQ(direct.CursorX(), clsDirectInput::kStartX);
    EXPECT_EQ(direct.CursorY(), clsDirectInput::kStartY);
    EXPECT_NE(EngineLog().find(kScriptOk), std::string::npos);
    EXPECT_EQ(EngineLog().find(kScriptFailed), std::string::npos);
}

TEST_F(DirectInputTest, KeywordsIgnoreCaseAndUnknownOnesArePassedOver) {
    // DEVICE and UBound differ in case, repeat is unknown, and spaces come before 12; lines end in
    // CR LF. The folder and file name also differ in case from skripta/keys.script, and the test
    // expects the file found all the same.
    folder.Write("Skripta/KEYS.script", "\"DEVICE\",\"mouse pad\"\r\n\"repeat\",\"x\"\r\n\"UBound\",  12\r\n");
    const clsDirectInput& direct = Make();
    EXPECT_EQ(direct.DeviceName(), "mouse pad");
    EXPECT_EQ(direct.UpperBound(), 12);
    EXPECT_NE(EngineLog().find(kScriptOk), std::string::npos);
}

// Every bad script is logged as a failure, yet key presses still raise events.
TEST_F(DirectInputTest, MissingOrMalformedKeysScriptIsLoggedAndTheObjectStillWorks) {
    struct ScriptCase {
        const char* name;
        const char* script;  // nullptr: no file at all
    };
    const ScriptCase cases[] = {
        {"missing", nullptr},
        {"value that is no number", "\"ubound\",\"all\"\n"},
        {"value beyond a byte", "\"ubound\",256\n"},
        {"keyword without a value", "\"device\",\"keyboard\"\n\"ubound\"\n"},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and the script folder are cleared, so one case's results cannot leak into the
        // next.
        std::filesystem::remove_all(folder.Path() / "log");
        std::filesystem::remove_all(folder.Path() / "skripta");
        if (c.script != nullptr) folder.Write("skripta/keys.script", c.script);
        Make();
        EXPECT_NE(EngineLog().find(kScriptFailed), std::string::npos);
        EXPECT_EQ(EngineLog().find(kScriptOk), std::string::npos);
        // A is the only key down, so exactly one down event is expected.
        keys = {};
        keys[kA] = platform::kPressed;
        EXPECT_EQ(Poll(&clsDirectInput::CheckKeyboard), Events{"down 30"});
    }
}

// The number passed to Initialize appears in the log line.
TEST_F(DirectInputTest, InitializeLogsTheWindow) {
    Make().Initialize(42);
    EXPECT_NE(EngineLog().find("DirectInput inicializován. hWnd=42"), std::string::npos);
}

// On the headless driver the default readers give no keys and no buttons, so the only event is a
// move of 0,0 at the start, 10,10.
TEST_F(DirectInputTest, DefaultReadersOnTheHeadlessDriverSeeNothing) {
    platform::UseHeadlessDrivers();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        program.MouseSens = 1.0f;
        clsDirectInput direct(program, platformInput);
        direct.Initialize(0);
        std::vector<std::string> seen;
        direct.KeyDown = [&seen](uint8_t code) { seen.push_back("down " + std::to_string(code)); };
        direct.MouseMove = [&seen](int16_t dx, int16_t dy, float x, float y) {
            seen.push_back("move " + std::to_string(dx) + " " + std::to_string(dy) + " " + Point(x, y));
        };
        direct.MouseClick = [&seen](float, float, int16_t) { seen.push_back("click"); };
        direct.CheckKeyboard();
        direct.CheckMouse();
        EXPECT_EQ(seen, Events{"move 0 0 10,10"});
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// ---------------------------------------------------------------------------------------------
// The aiming angle

struct AngleCase {
    const char* name;
    double dx;  // target minus origin, screen y down
    double dy;
    double degrees;
};

// Zero points up and angles grow clockwise with y down: (1,−1) gives 45 and (0,3) gives 180.
// Degrees rounds to whole degrees, so (2,1), at 116.57, gives 117. Angle takes the target first,
// then the origin.
TEST(AngleRoutine, PointsFromTheOriginTowardsTheTargetWithZeroUp) {
    const AngleCase cases[] = {
        {"up-right", 1, -1, 45},   {"down-right", 1, 1, 135},   {"down-left", -1, 1, 225},
        {"up-left", -1, -1, 315},  {"right", 2, 0, 90},         {"left", -2, 0, 270},
        {"straight up", 0, -3, 0}, {"straight down", 0, 3, 180},
        {"nearest whole degree", 2, 1, 117},  // 116.57
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.name);
        AngleRoutine routine;
        // The origin is away from (0, 0) so that dx and dy really are differences.
        const double radians = routine.Angle(100 + c.dx, 50 + c.dy, 100, 50);
        EXPECT_NEAR(radians, c.degrees * std::numbers::pi / 180, 1e-12);
        EXPECT_EQ(routine.Degrees(), c.degrees);
    }
}

// Coinciding points return the routine's last angle, unchanged on repeat calls; each routine keeps
// its own angle.
TEST(AngleRoutine, CoincidingPointsKeepTheLastAim) {
    AngleRoutine aiming;
    AngleRoutine other;
    aiming.Angle(10, 5, 5, 5);  // right: 90
    EXPECT_NEAR(aiming.Angle(7, 7, 7, 7), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(aiming.Angle(7, 7, 7, 7), std::numbers::pi / 2, 1e-12) << "not turning on every call";
    EXPECT_EQ(aiming.Degrees(), 90);
    // Another routine keeps its own working angle (straight up at first).
    EXPECT_NEAR(other.Angle(7, 7, 7, 7), 0, 1e-12);
}

}  // namespace
