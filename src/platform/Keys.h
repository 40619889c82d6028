// Physical key numbers the engine names itself (the same numbers the event pump reports).
#pragma once

#include <cstdint>

namespace platform::Scancode {
inline constexpr int32_t kEscape = 41;
inline constexpr int32_t kP = 19;
inline constexpr int32_t kM = 16;
inline constexpr int32_t kReturn = 40;
inline constexpr int32_t kBackspace = 42;
inline constexpr int32_t kKeypadEnter = 88;
}  // namespace platform::Scancode
