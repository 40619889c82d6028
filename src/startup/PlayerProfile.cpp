// Reading and writing the binary player profile.
#include "startup/PlayerProfile.h"

#include <cmath>
#include <fstream>
#include <limits>

#include "core/Convert.h"
#include "core/GameError.h"
#include "core/Text.h"
#include "startup/Program.h"
#include "startup/TextFile.h"

namespace {

// Seven fields, each with a two-byte length, so one field holds at most 65535 bytes.
constexpr size_t kFieldCount = 7;
constexpr size_t kLengthBytes = 2;
constexpr size_t kMaxFieldBytes = std::numeric_limits<uint16_t>::max();

const char* const kProfilePath = "\\skripta\\config.cfg";

void AppendField(std::string& out, std::string_view field) {
    // A field can hold at most 65535 bytes; a longer text is cut on a character boundary.
    size_t length = std::min(field.size(), kMaxFieldBytes);
    while (length < field.size() && length > 0 && (static_cast<unsigned char>(field[length]) & 0xC0) == 0x80) --length;
    // Low byte first: a length of 300 is written as 0x2C, then 0x01.
    out += static_cast<char>(length & 0xFF);
    out += static_cast<char>(length >> 8);
    out.append(field.substr(0, length));
}

}  // namespace

// The value at never passes bytes.size(), so the subtractions cannot wrap. A length of 0 gives an
// empty field. For example, 05 00 'A' 'l' 'i' 'c' 'e' reads as "Alice".
std::optional<ProfileFields> DecodeProfile(std::string_view bytes) {
    std::string fields[kFieldCount];
    size_t at = 0;
    for (std::string& field : fields) {
        if (bytes.size() - at < kLengthBytes) return std::nullopt;
        const size_t length =
            static_cast<unsigned char>(bytes[at]) | (static_cast<size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8);
        at += kLengthBytes;
        if (bytes.size() - at < length) return std::nullopt;
        field = text::FromFileBytes(bytes.substr(at, length));
        at += length;
    }
    // A conversion failure is caught as GameError and the whole profile is refused, not just that
    // one field.
    try {
        ProfileFields result;
        result.PlayerName = fields[0];
        result.ProfileNumber = CInt(fields[1]);
        result.PlayerSkin = fields[2];
        // Stored colour components are taken as absolute values, so "-0.5" reads as 0.5.
        result.Red = std::fabs(CSng(fields[3]));
        result.Green = std::fabs(CSng(fields[4]));
        result.Blue = std::fabs(CSng(fields[5]));
        result.FreeMode = CBool(fields[6]);
        return result;
    } catch (const GameError&) {
        return std::nullopt;
    }
}

// The fields are written in the order DecodeProfile reads them; the numbers and the flag are
// turned into text first.
std::string EncodeProfile(const ProfileFields& fields) {
    std::string out;
    AppendField(out, fields.PlayerName);
    AppendField(out, std::to_string(fields.ProfileNumber));
    AppendField(out, fields.PlayerSkin);
    AppendField(out, FormatSingle(fields.Red));
    AppendField(out, FormatSingle(fields.Green));
    AppendField(out, FormatSingle(fields.Blue));
    AppendField(out, FormatBool(fields.FreeMode));
    return out;
}

// The settings are assigned only after every field has decoded, so any failure leaves all of them
// as they were. An existing but empty file fails at the first length.
bool LoadConfig(Program& program) {
    const std::filesystem::path path = program.Resolve(kProfilePath);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // The temporary stream creates the file and closes it within this statement, without
        // writing anything.
        std::ofstream(path, std::ios::binary | std::ios::app);
        return false;
    }
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return false;
    const auto fields = DecodeProfile(*bytes);
    if (!fields) return false;
    program.PlayerName = fields->PlayerName;
    program.ProfileNumber = fields->ProfileNumber;
    program.PlayerSkin = fields->PlayerSkin;
    program.PlayerColor = {fields->Red, fields->Green, fields->Blue};
    program.FreeMode = fields->FreeMode;
    return true;
}

bool SaveConfig(const Program& program) {
    const ProfileFields fields{program.PlayerName, program.ProfileNumber, program.PlayerSkin,
                               program.PlayerColor.R, program.PlayerColor.G, program.PlayerColor.B,
                               program.FreeMode};
    const std::string bytes = EncodeProfile(fields);
    const std::filesystem::path path = program.Resolve(kProfilePath);
    // Written over in place, without truncation: what lay beyond the new fields stays.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!file) file.open(path, std::ios::binary | std::ios::out);
    if (!file) return false;
    file.seekp(0);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The result of the flush is what reports whether the write reached the stream without error.
    return static_cast<bool>(file.flush());
}
