// Signed distance shapes and the fills that turn them into pixels.
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Step for the numeric gradient of a distance function.
constexpr float kGradientStep = 0.5f;
// Where the light comes from: up and to the left, as on every sprite in the game.
const Vec2 kLightDir = {-0.55f, -0.83f};
// How strongly a raised rim is lit or shaded at its very edge.
constexpr float kRimLight = 0.45f;
constexpr float kRimShade = 0.35f;
}  // namespace

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 FromAngle(float angle) { return {std::cos(angle), std::sin(angle)}; }

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

Sdf Circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return Length(p - centre) - radius; };
}

// k0 is 1 on the rim, and k1 is the length of the gradient of the normalised radius. Their ratio
// k0(k0 - 1)/k1 approximates the distance in pixels. At the exact centre k1 is 0, so the smaller
// radius is returned, negated, instead of dividing by zero.
Sdf Ellipse(Vec2 centre, float radiusX, float radiusY) {
    return [=](Vec2 p) {
        const Vec2 d = p - centre;
        const float k0 = Length({d.x / radiusX, d.y / radiusY});
        const float k1 = Length({d.x / (radiusX * radiusX), d.y / (radiusY * radiusY)});
        if (k1 <= 0.0f) return -std::min(radiusX, radiusY);
        return k0 * (k0 - 1.0f) / k1;
    };
}

// d is how far p lies past the box shrunk by radius along each axis. Outside, the Euclidean part
// measures to that shrunk box; inside, the larger (less negative) axis value is used. Subtracting
// radius grows the shape back with rounded corners. For a 0..10 box with radius 0, p = (5, 5)
// gives d = (-5, -5), so the result is -5.
Sdf Box(Vec2 topLeft, Vec2 bottomRight, float radius) {
    const Vec2 centre = (topLeft + bottomRight) * 0.5f;
    const Vec2 half = (bottomRight - topLeft) * 0.5f;
    return [=](Vec2 p) {
        const Vec2 d = {std::fabs(p.x - centre.x) - half.x + radius,
                        std::fabs(p.y - centre.y) - half.y + radius};
        const float outside = Length({std::max(d.x, 0.0f), std::max(d.y, 0.0f)});
        return outside + std::min(std::max(d.x, d.y), 0.0f) - radius;
    };
}

Sdf Capsule(Vec2 a, Vec2 b, float halfWidth) {
    return [=](Vec2 p) {
        const Vec2 ab = b - a;
        const float len2 = Dot(ab, ab);
        // The projection is clamped to the segment. A zero-length segment measures from a alone,
        // giving a circle.
        const float t = len2 > 0.0f ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        return Length(p - (a + ab * t)) - halfWidth;
    };
}

// The magnitude is the distance to the nearest edge segment, and the sign comes from an even-odd
// crossing test. The division by ab.y is reached only when the edge straddles p.y, so horizontal
// edges never divide by zero.
Sdf Polygon(std::vector<Vec2> points) {
    return [pts = std::move(points)](Vec2 p) {
        float best = std::numeric_limits<float>::max();
        bool inside = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vec2 a = pts[j];
            const Vec2 b = pts[i];
            const Vec2 ab = b - a;
            const float len2 = Dot(ab, ab);
            const float t = len2 > 0.0f ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
            best = std::min(best, Length(p - (a + ab * t)));
            // Even-odd crossing test along +x.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * ab.x / ab.y)
                inside = !inside;
        }
        return inside ? -best : best;
    };
}

Sdf Ring(Vec2 centre, float radius, float halfWidth) {
    // Distance from the circle line, thinned by halfWidth, so the shape is a band on both sides of
    // radius.
    return [=](Vec2 p) { return std::fabs(Length(p - centre) - radius) - halfWidth; };
}

Sdf Union(Sdf a, Sdf b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}

Sdf Intersect(Sdf a, Sdf b) {
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}

Sdf Subtract(Sdf a, Sdf b) {
    // Negating b turns b's inside positive, so max keeps only the parts of a that lie outside b.
    return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}

Sdf Grow(Sdf s, float amount) {
    return [=](Vec2 p) { return s(p) - amount; };
}

// Samples the shape at p turned by -angle about pivot, which shows the shape turned by +angle.
Sdf Rotate(Sdf s, Vec2 pivot, float angle) {
    const float c = std::cos(angle);
    const float sn = std::sin(angle);
    return [=](Vec2 p) {
        const Vec2 d = p - pivot;
        return s(pivot + Vec2{d.x * c + d.y * sn, -d.x * sn + d.y * c});
    };
}

// Central differences span 2 * kGradientStep = 1 pixel. Where the two differences cancel, the zero
// vector is returned instead of dividing by zero.
Vec2 Normal(const Sdf& s, Vec2 p) {
    const float dx = s(p + Vec2{kGradientStep, 0}) - s(p - Vec2{kGradientStep, 0});
    const float dy = s(p + Vec2{0, kGradientStep}) - s(p - Vec2{0, kGradientStep});
    const float len = Length({dx, dy});
    return len > 0.0f ? Vec2{dx / len, dy / len} : Vec2{0.0f, 0.0f};
}

void Fill(Canvas& canvas, const Sdf& shape, Color color) {
    Fill(canvas, shape, [color](Vec2) { return color; });
}

void Fill(Canvas& canvas, const Sdf& shape, const Paint& paint) {
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Vec2 p = {x + 0.5f, y + 0.5f};
            // Every canvas pixel is evaluated. Coverage is 0.5 minus the signed distance: 0.5 on
            // the edge, full half a pixel inside. For example, a distance of -0.2 gives 0.7.
            const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
            if (coverage > 0.0f) canvas.Blend(x, y, paint(p), coverage);
        }
    }
}

void FillRaised(Canvas& canvas, const Sdf& shape, Color base, float bevel) {
    FillRaised(
        canvas, shape, [base](Vec2) { return base; }, bevel);
}

void FillRaised(Canvas& canvas, const Sdf& shape, const Paint& paint, float bevel) {
    Fill(canvas, shape, [&](Vec2 p) {
        // rim is 1 at the edge and falls to 0 at bevel pixels deep; with bevel 4, a pixel 1 px in
        // gets rim 0.75.
        const float rim = 1.0f - std::clamp(-shape(p) / bevel, 0.0f, 1.0f);
        // facing is the cosine between the outward normal and the light direction. A rim facing
        // the light straight on is scaled by up to 1 + 0.45 = 1.45, and a rim facing away by down
        // to 1 - 0.35 = 0.65. Normal costs four more shape evaluations per pixel.
        const float facing = Dot(Normal(shape, p), kLightDir);
        const float k =
            facing > 0.0f ? 1.0f + kRimLight * facing * rim : 1.0f + kRimShade * facing * rim;
        return Scale(paint(p), k);
    });
}

Paint VerticalGradient(float y0, Color top, float y1, Color bottom) {
    // The clamp gives rows above y0 the top colour and rows below y1 the bottom colour.
    return [=](Vec2 p) { return Mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}
