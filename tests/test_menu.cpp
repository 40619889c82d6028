// The main menu's logic without a window: lighting and fading of the items, the players' maximum,
// and the credits' scroll and headings.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "frontend/Credits.h"
#include "frontend/MenuLayout.h"
#include "frontend/MenuLighting.h"
#include "platform/ScriptControl.h"

namespace {

// Light reports a change only when the mouse reaches a real item other than the lit one. The
// sequence 3, 3, 4 gives true, false, true. kNone gives false even though it clears the lit index.
// Because of that clearing, the later Light(4) counts as new and returns true.
TEST(MenuLighting, HoverSoundOnlyWhenTheMouseComesOntoAnotherItem) {
    MenuLighting menu;
    EXPECT_TRUE(menu.Light(3));
    EXPECT_FALSE(menu.Light(3)) << "moving within the lit item";
    EXPECT_TRUE(menu.Light(4));
    EXPECT_FALSE(menu.Light(MenuLighting::kNone)) << "the bare form";
    EXPECT_EQ(menu.LitIndex(), MenuLighting::kNone);
    EXPECT_TRUE(menu.Light(4)) << "back onto an item from the bare form";
}

// Each FadeTick raises a lit item's Alpha by 30, so after the eighth tick it is 240. The ninth
// would give 270 and is capped at 255. Blend holds the same alpha moved above bit 16, for example
// 240 << 16 after the eighth tick.
TEST(MenuLighting, ItemsFadeThirtyATickAndSettleOnTheirTargetInNineTicks) {
    constexpr int kTicksToSettle = 9;
    MenuLighting menu;
    menu.Light(2);
    for (int tick = 1; tick < kTicksToSettle; ++tick) {
        menu.FadeTick();
        EXPECT_EQ(menu.Item(2).Alpha, 30 * tick);
        EXPECT_EQ(menu.Item(2).Blend, (30 * tick) << 16);
        EXPECT_LT(menu.Item(2).Shown, 1.0f);
    }
    menu.FadeTick();
    EXPECT_EQ(menu.Item(2).Alpha, 255) << "capped at opaque";
    EXPECT_FLOAT_EQ(menu.Item(2).Shown, 1.0f);
    menu.FadeTick();
    EXPECT_EQ(menu.Item(2).Alpha, 255);
    EXPECT_TRUE(menu.Item(2).Fading) << "a settled item keeps being drawn";

    // The mouse moves on: the old item fades back from where it was, the new one lights.
    menu.Light(5);
    // One tick after the mouse moves to item 5, item 2 is unlit but still partly shown. It goes
    // back down from where it stood rather than jumping to zero.
    menu.FadeTick();
    EXPECT_FALSE(menu.Item(2).Lit);
    EXPECT_GT(menu.Item(2).Shown, 0.0f);
    EXPECT_LT(menu.Item(2).Shown, 1.0f);
    // These eight ticks make nine in all since Light(5), the same count a rising item needs. Item
    // 0 was never lit, so it stays at zero throughout.
    for (int tick = 1; tick < kTicksToSettle; ++tick) menu.FadeTick();
    EXPECT_FLOAT_EQ(menu.Item(2).Shown, 0.0f);
    EXPECT_FLOAT_EQ(menu.Item(5).Shown, 1.0f);
    EXPECT_FLOAT_EQ(menu.Item(0).Shown, 0.0f);
}

// From 16 the value wraps to 2, then rises by two up to 16 and wraps again. Nine calls therefore
// pass through the whole cycle and one more wrap.
TEST(MenuLighting, MaxPlayersCyclesInStepsOfTwo) {
    std::vector<int16_t> seen;
    int16_t value = 16;
    for (int i = 0; i < 9; ++i) seen.push_back(value = NextMaxPlayers(value));
    EXPECT_EQ(seen, (std::vector<int16_t>{2, 4, 6, 8, 10, 12, 14, 16, 2}));
}

TEST(Credits, HeadingsLoseTheirMarkAndALoneMarkIsAnEmptyHeading) {
    Credits credits;
    // The trailing carriage return on the first line is expected to be dropped along with the
    // mark. Only a leading mark makes a heading; a mark inside the text leaves the line plain.
    credits.SetLines({"#Programming\r", "Jan Novák", "#", "", "plain # inside"});
    credits.Start(100, 0);
    const std::array<float, 4> quiet{};
    // With silent bands and time 0, headings get no music push, so only the scroll decides each
    // line's Y.
    const auto lines = credits.Layout(quiet, 0);
    ASSERT_EQ(lines.size(), 5u);
    const std::vector<std::pair<std::string, bool>> expected{
        {"Programming", true}, {"Jan Novák", false}, {"", true}, {"", false}, {"plain # inside", false}};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Text, expected[i].first) << i;
        EXPECT_EQ(lines[i].Heading, expected[i].second) << i;
        EXPECT_FLOAT_EQ(lines[i].Y, 100.0f + 20.0f * static_cast<float>(i + 1)) << "starts below the screen";
    }
    EXPECT_EQ(lines[1].Dx, 0.0f) << "plain lines stay put";
}

