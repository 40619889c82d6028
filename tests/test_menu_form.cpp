// The main menu, the new-game window and the results screen on a headless window with the shipped
// data: the menu driven by queued mouse input, what it does when parts of its data are broken or
// missing, and games set up in the new-game window that come back to the menu with their results.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>

#include "GameRun.h"
#include "InputEvents.h"
#include "frontend/FormHost.h"
#include "frontend/GameCycle.h"
#include "frontend/NewGameLists.h"
#include "frontend/clsLanguage.h"
#include "frontend/frmGUI_GAME.h"
#include "frontend/frmGUI_MENU.h"
#include "frontend/frmGUI_RESULTS.h"
#include "frontend/frmGUI_SERVER.h"
#include "platform/Display.h"
#include "platform/Keys.h"
#include "startup/Program.h"
#include "startup/mdlMain.h"

namespace {

using test_input::Kind;
using test_input::Mouse;

// Starts the program headless on the fixture's game folder and feeds the form host from a deque of
// input events. It also records every message box the menu raises and answers each one with a
// value the test picks.
class MenuFormTest : public ::testing::Test {
protected:
    // The headless drivers must be in place before any Program is built in Start.
    void SetUp() override { platform::UseHeadlessDrivers(); }

    // Start-up, the window and the forms' host fed from the queue, one event a pass.
    void Start(CommandLine options = Options()) {
        program = std::make_unique<Program>(folder.Path(), options);
        // Main has to hand over to the caller rather than end. Only then can the window be opened
        // and the forms driven here.
        ASSERT_EQ(Main(*program), StartupResult::HandedOver);
        ASSERT_TRUE(program->OpenWindow());
        host = &program->Forms();
        // Each pass takes at most one event. An empty queue yields an empty vector, so passes
        // still run without input.
        host->SetEventSource([this] {
            std::vector<platform::InputEvent> next;
            if (!queue.empty()) {
                next.push_back(queue.front());
                queue.pop_front();
            }
            return next;
        });
        menu = std::make_unique<frmGUI_MENU>(*program, *host, [this](const std::string& caption, const std::string& text,
                                                                     uint8_t buttons) {
            // Recorded as caption|text|buttons so the tests can compare whole boxes as strings.
            // The reply is whatever answer holds at that moment.
            boxes.push_back(caption + "|" + text + "|" + std::to_string(buttons));
            return answer;
        });
    }

    static CommandLine Options() {
        CommandLine options;
        options.Headless = true;
        options.FixedStep = true;
        // A fixed seed of 1 keeps runs repeatable.
        options.Seed = 1;
        return options;
    }

