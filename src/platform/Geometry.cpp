// Sprite quads and blit clipping.
#include "platform/Geometry.h"

#include <cmath>

#include "core/Convert.h"

namespace platform {

void BuildQuad(std::array<QuadVertex, 4>& v, const Rect& s, const Rect& d, float r, float g, float b,
               float a, float angle, int16_t texW, int16_t texH) {
    const float width = static_cast<float>(texW);
    const float height = static_cast<float>(texH);
    // The source rectangle's Right and Bottom are its last texel, so the far edges are one past them.
    const float uLeft = static_cast<float>(s.Left) / width;
    // A 64-texel-wide texture with s.Left 0 and s.Right 31 gives u from 0 to 32/64 = 0.5, its left
    // half.
    const float uRight = static_cast<float>(s.Right + 1) / width;
    const float vTop = static_cast<float>(s.Top) / height;
    const float vBottom = static_cast<float>(s.Bottom + 1) / height;

    const float left = static_cast<float>(d.Left);
    const float top = static_cast<float>(d.Top);
    const float right = static_cast<float>(d.Right);
    const float bottom = static_cast<float>(d.Bottom);
    v[0] = {left, bottom, uLeft, vBottom, r, g, b, a};
    v[1] = {left, top, uLeft, vTop, r, g, b, a};
    v[2] = {right, bottom, uRight, vBottom, r, g, b, a};
    v[3] = {right, top, uRight, vTop, r, g, b, a};

    if (angle == 0.0f) return;
    // The centre sits half a pixel before the middle of the span: Left 10, Right 20 gives 10 + 9/2
    // = 14.5.
    const double cx = d.Left + (d.Right - d.Left - 1) / 2.0;
    const double cy = d.Top + (d.Bottom - d.Top - 1) / 2.0;
    const double sine = std::sin(static_cast<double>(angle));
    const double cosine = std::cos(static_cast<double>(angle));
    for (QuadVertex& corner : v) {
        const double dx = corner.X - cx;
        const double dy = corner.Y - cy;
        // At pi/2 the sine is 1 and the cosine 0, so every corner stays put; at pi the sine is 0
        // and the cosine -1, giving X = cx - dy, Y = cy + dx, a quarter turn.
        corner.X = static_cast<float>(cx + dx * sine + dy * cosine);
        corner.Y = static_cast<float>(cy + dy * sine - dx * cosine);
    }
}

void ClipToScreen(Rect& dest, Rect& src, float x, float y, int16_t w, int16_t h, int32_t screenW,
                  int32_t screenH) {
    // A negative x of -5 cuts 5 columns off the left.
    const float clipLeft = x < 0.0f ? std::fabs(x) : 0.0f;
    const float clipTop = y < 0.0f ? std::fabs(y) : 0.0f;
    float clipRight = 0.0f;
    float clipBottom = 0.0f;
    // Ending exactly on the edge passes this test, but then the cut is 0; x 600, w 100, screenW
    // 640 cuts |100 - 40| = 60 columns.
    if (RoundHalfEven(x + w) >= screenW) {
        clipRight = static_cast<float>(RoundHalfEven(std::fabs(w - (static_cast<float>(screenW) - x))));
    }
    if (RoundHalfEven(y + h) >= screenH) {
        clipBottom = static_cast<float>(RoundHalfEven(std::fabs(h - (static_cast<float>(screenH) - y))));
    }

    src.Left = round32(clipLeft);
    src.Top = round32(static_cast<double>(src.Top) + clipTop);
    // Continuing that example, src.Right becomes 100 - 60 = 40, the visible width.
    src.Right = round32(w - clipRight);
    src.Bottom = round32(h - clipBottom);
    dest = Rect{0, 0, 0, 0};
}

}  // namespace platform
