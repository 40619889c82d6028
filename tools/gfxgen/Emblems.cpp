// The skull and crossed bones, drawn in units of the cranium radius so they scale cleanly.
#include "Emblems.h"

#include <algorithm>

#include "Palette.h"

namespace {
// How far in from the rim the bone's rounded shading reaches, in cranium radii.
constexpr float kBoneBevel = 0.45f;
constexpr Color kSocket = Rgb(26, 14, 16);
constexpr Color kSocketGlow = Rgb(150, 20, 20);

// Converts cranium-radius units to pixels. For a centre of (85, 88) and size 25, the point (0.38,
// 0.25) lands at (94.5, 94.25).
Vec2 At(Vec2 centre, float size, float x, float y) {
    return {centre.x + x * size, centre.y + y * size};
}

void PaintBone(Canvas& canvas, Vec2 centre, float size, Vec2 from, Vec2 to) {
    const Vec2 a = At(centre, size, from.x, from.y);
    const Vec2 b = At(centre, size, to.x, to.y);
    // from and to must differ, because the division needs a nonzero length.
    const Vec2 dir = (b - a) * (1.0f / Length(b - a));
    const Vec2 side = {-dir.y, dir.x};
    const float knob = 0.22f * size;
    const float shaft = 0.14f * size;
    Sdf bone = Capsule(a, b, shaft);
    for (const Vec2 end : {a, b}) {
        bone = Union(bone, Circle(end + side * knob * 0.8f, knob));
        // Two knobs sit on either side of each end, 0.176 size off the axis. Since each has a
        // radius of 0.22 size, they overlap into a double knuckle.
        bone = Union(bone, Circle(end - side * knob * 0.8f, knob));
    }
    FillRaised(canvas, bone, palette::kBone, kBoneBevel * size);
}
}  // namespace

void PaintSkull(Canvas& canvas, Vec2 c, float size) {
    const Sdf cranium = Circle(At(c, size, 0.0f, 0.0f), size);
    // The jaw is a rounded box below the cranium's centre. The cheeks ellipse smooths the join.
    const Sdf jaw = Box(At(c, size, -0.6f, 0.4f), At(c, size, 0.6f, 1.15f), 0.28f * size);
    const Sdf cheeks = Ellipse(At(c, size, 0.0f, 0.45f), 0.86f * size, 0.42f * size);
    const Sdf skull = Union(Union(cranium, jaw), cheeks);
    FillRaised(canvas, skull,
               VerticalGradient(c.y - size, palette::kBone, c.y + 1.2f * size, palette::kBoneShade),
               kBoneBevel * size);

    // Sockets with a faint red glint deep inside.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 eye = At(c, size, 0.38f * side, 0.25f);
        Fill(canvas, Ellipse(eye, 0.27f * size, 0.3f * size), kSocket);
        // The glint keeps at least 0.6 px radius, so it still shows below size 7.5.
        Fill(canvas, Circle(eye + Vec2{0.0f, 0.05f * size}, std::max(0.08f * size, 0.6f)),
             kSocketGlow);
    }
    // This triangle is the nasal cavity.
    Fill(canvas,
         Polygon({At(c, size, 0.0f, 0.5f), At(c, size, 0.13f, 0.74f), At(c, size, -0.13f, 0.74f)}),
         kSocket);
    // Teeth: a bite line and the gaps between them.
    const float biteY = 0.92f;
    // Kept at least 0.45 px so the bite line stays visible on small skulls.
    const float lineHalf = std::max(0.04f * size, 0.45f);
    Fill(canvas, Capsule(At(c, size, -0.42f, biteY), At(c, size, 0.42f, biteY), lineHalf),
         palette::kBoneShade);
    // The four lines are the gaps between five teeth.
    for (const float x : {-0.27f, -0.09f, 0.09f, 0.27f})
        Fill(canvas, Capsule(At(c, size, x, 0.8f), At(c, size, x, 1.08f), lineHalf),
             Scale(palette::kBoneShade, 0.7f));
}

void PaintCrossedBones(Canvas& canvas, Vec2 c, float size) {
    // Both bones pass through (0, 0.5) in cranium units, so they cross behind the cheeks in an X.
    PaintBone(canvas, c, size, {-1.35f, -0.55f}, {1.35f, 1.55f});
    PaintBone(canvas, c, size, {1.35f, -0.55f}, {-1.35f, 1.55f});
}
