// The options forms' rules that need no screen.
#include "frontend/OptionsRules.h"

#include <algorithm>
#include <cmath>

#include "core/Convert.h"
#include "core/RecordReader.h"
#include "startup/TextFile.h"
#include "startup/clsINI.h"

namespace {
// Each component is one byte: in a picked value red sits in bits 0-7, green in bits 8-15 and blue
// in bits 16-23.
constexpr uint32_t kByte = 255;
constexpr int kGreenShift = 8;
constexpr int kBlueShift = 16;
// A picked component is value / 256, kept to two decimal places.
constexpr float kComponentSteps = 256.0f;
constexpr float kHundredths = 100.0f;
// Sensitivity = (80 - bar) / 10.
constexpr int32_t kBarOffset = 80;
constexpr float kBarScale = 10.0f;

float TwoDecimals(uint32_t component) {
    return std::round(static_cast<float>(component) / kComponentSteps * kHundredths) / kHundredths;
}
}  // namespace

PlayerColour ColourFromPicked(uint32_t value) {
    return {TwoDecimals(value & kByte), TwoDecimals((value >> kGreenShift) & kByte),
            TwoDecimals((value >> kBlueShift) & kByte)};
}

// Swaps the red and blue bytes and drops anything above bit 23, so 0x102030 becomes 0x302010.
uint32_t PickedFromRgb(uint32_t rgb) {
    const uint32_t red = (rgb >> kBlueShift) & kByte;
    const uint32_t green = (rgb >> kGreenShift) & kByte;
    const uint32_t blue = rgb & kByte;
    return red | (green << kGreenShift) | (blue << kBlueShift);
}

// Not clamped: bar 10 gives 7.0 and bar 70 gives 1.0, but a value outside the bar, such as 80,
// gives 0.
float SensitivityFromBar(int32_t value) { return static_cast<float>(kBarOffset - value) / kBarScale; }

int32_t BarFromSensitivity(float sensitivity) {
    // Zero and non-finite sensitivities go straight to the bottom of the bar, so NaN or infinity
    // never reaches lround.
    if (sensitivity == 0.0f || !std::isfinite(sensitivity)) return kMouseBarMax;
    // The inverse of SensitivityFromBar: 2.34 gives 80 - 23.4 = 56.6, which rounds to 57. The
    // clamp turns 9 (giving -10) into 10.
    const auto bar = static_cast<int32_t>(std::lround(kBarOffset - kBarScale * sensitivity));
    return std::clamp(bar, kMouseBarMin, kMouseBarMax);
}

std::string SensitivityText(float sensitivity) { return FormatSingle(sensitivity); }

// Each record is a name field followed by a 16-bit code. Codes outside 0..255 are skipped, and a
// later record with the same code replaces the earlier name.
std::array<std::string, 256> ReadKeyNames(const std::filesystem::path& keymap) {
    std::array<std::string, 256> names;
    const auto bytes = ReadFileBytes(keymap);
    // An unreadable file yields a table of blank names.
    if (!bytes) return names;
    RecordReader reader(*bytes);
    try {
        while (!reader.AtEnd()) {
            std::string name = reader.Field();
            const int16_t code = reader.Int16();
            if (code >= 0 && static_cast<size_t>(code) < names.size()) names[static_cast<size_t>(code)] = std::move(name);
        }
    } catch (const std::exception&) {
        // A damaged list keeps the names read before the damage; the codes themselves still work.
    }
    return names;
}

// The order here must match kKeyNames and the indices SetBoundKeys writes back.
std::array<uint8_t, kBoundActions> BoundKeys(const Program& program) {
    return {program.KeyLeft, program.KeyRight, program.KeyJump,      program.KeyFire,
            program.KeyFragTable, program.KeyPause, program.KeyScreenshot};
}

void SetBoundKeys(Program& program, const std::array<uint8_t, kBoundActions>& codes) {
    program.KeyLeft = codes[0];
    program.KeyRight = codes[1];
    program.KeyJump = codes[2];
    program.KeyFire = codes[3];
    program.KeyFragTable = codes[4];
    program.KeyPause = codes[5];
    program.KeyScreenshot = codes[6];
}

bool WriteKeyCodes(const clsINI& ini, const std::array<uint8_t, kBoundActions>& codes) {
    for (size_t i = 0; i < kBoundActions; ++i) {
        // Codes written before a failure stay written.
        if (!ini.SetValue("keys", kKeyNames[i], std::to_string(codes[i]))) return false;
    }
    return true;
}

bool WriteVolumes(const clsINI& ini, int16_t soundVolume, int16_t musicVolume) {
    // The && stops at the first failure, so musvol is not attempted when sndvol fails.
    return ini.SetValue("media", "sndvol", std::to_string(soundVolume)) &&
           ini.SetValue("media", "musvol", std::to_string(musicVolume));
}

