// INI files read and written the way the Windows private-profile calls do it, which is what the
// game's settings file relies on (case-insensitive names, first match wins, a fixed buffer).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ini {

/// The value of key in section, or `fallback` when the file, section or key is missing, copied into
/// a buffer of `bufferSize` characters as the system call does: at most bufferSize - 1 characters,
/// the rest of the buffer NUL. The result is the whole buffer.
std::string GetProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                             std::string_view fallback, size_t bufferSize);

/// Sets key in section to value, creating the file, section or key as needed and keeping every other
/// line as it was. The file is replaced in one step, so a failed write leaves the old file whole.
/// Returns false when the file cannot be written.
bool WriteProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view value);

}  // namespace ini
