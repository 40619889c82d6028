// The game window and everything drawn into it: bitmaps loaded as colour-keyed surfaces, the sprite
// routine (a textured, optionally rotated, tinted and blended quad), fast blits, the plain system text,
// and the recovery after the display was lost.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Geometry.h"

namespace platform {

/// How the display draws: the game's "render mode" setting.
namespace RenderMode {
inline constexpr int32_t kSoftware = 0;
inline constexpr int32_t kAccelerated = 1;
inline constexpr int32_t kAcceleratedVsync = 2;
}  // namespace RenderMode

/// The sprite blend mode that adds the sprite's colour to the screen; every other value blends by alpha.
inline constexpr int32_t kAdditiveBlend = 65535;

/// Makes SDL use its dummy video and audio drivers and the software renderer: the same drawing code
/// with no window and no sound card (headless runs, tests, benchmarks). An audio driver already
/// named in SDL_AUDIODRIVER is kept. Call before SDL starts.
void UseHeadlessDrivers();

struct ScreenSize {
    int32_t Width;
    int32_t Height;
};

/// The size asked for, each side cut to what the largest screen offers.
ScreenSize FitScreen(ScreenSize wanted, ScreenSize largest);

struct DisplayOptions {
    /// The size the game draws at (the logical size); the window shows it scaled and letterboxed.
    int32_t Width;
    int32_t Height;
    /// One of RenderMode; a mode that cannot be had falls back to software.
    int32_t RenderMode;
    /// A resizable window of Width x Height, or the whole desktop.
    bool Windowed;
    std::string Title;
};

/// A font of the forms: the face as the forms name it ("Verdana", "Fixedsys"; any other face is
/// drawn as Verdana), its size in points and its weight.
struct FontSpec {
    std::string Face = "Verdana";
    int32_t Points = 10;
    bool Bold = false;
};

/// The size of a drawn text in pixels.
struct TextSize {
    int32_t Width;
    int32_t Height;
};

/// What the event pump tells a display about its window and its renderer.
enum class WindowChange { Minimised, Restored, Shown, Hidden, FocusGained, FocusLost, TargetsReset, DeviceReset };

/// A loaded bitmap. Its pixels stay in memory so that its textures can be made again after the display
/// is lost or reopened; only the display that loaded it can draw it.
class Surface {
public:
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int32_t Width() const;
    int32_t Height() const;
    /// The colour (0xRRGGBB) of the kept pixel at (x, y); nullopt outside the picture.
    std::optional<uint32_t> PixelAt(int32_t x, int32_t y) const;

private:
    friend class Display;
    struct State;
    explicit Surface(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};

/// One game window with its renderer. Every drawing call works on the logical Width() x Height() screen.
class Display {
public:
    using LogFunction = std::function<void(const std::string&)>;

    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Opens the window and its renderer (closing what was open before). A size larger than the
    /// desktop is cut to it and said through log (Width() and Height() tell what was opened). A render
    /// mode that cannot be had falls back to the software renderer and says so through log; false
    /// (logged, and in LastError()) only when nothing can be drawn at all. Surfaces loaded before
    /// survive a reopen.
    bool Open(const DisplayOptions& options, const LogFunction& log);
    /// Releases the textures, the renderer and the window. The surfaces keep their pixels.
    void Close();
    bool IsOpen() const;

    /// The logical size the game draws at.
    int32_t Width() const;
    int32_t Height() const;
    /// The window's SDL id, which the event pump matches window events against (0 when closed).
    uint32_t WindowId() const;
    /// Whether the renderer is a hardware one.
    bool IsAccelerated() const;

    /// Loads a BMP (or, by its extension, a JPEG). Pixels of the colour (r, g, b) become transparent; (0, 0, 0) stands for magenta
    /// (255, 0, 255), the game's usual key. With texture, its texture is made at once so that a failure
    /// shows here; otherwise on first use. Returns nullptr with LastError() set when the file is
    /// missing or no bitmap, or the texture cannot be made.
    std::shared_ptr<Surface> LoadSurface(const std::filesystem::path& bmp, bool texture, uint8_t r, uint8_t g,
                                         uint8_t b);
    /// What the last failed call went wrong with.
    const std::string& LastError() const;

