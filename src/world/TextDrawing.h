// Bitmap-font text: four fonts, each a 16 x 16 grid of Windows-1250 characters from code 32 on,
// drawn one character per sprite with a fixed advance.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

/// One font's cell and texture size.
struct FontMetric {
    uint8_t CellWidth;
    uint8_t CellHeight;
    int16_t TextureWidth;
    int16_t TextureHeight;
};

inline constexpr int kFontCount = 4;

/// The four fonts, font1.bmp .. font4.bmp as indexes 0 .. 3.
inline constexpr std::array<FontMetric, kFontCount> kFontMetrics = {{
    {22, 27, 352, 432},
    {20, 18, 320, 288},
    {25, 34, 400, 544},
    {14, 16, 224, 256},
}};

/// Sets the cell of a character; an unmapped character (or one outside the code page) leaves both
/// outputs as they were, so the previous character's cell is drawn again.
void CharCell(char32_t character, int16_t& column, int16_t& row);

/// Where one character of a text goes: its x and the source rectangle in the font image.
struct GlyphPlacement {
    float X;
    platform::Rect Source;
};

/// The characters of a UTF-8 text laid out from x with the font's advance less the reduction.
/// The advance is 16-bit arithmetic: a text that runs past it raises Overflow.
std::vector<GlyphPlacement> LayoutText(std::string_view utf8, float x, int font, int16_t reduction);

/// How wide a UTF-8 text is drawn: from the left of its first character to the right of its last,
/// counted by characters, not bytes.
int32_t TextWidth(std::string_view utf8, int font, int16_t reduction);
