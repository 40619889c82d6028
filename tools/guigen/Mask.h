// Coverage masks: one float per pixel saying how much of a shape covers it. Text and the title
// letters are built as masks first, so outlines, glows and bevels can be grown from their shape
// before anything is painted.
#pragma once

#include <vector>

#include "Canvas.h"
#include "Shapes.h"

class Mask {
public:
    Mask() = default;
    Mask(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// The coverage at (x, y), 0 outside the mask.
    float At(int x, int y) const;
    void Set(int x, int y, float v);
    /// Raises the coverage at (x, y) to v where v is higher (a union of shapes).
    void Raise(int x, int y, float v);

    /// The mask blurred by a box filter of the given radius, run three times (close to a Gaussian).
    Mask Blurred(int radius) const;
    /// The shape grown by radius pixels (a round dilation).
    Mask Grown(int radius) const;
    /// The mask resampled to a new size, each new pixel the average of the area it covers.
    Mask Resized(int width, int height) const;
    /// The mask with pad empty pixels added on every side.
    Mask Padded(int pad) const;
    /// How steeply the coverage rises along x and y at a pixel: the way a bevel faces.
    Vec2 Slope(int x, int y) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<float> m_cover;
};

/// A shape made of solid polygons with holes cut into them, in the mask's own pixels.
struct PolygonShape {
    std::vector<std::vector<Vec2>> solids;
    std::vector<std::vector<Vec2>> holes;
};

/// Adds the shape to the mask: solids unite, holes are then cut out of everything below them.
void AddShape(Mask& mask, const PolygonShape& shape);

/// Paints the mask onto the canvas with its top-left corner at (x, y), in one colour.
void PaintMask(Canvas& canvas, const Mask& mask, int x, int y, Color color);
/// Paints the mask with a colour computed per mask pixel (coordinates inside the mask).
void PaintMask(Canvas& canvas, const Mask& mask, int x, int y, const Paint& paint);
/// Adds the mask as light (for glows over a dark picture): each channel saturates.
void AddMaskLight(Canvas& canvas, const Mask& mask, int x, int y, Color color, float strength);
