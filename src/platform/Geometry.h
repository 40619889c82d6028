// The pure arithmetic behind sprite drawing: the textured quad a sprite becomes and the clipping
// of a fast blit to the screen. Nothing here touches SDL, so it is tested on its own.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

/// A rectangle in pixels. Which edges are inclusive depends on the routine that takes it: a sprite's
/// source rectangle names its last column and row (Right, Bottom inclusive), a destination or a fast
/// blit's source rectangle ends just past them.
struct Rect {
    int32_t Left;
    int32_t Top;
    int32_t Right;
    int32_t Bottom;
};

/// One corner of a sprite quad: screen position, normalised texture coordinate and colour (0..1).
struct QuadVertex {
    float X;
    float Y;
    float U;
    float V;
    float R;
    float G;
    float B;
    float A;
};

/// Fills the four corners of a sprite in triangle-strip order: bottom-left, top-left, bottom-right,
/// top-right of the destination, mapped to the source rectangle of a texW x texH texture, every
/// corner coloured (r, g, b, a).
///
/// A non-zero angle turns the corners about the destination's centre so that pi/2 leaves the quad
/// upright and pi gives a quarter turn: the game measures its sprite angles from that origin. An
/// angle of exactly 0 leaves the quad untouched (the cheap, common case).
void BuildQuad(std::array<QuadVertex, 4>& v, const Rect& s, const Rect& d, float r, float g, float b,
               float a, float angle, int16_t texW, int16_t texH);

/// Clips a fast blit of a w x h image at (x, y) to a screenW x screenH screen: src becomes the
/// visible part of the image (src.Top is moved down by what is cut at the top, Left is set to what
/// is cut at the left, Right and Bottom end before what is cut at the right and bottom, measured
/// from the image's size) and dest is cleared. Coordinates are rounded halves-to-even; a result
/// beyond the 32-bit range raises Overflow.
void ClipToScreen(Rect& dest, Rect& src, float x, float y, int16_t w, int16_t h, int32_t screenW,
                  int32_t screenH);

}  // namespace platform
