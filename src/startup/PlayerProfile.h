// The player profile skripta/config.cfg: name, a kept number, skin, colour and the "free" setting,
// stored as seven length-prefixed text fields.
//
//   field := length (uint16, little-endian) + that many bytes of text, no terminator
//   1 name  2 kept number  3 skin  4 red  5 green  6 blue  7 "True"/"False"
//
// The file is written over without truncation, so a shorter profile written over a longer one
// leaves the old tail behind; reading stops after the seventh field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Program;

/// The profile's fields as the game keeps them.
struct ProfileFields {
    std::string PlayerName;
    int16_t ProfileNumber = 0;
    std::string PlayerSkin;
    float Red = 1.0f;
    float Green = 1.0f;
    float Blue = 1.0f;
    bool FreeMode = false;
};

/// The fields of a profile's bytes; nullopt when a field is cut short or does not convert.
std::optional<ProfileFields> DecodeProfile(std::string_view bytes);
/// The bytes of the seven fields.
std::string EncodeProfile(const ProfileFields& fields);

/// Reads the profile into the program's player settings; false on any error (they keep their
/// values then). A missing profile is left behind as an empty file, as opening it always did.
bool LoadConfig(Program& program);
/// Writes the player settings into the profile; false when it cannot be written.
bool SaveConfig(const Program& program);
