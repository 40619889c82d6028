// Synthetic input for the front-end tests: keys, typed text, mouse and wheel events as the event
// pump would make them.
#pragma once

#include <string>

#include "platform/EventPump.h"

namespace test_input {

using Kind = platform::InputEvent::Type;

inline platform::InputEvent Key(int32_t scancode) {
    platform::InputEvent event;
    event.Kind = Kind::KeyDown;
    event.Scancode = scancode;
    return event;
}

inline platform::InputEvent Typed(const std::string& text) {
    platform::InputEvent event;
    event.Kind = Kind::TextInput;
    event.Text = text;
    return event;
}

/// A mouse event at (x, y); a button event is of the left button.
inline platform::InputEvent Mouse(Kind kind, int32_t x, int32_t y) {
    platform::InputEvent event;
    event.Kind = kind;
    event.X = x;
    event.Y = y;
    if (kind != Kind::MouseMotion) event.Button = platform::MouseButton::kLeft;
    return event;
}

inline platform::InputEvent Wheel(int32_t notches) {
    platform::InputEvent event;
    event.Kind = Kind::MouseWheel;
    event.Wheel = notches;
    return event;
}

}  // namespace test_input
