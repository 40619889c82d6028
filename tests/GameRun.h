// Runs the real game program from a copy of the assembled program folder.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "TestFolder.h"

struct RunResult {
    int exitCode;
    std::string output;  // standard output and error together
};

/// A copy of the program folder without its logs, and the program run from it headless.
class GameFolder : public TestFolder {
public:
    GameFolder() {
        // The big read-only art is linked, everything a test may change is copied.
        const std::filesystem::path game = KORVEL_GAME_DIR;
        for (const auto& entry : std::filesystem::directory_iterator(game)) {
            const std::string name = entry.path().filename().string();
            if (name == "log") continue;
            if (name == "gfx" || name == "sound") {
                std::filesystem::create_directory_symlink(entry.path(), Path() / name);
            } else {
                std::filesystem::copy(entry.path(), Path() / name, std::filesystem::copy_options::recursive);
            }
        }
        std::filesystem::create_directories(Path() / "tmp");
    }

    /// Runs korvel with the arguments; its temporary folder is tmp/ inside this folder.
    RunResult Run(const std::string& arguments) const {
        const auto out = Path() / "run.out";
        const std::string command = "TMPDIR='" + (Path() / "tmp").string() + "' '" + (Path() / "korvel").string() +
                                    "' " + arguments + " >'" + out.string() + "' 2>&1 </dev/null";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read("run.out")};
    }

    /// Replaces the first occurrence of a text in a file of the folder.
    void Edit(const std::string& relative, const std::string& from, const std::string& to) const {
        std::string text = Read(relative);
        const auto at = text.find(from);
        if (at == std::string::npos) throw std::runtime_error(relative + " lacks " + from);
        text.replace(at, from.size(), to);
        Write(relative, text);
    }
};
