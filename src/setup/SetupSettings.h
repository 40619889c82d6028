// The setup tool's choices and their fixed lists, and how they are read from and written to the
// settings file the game starts with.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/HardwareCheck.h"

namespace setup {

/// The lists of the form, in the order their indexes are stored in the settings file.
inline constexpr std::array<std::string_view, 3> kRenderers{"RGB emulation", "Direct3D HAL", "Direct3D T&L HAL"};
/// The first six are the old screens; today's desktops follow, so old files keep their meaning.
inline constexpr std::array<std::string_view, 10> kResolutions{"320x240",  "400x300",  "512x384",  "640x480",
                                                               "800x600",  "1024x768", "1280x720", "1366x768",
                                                               "1600x900", "1920x1080"};
inline constexpr std::array<std::string_view, 3> kDepths{"16bit", "24bit", "32bit"};
inline constexpr std::array<std::string_view, 7> kRefreshRates{"60 Hz", "70 Hz", "72 Hz", "75 Hz",
                                                               "85 Hz", "100 Hz", "120 Hz"};
inline constexpr std::array<std::string_view, 2> kLanguages{"Czech", "English"};
inline constexpr int32_t kCzech = 0;
inline constexpr int32_t kEnglish = 1;

/// What the form shows: an index into each list and the two switches. Every list starts at its
/// first item.
struct SetupChoice {
    int32_t Renderer = 0;
    int32_t Resolution = 0;
    int32_t Depth = 0;
    int32_t Refresh = 0;
    int32_t Language = 0;
    bool Sound = false;
    bool Music = false;

    bool operator==(const SetupChoice&) const = default;
};

/// Width and height of a resolution text ("1024x768"), split at its first "x".
struct Resolution {
    int16_t Width = 0;
    int16_t Height = 0;
};
Resolution SplitResolution(std::string_view text);

/// The display mode the choice names: size, depth and refresh as they are written to the file,
/// and the renderer.
platform::TestMode ModeOf(const SetupChoice& choice);

/// Reads the choice from the settings file, key by key in the form's order, each applied at once.
/// The first key that is missing or does not fit its list ends the reading: what was read so far
/// stays, the rest keeps what choice held. The language follows game/lang: "cze" in any case is
/// Czech, anything else English. Returns whether every key was read.
bool LoadSettings(const std::filesystem::path& file, SetupChoice& choice);

/// Writes the choice, in the form's order, with the values the game reads; every other key of the
/// file stays as it was. False when the file cannot be written.
bool SaveSettings(const std::filesystem::path& file, const SetupChoice& choice);

}  // namespace setup
