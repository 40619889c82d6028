// The front end's controls under synthetic input: typing into a text box, choosing in a list and a
// combo box, the scroll bar, the picture buttons and the focus moving with Tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "controls/Control.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Pictures.h"
#include "controls/ScrollBar.h"
#include "controls/TextBox.h"
#include "controls/TextLayout.h"
#include "platform/Keys.h"
#include "InputEvents.h"

namespace {

using controls::Box;
using controls::Colour;

// Every character 8 pixels wide, every line 16 high; remembers what the controls asked of it.
class FakeBackend : public controls::Backend {
public:
    // Width comes from the count of characters, not bytes, so "ž" is as wide as "a"; the pixel
    // positions in the tests below are worked out from these two sizes.
    static constexpr int32_t kCharWidth = 8;
    static constexpr int32_t kLine = 16;

    int32_t TextWidth(const std::string& utf8, const controls::Font&) override {
        return static_cast<int32_t>(controls::CharacterCount(utf8)) * kCharWidth;
    }
    int32_t LineHeight(const controls::Font&) override { return kLine; }
    // A text whose corner lies outside the clip is taken as not drawn.
    void DrawText(int32_t x, int32_t y, const std::string& utf8, const controls::Font&, Colour, uint8_t) override {
        // The label tests see in texts only the lines that were actually drawn.
        if (clips.empty() || clips.back().Contains(x, y)) texts.push_back(utf8);
    }
    // Kept with their box so PlainCheckBoxShowsItsValueInItsMarkBox can count fills by size.
    void FillBox(const Box& box, Colour colour, uint8_t) override { fills.push_back({box, colour}); }
    void OutlineBox(const Box&, Colour, uint8_t) override {}
    void DrawPicture(const controls::Picture&, const Box&, const Box&, uint8_t) override {}
    void PushClip(const Box& box) override { clips.push_back(box); }
    void PopClip() override { clips.pop_back(); }
    // Holds the last value the controls asked for, which EditsAtTheCaret checks after the box
    // takes the focus.
    void SetTextInput(bool on) override { textInput = on; }
    void PlaySound(const std::string& gamePath) override { sounds.push_back(gamePath); }

    bool textInput = false;
    std::vector<Box> clips;
    std::vector<std::string> sounds;
    std::vector<std::string> texts;
    std::vector<std::pair<Box, Colour>> fills;
};

using namespace test_input;

// A form's worth of controls in a group, with a click helper.
struct Panel {
    FakeBackend backend;
    controls::ControlGroup group;

