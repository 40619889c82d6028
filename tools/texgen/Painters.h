// The painters of the map art: the tables that tie texture names to their painters, and the
// backgrounds with theirs.
#pragma once

#include <vector>

#include "Canvas.h"
#include "Catalog.h"

/// Paints one texture of the catalogue.
using Painter = Canvas (*)(const MapTexture& tex);
struct PainterEntry {
    const char* key;  // a family ("stone", "stone_top") or a texture name
    Painter paint;
};

const std::vector<PainterEntry>& TilePainters();
const std::vector<PainterEntry>& WallPainters();
const std::vector<PainterEntry>& PropPainters();
const std::vector<PainterEntry>& EffectPainters();
const std::vector<PainterEntry>& ItemPainters();
/// The later maps' own pieces: their ground families and their decorations.
const std::vector<PainterEntry>& ThemeTilePainters();
const std::vector<PainterEntry>& ThemePropPainters();

/// The backgrounds: file name and painter.
struct BackgroundEntry {
    const char* file;
    Canvas (*paint)();
};
const std::vector<BackgroundEntry>& Backgrounds();
/// The later maps' backgrounds.
const std::vector<BackgroundEntry>& ThemeBackgrounds();
constexpr int kBackgroundWidth = 1280;
constexpr int kBackgroundHeight = 720;