TEST(Credits, ScrollHalfAPixelEveryTwentyMillisecondsUntilAClick) {
    Credits credits;
    credits.SetLines({"a", "b"});
    credits.Start(480, 1000);
    // Start was at 1000, so 1019 is 19 ms in: no whole 20 ms step has passed and the offset stays
    // at 480.
    credits.Advance(1019);
    EXPECT_FLOAT_EQ(credits.Offset(), 480.0f) << "not yet a whole step";
    credits.Advance(1020);
    EXPECT_FLOAT_EQ(credits.Offset(), 479.5f);
    // Steps are counted from the time since Start, not since the last call. At 1100 that is 100
    // ms, which is five steps of 0.5 px in all, giving 480 − 2.5.
    credits.Advance(1100);
    EXPECT_FLOAT_EQ(credits.Offset(), 477.5f) << "four more steps, none lost";
    EXPECT_TRUE(credits.Running());
    credits.Stop();
    EXPECT_FALSE(credits.Running());
    // Stop is expected both to end the roll and to drop its lines.
    EXPECT_EQ(credits.LineCount(), 0u);
}

TEST(Credits, WhenTheLastLineHasGoneTheyBeginAgainFromBelow) {
    Credits credits;
    credits.SetLines({"a", "b"});
    credits.Start(40, 0);
    // 40 + 3 × 20 = 100 px to go until the last line's bottom passes the top: 200 steps.
    credits.Advance(200 * Credits::kStepInterval);
    // After 200 steps of 0.5 px the offset is 40 − 100.
    EXPECT_FLOAT_EQ(credits.Offset(), -60.0f);
    // The 201st step is when the last line has passed. The offset then restarts at the Start value
    // 40 instead of going on to −60.5.
    credits.Advance(201 * Credits::kStepInterval);
    EXPECT_FLOAT_EQ(credits.Offset(), 40.0f);
}

// The wobble depends on time, here 0 against 400 ms, and on the band levels. Loud bands move a
// heading right and up. Y comes only from the scroll.
TEST(Credits, HeadingsMoveWithTheMusicAndTheWobble) {
    Credits credits;
    credits.SetLines({"#Hudba"});
    credits.Start(0, 0);
    const std::array<float, 4> quiet{};
    const std::array<float, 4> loud{1, 1, 1, 1};
    const auto still = credits.Layout(quiet, 0).front();
    const auto later = credits.Layout(quiet, 400).front();
    const auto beat = credits.Layout(loud, 0).front();
    EXPECT_NE(still.Dx, later.Dx) << "the wobble turns with time";
    EXPECT_GT(beat.Dx, still.Dx) << "a loud band pushes the heading";
    EXPECT_LT(beat.Dy, still.Dy);
    EXPECT_FLOAT_EQ(still.Y, later.Y) << "the wobble is on top of the scroll";
}

}  // namespace

namespace {

// The shipped menu script run against the layout, as the menu runs it.
class MenuScriptTest : public ::testing::TestWithParam<std::pair<int32_t, int32_t>> {
protected:
    // Each call makes a new script engine and registers the layout as the global object Init. It
    // then loads the shipped script and runs the named procedures in order. Only the layout
    // carries state from one Run to the next.
    void Run(MenuLayout& layout, const std::vector<std::string>& procedures) {
        ScriptControl script;
        script.SetLanguage("jscript");
        script.AddObject("Init", layout, true);
        std::ifstream in(std::filesystem::path(KORVEL_DATA_DIR) / "skripta" / "menu.script");
        script.AddCode(std::string(std::istreambuf_iterator<char>(in), {}));
        for (const std::string& p : procedures) script.Run(p);
    }

