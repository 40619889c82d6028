// Line breaking and UTF-8 stepping for the controls.
#include "controls/TextLayout.h"

#include "controls/Control.h"

namespace controls {

namespace {
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuationBits = 0x80;
constexpr char kAccessMark = '&';

// UTF-8 continuation bytes have the form 10xxxxxx; every other byte starts a character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & kContinuationMask) == kContinuationBits; }
}  // namespace

std::vector<std::string> SplitLines(const std::string& text) {
    // The result starts with one empty line, so empty text gives one empty line and a trailing
    // break gives a trailing empty line.
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == kCarriageReturn || c == kLineFeed) {
            // CR followed by LF counts as one break, while "\n\r" counts as two.
            if (c == kCarriageReturn && i + 1 < text.size() && text[i + 1] == kLineFeed) ++i;
            lines.emplace_back();
        } else {
            lines.back().push_back(c);
        }
    }
    return lines;
}

std::vector<std::string> WrapLines(const std::string& text, int32_t width, const Font& font, Backend& backend) {
    std::vector<std::string> result;
    for (const std::string& line : SplitLines(text)) {
        // Lines that already fit, or any line when the width is not positive, pass through
        // unchanged.
        if (width <= 0 || backend.TextWidth(line, font) <= width) {
            result.push_back(line);
            continue;
        }
        std::string current;
        size_t at = 0;
        while (at < line.size()) {
            const size_t space = line.find(' ', at);
            const size_t end = space == std::string::npos ? line.size() : space;
            const std::string word = line.substr(at, end - at);
            const std::string joined = current.empty() ? word : current + " " + word;
            // Words are added greedily. A word starts a new line only when the current line is not
            // empty, so a word wider than the width still takes a line of its own.
            if (!current.empty() && backend.TextWidth(joined, font) > width) {
                result.push_back(current);
                current = word;
            } else {
                current = joined;
            }
            // Stepping past the space, or stopping at the line's end, ends the loop after the last
            // word.
            at = end == line.size() ? end : end + 1;
        }
        result.push_back(current);
    }
    return result;
}

size_t NextCharacter(const std::string& text, size_t offset) {
    // Offsets at or past the end return the text's size, so repeated stepping stops there.
    if (offset >= text.size()) return text.size();
    ++offset;
    while (offset < text.size() && IsContinuation(text[offset])) ++offset;
    return offset;
}

size_t PreviousCharacter(const std::string& text, size_t offset) {
    if (offset > text.size()) return text.size();
    if (offset == 0) return 0;
    --offset;
    while (offset > 0 && IsContinuation(text[offset])) --offset;
    return offset;
}

size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (const char c : text) {
        // Counting only non-continuation bytes counts code points.
        if (!IsContinuation(c)) ++count;
    }
    return count;
}

AccessKeyText SplitAccessKey(const std::string& caption) {
    AccessKeyText result;
    for (size_t i = 0; i < caption.size(); ++i) {
        // A lone '&' at the very end is kept as text.
        if (caption[i] != kAccessMark || i + 1 >= caption.size()) {
            result.Text.push_back(caption[i]);
            continue;
        }
        ++i;
        // Only the first marked character gets the underline, and "&&" yields a literal '&'. For
        // example, "A&&B&C" becomes "A&BC" with KeyOffset 3.
        if (caption[i] != kAccessMark && result.KeyOffset == std::string::npos) result.KeyOffset = result.Text.size();
        result.Text.push_back(caption[i]);
    }
    return result;
}

void DrawShadowedText(DrawContext& context, int32_t x, int32_t y, const std::string& text, const Font& font,
                      Colour colour, Colour shadow, int32_t offset) {
    const int32_t left = x + context.OriginX;
    const int32_t top = y + context.OriginY;
    // The shadow is drawn first so the text lies over it. Both get the context's fade, and both
    // are moved by the context's origin onto the screen.
    if (offset != 0) context.Out.DrawText(left + offset, top + offset, text, font, shadow, context.Fade(kOpaque));
    context.Out.DrawText(left, top, text, font, colour, context.Fade(kOpaque));
}

}  // namespace controls
