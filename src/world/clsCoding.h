// The scrambled map file: a 17-byte magic, then the map's cache text one byte per character,
// each Windows-1250 code x stored as 255 - x.
//
//   offset 0   "MAPSYSTEMv1HALVEK"
//   offset 17  255 - code of each character of the cache text (lines end in CR LF)
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class clsCoding {
public:
    static constexpr std::string_view kMagic = "MAPSYSTEMv1HALVEK";

    /// Packs the text file source into the map file destination. A character without a
    /// Windows-1250 code raises Overflow; an unreadable source File not found.
    static void Code(const std::filesystem::path& source, const std::filesystem::path& destination);
    /// Unpacks a map file into a text file (followed by one CR LF). The magic is skipped, not checked.
    static void Decode(const std::filesystem::path& source, const std::filesystem::path& destination);

    /// The bytes of a map file for a text (lines joined with CR LF).
    static std::string Encode(std::string_view utf8Text);
    /// The text of a map file's bytes, as UTF-8.
    static std::string DecodeBytes(std::string_view bytes);
};
