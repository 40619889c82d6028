// What the launcher asks of the machine: whether a runtime library loads, a Yes/No question, and
// handing the process over to the game.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// Whether the dynamic loader finds and loads the library of this versioned name.
bool LibraryLoads(const std::string& soname);

/// Asks a Yes/No question with the warning icon; true for Yes. Headless, or when no display can
/// show the box, the question goes to standard error and the answer is No.
bool AskYesNo(const std::string& text, const std::string& title, bool headless);

/// Replaces this process with the program, passing the arguments after its own name. Returns
/// only when that fails, with the system's error number.
int ReplaceProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);

}  // namespace platform
