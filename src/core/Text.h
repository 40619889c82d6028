// Text as the game keeps it: UTF-8 in memory and on disk, Windows-1250 where single-byte codes
// are fixed (font cells) and as the reading of older files that are not valid UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

/// Whether the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

/// Text read from a file: a leading UTF-8 byte-order mark is dropped; bytes that are not valid
/// UTF-8 are read as Windows-1250.
std::string FromFileBytes(std::string_view bytes);

/// The Unicode code point of a Windows-1250 byte; nullopt for the five unassigned codes.
std::optional<char32_t> Cp1250ToCodePoint(uint8_t code);
/// The Windows-1250 byte of a code point; nullopt when the code page has none.
std::optional<uint8_t> CodePointToCp1250(char32_t codePoint);

/// Decodes UTF-8 into code points (an invalid byte becomes U+FFFD).
std::u32string DecodeUtf8(std::string_view utf8);
/// Encodes one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

/// The first count characters of UTF-8 text (all of it when shorter), never cutting a character
/// in two.
std::string Utf8Prefix(std::string_view utf8, size_t count);

/// Splits text into lines at CR LF, CR or LF; a final line without a terminator counts, an empty
/// tail after the last terminator does not.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace text
