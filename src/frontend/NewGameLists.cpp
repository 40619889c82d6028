// Reading the new-game form's lists from the game's folder.
#include "frontend/NewGameLists.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "core/Text.h"
#include "platform/Files.h"
#include "startup/TextFile.h"

namespace {
constexpr int kTen = 10;
constexpr int16_t kOneBot = 1;
constexpr int16_t kFewBotsFrom = 2;
constexpr int16_t kFewBotsTo = 4;

// The names of a folder's files matching "*" + extension, without the extension, sorted.
std::vector<std::string> NamesWithExtension(const std::filesystem::path& folder, const std::string& extension) {
    std::vector<std::string> names = files::ListFiles(folder, "*" + extension);
    // Relies on each listed name ending with the extension, as the pattern asks; resize drops that
    // many characters, so "arena.vks" becomes "arena".
    for (std::string& name : names) name.resize(name.size() - extension.size());
    return names;
}
}  // namespace

std::vector<std::string> BotNumberEntries() {
    std::vector<std::string> entries;
    // The loop includes kMostBots, so it makes 16 entries for 0..15.
    for (int16_t n = 0; n <= kMostBots; ++n) {
        // 1 takes "bot", 2 to 4 take "boti", and 0 and 5 upward take "botů", giving "0 botů", "1
        // bot", "2 boti" … "15 botů".
        const char* word = n == kOneBot ? " bot" : (n >= kFewBotsFrom && n <= kFewBotsTo ? " boti" : " botů");
        entries.push_back(std::to_string(n) + word);
    }
    return entries;
}

int16_t LeadingNumber(const std::string& text) {
    constexpr int kLargest = std::numeric_limits<int16_t>::max();
    size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    int value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at) {
        // The cap is applied at every digit, so the int never overflows: "99999" holds at 32767
        // from the fifth digit on.
        value = std::min(kLargest, value * kTen + (text[at] - '0'));
    }
    return static_cast<int16_t>(value);
}

std::vector<std::string> MapEntries(const std::filesystem::path& programFolder) {
    std::vector<std::string> entries;
    // Each entry gets a leading space, which MapNameOf later strips.
    for (const std::string& name : NamesWithExtension(files::Resolve(programFolder, "\\mapy"), ".vks")) entries.push_back(" " + name);
    return entries;
}

// Drops the first character without checking that it is a space; an empty entry stays empty.
std::string MapNameOf(const std::string& entry) { return entry.empty() ? entry : entry.substr(1); }

std::vector<ModeEntry> ModeEntries(const std::filesystem::path& programFolder, const std::string& lang) {
    const std::string folder = "\\skripta\\modes\\";
    std::vector<ModeEntry> modes;
    for (const std::string& name : NamesWithExtension(files::Resolve(programFolder, folder), ".md")) {
        // Until a description is found, the caption is a space and the name and the description
        // stays empty.
        ModeEntry mode{name, " " + name, ""};
        // The description file is the name, a dot and the language, so mode "ctf" with lang "CZ"
        // reads skripta\modes\ctf.CZ; a mode without one keeps its defaults.
        if (const auto bytes = ReadFileBytes(files::Resolve(programFolder, folder + name + "." + lang))) {
            mode.Description = text::FromFileBytes(*bytes);
            const auto lines = text::SplitLines(mode.Description);
            // Only the first line goes into the caption. When the split yields no lines, the name
            // caption stays.
            if (!lines.empty()) mode.Caption = " " + lines.front();
        }
        modes.push_back(std::move(mode));
    }
    return modes;
}
