// A floating-point RGBA painting surface with the few primitives the map art is built from, and
// its conversion to the 24-bit bitmaps the game loads.
#pragma once

#include <string>
#include <vector>

/// A colour with straight alpha, every channel 0..1.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

/// A colour from 0..255 components, the way the palette is written down.
constexpr Rgba Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

/// t = 0 gives a, t = 1 gives b (alpha mixed too).
Rgba Mix(Rgba a, Rgba b, float t);
/// RGB multiplied by k, alpha kept: k > 1 lightens, k < 1 darkens.
Rgba Shade(Rgba c, float k);
Rgba WithAlpha(Rgba c, float a);

/// What the transparent part of an image turns into when it is written out.
enum class Backdrop {
    Key,     // colour-keyed: every pixel is solid or pure magenta
    Black,   // additive light: painted over black, which adds nothing
    Opaque,  // a fully painted picture
};

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

class Canvas {
public:
    Canvas(int width, int height, Rgba fill = {0.0f, 0.0f, 0.0f, 0.0f});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    /// The pixel, fully transparent outside the canvas.
    Rgba Get(int x, int y) const;
    void Set(int x, int y, Rgba c);
    /// Paints c over the pixel with the given coverage (source-over).
    void Blend(int x, int y, Rgba c, float coverage = 1.0f);
    /// Adds light: RGB grows by c x amount and the pixel becomes solid.
    void AddLight(int x, int y, Rgba c, float amount);

    void FillRect(int x, int y, int w, int h, Rgba c);
    /// Blends c over the rectangle (keeps what is under it visible).
    void BlendRect(int x, int y, int w, int h, Rgba c, float coverage);
    void VerticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom);
    /// Anti-aliased ellipse centred on (cx, cy).
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    /// Clears the pixels whose centres lie inside the ellipse (cuts holes).
    void EraseEllipse(float cx, float cy, float rx, float ry);
    /// Anti-aliased polygon (even-odd rule), sampled 4 x 4 per pixel.
    void FillPolygon(const std::vector<Point>& points, Rgba c);
    /// Anti-aliased line of the given thickness with round ends.
    void Line(float x0, float y0, float x1, float y1, float thickness, Rgba c);
    /// A raised edge: light on the top and left, dark on the bottom and right, `width` pixels deep,
    /// applied only to pixels that are already painted.
    void Bevel(int x, int y, int w, int h, float light, float dark, int width);
    /// Multiplies the RGB of every painted pixel of the rectangle by k.
    void ShadeRect(int x, int y, int w, int h, float k);

    /// Copies src onto this canvas at (x, y), replacing pixels (transparent source pixels too).
    void Copy(const Canvas& src, int x, int y);
    /// Composites src over this canvas at (x, y).
    void Over(const Canvas& src, int x, int y);

    /// Makes every pixel fully solid or fully transparent (the colour key has no half measures).
    void Harden();
    /// A 1-pixel outline around everything painted: transparent pixels touching a painted one.
    void Outline(Rgba c);

    /// Writes a 24-bit BMP; throws std::runtime_error on failure.
    void SaveBmp(const std::string& path, Backdrop backdrop) const;

private:
    int m_width;
    int m_height;
    std::vector<Rgba> m_pixels;
};