    // Every event passes through the group, which decides focus and which control is hit.
    void Send(const platform::InputEvent& event) { group.HandleEvent(event, backend); }
    void Click(int32_t x, int32_t y) {
        Send(Mouse(Kind::MouseButtonDown, x, y));
        Send(Mouse(Kind::MouseButtonUp, x, y));
    }
    void Type(const std::string& text) { Send(Typed(text)); }
};

TEST(TextBox, EditsAtTheCaret) {
    Panel panel;
    controls::TextBox box;
    box.Move(10, 10, 200, 24);
    int changes = 0;
    // Counts calls; at the end of this test the count is 6.
    box.Change = [&] { ++changes; };
    panel.group.Add(box);

    panel.Click(20, 20);
    ASSERT_TRUE(box.HasFocus());
    EXPECT_TRUE(panel.backend.textInput) << "the focus turns the system's text input on";

    // Typing "Pepa" counts as one change.
    panel.Type("Pepa");
    panel.Type("ž");
    EXPECT_EQ(box.Text(), "Pepaž");
    // Edits up to the checks: "Pepaž", Backspace "Pepa", Home and Delete "epa", Right puts the
    // caret after "e", "-" gives "e-pa", End and Left put it before "a", "!" gives "e-p!a". That
    // is six changes; the last Backspace, at the start, makes none.
    panel.Send(Key(platform::Scancode::kBackspace));
    EXPECT_EQ(box.Text(), "Pepa") << "Backspace takes a whole character, not a byte";
    panel.Send(Key(platform::Scancode::kHome));
    panel.Send(Key(platform::Scancode::kDelete));
    panel.Send(Key(platform::Scancode::kRight));
    panel.Type("-");
    EXPECT_EQ(box.Text(), "e-pa");
    panel.Send(Key(platform::Scancode::kEnd));
    panel.Send(Key(platform::Scancode::kLeft));
    panel.Type("!");
    EXPECT_EQ(box.Text(), "e-p!a");
    panel.Send(Key(platform::Scancode::kHome));
    panel.Send(Key(platform::Scancode::kBackspace));
    EXPECT_EQ(box.Text(), "e-p!a") << "Backspace at the start does nothing";
    EXPECT_EQ(changes, 6);

    // A click puts the caret into the gap nearest to it: 13 px into the text is between "e" and "-".
    panel.Click(10 + 3 + 13, 20);
    // The gaps lie at 0, 8 and 16 px into the text; 13 is nearest to 16, the gap after two
    // characters, so the caret is 2.
    EXPECT_EQ(box.Caret(), 2u);
}

TEST(TextBox, NumbersOnlyAndMaxLength) {
    Panel panel;
    controls::TextBox box;
    box.Move(0, 0, 100, 20);
    box.NumbersOnly = true;
    box.MaxLength = 4;
    panel.group.Add(box);
    panel.Click(5, 5);

    // "1a2" keeps "12", "x" is dropped, and "345" adds only "3" and "4" before the limit of 4 is
    // reached.
    panel.Type("1a2");
    panel.Type("x");
    panel.Type("345");
    EXPECT_EQ(box.Text(), "1234") << "letters are dropped, digits past the limit too";
    panel.Send(Key(platform::Scancode::kBackspace));
    // The Arabic-Indic three is a digit outside 0-9 and is dropped; the 9 fills the place the
    // Backspace freed.
    panel.Type("٣9");
    EXPECT_EQ(box.Text(), "1239") << "only the digits 0-9 count";

    box.NumbersOnly = false;
    box.MaxLength = 3;
    // "čtyři" is cut to three characters (four bytes) by SetText as well as by typing.
    box.SetText("čtyři");
    EXPECT_EQ(box.Text(), "čty") << "the limit counts characters";
}

TEST(TextBox, EnterAndFocusLossHooks) {
    Panel panel;
    controls::TextBox first;
    controls::TextBox second;
    first.Move(0, 0, 100, 20);
    second.Move(0, 30, 100, 20);
    int entered = 0;
    int lost = 0;
    first.Enter = [&] { ++entered; };
    first.LostFocus = [&] { ++lost; };
    panel.group.Add(first);
    panel.group.Add(second);

    // Nothing has the focus yet, so the typed text goes nowhere.
    panel.Type("ignored");
    EXPECT_EQ(first.Text(), "") << "no focus, no typing";
    panel.Click(5, 5);
    panel.Send(Key(platform::Scancode::kReturn));
    EXPECT_EQ(entered, 1);
    // Tab moves the focus on, and the first box reports its loss.
    panel.Send(Key(platform::Scancode::kTab));
    EXPECT_TRUE(second.HasFocus());
    EXPECT_EQ(lost, 1);
    panel.Type("x");
    EXPECT_EQ(second.Text(), "x");
    panel.Click(500, 500);
    EXPECT_TRUE(second.HasFocus()) << "a click on nothing leaves the focus where it is";
}

TEST(Focus, TabSkipsWhatCannotTakeIt) {
    Panel panel;
    controls::TextBox a;
    controls::ListBox disabled;
    controls::TextBox hidden;
    controls::PictureButton button;
    disabled.Enabled = false;
    hidden.Visible = false;
    // Controls are added in Tab order.
    for (controls::Control* control : std::vector<controls::Control*>{&a, &disabled, &hidden, &button}) {
        panel.group.Add(*control);
    }
    // The disabled list and the hidden box are passed over, so Tab goes from a straight to the
    // button.
    panel.Send(Key(platform::Scancode::kTab));
    EXPECT_EQ(panel.group.Focused(), &a);
    panel.Send(Key(platform::Scancode::kTab));
    EXPECT_EQ(panel.group.Focused(), &button);
    panel.Send(Key(platform::Scancode::kTab));
    EXPECT_EQ(panel.group.Focused(), &a) << "Tab wraps round";
    // The Shift key is sent before the Tab, and that Tab then runs backwards.
    panel.Send(Key(platform::Scancode::kLeftShift));
    panel.Send(Key(platform::Scancode::kTab));
    EXPECT_EQ(panel.group.Focused(), &button) << "Shift+Tab goes back";
}

// A list 100 px high: six rows of 16 px fit (the frame takes a pixel above and below).
struct ListPanel : Panel {
    controls::ListBox list;
    std::vector<int32_t> clicks;

