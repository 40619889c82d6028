// UTF-8 and Windows-1250 conversions and line splitting.
#include "core/Text.h"

#include <array>

namespace text {

namespace {

// Windows-1250 codes 0x80..0xFF; 0 marks the unassigned ones.
constexpr std::array<char16_t, 128> kCp1250High = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Stands for every byte that cannot be decoded or mapped, in DecodeUtf8 and FromFileBytes alike.
constexpr char32_t kReplacement = 0xFFFD;

// Length of the UTF-8 sequence starting at bytes[i] and its code point; 0 when malformed.
size_t DecodeOne(std::string_view bytes, size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    size_t len = 0;
    char32_t min = 0;
    // The lead byte's high bits give the length, and its low bits start the code point; min is the
    // smallest value that length may encode, so overlong forms fail below (C0 80 decodes to 0,
    // under 0x80).
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        // A continuation byte (10xxxxxx) or one from F8 up cannot start a sequence.
        return 0;
    }
    // A sequence cut off by the end of the text is malformed rather than read past the end.
    if (i + len > bytes.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(bytes[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Values beyond U+10FFFF and the surrogates D800..DFFF are no characters, so such sequences
    // are malformed too.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const size_t len = DecodeOne(bytes, i, cp);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::optional<char32_t> Cp1250ToCodePoint(uint8_t code) {
    if (code < 0x80) return code;
    // Codes from 0x80 index the table; a 0 entry marks an unassigned code.
    const char16_t cp = kCp1250High[code - 0x80];
    if (cp == 0) return std::nullopt;
    return cp;
}

std::optional<uint8_t> CodePointToCp1250(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<uint8_t>(codePoint);
    for (size_t i = 0; i < kCp1250High.size(); ++i) {
        // Linear search over the 128 high codes; the first match gives the byte.
        if (kCp1250High[i] != 0 && kCp1250High[i] == codePoint) return static_cast<uint8_t>(0x80 + i);
    }
    return std::nullopt;
}

// Each branch writes the shortest form for the value: U+00E9 takes the two-byte branch,
// 0xC0|(0xE9>>6) = C3 and 0x80|(0xE9&0x3F) = A9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const size_t len = DecodeOne(utf8, i, cp);
        // After a malformed byte only one byte is skipped, so the next is tried as a fresh start:
        // E2 41 gives U+FFFD then 'A'.
        out += len == 0 ? kReplacement : cp;
        i += len == 0 ? 1 : len;
    }
    return out;
}

std::string FromFileBytes(std::string_view bytes) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // The mark is removed before validation, so it never reaches the text in either reading.
    if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
    // The choice is for the whole text: a single invalid sequence makes every byte be read as
    // Windows-1250, not only the bad part.
    if (IsValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    // High codes grow to two or three bytes in UTF-8, so a quarter more is reserved as a first
    // guess.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) AppendUtf8(out, Cp1250ToCodePoint(static_cast<uint8_t>(c)).value_or(kReplacement));
    return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            // CR LF counts as one terminator: "a\r\nb" gives "a","b", while "a\n\nb" gives
            // "a","","b".
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    // Only a non-empty tail is added, so "a\n" gives one line and empty text gives none.
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string Utf8Prefix(std::string_view utf8, size_t count) {
    std::string out;
    for (const char32_t codePoint : DecodeUtf8(utf8)) {
        // count is tested before it drops: a count of 2 takes two code points and stops at the
        // third, 0 gives empty text; invalid bytes come out as encoded U+FFFD.
        if (count-- == 0) break;
        AppendUtf8(out, codePoint);
    }
    return out;
}

}  // namespace text
