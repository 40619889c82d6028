// The file system as the game sees it: paths written the game's way (relative, with backslashes)
// are matched to what is on disk without regard to letter case.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace files {

/// The folder of the running executable.
std::filesystem::path ProgramFolder();

/// The system's temporary folder.
std::filesystem::path TempFolder();

/// A new, empty folder of this run's own inside the system's temporary folder, so that two games
/// on one machine never share their working files. Falls back to the system's folder itself when
/// none can be made.
std::filesystem::path MakeRunFolder();

/// Turns a game path into a real one: backslashes become slashes and every component is matched
/// to an existing entry without regard to case. A component that matches nothing keeps the name it
/// was given (a file about to be created), and so do the components below it.
std::filesystem::path Resolve(std::string_view gamePath);

/// Joins a real folder and a game path that starts with a backslash ("\log\engine.htm") and
/// resolves the result.
///
/// This is also where the game's two layouts part. A folder like the build tree's program folder is
/// portable: everything lies in it. An installed program folder is `<prefix>/bin` beside
/// `<prefix>/share/korvel`: the data tree is read from `share/korvel` and the programs stay in
/// `bin`, while what belongs to the player goes to the player's own folders: the settings and the
/// profile to `$XDG_CONFIG_HOME/korvel/`, the logs to `$XDG_STATE_HOME/korvel/log/`, screenshots
/// to `$XDG_DATA_HOME/korvel/screenshots/` (each with its usual default under `$HOME`). The
/// player's folder is made when first resolved, and a missing settings file or profile is first
/// copied from the shipped one, so a new player starts with the defaults.
std::filesystem::path Resolve(const std::filesystem::path& folder, std::string_view gamePath);

/// Whether a program folder is an installed one (see Resolve) rather than a portable one.
bool IsInstalled(const std::filesystem::path& programFolder);

/// Whether a name matches a pattern with '*' and '?' (case-insensitive, as a directory search).
bool MatchesPattern(std::string_view name, std::string_view pattern);

/// The names of the regular files in a folder that match a pattern, sorted; none when the folder
/// does not exist.
std::vector<std::string> ListFiles(const std::filesystem::path& folder, std::string_view pattern);

/// Whether two names are equal without regard to ASCII letter case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace files