    // Moves onto item n and clicks it, then runs the passes that take the input.
    void ClickItem(int n) {
        const MenuPlace& item = menu->Layout().Item(n);
        // The item's centre: an item with Left 100 and Width 320 is clicked at x 260.
        const int32_t x = item.Left + item.Width / 2;
        const int32_t y = item.Top + item.Height / 2;
        // The motion comes first so the item is lit under the mouse before the press and release.
        queue.push_back(Mouse(Kind::MouseMotion, x, y));
        queue.push_back(Mouse(Kind::MouseButtonDown, x, y));
        queue.push_back(Mouse(Kind::MouseButtonUp, x, y));
        RunQueue();
    }
    // Because each pass takes one event, a click of three events needs at least three passes.
    void RunQueue() {
        while (!queue.empty()) host->DoEvents();
    }
    // Input from the queue; each time the new-game window opens, answerForm runs once first (it
    // queues what the player does there).
    void AnswerGameForm(std::function<void(frmGUI_GAME&)> answerForm) {
        // This replaces the event source set in Start. answered is kept inside the lambda, so it
        // lasts across passes.
        host->SetEventSource([this, answerForm, answered = false]() mutable -> std::vector<platform::InputEvent> {
            // Written only while the network game window exists. It therefore keeps the last value
            // seen after that window closes.
            if (const frmGUI_SERVER* server = menu->ServerForm()) serverFormHosting = server->Hosting();
            frmGUI_GAME* form = menu->GameForm();
            if (form == nullptr) {
                // Cleared whenever the new-game window is gone, so the next time it opens,
                // answerForm runs again.
                answered = false;
            } else if (!answered) {
                answered = true;
                answerForm(*form);
            }
            if (clickItemZero) {
                // Placed by the menu's script when the cycle opens the menu.
                clickItemZero = false;
                const MenuPlace& item = menu->Layout().Item(0);
                // Only a press is sent, 5 px inside the item's top-left corner, and it goes ahead
                // of anything already queued.
                return {Mouse(Kind::MouseButtonDown, item.Left + 5, item.Top + 5)};
            }
            if (queue.empty()) return {};
            std::vector<platform::InputEvent> next{queue.front()};
            queue.pop_front();
            return next;
        });
    }
    void QueueClickOn(const Form& form, const controls::Control& control) {
        // Controls are placed relative to their form, so the form's origin is added to get screen
        // coordinates.
        const int32_t x = form.Left + control.Left + control.Width / 2;
        const int32_t y = form.Top + control.Top + control.Height / 2;
        queue.push_back(Mouse(Kind::MouseButtonDown, x, y));
        queue.push_back(Mouse(Kind::MouseButtonUp, x, y));
    }
    // The game cycle with a click on item 0 and, in the new-game window, what setUp queues and a
    // click on Start; no other input.
    void PlayFromItemZero(const std::function<void(frmGUI_GAME&)>& setUp = {}) {
        // Set before the cycle starts; the event source sends this click once and then clears the
        // flag.
        clickItemZero = true;
        AnswerGameForm([this, setUp](frmGUI_GAME& form) {
            if (setUp) setUp(form);
            QueueClickOn(form, form.btnOk);
        });
        // Callers set the host's pass limit first. Without other input, that limit is what lets
        // the cycle end.
        RunGameCycle(*program, *host, *menu);
    }
    // The mouse onto a control of a form, then the wheel turned towards later rows by the given count.
    void WheelDown(const Form& form, const controls::Control& control, int32_t rows) {
        // The pointer goes 2 px inside the control so the wheel reaches it. A negative wheel
        // amount moves to later rows, so a negative rows value moves to earlier ones.
        queue.push_back(Mouse(Kind::MouseMotion, form.Left + control.Left + 2, form.Top + control.Top + 2));
        queue.push_back(test_input::Wheel(-rows));
    }
    // Only item indices are listed; the max-players label is checked apart from these.
    std::vector<int> ShownItems() const {
        std::vector<int> shown;
        for (int n = 0; n < MenuLayout::kItemCount; ++n) {
            if (menu->Layout().Item(n).Visible) shown.push_back(n);
        }
        return shown;
    }

