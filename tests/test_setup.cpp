// The setup tool: the settings it reads and writes (and that the game then reads), its window on a
// headless host with a stand-in machine, and the program itself on a damaged settings file.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "InputEvents.h"
#include "TestFolder.h"
#include "core/Convert.h"
#include "frontend/FormHost.h"
#include "platform/Display.h"
#include "setup/SetupSettings.h"
#include "setup/frmSetup.h"
#include "startup/Program.h"
#include "startup/clsINI.h"
#include "startup/mdlLoad.h"

namespace {

using setup::SetupChoice;

// The keys only the game and its options write: a save must leave every one of them alone.
const char* const kForeignKeys =
    "[game]\r\nlang=Cze\r\nsens=2.5\r\n"
    "[keys]\r\nleft=30\r\nright=32\r\njump=57\r\nfire=29\r\nfragtable=15\r\npause=25\r\nscreenshot=88\r\n"
    "[net]\r\nport=23470\r\n"
    "[media]\r\nsndvol=-300\r\nmusvol=200\r\n";

// Tests the setup tool in four ways: through setup::SaveSettings and LoadSettings on config.cfg,
// through the frmSetup window on a headless display, through platform::RunDisplayTest, and as the
// built setup program run as a child process. Value reads one key back with clsINI, the same
// reader the game uses, so the checks see what the game will see. A SetupChoice holds list indexes
// for renderer, resolution, depth, refresh and language, plus sound and music flags. SaveSettings
// turns these into [grafika], [media] and [game] keys and leaves other keys alone, and ReadConfig
// then reads the result. In the window tests, SetUp must run before ShowForm, and clicks reach the
// form only through the queue that the host's event source drains.
std::string Value(const TestFolder& folder, const char* section, const char* key) {
    clsINI ini;
    ini.FileName = folder.Path() / "config.cfg";
    return std::string(UpToNul(ini.GetValue(section, key)));
}

// Each index is written as its own key and also as the value the game reads. Resolution 5 gives
// w=1024 and h=768, depth 2 gives bpp=32, refresh 5 gives refresh=100, and language 1 gives mode=1
// and lang=Eng. All keys come out in this fixed order.
TEST(SetupSettings, SaveWritesEveryKeyInOrderWithTheGamesValues) {
    TestFolder folder;
    // 1024x768, 32bit, 100 Hz, Direct3D T&L HAL, English, sound on, music off.
    ASSERT_TRUE(setup::SaveSettings(folder.Path() / "config.cfg", {2, 5, 2, 5, 1, true, false}));
    EXPECT_EQ(folder.Read("config.cfg"),
              "[grafika]\r\nrender=2\r\nresoulion=5\r\nw=1024\r\nh=768\r\nbppindex=2\r\nbpp=32\r\nrefresh=100\r\n"
              "refindex=5\r\nmode=1\r\n[media]\r\nsound=1\r\nmusic=0\r\n[game]\r\nlang=Eng\r\n");
    // The added desktop sizes and the shortest texts.
    ASSERT_TRUE(setup::SaveSettings(folder.Path() / "config.cfg", {0, 9, 0, 0, 0, false, true}));
    EXPECT_EQ(Value(folder, "grafika", "w"), "1920");
    EXPECT_EQ(Value(folder, "grafika", "h"), "1080");
    EXPECT_EQ(Value(folder, "grafika", "bpp"), "16");
    EXPECT_EQ(Value(folder, "game", "lang"), "Cze");
    EXPECT_NE(folder.Read("config.cfg").find("\r\nrefresh=60 \r\n"), std::string::npos)
        << "the refresh text keeps its three characters";
}

// The file starts with an older [grafika] section and every foreign key. The save replaces only
// its own keys, and ReadConfig then turns resolution 6 into 1280x720 and "60 " into 60.
TEST(SetupSettings, SaveKeepsForeignKeysAndTheGameReadsTheResult) {
    TestFolder folder;
    folder.Write("config.cfg", std::string("[grafika]\r\nw=640\r\nh=480\r\nrender=0\r\n") + kForeignKeys);
    ASSERT_TRUE(setup::SaveSettings(folder.Path() / "config.cfg", {1, 6, 2, 0, 1, true, true}));

    for (const auto& [section, key, value] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"game", "sens", "2.5"}, {"keys", "left", "30"}, {"keys", "screenshot", "88"}, {"net", "port", "23470"},
             {"media", "sndvol", "-300"}, {"media", "musvol", "200"}}) {
        EXPECT_EQ(Value(folder, section, key), value) << section << "/" << key;
    }
    Program program(folder.Path(), CommandLine{});
    ASSERT_TRUE(ReadConfig(program));
    EXPECT_EQ(program.ScreenW, 1280);
    EXPECT_EQ(program.ScreenH, 720);
    EXPECT_EQ(program.ScreenBpp, 32);
    EXPECT_EQ(program.ScreenRefresh, 60) << "\"60 \" reads as 60";
    EXPECT_EQ(program.RenderMode, 1);
    EXPECT_EQ(program.Lang, "Eng");
    EXPECT_FALSE(program.NoSound);
    EXPECT_EQ(program.KeyFire, 29);
}

