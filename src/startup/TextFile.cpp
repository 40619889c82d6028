// Plain whole-file reading and writing shared by the log writer and the file routines.
#include "startup/TextFile.h"

#include <fstream>
#include <iterator>

// A directory is refused before opening, and the error_code overload keeps a failed check from
// throwing; anything else is read whole as raw bytes.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end sets eof and fail, which is normal after a full read; only badbit counts as
    // a read error here.
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Every line, the last included, gets its own CR LF, so {"a", "b"} gives "a\r\nb\r\n".
std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

bool WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The answer comes from the flush, so a write error that only shows when the buffer is emptied
    // still yields false.
    return static_cast<bool>(out.flush());
}
