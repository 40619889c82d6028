// The one place SDL's event queue is drained: window and renderer changes go to the display, quit
// is remembered, and input becomes plain events the game reads once a frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Display;
class Input;

/// Mouse buttons in the order the game numbers them.
namespace MouseButton {
inline constexpr int32_t kLeft = 1;
inline constexpr int32_t kRight = 2;
inline constexpr int32_t kMiddle = 3;
inline constexpr int32_t kSide = 4;
}  // namespace MouseButton

/// One piece of input, free of SDL types. Only the fields its type names are set; the rest stay 0.
struct InputEvent {
    enum class Type { KeyDown, KeyUp, MouseMotion, MouseButtonDown, MouseButtonUp, MouseWheel, TextInput };

    Type Kind = Type::KeyDown;
    /// KeyDown, KeyUp: the physical key (an SDL scancode number), what the keyboard layout makes of
    /// it (an SDL keycode number: the character for a letter key), and whether it is the key repeating.
    int32_t Scancode = 0;
    int32_t Keycode = 0;
    bool Repeat = false;
    /// MouseButtonDown, MouseButtonUp: one of MouseButton.
    int32_t Button = 0;
    /// MouseMotion: the movement since the last motion event.
    int32_t Dx = 0;
    int32_t Dy = 0;
    /// MouseMotion, MouseButtonDown, MouseButtonUp: the pointer on the logical screen.
    int32_t X = 0;
    int32_t Y = 0;
    /// MouseWheel: notches, positive away from the user.
    int32_t Wheel = 0;
    /// TextInput: the typed text in UTF-8.
    std::string Text;
};

class EventPump {
public:
    /// The display that hears about its window and renderer; nullptr for none.
    void Attach(Display* display) { m_display = display; }
    /// The input that counts the wheel notches for its next mouse reading; a null Input* for none.
    void Attach(Input* input) { m_input = input; }

    /// Handles every pending event.
    void Pump();

    /// Whether the user or the system asked the game to end.
    bool QuitRequested() const { return m_quitRequested; }

    /// The input gathered since the last call, oldest first.
    std::vector<InputEvent> TakeEvents();

private:
    Display* m_display = nullptr;
    Input* m_input = nullptr;
    bool m_quitRequested = false;
    std::vector<InputEvent> m_events;
};

}  // namespace platform
