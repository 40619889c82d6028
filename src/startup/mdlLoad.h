// File routines that many parts of the game share, and the reading of the settings file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class clsLogWrite;
struct Program;

/// True when the path names an existing regular file.
bool FileExists(const std::filesystem::path& path);

/// Every line of the file followed by CR LF; "" for a missing file. A read error is noted in
/// error.htm and yields what was read so far (nothing).
std::string OpenFile(const std::filesystem::path& path, const clsLogWrite& log);

/// Stores line i of the file (from 0) as element i, growing the array; an empty file leaves the
/// array as it was. A missing file raises File not found.
void LoadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines);

/// The "names" setting (section "game"): the names over the other players are hidden only by a
/// number that is 0; a missing key ("x"), an empty or another value shows them.
bool NamesShown(std::string_view value);

/// Reads config.cfg into the settings, key by key in a fixed order, each stored at once. Returns
/// false at the first value that does not convert (the settings read before keep their values).
/// The "names" key is optional and never fails the reading.
bool ReadConfig(Program& program);
