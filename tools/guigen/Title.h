// The game's name as a logo: angular, slanted letters cut like stencilled steel, shared by the
// menu backdrop and the setup tool's logos.
#pragma once

#include <string_view>

#include "Canvas.h"
#include "Mask.h"

/// The word in the logo's letters (only the letters of "KORVEL" and "TEAM" are drawn; a blank
/// leaves a gap), letterHeight pixels tall, with margin pixels of empty room on every side for
/// outlines and glows.
Mask TitleMask(std::string_view word, float letterHeight, int margin);

/// How the logo is dressed when painted.
struct TitleStyle {
    Color glow;          // the light behind the letters
    float glowStrength;  // 0 for none
    Color rim;           // the thin bevel along the letters' inner edge
};

/// Paints a logo mask (from TitleMask) with its top-left corner at (x, y): a drop shadow, the
/// glow, a dark outline, a brushed-steel face darkening downward with a bright band, and the rim.
void PaintTitle(Canvas& canvas, const Mask& title, int x, int y, const TitleStyle& style);
