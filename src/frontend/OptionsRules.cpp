// The options forms' rules that need no screen.
#include "frontend/OptionsRules.h"

#include <algorithm>
#include <cmath>

#include "core/Convert.h"
#include "core/RecordReader.h"
#include "startup/TextFile.h"
#include "startup/clsINI.h"

namespace {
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

uint32_t PickedFromRgb(uint32_t rgb) {
    const uint32_t red = (rgb >> kBlueShift) & kByte;
    const uint32_t green = (rgb >> kGreenShift) & kByte;
    const uint32_t blue = rgb & kByte;
    return red | (green << kGreenShift) | (blue << kBlueShift);
}

float SensitivityFromBar(int32_t value) { return static_cast<float>(kBarOffset - value) / kBarScale; }

int32_t BarFromSensitivity(float sensitivity) {
    if (sensitivity == 0.0f || !std::isfinite(sensitivity)) return kMouseBarMax;
    const auto bar = static_cast<int32_t>(std::lround(kBarOffset - kBarScale * sensitivity));
    return std::clamp(bar, kMouseBarMin, kMouseBarMax);
}

std::string SensitivityText(float sensitivity) { return FormatSingle(sensitivity); }

std::array<std::string, 256> ReadKeyNames(const std::filesystem::path& keymap) {
    std::array<std::string, 256> names;
    const auto bytes = ReadFileBytes(keymap);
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
        if (!ini.SetValue("keys", kKeyNames[i], std::to_string(codes[i]))) return false;
    }
    return true;
}

bool WriteVolumes(const clsINI& ini, int16_t soundVolume, int16_t musicVolume) {
    return ini.SetValue("media", "sndvol", std::to_string(soundVolume)) &&
           ini.SetValue("media", "musvol", std::to_string(musicVolume));
}

namespace {
// The parts of a BMP file's headers the picker reads.
constexpr size_t kBmpPixelOffset = 10;
constexpr size_t kBmpWidth = 18;
constexpr size_t kBmpHeight = 22;
constexpr size_t kBmpBitCount = 28;
constexpr size_t kBmpCompression = 30;
constexpr size_t kBmpHeaderEnd = 34;
constexpr int32_t kBytesPerPixel = 3;
constexpr int32_t kTrueColourBits = 24;
constexpr int32_t kRowAlignment = 4;

uint32_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}
}  // namespace

std::optional<uint32_t> BmpPixel(std::string_view bytes, int32_t x, int32_t y) {
    if (bytes.size() < kBmpHeaderEnd || bytes.substr(0, 2) != "BM") return std::nullopt;
    const auto width = static_cast<int32_t>(LittleEndian(bytes, kBmpWidth, 4));
    const auto rawHeight = static_cast<int32_t>(LittleEndian(bytes, kBmpHeight, 4));
    if (LittleEndian(bytes, kBmpBitCount, 2) != kTrueColourBits || LittleEndian(bytes, kBmpCompression, 4) != 0) {
        return std::nullopt;
    }
    const int32_t height = rawHeight < 0 ? -rawHeight : rawHeight;
    if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
    const int32_t stride = (width * kBytesPerPixel + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    // Rows are stored bottom first unless the height is negative.
    const int32_t row = rawHeight < 0 ? y : height - 1 - y;
    const size_t at = LittleEndian(bytes, kBmpPixelOffset, 4) + static_cast<size_t>(row) * static_cast<size_t>(stride) +
                      static_cast<size_t>(x) * kBytesPerPixel;
    if (at + kBytesPerPixel > bytes.size()) return std::nullopt;
    // Stored blue, green, red.
    return LittleEndian(bytes, at, kBytesPerPixel);
}
