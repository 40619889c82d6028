// Painting a fighter's part in box coordinates: a layer is a frame-sized canvas that knows where
// its top-left pixel sits in the player's box, shapes are shaded as rounded, lit materials, and
// finished pieces are outlined one by one so overlapping parts stay readable.
#pragma once

#include <cstdint>

#include "Canvas.h"
#include "Shapes.h"

/// How a surface takes the light.
struct Material {
    Color base;
    float bevel = 3.0f;  // pixels in from the rim over which the surface turns to the viewer
    float gloss = 0.0f;  // 0 cloth and skin; towards 1 polished metal with a hard highlight
    float grain = 0.0f;  // strength of per-pixel speckle: weave, grime, worn paint
    uint32_t seed = 0;   // which speckle
};

/// The same material in shadow, for the far limbs behind the body.
Material Far(Material m);
/// The material as a limb on the given side wears it: Far on the far side, as it is on the near.
Material FarIf(Material m, bool far);
/// The material with its colour multiplied by k.
Material Tone(Material m, float k);

/// The shape moved by offset.
Sdf Moved(Sdf s, Vec2 offset);
/// A shape drawn around (0, 0) placed at origin and turned by angle (radians, clockwise on screen).
Sdf Placed(Sdf local, Vec2 origin, float angle);
/// The unit vector from a toward b.
Vec2 Along(Vec2 a, Vec2 b);
/// The direction a quarter turn from dir: for a limb pointing down it points forward (+x), the
/// side a knee or a shin plate faces.
inline Vec2 Front(Vec2 dir) { return {dir.y, -dir.x}; }
/// A limb from a to b, ra thick at a and rb at b, with rounded ends.
Sdf Limb(Vec2 a, Vec2 b, float ra, float rb);

class Layer {
public:
    /// A transparent layer of the given size whose pixel (0, 0) is at origin in box coordinates.
    Layer(int width, int height, Vec2 origin);

    /// A blank layer of the same size and place, to paint one piece on before stacking it.
    Layer Blank() const { return Layer(m_canvas.Width(), m_canvas.Height(), m_origin); }
    const Canvas& Image() const { return m_canvas; }

    /// Flat colour, edges anti-aliased.
    void Fill(const Sdf& shape, Color color);
    /// Colour computed per point (box coordinates).
    void Fill(const Sdf& shape, const Paint& paint);
    /// The shape as a rounded surface lit from the upper left, in a few clean tones.
    void Shade(const Sdf& shape, const Material& material);
    /// Like Shade, but the base colour is computed per point (stripes, camouflage).
    void Shade(const Sdf& shape, const Material& material, const Paint& base);

    /// Gives piece a one-pixel outline and lays it over this layer.
    void Stack(const Layer& piece, Color outline);
    /// Lays piece over this layer as it is, for thin details that need no outline.
    void Overlay(const Layer& piece) { m_canvas.DrawOver(piece.m_canvas, 0, 0); }

private:
    Canvas m_canvas;
    Vec2 m_origin;
};
