// The front end's window look and menu item plates, in the steel and red of the game's HUD.
#pragma once

#include <string>
#include <vector>

#include "BitmapFont.h"
#include "Canvas.h"

/// A window picture w x h: outlined steel frame, a title band titleBand pixels tall with a red
/// rule under it, rivets in the corners and a dark brushed body. The corners the front end keeps
/// unstretched are cornerSize square and hold everything that must not stretch.
Canvas PaintWindow(int w, int h, int titleBand, int cornerSize);

/// The one scale (at most 1) at which every caption fits a plate w x h, so the whole menu column
/// carries its captions at the same size.
float CaptionScale(const BitmapFont& font, const std::vector<std::string>& captions, int w, int h);

/// A menu item plate w x h with its caption set at captionScale: unlit it is dark steel with a dim
/// caption; lit, the caption burns white over a red glow and the marker at its left lights up.
Canvas PaintItem(const BitmapFont& font, const std::string& caption, float captionScale, bool lit, int w, int h);
