// The message box on a headless window, answered by queued clicks: the codes of its buttons, the
// answer of a box closed otherwise, two boxes in a row, its texts, its drag and its fade-out.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "GameRun.h"
#include "InputEvents.h"
#include "TestFolder.h"
#include "frontend/FormHost.h"
#include "frontend/frmGUI_BOX.h"
#include "platform/Keys.h"
#include "startup/Program.h"
#include "startup/mdlMain.h"

namespace {

using test_input::Kind;
using test_input::Mouse;

// Upper bound on passes of the forms' loop; a box that nothing answers ends its loop after this
// many passes, so the test fails instead of waiting forever.
constexpr int64_t kMostPasses = 500;

// A program with a window and the box's language file; input comes from a script that sees the
// box on the screen.
class BoxTest : public ::testing::Test {
protected:
    using Script = std::function<std::vector<platform::InputEvent>(frmGUI_BOX&)>;

    BoxTest() {
        // The language script names the box's buttons through SetText; TextsFontsAndLayout reads
        // item 0 as "Dobře".
        folder.Write("skripta/lang/guibox_cze.lng",
                     "function main() { SetText(1, \"Dobře\"); SetText(2, \"Ano\"); SetText(3, \"Ne\"); }\n");
        options.Windowed = true;
        // Repeatable, so that the forms' loop does not wait for a display frame.
        options.FixedStep = true;
    }

    void SetUp() override {
        // The headless drivers must be in place before OpenWindow, so the window opens without a
        // display.
        platform::UseHeadlessDrivers();
        program.ScreenW = 640;
        program.ScreenH = 480;
        ASSERT_TRUE(program.OpenWindow());
        // A box that nothing answers must fail its test, not hang it.
        program.Forms().SetPassLimit(kMostPasses);
        // Called on each pass of the forms' loop; it returns at most one event per pass, and none
        // while no box is on top.
        program.Forms().SetEventSource([this] {
            std::vector<platform::InputEvent> events;
            auto* box = TopBox();
            if (box == nullptr) return events;
            // One alpha per pass; DragAtHalfAlphaThenFadeOut reads the drag and the fade-out from
            // these values.
            seen.push_back(box->Alpha);
            // A box fading out is no longer answered: the next script is for the next box.
            if (pending.empty() && !scripts.empty() && !box->Unloading()) {
                for (const auto& event : scripts.front()(*box)) pending.push_back(event);
                scripts.pop_front();
            }
            // Sending a single event a pass lets the box act on it before the next arrives; the
            // second drag script, for example, sees Left already moved by the motion.
            if (!pending.empty()) {
                events.push_back(pending.front());
                pending.pop_front();
            }
            return events;
        });
    }

    // The last form in the list is the top one; the cast gives null when that form is not a box.
    frmGUI_BOX* TopBox() {
        const auto& forms = program.Forms().Forms();
        return forms.empty() ? nullptr : dynamic_cast<frmGUI_BOX*>(forms.back());
    }

    // Aims at the middle of a button: its place is relative to the box, so the box's Left and Top
    // are added. A box at Left 100 with a button at Left 20 and Width 80 is clicked at x 160.
    static Script ClickOn(size_t item) {
        return [item](frmGUI_BOX& box) {
            const auto& button = box.MenuItem[item];
            const int32_t x = box.Left + button.Left + button.Width / 2;
            const int32_t y = box.Top + button.Top + button.Height / 2;
            return std::vector<platform::InputEvent>{Mouse(Kind::MouseButtonDown, x, y),
                                                     Mouse(Kind::MouseButtonUp, x, y)};
        };
    }

