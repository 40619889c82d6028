// The game's entry point: reads the command line, runs start-up and hands over to the front end,
// or plays the match the command line asks for.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameError.h"

#include "engine/frmEngine.h"
#include "net/NetStart.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "players/clsBotUI.h"
#include "scripting/Modes.h"
#include "startup/CommandLine.h"
#include "startup/Program.h"
#include "startup/mdlMain.h"

namespace {
constexpr int kExitUsage = 2;
constexpr int kExitFailed = 1;


bool WriteStateDump(const std::string& path, const std::string& dump) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << dump;
    return static_cast<bool>(out.flush());
}

constexpr const char* kDefaultLevel = "prumer";

// Plays the match of the command line; the program ends after it.
int QuickStart(Program& program) {
    // The new game's choices: the rules of the mode and the bots' level.
    try {
        program.Mod.ResetModeModifiers();
        if (program.Options.Mode) SelectMode(program, *program.Options.Mode);
        if (program.Options.Bots.value_or(0) > 0) SelectBotLevel(program, program.Options.Level.value_or(kDefaultLevel));
        if (program.Options.Autopilot) SelectBotLevel(program, *program.Options.Autopilot);
    } catch (const GameError& e) {
        program.LogWriter.WriteLog("<b>Chyba</b> při nastavení hry, #" + std::to_string(e.Number()) + ", Reason:<i>" +
                                       e.Description() + "</i>",
                                   "error.htm");
        program.Dialog.MsgBox(e.Description(), platform::BoxStyle::kCritical, "Chyba");
        return kExitFailed;
    }
    frmEngine engine(program, *program.Options.Map);
    const GameResult result = engine.Run();
    if (program.Options.DumpState && !result.StateDump.empty() &&
        !WriteStateDump(*program.Options.DumpState, result.StateDump)) {
        std::fprintf(stderr, "korvel: cannot write %s\n", program.Options.DumpState->c_str());
        return kExitFailed;
    }
    if (!result.Notice.empty()) program.Dialog.MsgBox(result.Notice, platform::BoxStyle::kInformation, "Korvel");
    if (!result.Error.empty()) {
        program.Dialog.MsgBox(result.Error, platform::BoxStyle::kCritical, "Chyba");
        return kExitFailed;
    }
    return EXIT_SUCCESS;
}
}  // namespace

int main(int argc, char** argv) {
    CommandLine options;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        // A mistake is told here, on the terminal, before start-up and before any window opens.
        if (!options.Help && !options.Version) CheckCommandLine(options, files::ProgramFolder());
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "korvel: %s\n", e.what());
        return kExitUsage;
    }
    if (options.Help) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        return EXIT_SUCCESS;
    }
    if (options.Version) {
        std::fputs(CommandLineVersion().c_str(), stdout);
        return EXIT_SUCCESS;
    }
    if (options.Headless) platform::UseHeadlessDrivers();

    Program program(files::ProgramFolder(), options);
    if (Main(program) == StartupResult::Failed) return kExitFailed;
    if (program.Options.Name) program.PlayerName = *program.Options.Name;
    if (program.Options.Sessions) return PrintSessions(program);
    if ((program.Options.Host || program.Options.Join) && !StartNetworkGame(program)) {
        program.Dialog.MsgBox("The network game cannot start: " + program.Net.Error(), platform::BoxStyle::kCritical,
                              "Chyba");
        return kExitFailed;
    }
    if (program.Options.Map) return QuickStart(program);
    return EXIT_SUCCESS;
}
