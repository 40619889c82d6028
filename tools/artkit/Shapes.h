// Shapes as signed distance functions (negative inside, in pixels), so edges come out
// anti-aliased and shading can follow each shape's own rim.
#pragma once

#include <functional>
#include <vector>

#include "Canvas.h"

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
float Length(Vec2 v);
float Dot(Vec2 a, Vec2 b);
/// The unit vector at the given angle (radians; y grows downward like the screen).
Vec2 FromAngle(float angle);
/// Smooth 0..1 step between edge0 and edge1.
float SmoothStep(float edge0, float edge1, float x);

using Sdf = std::function<float(Vec2)>;

Sdf Circle(Vec2 centre, float radius);
Sdf Ellipse(Vec2 centre, float radiusX, float radiusY);
/// An axis-aligned box between two corners, its corners rounded by radius.
Sdf Box(Vec2 topLeft, Vec2 bottomRight, float radius = 0.0f);
/// A line from a to b with round ends, halfWidth thick on each side.
Sdf Capsule(Vec2 a, Vec2 b, float halfWidth);
/// A closed polygon (any winding, may be concave).
Sdf Polygon(std::vector<Vec2> points);
/// A ring of the given radius, halfWidth thick on each side.
Sdf Ring(Vec2 centre, float radius, float halfWidth);

Sdf Union(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
/// The shape grown (positive) or shrunk (negative) by amount pixels.
Sdf Grow(Sdf s, float amount);
/// The shape turned by angle (radians) around pivot.
Sdf Rotate(Sdf s, Vec2 pivot, float angle);

/// The outward direction of the shape's surface nearest to p.
Vec2 Normal(const Sdf& s, Vec2 p);

/// Colour as a function of the pixel centre.
using Paint = std::function<Color(Vec2)>;

/// Fills the shape with one colour, edges anti-aliased into alpha.
void Fill(Canvas& canvas, const Sdf& shape, Color color);
/// Fills the shape with a colour computed per pixel.
void Fill(Canvas& canvas, const Sdf& shape, const Paint& paint);
/// Fills the shape with a soft raised look: the rim facing the light (up-left) is lit, the far
/// rim shaded, fading into the flat colour bevel pixels in from the edge.
void FillRaised(Canvas& canvas, const Sdf& shape, Color base, float bevel);
/// Like FillRaised, but the base colour comes from a per-pixel paint (wood grain, gradients).
void FillRaised(Canvas& canvas, const Sdf& shape, const Paint& paint, float bevel);
/// A vertical gradient paint from top colour at y0 to bottom colour at y1.
Paint VerticalGradient(float y0, Color top, float y1, Color bottom);
