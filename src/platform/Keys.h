// Key numbers the engine names itself (the same numbers the event pump reports): physical keys,
// and the letters the keyboard layout gives, for the keys that go by their letter wherever it is.
#pragma once

#include <cstdint>

namespace platform::Scancode {
inline constexpr int32_t kEscape = 41;
inline constexpr int32_t kReturn = 40;
inline constexpr int32_t kBackspace = 42;
inline constexpr int32_t kKeypadEnter = 88;
}  // namespace platform::Scancode

namespace platform::Keycode {
inline constexpr int32_t kP = 'p';
inline constexpr int32_t kM = 'm';
}  // namespace platform::Keycode
