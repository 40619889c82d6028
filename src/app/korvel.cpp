// The game's entry point: reads the command line, runs start-up and hands over to the front end,
// or plays the match the command line asks for.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>


#include "engine/frmEngine.h"
#include "frontend/FormHost.h"
#include "frontend/GameCycle.h"
#include "frontend/NetFailureText.h"
#include "frontend/frmGUI_BLACK.h"
#include "frontend/frmGUI_MENU.h"
#include "net/NetStart.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Keys.h"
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
constexpr int16_t kDefaultFragLimit = 10;

// Plays the match of the command line; the program ends after it.
int QuickStart(Program& program) {
    NewGameChoices choices;
    choices.Map = *program.Options.Map;
    choices.Bots = static_cast<int16_t>(program.Options.Bots.value_or(0));
    choices.Level = program.Options.Level.value_or(kDefaultLevel);
    choices.Mode = program.Options.Mode;
    choices.FragLimit = static_cast<int16_t>(program.Options.FragLimit.value_or(kDefaultFragLimit));
    const GameResult result = PlaySinglePlayer(program, choices);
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
// The backdrop of the front end, which Escape closes while it is the only form.
class Backdrop : public frmGUI_BLACK {
public:
    bool HandleEvent(const platform::InputEvent& event, FormHost& host) override {
        if (event.Kind == platform::InputEvent::Type::KeyDown && event.Scancode == platform::Scancode::kEscape) {
            host.RequestQuit();
            return true;
        }
        return frmGUI_BLACK::HandleEvent(event, host);
    }
};

// The front end: the window with its black backdrop, until the window is closed, Escape is pressed
// or the command line's frame count has passed.
int RunFrontEnd(Program& program) {
    // Headless, nothing could ever end the loop but a frame count; and no frame at all needs no window.
    if (program.Options.Headless && !program.Options.Frames) return EXIT_SUCCESS;
    if (program.Options.Frames == 0) return EXIT_SUCCESS;
    if (!program.OpenWindow()) {
        program.Dialog.MsgBox(program.Window.LastError(), platform::BoxStyle::kCritical, "Chyba");
        return kExitFailed;
    }
    FormHost& host = program.Forms();
    host.SetPassLimit(program.Options.Frames);
    Backdrop backdrop;
    host.Show(backdrop);
    frmGUI_MENU menu(program, host);
    RunGameCycle(program, host, menu);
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
        program.Dialog.MsgBox(CannotPrepareText(program, program.Net.Failure()), platform::BoxStyle::kCritical, "Chyba");
        return kExitFailed;
    }
    if (program.Options.Map) return QuickStart(program);
    return RunFrontEnd(program);
}