    /// Draws the source rectangle src (Right and Bottom inclusive) of a texW x texH texture as a
    /// destW x destH quad at (x + offX, y + offY), rounded halves-to-even; a destW or destH of 0 means
    /// srcW or srcH and is written back. The quad is turned by angle (see BuildQuad), its texels are
    /// multiplied by (r, g, b) and blended by alpha, or added to the screen in full (alpha plays no
    /// part) when blendMode is kAdditiveBlend. Key pixels never draw. Raises GameError when the renderer refuses, which the
    /// game treats as a lost display.
    void ZobrazSprajt(Surface& tex, float x, float y, int16_t srcW, int16_t srcH, float offX, float offY,
                      const Rect& src, int16_t& destW, int16_t& destH, int32_t blendMode, float alpha, float r,
                      float g, float b, float angle, int16_t texW, int16_t texH);

    /// Copies the source rectangle src (Right and Bottom exclusive) unscaled to (x, y), rounded
    /// halves-to-even. With useColorKey key pixels are skipped; without it they are drawn as they are.
    /// Raises GameError when the renderer refuses.
    void BltFast(float x, float y, Surface& s, const Rect& src, bool useColorKey);

    /// Copies the whole picture, opaque and scaled to width x height, to the screen's top-left corner.
    /// The scaled picture is made once and kept, so drawing it again costs a plain copy.
    void StretchBlt(Surface& s, int32_t width, int32_t height);

    /// Clears the screen to black.
    void FillBlack();
    /// Shows what was drawn since the last flip.
    void FlipScreen();

    /// Whether drawing makes sense now: the window is there, neither minimised nor hidden, and no
    /// rebuild after a lost device is pending.
    bool IsDisplayReady() const;
    /// Whether the renderer lost its textures and Rebuild() has not made them again yet.
    bool NeedsRebuild() const;
    /// Makes every live surface's texture again from its kept pixels. When that fails, NeedsRebuild()
    /// stays true and LastError() says why, so the frame loop can try again later.
    void Rebuild();

    /// Leaves full screen so that a system window (a message box) can be seen and used; a windowed
    /// display stays as it is.
    void HandScreenBack();
    /// Returns to full screen after HandScreenBack.
    void TakeScreenAgain();

    /// Writes a line of small fixed-width text with its top-left corner at (x, y), for the game's plain
    /// on-screen notes. Draws nothing when the text font cannot be had.
    void DrawSystemText(int x, int y, const std::string& utf8, uint8_t r, uint8_t g, uint8_t b);

    // The forms' drawing. Coordinates are logical pixels; rectangles end just past their last pixel.

    /// The folder that holds the game's own copy of its fonts; without one, or where it lacks a font,
    /// the system's copy is used.
    void SetFontFolder(const std::filesystem::path& folder);
    /// The size the text takes in the font; a text that cannot be drawn measures 0 x 0.
    TextSize MeasureFormText(const std::string& utf8, const FontSpec& font);
    /// The height of one line of the font (0 when the font cannot be had).
    int32_t FormLineHeight(const FontSpec& font);
    /// Draws one line of text with its top-left corner at (x, y), blended by alpha. Each distinct text
    /// is rendered once and kept, so a still form costs only copies.
    void DrawFormText(int32_t x, int32_t y, const std::string& utf8, const FontSpec& font, uint8_t r, uint8_t g,
                      uint8_t b, uint8_t alpha);
    /// Fills a rectangle with a colour blended by alpha.
    void FillRect(const Rect& rect, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha);
    /// Draws a one-pixel frame just inside a rectangle.
    void OutlineRect(const Rect& rect, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha);
    /// Draws the part src of a surface scaled into dest, blended by a constant alpha; key pixels
    /// never draw.
    void DrawSurface(Surface& s, const Rect& src, const Rect& dest, uint8_t alpha);
    /// Limits all drawing to a rectangle of the logical screen until ClearClip.
    void SetClip(const Rect& rect);
    void ClearClip();
    /// Turns the system's text input (typed characters, input methods) on or off.
    void SetTextInput(bool on);

    /// The colour (0xRRGGBB) at logical (x, y) of what has been drawn so far; 0 outside the screen or
    /// when it cannot be read.
    uint32_t ReadPixel(int x, int y);

    /// Writes what has been drawn since the last flip as a JPEG file of the window's real size in
    /// pixels, the letterbox bars included (full screen: the desktop's size), which is what the player
    /// sees. False, with LastError() set, when the picture cannot be read or the file not written.
    bool SaveJpeg(const std::filesystem::path& file, int quality);

private:
    friend class EventPump;
    /// A change to the window or the renderer, as the event pump saw it.
    void OnWindowEvent(WindowChange change);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform
