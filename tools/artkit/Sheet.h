// Animation strips and sprite sheets: frames painted one by one and laid out on a grid, and the
// mirror images a sheet of facings is built from.
#pragma once

#include <functional>

#include "Canvas.h"

/// One frame of an animation: index from 0, t running 0..1 from the first frame to the last.
using FramePainter = std::function<Canvas(int index, float t)>;

/// Lays the frames left to right in one horizontal strip.
Canvas PaintStrip(int frames, int frameWidth, int frameHeight, const FramePainter& paintFrame);

/// One cell of a sheet, addressed by its column and row.
using CellPainter = std::function<Canvas(int column, int row)>;

/// A columns x rows grid of frames, each cell painted separately; a frame painted at the wrong
/// size throws std::runtime_error, since the game cuts the sheet by a fixed frame size.
Canvas PaintSheet(int columns, int rows, int frameWidth, int frameHeight,
                  const CellPainter& paintCell);

/// The image mirrored left to right.
Canvas MirrorX(const Canvas& image);
/// The image turned upside down (mirrored top to bottom).
Canvas MirrorY(const Canvas& image);