    TestFolder folder;
    CommandLine options;
    Program program{folder.Path(), options};
    std::deque<Script> scripts;
    std::deque<platform::InputEvent> pending;
    std::vector<int> seen;
};

// Item 0 is the notice's button; items 1 and 2 are the question's two buttons, and each case
// expects its own answer code.
TEST_F(BoxTest, ButtonsAnswerThreeOneAndTwo) {
    const struct {
        uint8_t buttons;
        size_t item;
        int32_t expected;
    } cases[] = {
        {BoxButtons::kNotice, 0, BoxAnswer::kNotice},
        {BoxButtons::kQuestion, 1, BoxAnswer::kFirst},
        {BoxButtons::kQuestion, 2, BoxAnswer::kSecond},
    };
    for (const auto& c : cases) {
        scripts.push_back(ClickOn(c.item));
        EXPECT_EQ(ShowBox(program, "Titulek", "Text", c.buttons, "Verdana", 10), c.expected) << "item " << c.item;
        EXPECT_EQ(program.BoxResult, 0) << "cleared after each return";
        EXPECT_EQ(TopBox(), nullptr) << "the box has left the screen";
    }
}

TEST_F(BoxTest, ClosedWithoutAButtonAnswersZero) {
    // A click on a hidden button's place does nothing; Escape closes the box.
    scripts.push_back([](frmGUI_BOX& box) {
        EXPECT_FALSE(box.MenuItem[0].Visible);
        return ClickOn(0)(box);
    });
    scripts.push_back([](frmGUI_BOX&) { return std::vector<platform::InputEvent>{test_input::Key(platform::Scancode::kEscape)}; });
    EXPECT_EQ(ShowBox(program, "Konec", "Opravdu?", BoxButtons::kQuestion, "Verdana", 10), BoxAnswer::kClosed);

    // The window closed under the box (the program is ending) also answers 0.
    program.Forms().SetPassLimit(program.Forms().Passes() + 3);
    // No script is left, so nothing answers this box; the loop stops at the limit set three passes
    // ahead, and ShowBox must still give kClosed and take the box off the screen.
    scripts.clear();
    EXPECT_EQ(ShowBox(program, "Konec", "Opravdu?", BoxButtons::kQuestion, "Verdana", 10), BoxAnswer::kClosed);
    EXPECT_EQ(TopBox(), nullptr);
}

// The first script is used up by the first box, so the second box gets only Escape; an answer kept
// from the first box would show as kFirst here.
TEST_F(BoxTest, TwoBoxesInARowEachAnswerTheirOwn) {
    scripts.push_back(ClickOn(1));
    scripts.push_back([](frmGUI_BOX&) { return std::vector<platform::InputEvent>{test_input::Key(platform::Scancode::kEscape)}; });
    EXPECT_EQ(ShowBox(program, "1", "první", BoxButtons::kQuestion), BoxAnswer::kFirst);
    EXPECT_EQ(ShowBox(program, "2", "druhý", BoxButtons::kQuestion), BoxAnswer::kClosed)
        << "the first answer does not linger";
}

TEST_F(BoxTest, TextsFontsAndLayout) {
    scripts.push_back([](frmGUI_BOX& box) {
        EXPECT_EQ(box.MenuItem[0].Caption, "Dobře") << "from guibox_cze.lng";
        EXPECT_EQ(box.lblText.Caption, "Nastala chyba.\rProhlédněte si engine.htm");
        EXPECT_EQ(box.lblShadow.Caption, box.lblText.Caption);
        EXPECT_EQ(box.lblText.Font.Face, "Fixedsys");
        EXPECT_EQ(box.lblText.Font.Points, 12);
        EXPECT_GT(box.lblShadow.Left, box.lblText.Left) << "the shadow lies a little right and down";
        EXPECT_GT(box.lblShadow.Top, box.lblText.Top);
        EXPECT_EQ(box.Alpha, frmGUI_BOX::kShownAlpha);
        // Centred on a 640-pixel screen: a box 300 wide has Left 170.
        EXPECT_EQ(box.Left, (640 - box.Width) / 2) << "centred";
        EXPECT_LE(box.lblText.Top + box.lblText.Height, box.MenuItem[0].Top) << "the text clears the button";
        return std::vector<platform::InputEvent>{test_input::Key(platform::Scancode::kReturn)};
    });
    EXPECT_EQ(ShowBox(program, "Chyba", "Nastala chyba.\rProhlédněte si engine.htm", BoxButtons::kNotice, "Fixedsys", 12),
              BoxAnswer::kNotice)
        << "Enter answers a notice";

    // A long text makes the box taller instead of running over its buttons.
    std::string longText;
    // 540 characters, far more than one line of the box holds.
    for (int i = 0; i < 30; ++i) longText += "slovo slovo slovo ";
    scripts.push_back([](frmGUI_BOX& box) {
        EXPECT_GT(box.Height, 180);
        EXPECT_LE(box.lblText.Top + box.lblText.Height, box.MenuItem[1].Top);
        return ClickOn(2)(box);
    });
    EXPECT_EQ(ShowBox(program, "Dlouhý", longText, BoxButtons::kQuestion), BoxAnswer::kSecond);
}

TEST_F(BoxTest, DragAtHalfAlphaThenFadeOut) {
    int32_t startLeft = 0;
    scripts.push_back([&](frmGUI_BOX& box) {
        startLeft = box.Left;
        const int32_t x = box.Left + 50;
        const int32_t y = box.Top + 10;
        // The press lands 50 px right of and 10 px below the box's corner; the motion then moves
        // 40 px left and 25 px down.
        return std::vector<platform::InputEvent>{Mouse(Kind::MouseButtonDown, x, y), Mouse(Kind::MouseMotion, x - 40, y + 25)};
    });
    scripts.push_back([&](frmGUI_BOX& box) {
        EXPECT_EQ(box.Alpha, frmGUI_BOX::kDraggedAlpha);
        EXPECT_EQ(box.Left, startLeft - 40);
        return std::vector<platform::InputEvent>{Mouse(Kind::MouseButtonUp, box.Left + 10, box.Top + 35)};
    });
    scripts.push_back([&](frmGUI_BOX& box) {
        EXPECT_EQ(box.Alpha, frmGUI_BOX::kShownAlpha);
        return ClickOn(0)(box);
    });
    // Only this box's passes are counted in the fade below.
    seen.clear();
    EXPECT_EQ(ShowBox(program, "Táhni", "mě"), BoxAnswer::kNotice);

    // After the click the box fades from 230 by 20 a step, every step a pass of the loop.
    std::vector<int> fade;
    // Only values lower than the one before are kept: first the drop to the dragged alpha, then
    // each fade step; the rise back to the shown alpha after the drag is not a drop and is left
    // out.
    for (size_t i = 0; i < seen.size(); ++i) {
        if (i > 0 && seen[i] < seen[i - 1]) fade.push_back(seen[i]);
    }
    const std::vector<int> expected = {128, 210, 190, 170, 150, 130, 110, 90, 70, 50, 30, 10};
    EXPECT_EQ(fade, expected);
}

TEST(StartupFailure, EndsInTheGamesOwnBox) {
    platform::UseHeadlessDrivers();
    GameFolder folder;
    // Without this file Main must fail, and the test expects the failure to end in one box.
    std::filesystem::remove(folder.Path() / "skripta" / "bottalk_g.cze");
    CommandLine options;
    options.Windowed = true;
    options.FixedStep = true;
    Program program(folder.Path(), options);
    program.ScreenW = 640;
    program.ScreenH = 480;
    ASSERT_TRUE(program.OpenWindow());
    std::vector<std::string> shown;
    program.Forms().SetPassLimit(kMostPasses);
    program.Forms().SetEventSource([&] {
        std::vector<platform::InputEvent> events;
        const auto& forms = program.Forms().Forms();
        auto* box = forms.empty() ? nullptr : dynamic_cast<frmGUI_BOX*>(forms.back());
        // A box is recorded and answered with Return only while it is not fading, so the one box
        // gives one entry even though it stays on screen for several passes.
        if (box != nullptr && !box->Unloading()) {
            shown.push_back(box->Caption + "|" + box->lblText.Caption + "|" + box->lblText.Font.Face);
            events.push_back(test_input::Key(platform::Scancode::kReturn));
        }
        return events;
    });
    EXPECT_EQ(Main(program), StartupResult::Failed);
    EXPECT_EQ(shown, std::vector<std::string>{"Chyba|Nastala chyba.\rProhlédněte si engine.htm|Verdana"});
    // Staying under the pass limit shows that Return closed the loop and the limit did not end it.
    EXPECT_LT(program.Forms().Passes(), kMostPasses) << "the box was answered, not left hanging";
}

}  // namespace
