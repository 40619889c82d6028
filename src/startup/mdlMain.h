// Start-up: creates the program-wide services, clears the old logs, reads the settings, the profile
// and the language texts, and hands over to the main menu.
#pragma once

#include <filesystem>

struct Program;

/// How start-up ended.
enum class StartupResult {
    HandedOver,  // ready for the main menu
    Failed,      // a fatal error was reported; the program ends
};

/// Runs start-up on the program object.
StartupResult Main(Program& program);

/// Deletes a file; any error is ignored.
void KillFile(const std::filesystem::path& path);
