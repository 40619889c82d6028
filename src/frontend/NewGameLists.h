// What the new-game form lists: the maps and modes found in the game's folder, the number of bots
// with its Czech plural forms, and the frag limit read from the player's text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// The number of bots a game can have besides the player.
inline constexpr int16_t kMostBots = 15;

/// The entries of the bot-number list, for 0 .. kMostBots bots: "0 botů", "1 bot", "2 boti" ...
std::vector<std::string> BotNumberEntries();

/// The leading number of a typed frag limit ("15 abc" gives 15), 0 when the text starts with no
/// digit; a number past what a 16-bit setting holds gives the largest it holds.
int16_t LeadingNumber(const std::string& text);

/// The maps of a program folder: every "*.vks" file of mapy as a space and its name without the
/// extension, sorted.
std::vector<std::string> MapEntries(const std::filesystem::path& programFolder);
/// The map name of a map entry (the entry without its leading space).
std::string MapNameOf(const std::string& entry);

struct ModeEntry {
    /// The mode's file name without ".md".
    std::string Name;
    /// A space and the first line of the description in the language; the name when there is none.
    std::string Caption;
    /// The whole description in the language ("" when there is none).
    std::string Description;
};

/// The modes of a program folder: every "*.md" file of skripta/modes, sorted, with its description
/// NAME.<lang> (found whatever the case of the language code).
std::vector<ModeEntry> ModeEntries(const std::filesystem::path& programFolder, const std::string& lang);
