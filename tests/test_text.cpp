// Bitmap-font cells and text layout.
#include <gtest/gtest.h>

#include "core/GameError.h"
#include "world/TextDrawing.h"

namespace {

TEST(Text, CharacterCells) {
    struct Case {
        char32_t character;
        int column, row;
    };
    for (const Case& c : {Case{U' ', 0, 0}, Case{U'A', 1, 2}, Case{U'Ž', 14, 6}, Case{U'ţ', 14, 13},
                          Case{U'\u0081', 1, 6}, Case{U'€', 0, 6}}) {
        int16_t column = -1, row = -1;
        CharCell(c.character, column, row);
        EXPECT_EQ(column, c.column) << static_cast<uint32_t>(c.character);
        EXPECT_EQ(row, c.row) << static_cast<uint32_t>(c.character);
    }
    for (char32_t unmapped : {U'…', U'™', U'•', U'中', U'\n'}) {
        int16_t column = 5, row = 7;
        CharCell(unmapped, column, row);
        EXPECT_EQ(column, 5);
        EXPECT_EQ(row, 7);
    }
}

TEST(Text, Layout) {
    const auto a = LayoutText("A", 10, 0, 0);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].Source.Left, 22);
    EXPECT_EQ(a[0].Source.Top, 54);
    EXPECT_EQ(a[0].Source.Right, 44);
    EXPECT_EQ(a[0].Source.Bottom, 81);
    EXPECT_TRUE(LayoutText("", 0, 0, 0).empty());

    const auto spaced = LayoutText("abc", 100, 3, 4);
    EXPECT_FLOAT_EQ(spaced[1].X - spaced[0].X, 10) << "14 - 4";
    EXPECT_FLOAT_EQ(spaced[2].X, 120);

    const auto ellipsis = LayoutText("…x", 0, 0, 0);
    EXPECT_EQ(ellipsis[0].Source.Left, 0) << "an unmapped first character draws the space cell";
    EXPECT_EQ(ellipsis[0].Source.Top, 0);

    EXPECT_THROW(LayoutText(std::string(2000, 'x'), 0, 2, 0), GameError) << "16-bit advance";
    EXPECT_THROW(LayoutText("x", 0, 4, 0), GameError);
}

TEST(Text, WidthCountsCharactersNotBytes) {
    struct Case {
        const char* text;
        int font;
        int16_t reduction;
        int32_t width;
    };
    for (const Case& c : {Case{"", 1, 0, 0}, Case{"Mapa", 1, 0, 80}, Case{"Nahrávám mapu… 5 %", 1, 0, 18 * 20},
                          Case{"Žluť", 3, 4, 3 * 10 + 14}}) {
        EXPECT_EQ(TextWidth(c.text, c.font, c.reduction), c.width) << c.text;
    }
}

}  // namespace
