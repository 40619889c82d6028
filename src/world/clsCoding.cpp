// Packing and unpacking of map files.
#include "world/clsCoding.h"

#include "core/GameError.h"
#include "core/Text.h"
#include "startup/TextFile.h"

namespace {
constexpr unsigned kByteMax = 255;

// Raised when the destination cannot be written.
[[noreturn]] void RaiseWriteError() { throw GameError(ErrorNumber::kPathFileAccess, "Path/File access error"); }
}  // namespace

std::string clsCoding::Encode(std::string_view utf8Text) {
    std::string bytes(kMagic);
    for (char32_t cp : text::DecodeUtf8(utf8Text)) {
        const auto code = text::CodePointToCp1250(cp);
        if (!code) RaiseOverflow();
        // Each code x is stored as 255 - x: 'A', code 65, becomes byte 190.
        bytes += static_cast<char>(kByteMax - *code);
    }
    return bytes;
}

std::string clsCoding::DecodeBytes(std::string_view bytes) {
    std::string out;
    // A file no longer than the magic has no body and yields empty text.
    if (bytes.size() <= kMagic.size()) return out;
    for (char c : bytes.substr(kMagic.size())) {
        const auto code = static_cast<uint8_t>(kByteMax - static_cast<uint8_t>(c));
        // A byte whose code has no Windows-1250 character becomes the code point with the same
        // number.
        text::AppendUtf8(out, text::Cp1250ToCodePoint(code).value_or(code));
    }
    return out;
}

void clsCoding::Code(const std::filesystem::path& source, const std::filesystem::path& destination) {
    const auto bytes = ReadFileBytes(source);
    if (!bytes) RaiseFileNotFound();
    // Splitting and rejoining gives every line a CR LF ending, whatever endings the source used.
    const std::string body = JoinLinesCrLf(text::SplitLines(text::FromFileBytes(*bytes)));
    if (!WriteFileBytes(destination, Encode(body))) RaiseWriteError();
}

void clsCoding::Decode(const std::filesystem::path& source, const std::filesystem::path& destination) {
    const auto bytes = ReadFileBytes(source);
    if (!bytes) RaiseFileNotFound();
    // The appended CR LF ends the last line of the text.
    if (!WriteFileBytes(destination, DecodeBytes(*bytes) + "\r\n")) RaiseWriteError();
}
