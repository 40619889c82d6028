// The main menu and the results screen on a headless window with the shipped data: the menu driven
// by queued mouse input, what it does when parts of its data are broken or missing, and a game
// started from the menu that comes back to it with its results.
#include <gtest/gtest.h>

#include <deque>

#include "GameRun.h"
#include "InputEvents.h"
#include "frontend/FormHost.h"
#include "frontend/GameCycle.h"
#include "frontend/clsLanguage.h"
#include "frontend/frmGUI_MENU.h"
#include "frontend/frmGUI_RESULTS.h"
#include "platform/Display.h"
#include "platform/Keys.h"
#include "startup/Program.h"
#include "startup/mdlMain.h"

namespace {

using test_input::Kind;
using test_input::Mouse;

class MenuFormTest : public ::testing::Test {
protected:
    void SetUp() override { platform::UseHeadlessDrivers(); }

    // Start-up, the window and the forms' host fed from the queue, one event a pass.
    void Start(CommandLine options = Options()) {
        program = std::make_unique<Program>(folder.Path(), options);
        ASSERT_EQ(Main(*program), StartupResult::HandedOver);
        ASSERT_TRUE(program->OpenWindow());
        host = &program->Forms();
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
            boxes.push_back(caption + "|" + text + "|" + std::to_string(buttons));
            return answer;
        });
    }

    static CommandLine Options() {
        CommandLine options;
        options.Headless = true;
        options.FixedStep = true;
        options.Seed = 1;
        return options;
    }

    // Moves onto item n and clicks it, then runs the passes that take the input.
    void ClickItem(int n) {
        const MenuPlace& item = menu->Layout().Item(n);
        const int32_t x = item.Left + item.Width / 2;
        const int32_t y = item.Top + item.Height / 2;
        queue.push_back(Mouse(Kind::MouseMotion, x, y));
        queue.push_back(Mouse(Kind::MouseButtonDown, x, y));
        queue.push_back(Mouse(Kind::MouseButtonUp, x, y));
        RunQueue();
    }
    void RunQueue() {
        while (!queue.empty()) host->DoEvents();
    }
    // The game cycle with one click on item 0 (the game) and no other input.
    void PlayFromItemZero() {
        bool clicked = false;
        host->SetEventSource([&]() -> std::vector<platform::InputEvent> {
            if (clicked) return {};
            clicked = true;
            const MenuPlace& item = menu->Layout().Item(0);
            return {Mouse(Kind::MouseButtonDown, item.Left + 5, item.Top + 5)};
        });
        RunGameCycle(*program, *host, *menu);
    }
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
    int32_t answer = 1;
};

const std::vector<int> kMainItems{0, 1, 2, 3, 4};
const std::vector<int> kNetworkItems{5, 6, 7, 8, 9};

TEST_F(MenuFormTest, ItemsSubmenuCreditsAndQuestionsUnderTheMouse) {
    Start();
    menu->Open();
    EXPECT_TRUE(host->IsShown(*menu));
    for (int n = 0; n < MenuLayout::kItemCount; ++n) EXPECT_TRUE(menu->HasItemPicture(n)) << n;
    EXPECT_EQ(ShownItems(), kMainItems);

    ClickItem(1);
    EXPECT_EQ(ShownItems(), kNetworkItems);
    EXPECT_EQ(menu->Lighting().LitIndex(), 6) << "the submenu's item now under the still mouse";
    EXPECT_TRUE(menu->Layout().MaxLabel().Visible);
    ClickItem(8);
    EXPECT_EQ(menu->MaxPlayersText(), "2");
    EXPECT_EQ(program->MaxPlayers, 2);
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
    EXPECT_EQ(host->Forms().back(), menu.get());
    ClickItem(3);
    EXPECT_TRUE(menu->CreditsRoll().Running());
    EXPECT_GT(menu->CreditsRoll().LineCount(), 0u);
    EXPECT_TRUE(ShownItems().empty());
    queue.push_back(Mouse(Kind::MouseButtonDown, 5, 5));
    RunQueue();
    EXPECT_FALSE(menu->CreditsRoll().Running()) << "a click anywhere ends the credits";
    EXPECT_EQ(ShownItems(), kMainItems);

    answer = 2;
    ClickItem(4);
    EXPECT_EQ(menu->TakeChoice(), frmGUI_MENU::Choice::None) << "the second answer stays";
    answer = 1;
    ClickItem(4);
    EXPECT_EQ(menu->TakeChoice(), frmGUI_MENU::Choice::Quit);
    ClickItem(0);
    EXPECT_EQ(menu->TakeChoice(), frmGUI_MENU::Choice::SinglePlayer);

    const std::vector<std::string> expected{
        "Protokol|Změna protokolu není možná\rv této verzi hry!|0",
        program->LangTable->GetText(14) + "|" + program->LangTable->GetText(15) + "|1",
        program->LangTable->GetText(14) + "|" + program->LangTable->GetText(15) + "|1"};
    EXPECT_EQ(boxes, expected);
}

