// An RGBA painting surface in 0..1 floats, with the compositing and edge treatment every painter
// shares, and its conversion to the 24-bit bitmaps the game loads.
#pragma once

#include <string>
#include <vector>

/// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

/// A colour from 0..255 components, the way the palette is written down.
constexpr Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1.0f};
}

/// Linear mix of every channel: t = 0 gives a, t = 1 gives b.
Color Mix(Color a, Color b, float t);
/// The colour with its RGB multiplied by k (alpha kept): k > 1 lightens, k < 1 darkens.
Color Scale(Color c, float k);
/// Like Scale, but each channel is clamped to 0..1: what is lightened past white stays white, so
/// darkening it again starts from white rather than from the colour it was.
Color ScaleClamped(Color c, float k);
/// The colour with a different alpha.
Color WithAlpha(Color c, float a);

/// What the transparent part of an image becomes when it is written out.
enum class Backdrop {
    Magenta,  // colour-keyed sprite: every pixel is either solid or the key colour
    Black,    // additive image: light over black, which adds nothing
    Opaque,   // fully painted image
};

class Canvas {
public:
    Canvas(int width, int height, Color fill = {0.0f, 0.0f, 0.0f, 0.0f});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    /// The pixel, or fully transparent outside the canvas.
    Color Get(int x, int y) const;
    void Set(int x, int y, Color c);
    /// Paints c over the pixel with the given coverage (source-over compositing).
    void Blend(int x, int y, Color c, float coverage);
    /// Adds light to an additive image: RGB grows, alpha becomes solid.
    void AddLight(int x, int y, Color c, float amount);
    /// Like AddLight, but each channel saturates within 0..1, a negative amount takes light away,
    /// and the pixel becomes solid whatever the amount.
    void AddLightClamped(int x, int y, Color c, float amount);
    /// Copies src with its top-left corner at (x, y), replacing what was there.
    void Blit(const Canvas& src, int x, int y);
    /// Paints src over the image with its top-left corner at (x, y), keeping what shows through.
    void DrawOver(const Canvas& src, int x, int y);

    /// Makes every pixel fully solid or fully transparent, keeping colours: the hard edge a
    /// colour-keyed sprite without an outline needs.
    void Harden();
    /// Gives the painted shapes a 1-pixel outline and settles their soft edges against it, so the
    /// sprite can be colour-keyed without any pixel blending toward the key colour.
    void OutlineAndMatte(Color outline);
    /// Hardens the image, then outlines it with the transparent pixels that touch a painted one
    /// on a side (not a corner): the crisp, thin edge of a tile.
    void Outline(Color outline);
    /// Makes every pixel fully solid with the colour painted into it, so an opaque image shows a
    /// hole cut into it (and whatever was blended into the hole since) as painted rather than
    /// faded toward black.
    void MakeOpaque();

    /// Writes the image as a 24-bit BMP; throws std::runtime_error on failure.
    void SaveBmp(const std::string& path, Backdrop backdrop) const;

private:
    int m_width;
    int m_height;
    std::vector<Color> m_pixels;
};
