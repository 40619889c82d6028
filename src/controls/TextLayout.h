// Text helpers of the controls: lines split at CR and LF and wrapped to a width, stepping through
// UTF-8 by characters, the access-key mark of a caption, and text drawn over its shadow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/Backend.h"

namespace controls {

struct DrawContext;

/// The lines of a text broken at CR LF, CR alone or LF alone.
std::vector<std::string> SplitLines(const std::string& text);
/// The lines of a text broken at its line breaks and, where a line is wider than width pixels,
/// between words (a single word too wide for the line stays whole). A width of 0 or less wraps nothing.
std::vector<std::string> WrapLines(const std::string& text, int32_t width, const Font& font, Backend& backend);

/// The byte offset of the character after (before) the one at offset; clamped to the text.
size_t NextCharacter(const std::string& text, size_t offset);
size_t PreviousCharacter(const std::string& text, size_t offset);
/// The number of characters (code points) in UTF-8 text.
size_t CharacterCount(const std::string& text);

/// A caption with its access key: "&Zavřít" shows "Zavřít" with the Z underlined; "&&" is a plain "&".
struct AccessKeyText {
    std::string Text;
    /// Byte offset of the underlined character in Text, or npos for none.
    size_t KeyOffset = std::string::npos;
};
AccessKeyText SplitAccessKey(const std::string& caption);

/// Draws a line of text at a control's position (in the parent's space) over its shadow: the same
/// text in the shadow colour moved by offset pixels right and down. An offset of 0 draws no shadow.
void DrawShadowedText(DrawContext& context, int32_t x, int32_t y, const std::string& text, const Font& font,
                      Colour colour, Colour shadow, int32_t offset);

}  // namespace controls
