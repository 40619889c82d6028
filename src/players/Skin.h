// A skin's geometry: each part's frame size, frame counts and offset from the player's origin,
// read from the skin script (records of key, part, value).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SkinPart {
    int16_t framew = 0;
    int16_t frameh = 0;
    uint8_t max_x = 0;  // last frame column (legs and body)
    uint8_t max_y = 0;  // last frame row (legs and body)
    int16_t cor_x = 0;
    int16_t cor_y = 0;
};

struct SkinGeometry {
    SkinPart Head;
    SkinPart Body;
    SkinPart Legs;
    SkinPart Weapon;
    std::string Title;  // the character's name, which bots wearing the skin take; empty when unnamed
    // The character's names in single languages (language code, name), in the script's order.
    std::vector<std::pair<std::string, std::string>> LocalTitles;

    /// The character's name in the language of this code (as the settings name it, any case):
    /// its own name there when the script gives one, else Title.
    const std::string& TitleIn(std::string_view language) const;
};

/// The four bitmaps of a skin, in loading order, under gfx\<skin>\.
inline constexpr const char* kSkinBitmaps[] = {"hlava.bmp", "telo.bmp", "nohy.bmp", "ruce+brokovnice.bmp"};

/// Applies a skin script's records to the geometry: keys and parts in any case, the last record of
/// a key wins, unknown keys and parts are skipped, fields the script does not set keep their values.
/// A value that does not convert raises Type mismatch or Overflow. The record "jmeno" gives the
/// character's name: with a part (head, body, legs, weapon) the name in every language, with a
/// language code in the part's place ("eng") the name in that language.
void ApplySkinScript(const std::string& text, SkinGeometry& geometry);
