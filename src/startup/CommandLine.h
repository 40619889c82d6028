// The game's command line: without options the game starts as always; the options serve headless
// runs, repeatable runs and starting a match at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool Headless = false;
    bool Windowed = false;
    bool FixedStep = false;
    bool Help = false;
    bool Version = false;
    std::optional<uint64_t> Seed;
    std::optional<int64_t> Frames;
    std::optional<std::string> Map;
    std::optional<int> Bots;
    std::optional<std::string> Level;
    std::optional<std::string> Mode;
    std::optional<int> FragLimit;
    std::optional<std::string> DumpState;
    /// The pass of the game loop whose frame is saved as a screenshot, as the screenshot key would.
    std::optional<int64_t> ScreenshotAt;
    // Network games.
    bool Host = false;
    std::optional<int> MaxPlayers;
    std::optional<std::string> Title;
    std::optional<std::string> Join;
    /// --sessions: the address to ask ("" for the local network).
    std::optional<std::string> Sessions;
    std::optional<uint16_t> Port;
    std::optional<std::string> Name;
    std::optional<std::string> Autopilot;
};

/// Parses the arguments after the program name; throws std::invalid_argument with a message
/// for an unknown option, a missing value or a value out of range.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

/// Checks what parsed options ask for: the names they give against what there is (maps: mapy\*.vks
/// in the program folder; game modes: skripta\modes\*.md; the bot levels the game offers), then
/// that the match options come with --map. Throws std::invalid_argument saying what is wrong and,
/// for a name, listing the valid ones. Needs no window, so a mistake is told before anything opens.
void CheckCommandLine(const CommandLine& line, const std::filesystem::path& programFolder);

/// The line --version prints.
std::string CommandLineVersion();
/// The text --help prints.
std::string CommandLineHelp();
