// Key numbers the engine names itself (the same numbers the event pump reports): physical keys,
// and the letters the keyboard layout gives, for the keys that go by their letter wherever it is.
#pragma once

#include <cstdint>

namespace platform::Scancode {
inline constexpr int32_t kEscape = 41;
inline constexpr int32_t kReturn = 40;
inline constexpr int32_t kBackspace = 42;
inline constexpr int32_t kKeypadEnter = 88;
inline constexpr int32_t kTab = 43;
inline constexpr int32_t kSpace = 44;
inline constexpr int32_t kHome = 74;
inline constexpr int32_t kPageUp = 75;
inline constexpr int32_t kDelete = 76;
inline constexpr int32_t kEnd = 77;
inline constexpr int32_t kPageDown = 78;
inline constexpr int32_t kRight = 79;
inline constexpr int32_t kLeft = 80;
inline constexpr int32_t kDown = 81;
inline constexpr int32_t kUp = 82;
inline constexpr int32_t kLeftShift = 225;
inline constexpr int32_t kRightShift = 229;
}  // namespace platform::Scancode

namespace platform::Keycode {
inline constexpr int32_t kP = 'p';
inline constexpr int32_t kM = 'm';
}  // namespace platform::Keycode
