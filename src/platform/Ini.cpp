// Private-profile reading and writing over plain text files.
#include "platform/Ini.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "core/Text.h"
#include "platform/Files.h"

namespace ini {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The name of a "[section]" line; nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// Splits a "key=value" line; nullopt for lines without '=' and comments.
std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
    const auto eq = trimmed.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return std::make_pair(Trim(trimmed.substr(0, eq)), Trim(trimmed.substr(eq + 1)));
}

// The file's lines; nothing when a file is there but cannot be read. A folder (or anything else
// that is no file) in the file's place reads as a missing file; reading one would throw from
// inside the stream.
std::optional<std::vector<std::string>> TryReadLines(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::vector<std::string>{};
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return text::SplitLines(text::FromFileBytes(bytes));
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
}

// An unreadable file reads as an empty one: every key gets its fallback.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    return TryReadLines(file).value_or(std::vector<std::string>{});
}

// Drops one pair of matching quotes around a value, as the system call does.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Cuts UTF-8 text to at most maxBytes without splitting a character.
std::string_view CutUtf8(std::string_view s, size_t maxBytes) {
    if (s.size() <= maxBytes) return s;
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return s.substr(0, end);
}

}  // namespace

std::string GetProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                             std::string_view fallback, size_t bufferSize) {
    std::string value(Trim(fallback));
    bool inSection = false;
    bool sectionSeen = false;
    for (const std::string& line : ReadLines(file)) {
        if (const auto name = SectionName(line)) {
            // Only the first section of a name counts.
            if (inSection) break;
            inSection = !sectionSeen && files::EqualsIgnoreCase(*name, section);
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        if (!inSection) continue;
        if (const auto kv = KeyValue(line); kv && files::EqualsIgnoreCase(kv->first, key)) {
            value = std::string(Unquote(kv->second));
            break;
        }
    }
    std::string buffer(bufferSize, '\0');
    if (bufferSize == 0) return buffer;
    const std::string_view cut = CutUtf8(value, bufferSize - 1);
    buffer.replace(0, cut.size(), cut);
    return buffer;
}

bool WriteProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view value) {
    // Rewriting a file that exists but could not be read would leave only this one key in it.
    std::optional<std::vector<std::string>> read = TryReadLines(file);
    if (!read) return false;
    std::vector<std::string> lines = std::move(*read);
    const std::string entry = std::string(key) + "=" + std::string(value);

    std::optional<size_t> sectionLine;
    for (size_t i = 0; i < lines.size() && !sectionLine; ++i) {
        if (const auto name = SectionName(lines[i]); name && files::EqualsIgnoreCase(*name, section)) sectionLine = i;
    }
    if (!sectionLine) {
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(entry);
    } else {
        size_t lastEntry = *sectionLine;
        bool replaced = false;
        for (size_t i = *sectionLine + 1; i < lines.size() && !SectionName(lines[i]); ++i) {
            if (const auto kv = KeyValue(lines[i]); kv && files::EqualsIgnoreCase(kv->first, key)) {
                lines[i] = entry;
                replaced = true;
                break;
            }
            if (!Trim(lines[i]).empty()) lastEntry = i;
        }
        if (!replaced) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastEntry + 1), entry);
    }

    std::ostringstream out;
    for (const std::string& line : lines) out << line << "\r\n";
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temporary = file.string() + ".new";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        if (!stream) return false;
        stream << out.str();
        if (!stream.flush()) return false;
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace ini
