// Hand-drawn accents for the small fonts. At a dozen pixels the outline font's own caron, acute
// and ring shrink to one-row smudges that all look alike, which makes Czech unreadable; there the
// accented letters are rebuilt from the bare letter and a pixel-drawn mark.
#pragma once

#include <optional>

#include "Glyph.h"

/// An accented letter taken apart: the bare letter to render and the mark to draw over it.
struct AccentedLetter {
    char32_t base;
    int mark;  // index into the table of marks in Accents.cpp
};

/// How to rebuild ch, or nothing when the letter is drawn as the font has it.
std::optional<AccentedLetter> SplitAccent(char32_t ch);

/// The bare letter with the mark drawn centred above it, one clear row between them. Heavy
/// fonts get marks with two-pixel strokes.
Glyph AddMark(const Glyph& base, int mark, bool heavy);