    // The visible flags of all items, with the max-players label appended last. The expected
    // vectors below therefore end with the label's flag.
    static std::vector<bool> Shown(const MenuLayout& layout) {
        std::vector<bool> shown;
        for (int n = 0; n < MenuLayout::kItemCount; ++n) shown.push_back(layout.Item(n).Visible);
        shown.push_back(layout.MaxLabel().Visible);
        return shown;
    }
};

TEST_P(MenuScriptTest, ItemsStayOnScreenAndEachScreenShowsItsOwnItems) {
    const auto [w, h] = GetParam();
    // The pass with pictures gives every item a 320 × 48 size before the script runs. The other
    // pass leaves the sizes as the layout starts them, so placement is checked both ways at each
    // screen size.
    for (const bool pictures : {true, false}) {
        MenuLayout layout(w, h);
        if (pictures) {
            for (int n = 0; n < MenuLayout::kItemCount; ++n) layout.SetItemSize(n, 320, 48);
        }
        Run(layout, {"initmenu", "initpositions"});
        // The first five items make up the main screen. The rest, together with the label, make up
        // the network screen.
        const std::vector<bool> main{true, true, true, true, true, false, false, false, false, false, false};
        EXPECT_EQ(Shown(layout), main);
        for (int n = 0; n < MenuLayout::kItemCount; ++n) {
            const MenuPlace& item = layout.Item(n);
            EXPECT_GE(item.Left, 0) << n;
            EXPECT_GE(item.Top, 0) << n;
            EXPECT_LE(item.Left + item.Width, w) << n;
            EXPECT_LE(item.Top + item.Height, h) << n;
        }
        Run(layout, {"ShowMP"});
        const std::vector<bool> network{false, false, false, false, false, true, true, true, true, true, true};
        EXPECT_EQ(Shown(layout), network);
        EXPECT_GT(layout.MaxLabel().Left, layout.Item(8).Left) << "the limit stands beside item 8";
        Run(layout, {"HideAll"});
        EXPECT_EQ(Shown(layout), std::vector<bool>(11, false));
        Run(layout, {"ShowMain"});
        EXPECT_EQ(Shown(layout), main);
    }
}

// Each screen size runs the whole test, with and without pictures.
INSTANTIATE_TEST_SUITE_P(Screens, MenuScriptTest,
                         ::testing::Values(std::pair{640, 480}, std::pair{1280, 720}, std::pair{1920, 1080}));

TEST(MenuLayout, AScriptCannotReachPastTheItemsOrNameAnotherLabel) {
    MenuLayout layout(640, 480);
    ScriptControl script;
    script.SetLanguage("jscript");
    script.AddObject("Init", layout, true);
    // Procedure a uses an index past the items, b uses a label name other than the max-players
    // one, and c uses a negative index. Each must reach the script as a ScriptError.
    script.AddCode("function a() { Init.MoveItem(10, 0, 0); } function b() { Init.ShowLabel('lblOther', true); }"
                   " function c() { return Init.ItemWidth(-1); }");
    for (const char* p : {"a", "b", "c"}) EXPECT_THROW(script.Run(p), ScriptError) << p;
    // ItemAt gives −1 when no visible item holds the point.
    EXPECT_EQ(layout.ItemAt(10, 10), -1);
    layout.SetItemSize(2, 100, 40);
    layout.MoveItem(2, 5, 5);
    EXPECT_EQ(layout.ItemAt(10, 10), -1) << "a hidden item takes no mouse";
    layout.ShowItem(2, true);
    EXPECT_EQ(layout.ItemAt(10, 10), 2);
    // Item 2 spans x from 5 to 105, and 105 is already outside, so the right edge is not part of
    // the item.
    EXPECT_EQ(layout.ItemAt(105, 10), -1);
}

}  // namespace
