// Polled keyboard and mouse: key states under the game's own key codes (the DirectInput numbering kept
// in config.cfg), relative mouse motion, wheel notches, buttons, mouse capture and text entry.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

/// The byte a pressed key or button reads as; a released one reads 0.
inline constexpr uint8_t kPressed = 0x80;

/// The number of game key codes (0..255; 0 names no key).
inline constexpr size_t kKeyCodeCount = 256;

/// The number of mouse buttons the game reads: 0 left, 1 right, 2 middle, 3 side.
inline constexpr size_t kMouseButtonCount = 4;

/// One key state per game key code; non-zero = down.
using KeyboardState = std::array<uint8_t, kKeyCodeCount>;

/// What the mouse did since the previous reading.
struct MouseReading {
    /// Relative motion in pixels (right and down positive).
    int32_t lX = 0;
    int32_t lY = 0;
    /// Wheel notches, positive away from the user.
    int32_t lZ = 0;
    /// kPressed while a button is held, else 0; indexed as kMouseButtonCount describes.
    std::array<uint8_t, kMouseButtonCount> Buttons{};
};

/// The keyboard and the mouse as the game polls them once a tick. Works without a window (the headless
/// video driver): every key then reads up and the mouse never moves.
class Input {
public:
    /// Fills state with the current key states, indexed by game key code (codes no key has read 0).
    void ReadKeyboard(KeyboardState& state) const;

    /// The motion and the wheel notches since the last call, and the buttons held now.
    MouseReading ReadMouse();

    /// Wheel notches the event pump saw; they are handed out by the next ReadMouse.
    void AddWheel(int32_t notches) { m_wheel += notches; }

    /// Captures the mouse (hidden, unbounded relative motion) while a game runs; false releases it.
    /// A system that cannot capture leaves the mouse as it is.
    void Capture(bool captured);

    /// Turns typed-text events on for the chat line, and off again.
    void StartTextInput();
    void StopTextInput();

    /// The SDL scancode number of a game key code; 0 (no scancode) for a code no key has.
    static int32_t ScancodeOf(uint8_t dik);
    /// The game key code of an SDL scancode number; 0 for a key the game has no code for.
    static uint8_t DikOf(int32_t scancode);

private:
    int32_t m_wheel = 0;
};

}  // namespace platform
