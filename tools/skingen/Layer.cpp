// Layer painting: shapes are evaluated in box coordinates and shaded like rounded objects.
#include "Layer.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"

namespace {

// Light from the upper left and in front, the same direction the rest of the game's art uses.
constexpr float kLightX = -0.5f;
constexpr float kLightY = -0.6f;
constexpr float kLightZ = 0.62f;

// The tones a lit surface is split into, by how squarely it faces the light.
constexpr float kHighlightFacing = 0.8f;
constexpr float kLitFacing = 0.42f;
constexpr float kMidFacing = 0.02f;
constexpr float kHighlightTone = 1.13f;
constexpr float kLitTone = 1.0f;
constexpr float kMidTone = 0.8f;
constexpr float kShadowTone = 0.6f;
// How far gloss whitens the highlight of polished metal.
constexpr float kGlossWhite = 0.55f;
constexpr float kFarShade = 0.7f;

float Facing(Vec2 normal, float depth) {
    // A round profile: at the rim the surface faces sideways, a bevel in it faces the viewer.
    const float side = 1.0f - depth;
    const float front = std::sqrt(std::max(0.0f, 1.0f - side * side));
    const float lightLen = std::sqrt(kLightX * kLightX + kLightY * kLightY + kLightZ * kLightZ);
    return (normal.x * side * kLightX + normal.y * side * kLightY + front * kLightZ) / lightLen;
}

}  // namespace

Material Far(Material m) { return Tone(m, kFarShade); }

Material FarIf(Material m, bool far) { return far ? Far(m) : m; }

Material Tone(Material m, float k) {
    m.base = Scale(m.base, k);
    return m;
}

Sdf Moved(Sdf s, Vec2 offset) {
    return [=](Vec2 p) { return s(p - offset); };
}

Sdf Placed(Sdf local, Vec2 origin, float angle) {
    return Rotate(Moved(std::move(local), origin), origin, angle);
}

Vec2 Along(Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const float len = Length(d);
    return len > 0.0f ? d * (1.0f / len) : Vec2{0.0f, 1.0f};
}

Sdf Limb(Vec2 a, Vec2 b, float ra, float rb) {
    const Vec2 axis = b - a;
    const float len = Length(axis);
    if (len <= 0.0f) return Circle(a, std::max(ra, rb));
    const Vec2 across = {-axis.y / len, axis.x / len};
    Sdf body = Polygon({a + across * ra, b + across * rb, b - across * rb, a - across * ra});
    return Union(Union(std::move(body), Circle(a, ra)), Circle(b, rb));
}

Layer::Layer(int width, int height, Vec2 origin) : m_canvas(width, height), m_origin(origin) {}

void Layer::Fill(const Sdf& shape, Color color) {
    ::Fill(m_canvas, Moved(shape, Vec2{} - m_origin), color);
}

void Layer::Fill(const Sdf& shape, const Paint& paint) {
    const Vec2 origin = m_origin;
    ::Fill(m_canvas, Moved(shape, Vec2{} - origin), [&](Vec2 p) { return paint(p + origin); });
}

void Layer::Shade(const Sdf& shape, const Material& material) {
    Shade(shape, material, [&](Vec2) { return material.base; });
}

void Layer::Shade(const Sdf& shape, const Material& material, const Paint& base) {
    Fill(shape, [&](Vec2 p) {
        const float depth = std::clamp(-shape(p) / material.bevel, 0.0f, 1.0f);
        const float facing = Facing(Normal(shape, p), depth);
        float tone = kShadowTone;
        if (facing > kHighlightFacing)
            tone = kHighlightTone;
        else if (facing > kLitFacing)
            tone = kLitTone;
        else if (facing > kMidFacing)
            tone = kMidTone;
        if (material.grain > 0.0f) {
            const float speckle = CellNoise(static_cast<int>(std::floor(p.x)),
                                            static_cast<int>(std::floor(p.y)), material.seed);
            tone *= 1.0f + material.grain * (speckle - 0.5f);
        }
        Color c = Scale(base(p), tone);
        if (material.gloss > 0.0f && facing > kHighlightFacing)
            c = Mix(c, Color{1.0f, 1.0f, 1.0f, c.a}, material.gloss * kGlossWhite);
        return c;
    });
}

void Layer::Stack(const Layer& piece, Color outline) {
    Canvas outlined = piece.m_canvas;
    outlined.OutlineAndMatte(outline);
    m_canvas.DrawOver(outlined, 0, 0);
}
