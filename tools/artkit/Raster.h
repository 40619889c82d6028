// Painting straight onto the pixel grid: rectangles, gradients, bevels and frames that snap to
// whole pixels, and polygons and ellipses that touch only the pixels around them, for tiles and
// large pictures where a distance-field fill over the whole canvas would cost too much.
#pragma once

#include <functional>
#include <vector>

#include "Canvas.h"
#include "Shapes.h"

/// A rectangle of whole pixels: its top-left pixel and its size.
struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

/// Replaces every pixel of the rectangle with c.
void FillRect(Canvas& canvas, Rect r, Color c);
/// Paints c over the rectangle with the given coverage, keeping what shows through.
void BlendRect(Canvas& canvas, Rect r, Color c, float coverage);
/// Replaces the rectangle with a vertical gradient: top on its first row, bottom on its last.
void GradientRect(Canvas& canvas, Rect r, Color top, Color bottom);
/// Multiplies the RGB of every painted pixel of the rectangle by k (ScaleClamped).
void ShadeRect(Canvas& canvas, Rect r, float k);
/// A raised edge on what is painted in the rectangle: `width` pixels along the top and left are
/// multiplied by light, along the bottom and right by dark; the dark side wins where they meet.
void Bevel(Canvas& canvas, Rect r, float light, float dark, int width);
/// A 1-pixel line along the inside of the rectangle's border.
void FrameRect(Canvas& canvas, Rect r, Color c);

/// An ellipse centred on centre, anti-aliased by the radial distance scaled by the smaller
/// radius: cheaper than Ellipse's true distance and a touch softer along the longer sides.
void FillEllipse(Canvas& canvas, Vec2 centre, float radiusX, float radiusY, Color c);
/// Clears the pixels whose centres lie inside the ellipse: cuts a hard-edged hole.
void EraseEllipse(Canvas& canvas, Vec2 centre, float radiusX, float radiusY);
/// Calls visit(x, y, coverage) for every pixel a polygon (even-odd rule) touches, its coverage
/// counted on a grid of samples in the pixel, for painters that fill something other than a canvas.
void ScanPolygon(const std::vector<Vec2>& points, const std::function<void(int, int, float)>& visit);
/// A polygon (even-odd rule) anti-aliased by counting a grid of samples in each pixel, which
/// keeps its corners sharp where a distance field would round them.
void FillPolygon(Canvas& canvas, const std::vector<Vec2>& points, Color c);