// LoadSettings returns true only when every key it needs is present and converts. It stops at the
// first missing or bad key, keeping the fields set before it and leaving the rest at the
// SetupChoice defaults. "Cze", "cze" and "CZECH" choose language 0, while "Eng", "cz" and a
// missing lang choose 1. A missing bppindex stops the read even though refindex=3 follows it.
// "sound=2" is rejected, so sound and music stay false.
TEST(SetupSettings, LoadingFollowsTheFileUntilAKeyIsMissingOrWrong) {
    const std::string complete =
        "[grafika]\nrender=1\nresoulion=9\nbppindex=1\nrefindex=6\nmode=1\n[media]\nsound=1\nmusic=0\n[game]\n";
    struct Case {
        std::string file;
        bool complete;
        SetupChoice expected;
    };
    const Case cases[] = {
        {complete + "lang=Cze\n", true, {1, 9, 1, 6, 0, true, false}},
        {complete + "lang=cze\n", true, {1, 9, 1, 6, 0, true, false}},
        {complete + "lang=CZECH\n", true, {1, 9, 1, 6, 0, true, false}},
        {complete + "lang=Eng\n", true, {1, 9, 1, 6, 1, true, false}},
        {complete + "lang=cz\n", true, {1, 9, 1, 6, 1, true, false}},
        // No lang at all reads as "x": not Czech.
        {complete, true, {1, 9, 1, 6, 1, true, false}},
        // A missing key stops the loading there; the rest keep their first items.
        {"[grafika]\nrender=2\nresoulion=4\nrefindex=3\n[game]\nlang=Eng\n", false, {2, 4, 0, 0, 0, false, false}},
        // So does a value that is no row of its list, or no number.
        {"[grafika]\nrender=3\nresoulion=4\n", false, {}},
        {"[grafika]\nrender=1\nresoulion=10\n", false, {1, 0, 0, 0, 0, false, false}},
        {"[grafika]\nrender=-1\n", false, {}},
        {"[grafika]\nrender=two\n", false, {}},
        {complete.substr(0, complete.find("sound=")) + "sound=2\nmusic=1\n", false, {1, 9, 1, 6, 1, false, false}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TestFolder folder;
        folder.Write("config.cfg", c.file);
        SetupChoice choice;
        EXPECT_EQ(setup::LoadSettings(folder.Path() / "config.cfg", choice), c.complete);
        EXPECT_EQ(choice, c.expected);
    }
    SetupChoice untouched;
    // When the file does not exist, the call fails and leaves the choice exactly as it was.
    EXPECT_FALSE(setup::LoadSettings("/nonexistent/config.cfg", untouched));
    EXPECT_EQ(untouched, SetupChoice{});
}

// Whatever LoadSettings returns on random bytes, every index must stay inside its list. A value
// outside a list must therefore never reach the choice.
TEST(SetupSettings, DamagedFilesNeverCrashAndGiveAValidChoice) {
    std::mt19937 generator(11);
    TestFolder folder;
    for (int run = 0; run < 200; ++run) {
        std::string bytes(generator() % 300, '\0');
        for (char& b : bytes) b = static_cast<char>(generator());
        if (run % 2) bytes = "[grafika]\nrender=" + bytes + "\nresoulion=" + bytes;
        folder.Write("config.cfg", bytes);
        SetupChoice choice;
        setup::LoadSettings(folder.Path() / "config.cfg", choice);
        // Every list still shows one of its rows.
        ASSERT_TRUE(choice.Renderer >= 0 && choice.Renderer < static_cast<int32_t>(setup::kRenderers.size()));
        ASSERT_TRUE(choice.Resolution >= 0 && choice.Resolution < static_cast<int32_t>(setup::kResolutions.size()));
        ASSERT_TRUE(choice.Depth >= 0 && choice.Depth < static_cast<int32_t>(setup::kDepths.size()));
        ASSERT_TRUE(choice.Refresh >= 0 && choice.Refresh < static_cast<int32_t>(setup::kRefreshRates.size()));
        ASSERT_TRUE(choice.Language >= 0 && choice.Language < static_cast<int32_t>(setup::kLanguages.size()));
    }
}

// The setup window on a headless display, its input queued, its machine a stand-in that records.
class SetupFormTest : public ::testing::Test {
protected:
    // The headless drivers must be selected before the display opens at the form's size. The host
    // gets a log callback that discards its text. MsgBox and DisplayTest are replaced by
    // recorders, and DisplayTest answers with displayResult, so a test sets displayResult before
    // it clicks Test.
    void SetUp() override {
        platform::UseHeadlessDrivers();
        ASSERT_TRUE(display.Open({frmSetup::kWidth, frmSetup::kHeight, platform::RenderMode::kSoftware, true, "setup"},
                                 nullptr));
        host = std::make_unique<FormHost>(display, folder.Path(), [](const std::string&) {}, false);
        // Each call hands out at most one queued event, oldest first, so a click's button-down and
        // button-up arrive on separate calls.
        host->SetEventSource([this] {
            std::vector<platform::InputEvent> next;
            if (!queue.empty()) {
                next.push_back(queue.front());
                queue.erase(queue.begin());
            }
            return next;
        });
        machine.MsgBox = [this](const std::string& text, const std::string&) { boxes.push_back(text); };
        machine.DisplayTest = [this](const platform::TestMode& mode) {
            tested.push_back(mode);
            return displayResult;
        };
    }

    // Aims at the control's centre in display coordinates: the form's offset, plus the control's
    // position, plus half its size.
    void Click(const controls::Control& control) {
        const int32_t x = form->Left + control.Left + control.Width / 2;
        const int32_t y = form->Top + control.Top + control.Height / 2;
        queue.push_back(test_input::Mouse(test_input::Kind::MouseButtonDown, x, y));
        queue.push_back(test_input::Mouse(test_input::Kind::MouseButtonUp, x, y));
    }
    void Passes(int count) {
        for (int i = 0; i < count; ++i) host->DoEvents();
    }
    // The form takes its settings from config.cfg when it is built, so each test writes the file
    // and sets any Machine fields before calling this.
    void ShowForm() {
        form = std::make_unique<frmSetup>(folder.Path(), clock, machine);
        host->Show(*form);
    }

    TestFolder folder;
    platform::Display display;
    std::unique_ptr<FormHost> host;
    platform::VirtualClock clock;
    frmSetup::Machine machine;
    std::unique_ptr<frmSetup> form;
    std::vector<platform::InputEvent> queue;
    std::vector<std::string> boxes;
    std::vector<platform::TestMode> tested;
    platform::DisplayTestStep displayResult = platform::DisplayTestStep::Passed;
};

// resoulion=7 shows as "1366x768", render=2 shows as "Direct3D T&L HAL", and lang=Cze from the
// foreign keys selects "Czech". An empty SoundName shows kUnknownDevice.
TEST_F(SetupFormTest, ShowsTheFileAndSavesWhatTheUserChanged) {
    folder.Write("config.cfg", std::string("[grafika]\r\nrender=2\r\nresoulion=7\r\nbppindex=2\r\nrefindex=0\r\nmode=0\r\n"
                                           "[media]\r\nsound=1\r\nmusic=0\r\n") +
                                   kForeignKeys);
    machine.AdapterName = [] { return std::string("x11: screen"); };
    machine.SoundName = [] { return std::string(); };
    ShowForm();
    EXPECT_EQ(form->cmbRozliseni.Text(), "1366x768");
    EXPECT_EQ(form->cmbDriver3D.Text(), "Direct3D T&L HAL");
    EXPECT_EQ(form->cmbMod.Text(), "Czech");
    EXPECT_TRUE(form->chkSound.Value);
    EXPECT_FALSE(form->chkMusic.Value);
    EXPECT_EQ(form->lblAdapter.Caption, "x11: screen");
    EXPECT_EQ(form->lblZK.Caption, frmSetup::kUnknownDevice) << "no sound device found";
    // Neither logo is in the folder: their places stay empty, and the timer still swaps them.
    EXPECT_FALSE(form->picKorvel.Image);
    const bool korvelFirst = form->picKorvel.Visible;
    // Advancing the virtual clock by 3000 and running one pass fires the logo timer once, which
    // swaps the two logos so that exactly one is visible.
    clock.Advance(3000.0);
    Passes(1);
    EXPECT_NE(form->picKorvel.Visible, korvelFirst);
    EXPECT_NE(form->picKorvel.Visible, form->picHalvek.Visible);

    // Music was off in the file, so this click turns it on. Save && Exit then writes music=1 while
    // keeping w and every foreign key.
    Click(form->chkMusic);
    Click(form->cmdSaveExit);
    Passes(6);
    EXPECT_FALSE(form->Shown()) << "Save && Exit closes the window";
    EXPECT_EQ(Value(folder, "media", "music"), "1");
    EXPECT_EQ(Value(folder, "grafika", "w"), "1366");
    EXPECT_EQ(Value(folder, "keys", "left"), "30");
    EXPECT_EQ(Value(folder, "net", "port"), "23470");
}

// With no AdapterName set, the label shows kUnknownDevice. Exit closes the window and leaves the
// file byte for byte as it was.
TEST_F(SetupFormTest, ExitLeavesTheFileAsItWas) {
    folder.Write("config.cfg", kForeignKeys);
    ShowForm();
    EXPECT_EQ(form->lblAdapter.Caption, frmSetup::kUnknownDevice);
    EXPECT_EQ(form->cmbRozliseni.Text(), "320x240") << "a file without [grafika] leaves the first items";
    Click(form->cmdExit);
    Passes(4);
    EXPECT_FALSE(form->Shown());
    EXPECT_EQ(folder.Read("config.cfg"), kForeignKeys);
}

// Exactly one message box is shown, and the window stays open after the failed save.
TEST_F(SetupFormTest, ASaveThatFailsSaysSoAndKeepsTheWindow) {
    // A folder where the file should be: nothing can be written there.
    std::filesystem::create_directories(folder.Path() / "config.cfg");
    ShowForm();
    Click(form->cmdSaveExit);
    Passes(4);
    EXPECT_TRUE(form->Shown());
    EXPECT_EQ(boxes, std::vector<std::string>{"Nastavení nelze uložit do config.cfg!"});
}

TEST_F(SetupFormTest, TestRunsTheChosenModeAndReportsBothResultsInOneBox) {
    folder.Write("config.cfg", "[grafika]\nrender=2\nresoulion=5\nbppindex=2\nrefindex=5\nmode=1\n");
    displayResult = platform::DisplayTestStep::Mode;
    ShowForm();
    Click(form->cmdTest);
    Passes(2);
    EXPECT_TRUE(boxes.empty()) << "the window is drawn once before the box stops the loop";
    Passes(2);
    ASSERT_EQ(tested.size(), 1u);
    EXPECT_EQ(tested[0].Width, 1024);
    EXPECT_EQ(tested[0].Height, 768);
    EXPECT_EQ(tested[0].Bpp, 32);
    EXPECT_EQ(tested[0].Refresh, 100);
    EXPECT_EQ(tested[0].RenderMode, 2);
    // No sound/test.wav in this folder.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "1) Při testu se vyskytla následující chyba:\r\n"
              "Nelze nastavit rozlišení,bitovou hloubku nebo obnovovací frekvenci.\r\n"
              "2) Při testu DirectSound došlo k následující chybě:\r\nSoubor test.wav nenalezen!");
    // The Test button is enabled again once the test has finished.
    EXPECT_TRUE(form->cmdTest.Enabled);
}