    GameFolder folder;
    std::unique_ptr<Program> program;
    FormHost* host = nullptr;
    std::unique_ptr<frmGUI_MENU> menu;
    std::deque<platform::InputEvent> queue;
    std::vector<std::string> boxes;
    // The reply given to every message box unless a test changes it.
    int32_t answer = 1;
    bool clickItemZero = false;
    // Whether the network game window came up, and whether to host.
    std::optional<bool> serverFormHosting;
};

const std::vector<int> kMainItems{0, 1, 2, 3, 4};
// The network screen's items; its label is not among them.
const std::vector<int> kNetworkItems{5, 6, 7, 8, 9};

TEST_F(MenuFormTest, ItemsSubmenuCreditsAndQuestionsUnderTheMouse) {
    Start();
    menu->Open();
    EXPECT_TRUE(host->IsShown(*menu));
    for (int n = 0; n < MenuLayout::kItemCount; ++n) EXPECT_TRUE(menu->HasItemPicture(n)) << n;
    EXPECT_EQ(ShownItems(), kMainItems);

    // The mouse stays where item 1 was clicked. That spot now lies over item 6, which gets lit
    // with no further motion.
    ClickItem(1);
    EXPECT_EQ(ShownItems(), kNetworkItems);
    EXPECT_EQ(menu->Lighting().LitIndex(), 6) << "the submenu's item now under the still mouse";
    EXPECT_TRUE(menu->Layout().MaxLabel().Visible);
    // Item 8 steps the player limit, and both the label and the program's value are expected to
    // follow it.
    ClickItem(8);
    EXPECT_EQ(menu->MaxPlayersText(), "2");
    EXPECT_EQ(program->MaxPlayers, 2);
    // Item 7 raises the protocol box, the first expected entry, with buttons 0. Item 9 returns to
    // the main screen.
    ClickItem(7);
    ClickItem(9);
    EXPECT_EQ(ShownItems(), kMainItems);

    // The options form comes up over the menu; Escape closes it again.
    queue.push_back(Mouse(Kind::MouseMotion, 0, 0));
    const MenuPlace& options = menu->Layout().Item(2);
    queue.push_back(Mouse(Kind::MouseButtonDown, options.Left + options.Width / 2, options.Top + options.Height / 2));
    queue.push_back(Mouse(Kind::MouseButtonUp, options.Left + options.Width / 2, options.Top + options.Height / 2));
    queue.push_back(test_input::Key(platform::Scancode::kEscape));
    RunQueue();
    // The topmost form is last, so the menu being last means the options form has closed.
    EXPECT_EQ(host->Forms().back(), menu.get());
    ClickItem(3);
    EXPECT_TRUE(menu->CreditsRoll().Running());
    EXPECT_GT(menu->CreditsRoll().LineCount(), 0u);
    EXPECT_TRUE(ShownItems().empty());
    queue.push_back(Mouse(Kind::MouseButtonDown, 5, 5));
    RunQueue();
    EXPECT_FALSE(menu->CreditsRoll().Running()) << "a click anywhere ends the credits";
    EXPECT_EQ(ShownItems(), kMainItems);

    // With answer 2 the quit question is declined and no choice is left. Both quit boxes use
    // language texts 14 and 15 with buttons 1, as the expected list shows.
    answer = 2;
    ClickItem(4);
    EXPECT_EQ(menu->TakeChoice(), frmGUI_MENU::Choice::None) << "the second answer stays";
    answer = 1;
    ClickItem(4);
    EXPECT_EQ(menu->TakeChoice(), frmGUI_MENU::Choice::Quit);

    const std::vector<std::string> expected{
        "Protokol|Změna protokolu není možná\rv této verzi hry!|0",
        program->LangTable->GetText(14) + "|" + program->LangTable->GetText(15) + "|1",
        program->LangTable->GetText(14) + "|" + program->LangTable->GetText(15) + "|1"};
    EXPECT_EQ(boxes, expected);
}

TEST_F(MenuFormTest, BrokenOrMissingDataLeavesTheMenuUpWithWhatLoaded) {
    // A picture of one item gone (the art is shared read-only, so this run gets its own gui folder).
    const auto gfx = folder.Path() / "gfx";
    // gfx in the folder is a link to shared art. It is replaced by a real folder with its own copy
    // of gui and links for every other entry, so the deletions below touch only this run.
    const auto shared = std::filesystem::read_symlink(gfx);
    std::filesystem::remove(gfx);
    for (const auto& entry : std::filesystem::directory_iterator(shared)) {
        if (entry.path().filename() == "gui") {
            std::filesystem::copy(entry.path(), gfx / "gui", std::filesystem::copy_options::recursive);
        } else {
            std::filesystem::create_directories(gfx);
            std::filesystem::create_directory_symlink(entry.path(), gfx / entry.path().filename());
        }
    }
    std::filesystem::remove(gfx / "gui" / "cze" / "Item03_ON.bmp");
    std::filesystem::remove(gfx / "gui" / "cze" / "Item03_OFF.bmp");
    // The script has a syntax error, so none of its procedures place the items.
    folder.Write("skripta/menu.script", "function initmenu() { ShowMain( }");
    std::filesystem::remove(folder.Path() / "skripta" / "lang" / "results_cze.lng");
    std::filesystem::remove(folder.Path() / "skripta" / "credits_cze.txt");
    Start();
    // A finished game is pretended so that Open also brings up the results, here without their
    // language file.
    program->GameStarted = true;

    menu->Open();
    EXPECT_TRUE(host->IsShown(*menu));
    EXPECT_FALSE(menu->HasItemPicture(3));
    EXPECT_TRUE(menu->HasItemPicture(4));
    EXPECT_TRUE(ShownItems().empty()) << "nothing placed the items";
    ASSERT_NE(menu->Results(), nullptr) << "the results come up without their texts";
    EXPECT_EQ(menu->Results()->StatisticsLabels()[3].Caption, "0.0%");
    // A few passes are run before the log is read for the script's error.
    for (int pass = 0; pass < 3; ++pass) host->DoEvents();
    EXPECT_NE(folder.Read("log/error.htm").find("menu.script"), std::string::npos);

    // With a working script the item without pictures is placed but never shown nor clicked.
    folder.Write("skripta/menu.script", "function initmenu() {} function initpositions() {"
                                        " for (var n = 0; n < 5; n++) { Init.MoveItem(n, 0, 50 * n); Init.ShowItem(n, true); } }"
                                        " function HideAll() {} function ShowMain() {}");
    menu->Open();
    // This point lies on item 3, which has no pictures. Had the click taken, the credits would be
    // running.
    queue.push_back(Mouse(Kind::MouseButtonDown, 10, 160));
    RunQueue();
    EXPECT_FALSE(menu->CreditsRoll().Running());
    answer = 2;
    ClickItem(4);
    EXPECT_EQ(boxes.size(), 1u) << "item 4, beside it, still works";
}

TEST_F(MenuFormTest, ResultsAfterAGameOnceAndTheShotCountsReset) {
    Start();
    const std::vector<std::string> names{"Hrac", "Ninja", "Pirat"};
    // Players are numbered from 1; their names fill names from index 0.
    for (int i = 1; i <= 3; ++i) program->Players.At(i).sName = names[static_cast<size_t>(i - 1)];
    program->Results.StartGame(program->Players);
    // Player 3 gets 4 frags, which appears in the third row.
    program->Results.StoreFrags(3, 4);
    program->ShotsFired = 10;
    // With 10 shots fired and 3 hits, the results show 7 misses.
    program->ShotsHit = 3;
    program->GameStarted = true;
    // An error left here is expected to appear as a box when the menu opens and then be cleared.
    program->PendingError = "Mapa nenalezena";

    menu->Open();
    EXPECT_EQ(boxes, std::vector<std::string>{"Chyba|Mapa nenalezena|0"}) << "an error left for the menu";
    EXPECT_TRUE(program->PendingError.empty());
    frmGUI_RESULTS* results = menu->Results();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(host->IsShown(*results));
    EXPECT_EQ(results->Caption, "Výsledky");
    EXPECT_EQ(results->StatisticsLabels()[2].Caption, "Vedle: 7");
    // 25 per row plus a fixed part: with three rows, 1125 + 3735 = 4860, so Height is 324.
    EXPECT_EQ(results->Height * 15, 25 * 3 * 15 + 3735);
    EXPECT_EQ(results->Alpha, 230);
    EXPECT_EQ(results->CloseButton().Caption, "&Zavřít");
    ASSERT_EQ(results->Rows().size(), 3u);
    EXPECT_EQ(results->Rows()[2].Frags, "4");
    // Showing the results clears the finished-game flag and both shot counts, so they appear only
    // once.
    EXPECT_FALSE(program->GameStarted);
    EXPECT_EQ(program->ShotsFired, 0);
    EXPECT_EQ(program->ShotsHit, 0);

    // Closed with its button; opening the menu again shows no results until the next game.
    const controls::Box button = results->CloseButton().Bounds();
    // 5 px inside the close button's top-left corner, in screen coordinates.
    queue.push_back(Mouse(Kind::MouseButtonDown, results->Left + button.Left + 5, results->Top + button.Top + 5));
    queue.push_back(Mouse(Kind::MouseButtonUp, results->Left + button.Left + 5, results->Top + button.Top + 5));
    RunQueue();
    // One further pass runs after the queue is empty before the results are checked as gone.
    host->DoEvents();
    EXPECT_EQ(menu->Results(), nullptr);
    menu->Open();
    EXPECT_EQ(menu->Results(), nullptr);
    EXPECT_EQ(boxes.size(), 1u) << "the error is shown once";
}

TEST_F(MenuFormTest, AGameFromTheMenuComesBackToItWithItsResults) {
    constexpr int64_t kGamePasses = 40;
    CommandLine options = Options();
    // Frames limits how many passes the game itself runs.
    options.Frames = kGamePasses;
    Start(options);
    // The menu's passes end the cycle after the game is back; the click on item 0 comes first.
    host->SetPassLimit(host->Passes() + 10);
    PlayFromItemZero();

    EXPECT_EQ(program->Results.UpperBound(), 6) << "the player and five bots";
    EXPECT_FALSE(program->GameStarted) << "the results were shown";
    EXPECT_TRUE(host->IsShown(*menu));
    const std::string engineLog = folder.Read("log/engine.htm");
    EXPECT_NE(engineLog.find("Uvolňuji paměť"), std::string::npos) << engineLog;
    EXPECT_TRUE(program->Window.IsOpen()) << "the game leaves the window to the menu";

    // The next game starts without the last game's bots.
    menu->Unload();
    const GameResult second = PlaySinglePlayer(*program, DefaultSinglePlayer());
    ASSERT_TRUE(second.Error.empty()) << second.Error;
    // Six again, not twelve: the earlier game's bots are not carried over.
    EXPECT_EQ(program->Players.UpperBound(), 6);
    EXPECT_EQ(program->Results.UpperBound(), 6);
}

TEST_F(MenuFormTest, WithoutAGameTheProgramEndsAfterItsMenuPasses) {
    // The real start-up path with command-line options, ending after 30 passes with no game
    // chosen.
    const RunResult run = folder.Run("--headless --frames 30");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(folder.Read("log/engine.htm").find("DirectSound"), std::string::npos) << "the menu started its audio";
    EXPECT_FALSE(folder.Exists("log/error.htm")) << folder.Read("log/error.htm");
}

TEST_F(MenuFormTest, AGameThatCannotStartLeavesItsErrorForTheMenu) {
    Start();
    // Few passes are needed, since the game fails at loading.
    host->SetPassLimit(host->Passes() + 5);
    // The chosen map goes missing between listing and starting.
    PlayFromItemZero([this](frmGUI_GAME& form) {
        // The map list is filled before answerForm runs, so the chosen map's file goes missing
        // only after it was listed.
        std::filesystem::remove(folder.Path() / "mapy" / (MapNameOf(form.cmbMapy.Text()) + ".vks"));
    });
    ASSERT_EQ(boxes.size(), 1u);
    // rfind from position 0 returning 0 checks that the box begins with the error caption.
    EXPECT_EQ(boxes.front().rfind("Chyba|", 0), 0u) << boxes.front();
    EXPECT_NE(boxes.front().find("File not found"), std::string::npos) << boxes.front();
    EXPECT_FALSE(program->GameStarted) << "no game got past its loading";
    EXPECT_TRUE(host->IsShown(*menu));
}

TEST(NewGameListsTest, BotNumbersFragLimitsMapsAndModes) {
    std::vector<std::string> bots{"0 botů", "1 bot", "2 boti", "3 boti", "4 boti"};
    // Entries 0 to 4 are listed as written above. From 5 up to kMostBots, each is the number
    // followed by the same word.
    for (int n = 5; n <= kMostBots; ++n) bots.push_back(std::to_string(n) + " botů");
    EXPECT_EQ(BotNumberEntries(), bots);

    const std::vector<std::pair<std::string, int16_t>> fragLimits{
        {"15 abc", 15}, {"", 0}, {"abc", 0}, {" 7", 7}, {"-3", 0}, {"99999", 32767}};
    for (const auto& [text, limit] : fragLimits) EXPECT_EQ(LeadingNumber(text), limit) << text;

    TestFolder folder;
    folder.Write("mapy/word.vks", "x");
    folder.Write("mapy/alpha.vks", "x");
    folder.Write("mapy/word.jpg", "x");
    // Only .vks files are listed, sorted, each with a leading space that MapNameOf removes again.
    EXPECT_EQ(MapEntries(folder.Path()), (std::vector<std::string>{" alpha", " word"}));
    EXPECT_EQ(MapNameOf(" word"), "word");

    folder.Write("skripta/modes/x.md", "function mode() {}");
    folder.Write("skripta/modes/x.eng", "Title\r\nWhat it does\r\n");
    folder.Write("skripta/modes/y.md", "");
    // The language code as the settings may spell it.
    const auto modes = ModeEntries(folder.Path(), "Eng");
    ASSERT_EQ(modes.size(), 2u);
    // The caption is the description file's first line, with the same leading space as map
    // entries.
    EXPECT_EQ(modes[0].Caption, " Title");
    EXPECT_NE(modes[0].Description.find("What it does"), std::string::npos);
    EXPECT_EQ(modes[1].Caption, " y") << "a mode without its description is listed by name";
}

TEST_F(MenuFormTest, AGameSetUpInTheNewGameWindowStartsWithItsChoices) {
    CommandLine options = Options();
    options.Frames = 40;
    Start(options);
    host->SetPassLimit(host->Passes() + 40);
    PlayFromItemZero([this](frmGUI_GAME& form) {
        // What the window offers when it opens.
        EXPECT_EQ(form.Caption, "Nová hra");
        EXPECT_EQ(form.cmbMapy.ListIndex(), 0);
        EXPECT_EQ(form.cmbMody.Text(), " Deathmatch");
        EXPECT_NE(form.lblInfo.Caption.find("Klasický deathmatch"), std::string::npos) << form.lblInfo.Caption;
        EXPECT_EQ(form.cmbBotNum.Text(), "5 botů");
        EXPECT_EQ(form.cmbUI.Items().size(), 6u);
        EXPECT_EQ(form.cmbUI.Text(), "Průměrňák");
        EXPECT_EQ(form.txtFrag.Text(), "10");

        const auto& maps = form.cmbMapy.Items();
        const auto metro = std::find(maps.begin(), maps.end(), " metro");
        ASSERT_NE(metro, maps.end());
        // The map list starts at index 0, so turning the wheel by metro's index lands on metro.
        WheelDown(form, form.cmbMapy, static_cast<int32_t>(metro - maps.begin()));
        // A count of −1 moves one row earlier in the mode list. The test expects that mode to be
        // bazuky.
        WheelDown(form, form.cmbMody, -1);
        WheelDown(form, form.cmbUI, 1);
        // The frag box holds 10: two Backspaces empty it, and the typed text's leading number
        // gives the limit of 5.
        QueueClickOn(form, form.txtFrag);
        queue.push_back(test_input::Key(platform::Scancode::kBackspace));
        queue.push_back(test_input::Key(platform::Scancode::kBackspace));
        queue.push_back(test_input::Typed("5 fragů"));
    });

    const NewGameChoices& game = menu->NewGame();
    EXPECT_EQ(game.Map, "metro");
    EXPECT_EQ(game.Mode, "bazuky");
    EXPECT_EQ(game.Level, "chytrak");
    EXPECT_EQ(program->BotCount, 5);
    EXPECT_EQ(program->FragLimit, 5);
    // The level chosen one row below the first shown level is expected to give a sight of 40.
    EXPECT_EQ(program->Dohled, 40) << "the clever bots' sight";
    EXPECT_EQ(program->Mod.ReplaceWeaponSpecial, "bazooka") << "the mode's rules";
    EXPECT_EQ(program->Results.UpperBound(), 6) << "the player and five bots played";
    EXPECT_TRUE(host->IsShown(*menu));
}

TEST_F(MenuFormTest, NewGameWindowPreviewCancelAndNetworkMode) {
    Start();
    // The second map's preview goes missing.
    const std::string second = MapNameOf(MapEntries(folder.Path()).at(1));
    std::filesystem::remove(folder.Path() / "mapy" / (second + ".jpg"));
    menu->Open();
    AnswerGameForm([this](frmGUI_GAME& form) {
        // The window is expected to be centred horizontally on the screen.
        EXPECT_EQ(form.Left, (host->ScreenWidth() - form.Width) / 2);
        ASSERT_NE(form.picPreview.Image, nullptr) << "the first map's JPEG preview";
        EXPECT_GT(form.picPreview.Image->Width(), 0);
        form.cmbMapy.SetListIndex(1);
        // Click runs the list's click handler, which is what reloads the preview after
        // SetListIndex.
        form.cmbMapy.Click();
        EXPECT_EQ(form.picPreview.Image, nullptr) << "no preview, an empty box";
        QueueClickOn(form, form.btnCancel);
    });
    // Item 0 opens the new-game window, and answerForm then cancels it.
    ClickItem(0);
    EXPECT_EQ(menu->TakeChoice(), frmGUI_MENU::Choice::None) << "Cancel starts no game";
    EXPECT_EQ(menu->GameForm(), nullptr);

    // Item 1 shows the network screen. Item 5 there opens the new-game window in network mode.
    ClickItem(1);
    AnswerGameForm([this](frmGUI_GAME& form) {
        EXPECT_TRUE(form.NetworkMode);
        EXPECT_TRUE(form.cmbMapy.Enabled);
        EXPECT_FALSE(form.cmbBotNum.Enabled);
        EXPECT_FALSE(form.cmbUI.Enabled);
        // The wheel over the disabled bot list is expected to leave its count at 5.
        WheelDown(form, form.cmbBotNum, 2);
        QueueClickOn(form, form.btnOk);
        // The network game window comes next; Escape leaves it.
        queue.push_back(test_input::Key(platform::Scancode::kEscape));
    });
    ClickItem(5);
    // The hosting flag was recorded while the network game window was up. Escape then left that
    // window.
    EXPECT_EQ(serverFormHosting, true) << "confirming leads to hosting in the network game window";
    EXPECT_EQ(menu->TakeChoice(), frmGUI_MENU::Choice::None) << "no game once that window is left";
    EXPECT_EQ(program->BotCount, 5) << "the disabled list kept its choice";
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(menu->GameForm(), nullptr);
    EXPECT_EQ(menu->ServerForm(), nullptr);
}

}  // namespace
