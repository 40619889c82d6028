// The game's number conventions and text conversions.
#include <gtest/gtest.h>

#include "core/Convert.h"
#include "core/GameError.h"
#include "core/Text.h"

namespace {

// Runs f and returns the number of the GameError it throws, or 0 when f returns normally; any
// other exception passes through to the test.
int ErrorOf(auto&& f) {
    try {
        f();
    } catch (const GameError& e) {
        return e.Number();
    }
    return 0;
}

// Halves go to the even neighbour in both directions, so 0.5 gives 0, 1.5 and 2.5 both give 2, and
// -1.5 gives -2. Int floors instead, so -1.5 gives -2 and 1.99 gives 1.
TEST(Convert, RoundingHalvesToEven) {
    struct Case {
        double x;
        int expected;
    };
    for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0}, Case{-1.5, -2}, Case{2.4999, 2},
                          Case{32767.4, 32767}}) {
        EXPECT_EQ(round16(c.x), c.expected) << c.x;
        EXPECT_EQ(round32(c.x), c.expected) << c.x;
    }
    EXPECT_EQ(Int(-1.5), -2);
    EXPECT_EQ(Int(1.99), 1);
}

TEST(Convert, OutOfRangeIsOverflow) {
    // 32767.5 rounds to the even 32768, one past the 16-bit limit. CByte checks 0..255 after
    // rounding, which is why 255.4 passes, and NaN also counts as overflow.
    EXPECT_EQ(ErrorOf([] { round16(32767.5); }), ErrorNumber::kOverflow);
    EXPECT_EQ(ErrorOf([] { CInt(-32769.0); }), ErrorNumber::kOverflow);
    EXPECT_EQ(ErrorOf([] { CByte(256.0); }), ErrorNumber::kOverflow);
    EXPECT_EQ(ErrorOf([] { CByte(-1.0); }), ErrorNumber::kOverflow);
    EXPECT_EQ(ErrorOf([] { CLng(1e300); }), ErrorNumber::kOverflow);
    EXPECT_EQ(ErrorOf([] { round32(std::numeric_limits<double>::quiet_NaN()); }), ErrorNumber::kOverflow);
    EXPECT_EQ(CByte(255.4), 255);
}

// ParseNumber must read the whole text or give nothing, while Val keeps whatever number leads it.
// So "12abc" gives nothing and 12, "1 2 3" gives nothing and 123, and "1,5" is 1.5 strictly but 1
// by Val.
TEST(Convert, TextToNumber) {
    struct Case {
        const char* text;
        std::optional<double> number;  // strict reading
        double val;                    // leading number
    };
    const Case cases[] = {
        {"12", 12, 12},      {" 1.75 ", 1.75, 1.75}, {"1,5", 1.5, 1},     {"-3", -3, -3},      {"x", {}, 0},
        {"", {}, 0},         {"12abc", {}, 12},      {"1 2 3", {}, 123},  {"&H1F", 31, 31},    {"2e3", 2000, 2000},
        {"abc12", {}, 0},    {"+.5", 0.5, 0.5},      {"1e", {}, 1},       {"--1", {}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.number) << c.text;
        EXPECT_DOUBLE_EQ(Val(c.text), c.val) << c.text;
    }
    EXPECT_EQ(ParseNumber(std::string("7\0junk", 6)), 7) << "reading stops at a NUL";
    // Text that is no number is a type mismatch, not an overflow; CBool accepts "True", "false"
    // and "-1" but not "yes".
    EXPECT_EQ(ErrorOf([] { CInt(std::string_view("x")); }), ErrorNumber::kTypeMismatch);
    EXPECT_TRUE(CBool("True"));
    EXPECT_FALSE(CBool("false"));
    EXPECT_TRUE(CBool("-1"));
    EXPECT_EQ(ErrorOf([] { CBool("yes"); }), ErrorNumber::kTypeMismatch);
}

TEST(Convert, NumbersPrintWithoutNoise) {
    EXPECT_EQ(FormatNumber(3), "3");
    EXPECT_EQ(FormatNumber(-0.25), "-0.25");
    EXPECT_EQ(FormatSingle(0.55f), "0.55");
    EXPECT_EQ(FormatNumber(1e20), "1E+20");
}

TEST(Text, FileBytesAreUtf8OrWindows1250) {
    EXPECT_EQ(text::FromFileBytes("\xEF\xBB\xBFHr\xC3\xA1\xC4\x8D"), "Hráč") << "BOM dropped, UTF-8 kept";
    EXPECT_EQ(text::FromFileBytes("Hr\xE1\xE8"), "Hráč") << "Windows-1250 read";
    EXPECT_EQ(text::CodePointToCp1250(U'ř'), 0xF8);
    EXPECT_EQ(text::Cp1250ToCodePoint(0x81), std::nullopt);
    // CR LF, a lone CR and a lone LF each end one line, and a final break adds no empty line, so
    // "a\r\n\r\n" gives "a" and one empty line.
    EXPECT_EQ(text::SplitLines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(text::SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
}

TEST(Text, PrefixCountsCharactersNotBytes) {
    // The frag table cuts long names; a cut through "č" would leave half a character behind.
    EXPECT_EQ(text::Utf8Prefix("Kosmonautíček", 12), "Kosmonautíče");
    EXPECT_EQ(text::Utf8Prefix("Hráč", 13), "Hráč");
    EXPECT_EQ(text::Utf8Prefix("", 3), "");
}

}  // namespace
