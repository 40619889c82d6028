// Character cells and text layout of the bitmap fonts.
#include "world/TextDrawing.h"

#include <algorithm>

#include "core/Convert.h"
#include "core/GameError.h"
#include "core/Text.h"

namespace {

constexpr int kFirstCode = 32;
constexpr int kColumns = 16;

// Codes the fonts have no cell for.
constexpr std::array<uint8_t, 8> kUnmapped = {133, 134, 135, 137, 139, 149, 153, 155};
// Code points of the five unassigned codes (and DEL), which stand for their own code.
constexpr std::array<char32_t, 6> kOwnCode = {0x7F, 0x81, 0x83, 0x88, 0x90, 0x98};

}  // namespace

// Characters listed in kOwnCode use their own number as the code; all others go through
// Windows-1250. Codes from 32 on sit in rows of 16. 'A', code 65, is 33 cells in, so it is column
// 1 of row 2.
void CharCell(char32_t character, int16_t& column, int16_t& row) {
    int code = -1;
    if (std::find(kOwnCode.begin(), kOwnCode.end(), character) != kOwnCode.end()) {
        code = static_cast<int>(character);
    } else if (const auto cp1250 = text::CodePointToCp1250(character)) {
        code = *cp1250;
    }
    // A character below 32, listed in kUnmapped, or without a code (still -1) returns here with
    // both outputs unchanged.
    if (code < kFirstCode || std::find(kUnmapped.begin(), kUnmapped.end(), code) != kUnmapped.end()) return;
    column = static_cast<int16_t>((code - kFirstCode) % kColumns);
    row = static_cast<int16_t>((code - kFirstCode) / kColumns);
}

std::vector<GlyphPlacement> LayoutText(std::string_view utf8, float x, int font, int16_t reduction) {
    // A font outside 0 to 3 raises Subscript instead of reading past kFontMetrics.
    if (font < 0 || font >= kFontCount) RaiseSubscript();
    const FontMetric& metric = kFontMetrics[static_cast<size_t>(font)];
    const int w = metric.CellWidth;
    const int h = metric.CellHeight;
    std::vector<GlyphPlacement> glyphs;
    int16_t column = 0;
    int16_t row = 0;
    int index = 0;
    for (char32_t character : text::DecodeUtf8(utf8)) {
        CharCell(character, column, row);
        // Each character is placed index times the reduced cell width to the right of x. Font 0
        // (22 wide) with reduction 2 puts the third character at x + 40.
        const int16_t advance = CInt(static_cast<double>(CInt(static_cast<double>(w - reduction))) * index);
        const int32_t left = column * w;
        const int32_t top = row * h;
        glyphs.push_back({x + advance, {left, top, left + w, top + h}});
        ++index;
    }
    return glyphs;
}

int32_t TextWidth(std::string_view utf8, int font, int16_t reduction) {
    if (font < 0 || font >= kFontCount) RaiseSubscript();
    const int32_t characters = static_cast<int32_t>(text::DecodeUtf8(utf8).size());
    if (characters == 0) return 0;
    const int32_t cell = kFontMetrics[static_cast<size_t>(font)].CellWidth;
    // Every character but the last adds the reduced advance, and the last adds its full cell.
    // "abc" in font 0 with reduction 2 is 20 * 2 + 22 = 62.
    return (cell - reduction) * (characters - 1) + cell;
}
