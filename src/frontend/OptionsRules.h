// The rules of the options forms that do not depend on the screen: the picked colour's components,
// the mouse bar's sensitivity, the key names of keymap.txt and the settings the small forms write.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "startup/Program.h"

class clsINI;

/// The mouse bar's range: its top gives the highest sensitivity.
inline constexpr int32_t kMouseBarMin = 10;
inline constexpr int32_t kMouseBarMax = 70;
/// The volume bars' ranges.
inline constexpr int32_t kSoundBarMin = -5000;
inline constexpr int32_t kSoundBarMax = 0;
inline constexpr int32_t kMusicBarMin = 0;
inline constexpr int32_t kMusicBarMax = 256;

/// The seven bound actions, in the order the key form lists and writes them.
inline constexpr size_t kBoundActions = 7;
inline constexpr std::array<const char*, kBoundActions> kKeyNames = {"left",     "right", "jump",      "fire",
                                                                      "fragtable", "pause", "screenshot"};

/// The colour of a picked pixel (red in the lowest byte), each component value / 256 taken to two
/// decimal places, so white gives 1.00.
PlayerColour ColourFromPicked(uint32_t value);
/// The picked value (red in the lowest byte) of a colour given as 0xRRGGBB.
uint32_t PickedFromRgb(uint32_t rgb);

/// The sensitivity the mouse bar's value stands for: 7 at the top (10) to 1 at the bottom (70).
float SensitivityFromBar(int32_t value);
/// The bar's value for a sensitivity, kept inside the bar; 70 for a sensitivity of 0.
int32_t BarFromSensitivity(float sensitivity);
/// The sensitivity shown in the mouse form's box, with the user's decimal separator.
std::string SensitivityText(float sensitivity);

/// The name of each key code from keymap.txt ("Esc", 1 ...); codes without a name stay blank, and a
/// missing or damaged file leaves every name after the damage blank.
std::array<std::string, 256> ReadKeyNames(const std::filesystem::path& keymap);

/// The seven key codes of the program, in the order of kKeyNames.
std::array<uint8_t, kBoundActions> BoundKeys(const Program& program);
void SetBoundKeys(Program& program, const std::array<uint8_t, kBoundActions>& codes);

/// Writes the codes to section "keys"; false (and the rest left unwritten) at the first that fails.
bool WriteKeyCodes(const clsINI& ini, const std::array<uint8_t, kBoundActions>& codes);
/// Writes the volumes to section "media"; false when one cannot be written.
bool WriteVolumes(const clsINI& ini, int16_t soundVolume, int16_t musicVolume);

