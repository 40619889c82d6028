// Canvas compositing, edge treatment and BMP output.
#include "Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {
// A pixel at least this opaque counts as part of the sprite when the image is colour-keyed.
constexpr float kSolidAlpha = 0.5f;
// The colour key the game treats as transparent.
constexpr Uint8 kKeyRed = 255;
constexpr Uint8 kKeyGreen = 0;
constexpr Uint8 kKeyBlue = 255;
constexpr float kByteMax = 255.0f;

// Clamps to 0..1 before scaling and rounds half away from zero: 0.5 gives 127.5, which becomes
// 128, and 1.2 gives 255.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * kByteMax));
}

// Frees the surface when SaveBmp returns, also when one of its throws leaves early.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
}  // namespace

// Linear blend of all four channels, t=0 giving a and t=1 giving b; t is not clamped.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Alpha is kept and channels may leave 0..1; ScaleClamped below bounds them instead.
Color Scale(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Color ScaleClamped(Color c, float k) {
    return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f),
            std::clamp(c.b * k, 0.0f, 1.0f), c.a};
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Row-major, width×height pixels, each at index y×width+x, all starting as `fill`.
Canvas::Canvas(int width, int height, Color fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, fill) {}

// Reads outside the canvas return transparent black, so neighbour checks at the border see empty
// pixels.
Color Canvas::Get(int x, int y) const {
    if (!Contains(x, y)) return {0.0f, 0.0f, 0.0f, 0.0f};
    return m_pixels[static_cast<size_t>(y) * m_width + x];
}

void Canvas::Set(int x, int y, Color c) {
    if (Contains(x, y)) m_pixels[static_cast<size_t>(y) * m_width + x] = c;
}

// Straight-alpha "over": coverage scales the source alpha. Red at 0.5 over opaque blue gives outA
// 1, dstW 0.5, and a colour of half red, half blue.
void Canvas::Blend(int x, int y, Color c, float coverage) {
    if (!Contains(x, y)) return;
    const float srcA = std::clamp(c.a * coverage, 0.0f, 1.0f);
    // Returning here also avoids dividing by an outA of 0 when the pixel below is transparent too.
    if (srcA <= 0.0f) return;
    Color& dst = m_pixels[static_cast<size_t>(y) * m_width + x];
    const float outA = srcA + dst.a * (1.0f - srcA);
    const float dstW = dst.a * (1.0f - srcA);
    dst = {(c.r * srcA + dst.r * dstW) / outA, (c.g * srcA + dst.g * dstW) / outA,
           (c.b * srcA + dst.b * dstW) / outA, outA};
}

// The pixel's colour is first weighted by its own alpha, the light is added, and the result
// becomes opaque. Sums above 1 are left for ToByte to clamp on save.
void Canvas::AddLight(int x, int y, Color c, float amount) {
    if (!Contains(x, y) || amount <= 0.0f) return;
    Color& dst = m_pixels[static_cast<size_t>(y) * m_width + x];
    dst = {dst.r * dst.a + c.r * amount, dst.g * dst.a + c.g * amount, dst.b * dst.a + c.b * amount,
           1.0f};
}

// No check on `amount`, so a negative amount darkens, bounded at 0.
void Canvas::AddLightClamped(int x, int y, Color c, float amount) {
    if (!Contains(x, y)) return;
    Color& dst = m_pixels[static_cast<size_t>(y) * m_width + x];
    dst = {std::clamp(dst.r * dst.a + c.r * amount, 0.0f, 1.0f),
           std::clamp(dst.g * dst.a + c.g * amount, 0.0f, 1.0f),
           std::clamp(dst.b * dst.a + c.b * amount, 0.0f, 1.0f), 1.0f};
}

// Copies alpha as well, replacing the pixels underneath; DrawOver blends them instead.
void Canvas::Blit(const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.Height(); ++sy)
        for (int sx = 0; sx < src.Width(); ++sx) Set(x + sx, y + sy, src.Get(sx, sy));
}

void Canvas::DrawOver(const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.Height(); ++sy)
        for (int sx = 0; sx < src.Width(); ++sx) Blend(x + sx, y + sy, src.Get(sx, sy), 1.0f);
}

// At least half opaque becomes fully opaque; anything less becomes fully clear.
void Canvas::Harden() {
    for (Color& c : m_pixels) c.a = c.a >= kSolidAlpha ? 1.0f : 0.0f;
}

// Reads from the copy `before`, so pixels that just became outline are not taken as sprite by
// their neighbours.
void Canvas::OutlineAndMatte(Color outline) {
    const Canvas before = *this;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const Color c = before.Get(x, y);
            // A solid pixel keeps a share of its colour equal to its alpha: a=0.75 gives 75% own
            // colour and 25% outline.
            if (c.a >= kSolidAlpha) {
                // A soft inner edge is settled against the outline it now sits on.
                Set(x, y, WithAlpha(Mix(outline, c, c.a), 1.0f));
                continue;
            }
            // All eight neighbours count, diagonals included; any other pixel is cleared
            // completely.
            bool touchesSprite = false;
            for (int dy = -1; dy <= 1 && !touchesSprite; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (before.Get(x + dx, y + dy).a >= kSolidAlpha) touchesSprite = true;
            // Outside pixels the shape only grazed keep a hint of its colour in the outline.
            Set(x, y,
                touchesSprite ? WithAlpha(Mix(outline, c, c.a), 1.0f)
                              : Color{0.0f, 0.0f, 0.0f, 0.0f});
        }
    }
}

// Hardens first, then adds a one-pixel outline around each solid pixel, using only the four side
// neighbours.
void Canvas::Outline(Color outline) {
    Harden();
    // Outline pixels set in the loop are not in `hard`, so the outline stays one pixel thick.
    const Canvas hard = *this;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (hard.Get(x, y).a > 0.0f) continue;
            if (hard.Get(x - 1, y).a > 0.0f || hard.Get(x + 1, y).a > 0.0f ||
                hard.Get(x, y - 1).a > 0.0f || hard.Get(x, y + 1).a > 0.0f)
                Set(x, y, outline);
        }
    }
}

void Canvas::MakeOpaque() {
    for (Color& c : m_pixels) c.a = 1.0f;
}

void Canvas::SaveBmp(const std::string& path, Backdrop backdrop) const {
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 24, SDL_PIXELFORMAT_RGB24));
    if (!surface)
        throw std::runtime_error("cannot create a surface: " + std::string(SDL_GetError()));
    auto* rows = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < m_height; ++y) {
        // Rows are addressed by the surface pitch, which can be larger than width×3.
        Uint8* out = rows + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < m_width; ++x, out += 3) {
            const Color c = Get(x, y);
            Uint8 r = 0, g = 0, b = 0;
            if (backdrop == Backdrop::Magenta) {
                // Below half alpha the pixel becomes the key colour; otherwise its colour is
                // written with alpha ignored.
                if (c.a < kSolidAlpha) {
                    r = kKeyRed, g = kKeyGreen, b = kKeyBlue;
                } else {
                    r = ToByte(c.r), g = ToByte(c.g), b = ToByte(c.b);
                    // A painted pixel must never turn into the key by rounding.
                    if (r == kKeyRed && g == kKeyGreen && b == kKeyBlue) g = 1;
                }
            } else {
                // Without the key, colour is weighted by alpha, which darkens it toward black.
                r = ToByte(c.r * c.a), g = ToByte(c.g * c.a), b = ToByte(c.b * c.a);
            }
            out[0] = r, out[1] = g, out[2] = b;
        }
    }
    // On failure the SDL error text is added to the exception message.
    if (SDL_SaveBMP(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}
