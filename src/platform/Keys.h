// Physical key numbers the engine names itself (the same numbers the event pump reports).
#pragma once

#include <cstdint>

namespace platform::Scancode {
inline constexpr int32_t kEscape = 41;
inline constexpr int32_t kP = 19;
}  // namespace platform::Scancode
