// musicgen: composes the game's songs into tracker modules in a program folder.
// Usage: musicgen PROGRAM_FOLDER
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Songs.h"

namespace {

// A song shorter than this would loop too soon to stay out of the way during a match.
constexpr double kShortestSeconds = 60.0;

struct Track {
    const char* file;  // under sound/music/, named as the menu, the game's end and the maps name it
    Song (*compose)();
};

const Track kTracks[] = {
    {"title01.xm", TitleTheme},
    {"beat-170.xm", MenuBeat},
    {"HM-TERM.XM", EndFanfare},
    {"boj1.xm", HarbourFight},
    {"jeskyne.xm", CaveRun},
    {"mesto.xm", NightRoofs},
    {"tovarna.xm", FactoryFloor},
    {"stanice.xm", MountainStation},
    {"zakladna.xm", MoonBase},
    {"chram.xm", JungleTemple},
    {"metro.xm", MetroRush},
};

void Produce(const std::filesystem::path& folder, const Track& track) {
    const XmModule module = Arrange(track.compose());
    if (PlayingSeconds(module) < kShortestSeconds)
        throw std::runtime_error(std::string(track.file) + " loops after less than a minute");
    const std::filesystem::path file = folder / "sound" / "music" / track.file;
    std::filesystem::create_directories(file.parent_path());
    WriteXm(file.string(), module);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: musicgen PROGRAM_FOLDER\n");
        return 2;
    }
    try {
        for (const Track& track : kTracks) Produce(argv[1], track);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "musicgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
