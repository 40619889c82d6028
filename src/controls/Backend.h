// What the controls need from the world around them — drawing, measuring text, pictures, the
// system's text input and click sounds — as one small interface, so that they hold no platform types
// and a test can stand in for the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace controls {

/// Full opacity, for alphas and colour channels.
inline constexpr uint8_t kOpaque = 255;

struct Colour {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    bool operator==(const Colour&) const = default;
    /// The colour at half strength: how disabled controls show their text.
    Colour Dimmed() const { return {static_cast<uint8_t>(R / 2), static_cast<uint8_t>(G / 2), static_cast<uint8_t>(B / 2)}; }
};

/// A font as the forms name it: "Verdana" (proportional) or "Fixedsys" (fixed width), size in points.
struct Font {
    std::string Face = "Verdana";
    int32_t Points = 10;
    bool Bold = false;
};

/// A rectangle in pixels: its top-left corner and its size.
struct Box {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;

    int32_t Right() const { return Left + Width; }
    int32_t Bottom() const { return Top + Height; }
    bool Contains(int32_t x, int32_t y) const { return x >= Left && y >= Top && x < Right() && y < Bottom(); }
    bool operator==(const Box&) const = default;
};

/// A loaded picture; only the backend that loaded it can draw it.
class Picture {
public:
    virtual ~Picture() = default;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    /// The colour (0xRRGGBB) at (x, y) of the picture; nullopt outside it.
    virtual std::optional<uint32_t> PixelAt(int32_t x, int32_t y) const = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual int32_t TextWidth(const std::string& utf8, const Font& font) = 0;
    virtual int32_t LineHeight(const Font& font) = 0;
    /// One line of text, its top-left corner at (x, y).
    virtual void DrawText(int32_t x, int32_t y, const std::string& utf8, const Font& font, Colour colour,
                          uint8_t alpha) = 0;
    virtual void FillBox(const Box& box, Colour colour, uint8_t alpha) = 0;
    /// A one-pixel frame just inside the box.
    virtual void OutlineBox(const Box& box, Colour colour, uint8_t alpha) = 0;
    /// The part src of the picture scaled into dest.
    virtual void DrawPicture(const Picture& picture, const Box& src, const Box& dest, uint8_t alpha) = 0;
    /// Limits drawing to the box (within any limit already set) until the matching PopClip.
    virtual void PushClip(const Box& box) = 0;
    virtual void PopClip() = 0;
    /// The system's text input, on while a text box has the focus.
    virtual void SetTextInput(bool on) = 0;
    /// Plays a sound of the game's folder ("\sound\gui\click.wav") without position.
    virtual void PlaySound(const std::string& gamePath) = 0;
};

}  // namespace controls
