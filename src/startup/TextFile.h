// Whole-file reading as the game's text input does it: lines at CR LF, CR or LF, each handed back
// followed by CR LF.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The raw bytes of a file; nullopt when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

/// Every line of the text followed by CR LF ("" for an empty text).
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

/// Writes the bytes to the file, replacing it; false when it cannot be written.
bool WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);