    explicit ListPanel(int items) {
        list.Move(0, 0, 120, 100);
        for (int i = 0; i < items; ++i) list.AddItem("row " + std::to_string(i));
        list.Click = [this] { clicks.push_back(list.ListIndex()); };
        group.Add(list);
    }
    int32_t RowY(int row) const { return 1 + row * (FakeBackend::kLine + 2) + 5; }
};

// Page keys move by the five visible rows: PageUp from 19 goes to 14, PageDown from 0 to 5. Down
// at the last row and Up at the first change nothing.
TEST(ListBox, ClickAndKeysChoose) {
    ListPanel panel(20);
    EXPECT_EQ(panel.list.ListIndex(), -1);
    panel.Click(10, panel.RowY(2));
    EXPECT_EQ(panel.list.ListIndex(), 2);
    EXPECT_EQ(panel.list.Text(), "row 2");

    const struct {
        int32_t key;
        int32_t expected;
    } keys[] = {
        {platform::Scancode::kDown, 3},  {platform::Scancode::kUp, 2},     {platform::Scancode::kEnd, 19},
        {platform::Scancode::kDown, 19}, {platform::Scancode::kPageUp, 14}, {platform::Scancode::kHome, 0},
        {platform::Scancode::kUp, 0},    {platform::Scancode::kPageDown, 5},
    };
    for (const auto& step : keys) {
        panel.Send(Key(step.key));
        EXPECT_EQ(panel.list.ListIndex(), step.expected) << "key " << step.key;
    }
    // The repeated Down at 19 and Up at 0 are missing from the list: Click is raised only when the
    // choice changes.
    EXPECT_EQ(panel.clicks, (std::vector<int32_t>{2, 3, 2, 19, 14, 0, 5})) << "each change the user makes, and only those";
}

TEST(ListBox, ScrollsToTheChosenRowAndByWheel) {
    ListPanel panel(20);
    panel.Click(10, panel.RowY(0));
    panel.Send(Key(platform::Scancode::kEnd));
    EXPECT_EQ(panel.list.TopIndex(), 20 - 5) << "the last row is brought into view";
    // One notch up moves three rows, 15 to 12; ten notches down would pass the end and stop at 15.
    panel.Send(Wheel(1));
    EXPECT_EQ(panel.list.TopIndex(), 12);
    panel.Send(Wheel(-10));
    EXPECT_EQ(panel.list.TopIndex(), 15) << "no scrolling past the end";

    // A click on a row of the scrolled list chooses that row, not the one it would be unscrolled.
    panel.Click(10, panel.RowY(1));
    // Row 1 of the view with TopIndex 15 is item 16.
    EXPECT_EQ(panel.list.ListIndex(), 16);
    // The scroll bar's upper arrow takes the list up one row.
    panel.Click(120 - 8, 3);
    // The point is 8 px in from the right edge and 3 px from the top, on the bar's upper arrow;
    // TopIndex goes from 15 to 14.
    EXPECT_EQ(panel.list.TopIndex(), 14);
}

TEST(ListBox, DisabledIgnoresInputAndEmptyListIsSafe) {
    ListPanel panel(5);
    panel.list.SetListIndex(1);
    // A disabled list takes no clicks, keys or wheel and does not take the focus, so the index
    // stays 1 and no Click is raised.
    panel.list.Enabled = false;
    panel.Click(10, panel.RowY(3));
    panel.Send(Key(platform::Scancode::kDown));
    panel.Send(Wheel(-1));
    EXPECT_EQ(panel.list.ListIndex(), 1);
    EXPECT_TRUE(panel.clicks.empty());
    EXPECT_EQ(panel.group.Focused(), nullptr);

    ListPanel empty(0);
    // With no rows, clicks and keys leave the index at -1 and raise no Click, and the list must
    // still draw.
    empty.Click(10, empty.RowY(0));
    empty.Send(Key(platform::Scancode::kDown));
    empty.Send(Key(platform::Scancode::kEnd));
    EXPECT_EQ(empty.list.ListIndex(), -1);
    EXPECT_TRUE(empty.clicks.empty());
    controls::DrawContext context{empty.backend};
    empty.list.Draw(context);
}

TEST(ComboBox, DropsDownAndChooses) {
    Panel panel;
    controls::ComboBox combo;
    controls::PictureButton below;
    combo.Move(10, 10, 150, 20);
    below.Move(10, 40, 150, 30);
    int buttonClicks = 0;
    below.Click = [&] { ++buttonClicks; };
    for (const char* level : {"trotlik", "american", "blbec", "prumer", "chytrak", "smrtak"}) combo.AddItem(level);
    combo.SetListIndex(3);
    std::vector<std::string> chosen;
    combo.Click = [&] { chosen.push_back(combo.Text()); };
    panel.group.Add(combo);
    panel.group.Add(below);

    panel.Click(20, 15);
    ASSERT_TRUE(combo.PopupOpen());
    // The dropped list lies over the button: its second row is hit, not the button.
    panel.Click(20, 30 + 1 + 18 + 5);
    EXPECT_FALSE(combo.PopupOpen());
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(buttonClicks, 0);

    // With the list folded, Down steps the choice from 1 to 3, reporting each step.
    panel.Send(Key(platform::Scancode::kDown));
    panel.Send(Key(platform::Scancode::kDown));
    EXPECT_EQ(combo.Text(), "prumer");
    // Choosing the row already chosen folds the list without a report.
    panel.Click(20, 15);
    // Row 3 is the row already chosen, so this click adds nothing to chosen.
    panel.Click(20, 30 + 1 + 3 * 18 + 5);
    EXPECT_FALSE(combo.PopupOpen());
    EXPECT_EQ(combo.Text(), "prumer");
    panel.Click(20, 15);
    panel.Click(20, 15);
    EXPECT_FALSE(combo.PopupOpen()) << "a second click on the box folds the list";
    panel.Click(20, 15);
    panel.Click(20, 200);
    EXPECT_FALSE(combo.PopupOpen()) << "a click elsewhere folds it too";
    EXPECT_EQ(chosen, (std::vector<std::string>{"american", "blbec", "prumer"}));

    combo.Enabled = false;
    panel.Click(20, 15);
    EXPECT_FALSE(combo.PopupOpen());
}

// A horizontal bar 216 px wide: the end arrows step by 1 and a click on the track beside the thumb
// pages by LargeChange.
TEST(ScrollBar, ArrowsTrackThumbAndRange) {
    Panel panel;
    controls::ScrollBar bar;
    bar.Vertical = false;
    bar.Move(0, 0, 216, 16);
    bar.SetRange(0, 10);
    bar.LargeChange = 5;
    int changes = 0;
    bar.Change = [&] { ++changes; };
    panel.group.Add(bar);

    // Right arrow 0 to 1, track page 1 to 6, two more pages stop at 10, left arrow 10 to 9.
    panel.Click(210, 8);
    EXPECT_EQ(bar.Value(), 1);
    panel.Click(150, 8);
    EXPECT_EQ(bar.Value(), 6);
    panel.Click(150, 8);
    panel.Click(150, 8);
    EXPECT_EQ(bar.Value(), 10) << "paging stops at Max";
    panel.Click(2, 8);
    EXPECT_EQ(bar.Value(), 9);

    // Dragging the thumb to the start of the track, even past it, gives Min.
    bar.SetValue(5);
    // 108 is the middle of the bar, where the thumb for value 5 sits; dragged 300 px past the
    // start it gives Min, 0.
    panel.Send(Mouse(Kind::MouseButtonDown, 108, 8));
    panel.Send(Mouse(Kind::MouseMotion, -300, 8));
    panel.Send(Mouse(Kind::MouseButtonUp, -300, 8));
    EXPECT_EQ(bar.Value(), 0);

    changes = 0;
    // With a Max below Min, Max is raised to 3 and the value, 0 before, is pulled up to 3 with one
    // Change.
    bar.SetRange(3, 1);
    EXPECT_EQ(bar.Max(), 3);
    EXPECT_EQ(bar.Value(), 3);
    EXPECT_EQ(changes, 1);
}

TEST(PictureButtons, ClickSoundAndCheckBoxValue) {
    Panel panel;
    controls::PictureButton button;
    controls::PictureCheckBox check;
    button.Move(0, 0, 100, 30);
    check.Move(0, 40, 100, 30);
    button.SoundOnClick = "\\sound\\gui\\click.wav";
    int clicks = 0;
    button.Click = [&] { ++clicks; };
    panel.group.Add(button);
    panel.group.Add(check);

    // The sound is passed to the backend as the path set in SoundOnClick.
    panel.Click(50, 15);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(panel.backend.sounds, std::vector<std::string>{"\\sound\\gui\\click.wav"});
    // Pressed on the button but let go outside: no click.
    panel.Send(Mouse(Kind::MouseButtonDown, 50, 15));
    panel.Send(Mouse(Kind::MouseButtonUp, 300, 15));
    EXPECT_EQ(clicks, 1);

    // The click toggles the check box and gives it the focus, so the Space below reaches it.
    panel.Click(50, 55);
    EXPECT_TRUE(check.Value);
    panel.Send(Key(platform::Scancode::kSpace));
    EXPECT_FALSE(check.Value) << "the focused check box toggles with Space";
    EXPECT_EQ(panel.backend.sounds.size(), 2u) << "the check box has no sound of its own set";
}

TEST(PictureButtons, PlainCheckBoxShowsItsValueInItsMarkBox) {
    FakeBackend backend;
    controls::DrawContext context{backend};
    controls::PictureCheckBox check;
    check.Move(10, 20, 100, 30);
    // The face fills the whole width, so any fill narrower than the control is counted as the
    // mark.
    const auto fillsInMarkBox = [&] {
        backend.fills.clear();
        check.Draw(context);
        return std::count_if(backend.fills.begin(), backend.fills.end(), [&](const auto& fill) {
            // Anything smaller than the face, which fills the whole box, is the mark.
            return fill.first.Width < check.Width;
        });
    };
    const auto unset = fillsInMarkBox();
    check.Value = true;
    EXPECT_EQ(fillsInMarkBox(), unset + 1) << "a set box fills its mark";
}

TEST(Label, WrapsToItsWidthOrShowsAllWithoutASize) {
    FakeBackend backend;
    controls::DrawContext context{backend};
    controls::Label label;
    label.Caption = "jedna dva\rtri";
    label.Shadow = true;
    // 40 px holds 5 characters, so "jedna dva" wraps into "jedna" and "dva"; the shadow repeats
    // each line.
    label.Move(0, 0, 40, 60);
    label.Draw(context);
    EXPECT_EQ(backend.texts, (std::vector<std::string>{"jedna", "jedna", "dva", "dva", "tri", "tri"}))
        << "each line over its shadow";

    backend.texts.clear();
    label.Shadow = false;
    // With no size the label does not wrap and breaks lines only at line ends.
    label.Move(0, 0, 0, 0);
    label.Draw(context);
    EXPECT_EQ(backend.texts, (std::vector<std::string>{"jedna dva", "tri"}));
}

TEST(TextLayout, LinesAccessKeysAndCharacters) {
    // \r, \r\n and \n each end a line; a trailing \r leaves an empty last line.
    EXPECT_EQ(controls::SplitLines("a\rb\r\nc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(controls::SplitLines("a\r"), (std::vector<std::string>{"a", ""}));

    FakeBackend backend;
    // 10 characters a line at most.
    EXPECT_EQ(controls::WrapLines("jedna dva tri ctyri\rpet", 80, {}, backend),
              (std::vector<std::string>{"jedna dva", "tri ctyri", "pet"}));
    // A word longer than the width is kept whole on its line rather than cut.
    EXPECT_EQ(controls::WrapLines("nezalomitelne", 40, {}, backend), (std::vector<std::string>{"nezalomitelne"}));

    // "&" marks the next character as the access key, at offset 0 here; "&&" is a literal "&" with
    // no key, and a trailing "&" stays as it is.
    const auto close = controls::SplitAccessKey("&Zavřít");
    EXPECT_EQ(close.Text, "Zavřít");
    EXPECT_EQ(close.KeyOffset, 0u);
    const auto plain = controls::SplitAccessKey("A && B");
    EXPECT_EQ(plain.Text, "A & B");
    EXPECT_EQ(plain.KeyOffset, std::string::npos);
    EXPECT_EQ(controls::SplitAccessKey("end&").Text, "end&");
}

}  // namespace
