// Case-insensitive resolution of the game's backslash paths on a case-sensitive file system, and
// the one decision of which root (portable folder, installed data tree, player's folders) they lie in.
#include "platform/Files.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace files {

namespace {

char LowerAscii(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// An installed game keeps its programs in <prefix>/bin and its data tree in <prefix>/share/korvel.
constexpr const char* kInstalledProgramFolder = "bin";
constexpr const char* kInstalledDataFolder = "share/korvel";
// The game's own folder inside each of the player's folders.
constexpr const char* kUserFolder = "korvel";
// Room for the password entry that names the home when $HOME does not.
constexpr size_t kPasswordEntrySize = 4096;
// The programs stay in the program folder when the data tree lies elsewhere.
constexpr std::array<std::string_view, 3> kPrograms = {"korvel", "setup", "launcher"};
// The first component of a game path that belongs to the player, and the second of the profile.
constexpr std::string_view kLogFolder = "log";
constexpr std::string_view kScreenshotFolder = "screenshots";
constexpr std::string_view kSettingsFile = "config.cfg";
constexpr std::string_view kProfileFolder = "skripta";

/// One of the player's base folders: the variable that names it and its default under $HOME.
struct UserBase {
    const char* variable;
    const char* defaultUnderHome;
};
constexpr UserBase kConfigHome{"XDG_CONFIG_HOME", ".config"};
constexpr UserBase kStateHome{"XDG_STATE_HOME", ".local/state"};
constexpr UserBase kDataHome{"XDG_DATA_HOME", ".local/share"};

/// Which root an installed game's path lies under.
enum class Root { Programs, Data, Settings, Logs, Screenshots };

// The non-empty components of a game path, whichever separator it uses.
std::vector<std::string_view> Components(std::string_view gamePath) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= gamePath.size()) {
        size_t end = gamePath.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = gamePath.size();
        const std::string_view part = gamePath.substr(start, end - start);
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

Root RootOf(std::string_view gamePath) {
    const auto parts = Components(gamePath);
    if (parts.empty()) return Root::Data;
    const std::string_view first = parts.front();
    if (EqualsIgnoreCase(first, kLogFolder)) return Root::Logs;
    if (EqualsIgnoreCase(first, kScreenshotFolder)) return Root::Screenshots;
    if (parts.size() == 1 && EqualsIgnoreCase(first, kSettingsFile)) return Root::Settings;
    if (parts.size() == 2 && EqualsIgnoreCase(first, kProfileFolder) && EqualsIgnoreCase(parts[1], kSettingsFile)) {
        return Root::Settings;
    }
    if (parts.size() == 1 &&
        std::any_of(kPrograms.begin(), kPrograms.end(), [&](std::string_view p) { return EqualsIgnoreCase(first, p); })) {
        return Root::Programs;
    }
    return Root::Data;
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, kPasswordEntrySize> buffer{};
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return TempFolder();
}

// The game's folder inside one of the player's base folders. An unset, empty or relative value
// counts as unset, as the base-directory rules ask.
std::filesystem::path UserFolder(const UserBase& base) {
    const char* value = std::getenv(base.variable);
    const std::filesystem::path folder =
        value != nullptr && value[0] == '/' ? std::filesystem::path(value) : HomeFolder() / base.defaultUnderHome;
    return folder / kUserFolder;
}

// The prefix of an installed game (the folder holding bin/ and share/korvel/); none when the
// program folder is a portable one.
std::optional<std::filesystem::path> InstalledPrefix(const std::filesystem::path& programFolder) {
    const auto folder = programFolder.has_filename() ? programFolder : programFolder.parent_path();
    std::error_code ec;
    if (folder.filename() != kInstalledProgramFolder ||
        !std::filesystem::is_directory(folder.parent_path() / kInstalledDataFolder, ec)) {
        return std::nullopt;
    }
    return folder.parent_path();
}

// A player's file: its folder is made, and a settings file the player lacks starts as the shipped
// one, writable by the player even when the shipped copy is not.
std::filesystem::path PlayerFile(const std::filesystem::path& userFolder, const std::filesystem::path& dataFolder,
                                 std::string_view gamePath, Root root) {
    const auto path = Resolve(userFolder.string() + "/" + std::string(gamePath));
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (root == Root::Settings && !std::filesystem::exists(path, ec)) {
        const auto shipped = Resolve(dataFolder.string() + "/" + std::string(gamePath));
        if (std::filesystem::is_regular_file(shipped, ec) && std::filesystem::copy_file(shipped, path, ec)) {
            std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ec);
        }
    }
    return path;
}

// The entry of `folder` whose name equals `name` without regard to case; empty when none.
std::string FindEntry(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    if (std::filesystem::exists(folder / name, ec)) return name;
    std::string found;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (EqualsIgnoreCase(candidate, name) && (found.empty() || candidate < found)) found = candidate;
    }
    return found;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::filesystem::path ProgramFolder() {
    std::array<char, 4096> buffer{};
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return std::filesystem::current_path();
    return std::filesystem::path(std::string(buffer.data(), static_cast<size_t>(n))).parent_path();
}

std::filesystem::path TempFolder() {
    std::error_code ec;
    auto folder = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path("/tmp") : folder;
}

std::filesystem::path MakeRunFolder() {
    std::string pattern = (TempFolder() / "korvel-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return TempFolder();
    return pattern;
}

std::filesystem::path Resolve(std::string_view gamePath) {
    std::string text(gamePath);
    std::replace(text.begin(), text.end(), '\\', '/');
    const bool absolute = !text.empty() && text.front() == '/';
    std::filesystem::path result = absolute ? std::filesystem::path("/") : std::filesystem::path();
    bool matching = true;
    size_t start = 0;
    while (start <= text.size()) {
        size_t slash = text.find('/', start);
        if (slash == std::string::npos) slash = text.size();
        const std::string component = text.substr(start, slash - start);
        start = slash + 1;
        if (component.empty() || component == ".") continue;
        if (matching && component != "..") {
            const std::string found = FindEntry(result.empty() ? "." : result, component);
            if (!found.empty()) {
                result /= found;
                continue;
            }
            matching = false;
        }
        result /= component;
    }
    return result;
}

std::filesystem::path Resolve(const std::filesystem::path& folder, std::string_view gamePath) {
    const std::string relative(gamePath);
    const auto prefix = InstalledPrefix(folder);
    if (!prefix) return Resolve(folder.string() + "/" + relative);
    const auto dataFolder = *prefix / kInstalledDataFolder;
    switch (const Root root = RootOf(gamePath)) {
    case Root::Programs:
        return Resolve((*prefix / kInstalledProgramFolder).string() + "/" + relative);
    case Root::Data:
        return Resolve(dataFolder.string() + "/" + relative);
    case Root::Settings:
        return PlayerFile(UserFolder(kConfigHome), dataFolder, gamePath, root);
    case Root::Logs:
        return PlayerFile(UserFolder(kStateHome), dataFolder, gamePath, root);
    case Root::Screenshots:
        return PlayerFile(UserFolder(kDataHome), dataFolder, gamePath, root);
    }
    return Resolve(dataFolder.string() + "/" + relative);
}

bool IsInstalled(const std::filesystem::path& programFolder) { return InstalledPrefix(programFolder).has_value(); }

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // Iterative wildcard match with one backtracking point for the last '*'.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string> ListFiles(const std::filesystem::path& folder, std::string_view pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (MatchesPattern(name, pattern)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace files
