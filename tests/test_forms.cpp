// Forms on a real headless window (SDL's dummy driver, software renderer): the host's z-order,
// input routing and modal loop driven by queued input, dragging by the caption, and the drawing of
// the window look and of text.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "InputEvents.h"
#include "TestFolder.h"
#include "controls/Pictures.h"
#include "frontend/Form.h"
#include "frontend/FormHost.h"
#include "frontend/frmGUI_BLACK.h"
#include "platform/Display.h"

namespace {

using test_input::Kind;
using test_input::Mouse;

constexpr int32_t kScreenW = 640;
constexpr int32_t kScreenH = 480;
constexpr uint32_t kBlack = 0x000000;

// A window with a host whose input comes from a queue, one event a pass, and no waiting.
class FormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UseHeadlessDrivers();
        ASSERT_TRUE(display.Open({kScreenW, kScreenH, platform::RenderMode::kSoftware, true, "forms"}, nullptr));
        host = std::make_unique<FormHost>(display, folder.Path(), [this](const std::string& s) { sounds.push_back(s); },
                                          false);
        host->SetEventSource([this] {
            std::vector<platform::InputEvent> next;
            if (!queue.empty()) {
                next.push_back(queue.front());
                queue.pop_front();
            }
            return next;
        });
    }

    void Click(int32_t x, int32_t y) {
        queue.push_back(Mouse(Kind::MouseButtonDown, x, y));
        queue.push_back(Mouse(Kind::MouseButtonUp, x, y));
    }
    void Drag(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
        queue.push_back(Mouse(Kind::MouseButtonDown, fromX, fromY));
        queue.push_back(Mouse(Kind::MouseMotion, toX, toY));
        queue.push_back(Mouse(Kind::MouseButtonUp, toX, toY));
    }
    void RunQueue() {
        while (!queue.empty()) host->DoEvents();
    }

    TestFolder folder;
    platform::Display display;
    std::unique_ptr<FormHost> host;
    std::deque<platform::InputEvent> queue;
    std::vector<std::string> sounds;
};

// A panel with an OK button that closes it, remembering its drags.
class Panel : public Form {
public:
    Panel() {
        Caption = "Panel";
        Width = 200;
        Height = 120;
        ok.Caption = "&OK";
        ok.Move(50, 70, 100, 30);
        ok.SoundOnClick = "\\sound\\gui\\click.wav";
        ok.Click = [this] { Unload(); };
        Controls.Add(ok);
    }
    controls::PictureButton ok;
    std::vector<bool> drags;

protected:
    void DragStarted() override { drags.push_back(true); }
    void DragEnded() override { drags.push_back(false); }
};

TEST_F(FormsTest, DragByTheCaptionMovesThePanelInsideTheScreen) {
    Panel panel;
    panel.Left = 100;
    panel.Top = 100;
    host->Show(panel);

    Drag(150, 110, 180, 150);
    RunQueue();
    EXPECT_EQ(panel.Left, 130);
    EXPECT_EQ(panel.Top, 140);
    EXPECT_EQ(panel.drags, (std::vector<bool>{true, false}));

    // Far past the corner: the panel stops at the screen's edge.
    Drag(180, 150, 5000, -5000);
    RunQueue();
    EXPECT_EQ(panel.Left, kScreenW - panel.Width);
    EXPECT_EQ(panel.Top, 0);

    // The body of the panel is no drag area, and neither is its button.
    const int32_t left = panel.Left;
    Drag(left + 20, 60, left - 100, 200);
    Drag(left + 100, 85, left - 100, 200);
    RunQueue();
    EXPECT_EQ(panel.Left, left);
    EXPECT_EQ(panel.Top, 0);
}

TEST_F(FormsTest, ModalLoopEndsWhenTheFormClosesAndTakesAllInput) {
    Panel below;
    below.Left = 0;
    below.Top = 0;
    int belowClicks = 0;
    below.ok.Click = [&] { ++belowClicks; };
    host->Show(below);

    Panel modal;
    modal.Left = 300;
    modal.Top = 300;
    Click(100, 85);  // the button of the form underneath: not heard while the modal one is up
    Click(400, 385);
    host->RunModal(modal);
    EXPECT_FALSE(host->IsShown(modal));
    EXPECT_TRUE(host->IsShown(below));
    EXPECT_EQ(belowClicks, 0);
    EXPECT_EQ(sounds, std::vector<std::string>{"\\sound\\gui\\click.wav"});
}

TEST_F(FormsTest, PassLimitEndsAModalLoopThatNothingCloses) {
    Panel modal;
    host->SetPassLimit(host->Passes() + 5);
    host->RunModal(modal);
    EXPECT_TRUE(host->QuitRequested());
    EXPECT_EQ(host->Passes(), 5);
}

TEST_F(FormsTest, ClickBringsAFormToTheFront) {
    Panel back;
    Panel front;
    back.Left = 0;
    back.Top = 0;
    front.Left = 100;
    front.Top = 50;
    host->Show(back);
    host->Show(front);
    Click(20, 60);
    RunQueue();
    EXPECT_EQ(host->Forms().back(), &back);
}

TEST_F(FormsTest, WindowLookWithoutItsPictureAndTextAreDrawn) {
    frmGUI_BLACK backdrop;
    Panel panel;
    panel.Left = 100;
    panel.Top = 100;
    panel.Caption = "WWWWWWWW";
    host->Show(backdrop);
    host->Show(panel);
    ASSERT_EQ(host->CommonLook(), nullptr) << "this folder has no gfx/gui/all.bmp";
    host->DoEvents();

    EXPECT_EQ(display.ReadPixel(20, 20), kBlack) << "the backdrop";
    EXPECT_NE(display.ReadPixel(150, 200), kBlack) << "the plain frame's body";
    // The title is drawn in its band: some of its pixels are bright.
    int bright = 0;
    for (int32_t x = 110; x < 200; ++x) {
        for (int32_t y = 104; y < 124; ++y) bright += (display.ReadPixel(x, y) & 0xFF) > 0xC0 ? 1 : 0;
    }
    EXPECT_GT(bright, 20);

    // A transparent panel leaves the backdrop as it was.
    panel.Alpha = 0;
    host->DoEvents();
    EXPECT_EQ(display.ReadPixel(150, 200), kBlack);
}

TEST(FormText, MeasuresGrowWithSizeAndBold) {
    platform::UseHeadlessDrivers();
    platform::Display display;
    ASSERT_TRUE(display.Open({320, 240, platform::RenderMode::kSoftware, true, "text"}, nullptr));
    const platform::TextSize small = display.MeasureFormText("Nastala chyba.", {"Verdana", 10, false});
    const platform::TextSize large = display.MeasureFormText("Nastala chyba.", {"Verdana", 20, false});
    const platform::TextSize bold = display.MeasureFormText("Nastala chyba.", {"Verdana", 10, true});
    const platform::TextSize fixed = display.MeasureFormText("iiii", {"Fixedsys", 10, false});
    const platform::TextSize wide = display.MeasureFormText("WWWW", {"Fixedsys", 10, false});
    EXPECT_GT(small.Width, 0);
    EXPECT_GT(large.Width, small.Width * 3 / 2);
    EXPECT_GT(bold.Width, small.Width);
    EXPECT_EQ(fixed.Width, wide.Width) << "Fixedsys is the fixed-width face";
    EXPECT_EQ(display.MeasureFormText("", {"Verdana", 10, false}).Width, 0);
    EXPECT_GT(display.FormLineHeight({"Verdana", 10, false}), 10) << "10 points at 96 dpi is over 13 pixels";
}

}  // namespace
