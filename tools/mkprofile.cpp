// Writes the default player profile of a program folder with the game's own SaveConfig.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "startup/PlayerProfile.h"
#include "startup/Program.h"

namespace {
// The player a fresh installation starts as.
void SetDefaultPlayer(Program& program) {
    program.PlayerName = "Hráč";
    program.ProfileNumber = 0;
    program.PlayerSkin = "vojak";
    program.PlayerColor = {0.25f, 0.55f, 1.0f};
    program.FreeMode = false;
}
}  // namespace

int main(int argc, char** argv) {
    const bool ifMissing = argc == 3 && std::strcmp(argv[1], "--if-missing") == 0;
    if (argc != 2 && !ifMissing) {
        std::fprintf(stderr, "usage: mkprofile [--if-missing] PROGRAM_FOLDER\n");
        return 2;
    }
    Program program(argv[argc - 1], CommandLine{});
    const std::filesystem::path profile = program.Resolve("\\skripta\\config.cfg");
    std::error_code ec;
    if (ifMissing && std::filesystem::exists(profile, ec)) return 0;
    std::filesystem::create_directories(profile.parent_path(), ec);
    SetDefaultPlayer(program);
    if (!SaveConfig(program)) {
        std::fprintf(stderr, "mkprofile: cannot write %s\n", profile.c_str());
        return 1;
    }
    return 0;
}
