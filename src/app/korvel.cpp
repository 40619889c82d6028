// The game's entry point: reads the command line, runs start-up and hands over to the front end.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "startup/CommandLine.h"
#include "startup/Program.h"
#include "startup/mdlMain.h"

namespace {
constexpr int kExitUsage = 2;
constexpr int kExitFailed = 1;

// Headless runs use SDL's dummy drivers and the software renderer: same code, no devices.
void SelectHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
}
}  // namespace

int main(int argc, char** argv) {
    CommandLine options;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "korvel: %s\n", e.what());
        return kExitUsage;
    }
    if (options.Help) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        return EXIT_SUCCESS;
    }
    if (options.Headless) SelectHeadlessDrivers();

    Program program(files::ProgramFolder(), options);
    if (Main(program) == StartupResult::Failed) return kExitFailed;
    return EXIT_SUCCESS;
}
