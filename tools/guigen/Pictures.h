// The painters of the front end's pictures, one function per file (or per family of files).
#pragma once

#include "BitmapFont.h"
#include "Canvas.h"

// The menu's backdrop with the game's title (Backdrop.cpp).
Canvas PaintMenuBackdrop();

// The colour picker's field and the neutral face of the colour preview (Pickers.cpp).
Canvas PaintColourField();
Canvas PaintFaceBack();
Canvas PaintFaceFore();

// The game's logo with a word under it (the setup tool's and the network window's), and the
// setup tool's team logo (Logos.cpp).
Canvas PaintGameLogo(const BitmapFont& font, const std::string& caption);
Canvas PaintTeamLogo();