// The display test on SDL's dummy driver: the step that fails is named, and a failed test does not
// stand in the way of the next one.
TEST(SetupDisplayTest, NamesTheStepThatFailsAndTheNextTestStillRuns) {
    // The cases run in this order: a mode that works, a mode too large to set, a 16-bit mode, and
    // the accelerated vsync renderer, which fails on the dummy driver. The first mode then runs
    // again to show that the earlier failures do not block it.
    platform::UseHeadlessDrivers();
    constexpr double kNoShow = 0.0;
    struct Case {
        platform::TestMode mode;
        platform::DisplayTestStep expected;
    };
    const Case cases[] = {
        {{640, 480, 32, 60, platform::RenderMode::kSoftware}, platform::DisplayTestStep::Passed},
        {{16000, 12000, 32, 60, platform::RenderMode::kSoftware}, platform::DisplayTestStep::Mode},
        {{640, 480, 16, 60, platform::RenderMode::kSoftware}, platform::DisplayTestStep::Passed},
        {{640, 480, 32, 60, platform::RenderMode::kAcceleratedVsync}, platform::DisplayTestStep::Renderer},
        {{640, 480, 32, 60, platform::RenderMode::kSoftware}, platform::DisplayTestStep::Passed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.Width);
        EXPECT_EQ(platform::RunDisplayTest(c.mode, "test", kNoShow), c.expected);
    }
}

