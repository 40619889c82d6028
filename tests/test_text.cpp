// Bitmap-font cells and text layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

// The width of the ink (anything but the magenta key) in one cell of a shipped 24-bit font image.
int InkWidth(const std::vector<uint8_t>& bmp, int cellW, int cellH, unsigned char ch) {
    auto word = [&bmp](size_t at) { return bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16 | bmp[at + 3] << 24; };
    const size_t pixels = word(10);
    const int width = word(18);
    const int height = word(22);
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    const int column = (ch - 32) % 16;
    const int row = (ch - 32) / 16;
    int left = cellW, right = -1;
    for (int y = row * cellH; y < (row + 1) * cellH; ++y) {
        for (int x = column * cellW; x < (column + 1) * cellW; ++x) {
            const size_t at = pixels + static_cast<size_t>(height - 1 - y) * stride + static_cast<size_t>(x) * 3;
            const bool key = bmp[at] == 255 && bmp[at + 1] == 0 && bmp[at + 2] == 255;
            if (!key) left = std::min(left, x - column * cellW), right = std::max(right, x - column * cellW);
        }
    }
    return right - left + 1;
}

// Text is advanced by whole cells, so letters narrower than their cell read as "V e d e": an
// ordinary letter with its outline must leave at most a few pixels of its cell empty. The narrow
// letters are in the list because a proportional "i" or "l" leaves a gap on each side that splits
// a word ("N i n j a") even when the round letters fill their cells.
TEST(Text, ShippedFontLettersFillTheirCells) {
    struct Case {
        const char* file;
        int cellW, cellH;
    };
    constexpr int kMostEmpty = 5;
    for (const Case& c : {Case{"font1.bmp", 22, 27}, Case{"font2.bmp", 20, 18}, Case{"font3.bmp", 25, 34},
                          Case{"font4.bmp", 14, 16}}) {
        std::ifstream in(std::string(KORVEL_GAME_DIR) + "/gfx/font/" + c.file, std::ios::binary);
        ASSERT_TRUE(in) << c.file;
        const std::vector<uint8_t> bmp((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_EQ(bmp[28], 24) << c.file;
        // "n", "o", "e", "V", "i", "l" and the Czech "á" (0xE1), "Č" (0xC8) and "í" (0xED).
        for (const unsigned char ch : std::string("noeVil\xE1\xC8\xED")) {
            const int ink = InkWidth(bmp, c.cellW, c.cellH, ch);
            EXPECT_GE(ink, c.cellW - kMostEmpty) << c.file << " character " << static_cast<int>(ch);
            EXPECT_LE(ink, c.cellW) << c.file << " character " << static_cast<int>(ch);
        }
    }
}

}  // namespace