TEST_F(MenuFormTest, BrokenOrMissingDataLeavesTheMenuUpWithWhatLoaded) {
    // A picture of one item gone (the art is shared read-only, so this run gets its own gui folder).
    const auto gfx = folder.Path() / "gfx";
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
    folder.Write("skripta/menu.script", "function initmenu() { ShowMain( }");
    std::filesystem::remove(folder.Path() / "skripta" / "lang" / "results_cze.lng");
    std::filesystem::remove(folder.Path() / "skripta" / "credits_cze.txt");
    Start();
    program->GameStarted = true;

    menu->Open();
    EXPECT_TRUE(host->IsShown(*menu));
    EXPECT_FALSE(menu->HasItemPicture(3));
    EXPECT_TRUE(menu->HasItemPicture(4));
    EXPECT_TRUE(ShownItems().empty()) << "nothing placed the items";
    ASSERT_NE(menu->Results(), nullptr) << "the results come up without their texts";
    EXPECT_EQ(menu->Results()->StatisticsLabels()[3].Caption, "0.0%");
    for (int pass = 0; pass < 3; ++pass) host->DoEvents();
    EXPECT_NE(folder.Read("log/error.htm").find("menu.script"), std::string::npos);

    // With a working script the item without pictures is placed but never shown nor clicked.
    folder.Write("skripta/menu.script", "function initmenu() {} function initpositions() {"
                                        " for (var n = 0; n < 5; n++) { Init.MoveItem(n, 0, 50 * n); Init.ShowItem(n, true); } }"
                                        " function HideAll() {} function ShowMain() {}");
    menu->Open();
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
    for (int i = 1; i <= 3; ++i) program->Players.At(i).sName = names[static_cast<size_t>(i - 1)];
    program->Results.StartGame(program->Players);
    program->Results.StoreFrags(3, 4);
    program->ShotsFired = 10;
    program->ShotsHit = 3;
    program->GameStarted = true;
    program->PendingError = "Mapa nenalezena";

    menu->Open();
    EXPECT_EQ(boxes, std::vector<std::string>{"Chyba|Mapa nenalezena|0"}) << "an error left for the menu";
    EXPECT_TRUE(program->PendingError.empty());
    frmGUI_RESULTS* results = menu->Results();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(host->IsShown(*results));
    EXPECT_EQ(results->Caption, "Výsledky");
    EXPECT_EQ(results->StatisticsLabels()[2].Caption, "Vedle: 7");
    EXPECT_EQ(results->Height * 15, 25 * 3 * 15 + 3735);
    EXPECT_EQ(results->Alpha, 230);
    EXPECT_EQ(results->CloseButton().Caption, "&Zavřít");
    ASSERT_EQ(results->Rows().size(), 3u);
    EXPECT_EQ(results->Rows()[2].Frags, "4");
    EXPECT_FALSE(program->GameStarted);
    EXPECT_EQ(program->ShotsFired, 0);
    EXPECT_EQ(program->ShotsHit, 0);

    // Closed with its button; opening the menu again shows no results until the next game.
    const controls::Box button = results->CloseButton().Bounds();
    queue.push_back(Mouse(Kind::MouseButtonDown, results->Left + button.Left + 5, results->Top + button.Top + 5));
    queue.push_back(Mouse(Kind::MouseButtonUp, results->Left + button.Left + 5, results->Top + button.Top + 5));
    RunQueue();
    host->DoEvents();
    EXPECT_EQ(menu->Results(), nullptr);
    menu->Open();
    EXPECT_EQ(menu->Results(), nullptr);
    EXPECT_EQ(boxes.size(), 1u) << "the error is shown once";
}

TEST_F(MenuFormTest, AGameFromTheMenuComesBackToItWithItsResults) {
    constexpr int64_t kGamePasses = 40;
    CommandLine options = Options();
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
    EXPECT_EQ(program->Players.UpperBound(), 6);
    EXPECT_EQ(program->Results.UpperBound(), 6);
}

TEST_F(MenuFormTest, WithoutAGameTheProgramEndsAfterItsMenuPasses) {
    const RunResult run = folder.Run("--headless --frames 30");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(folder.Read("log/engine.htm").find("DirectSound"), std::string::npos) << "the menu started its audio";
    EXPECT_FALSE(folder.Exists("log/error.htm")) << folder.Read("log/error.htm");
}

TEST_F(MenuFormTest, AGameThatCannotStartLeavesItsErrorForTheMenu) {
    std::filesystem::remove(folder.Path() / "mapy" / "sklad.vks");
    Start();
    host->SetPassLimit(host->Passes() + 5);
    PlayFromItemZero();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().rfind("Chyba|", 0), 0u) << boxes.front();
    EXPECT_NE(boxes.front().find("File not found"), std::string::npos) << boxes.front();
    EXPECT_FALSE(program->GameStarted) << "no game got past its loading";
    EXPECT_TRUE(host->IsShown(*menu));
}

}  // namespace