// The real program, headless, on a settings file that is nothing but noise.
TEST(SetupProgram, RunsOnADamagedFileAndAnswersItsOptions) {
    TestFolder folder;
    // KORVEL_GAME_DIR comes from the build. The setup binary and its fonts are copied beside the
    // noisy config.cfg so the program runs on that file.
    const std::filesystem::path game = KORVEL_GAME_DIR;
    std::filesystem::copy_file(game / "setup", folder.Path() / "setup");
    std::filesystem::copy(game / "fonts", folder.Path() / "fonts", std::filesystem::copy_options::recursive);
    // The noise holds control bytes, a number too large for its field and an unclosed section
    // header.
    const std::string noise = "[grafika]\nresoulion=\x01\xff\nrender=99999999999\n[media\nsound";
    folder.Write("config.cfg", noise);
    // Paths are single-quoted for the shell, output goes to run.out and input comes from
    // /dev/null. The lambda returns the exit code, or -1 if the child did not exit normally.
    const auto run = [&](const std::string& arguments) {
        const std::string command = "'" + (folder.Path() / "setup").string() + "' " + arguments + " >'" +
                                    (folder.Path() / "run.out").string() + "' 2>&1 </dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run("--headless --frames 10"), 0) << folder.Read("run.out");
    EXPECT_EQ(folder.Read("config.cfg"), noise) << "nothing is written without Save && Exit";
    EXPECT_EQ(run("--help"), 0);
    EXPECT_NE(folder.Read("run.out").find("--headless"), std::string::npos);
    // An unknown option exits with status 2.
    EXPECT_EQ(run("--bogus"), 2);
}

}  // namespace
