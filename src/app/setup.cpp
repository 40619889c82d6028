// The setup tool's entry point: its own window with the setup form, until the form closes or the
// window is closed.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Convert.h"
#include "core/GameError.h"
#include "frontend/FormHost.h"
#include "platform/Clock.h"
#include "platform/Dialog.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/HardwareCheck.h"
#include "setup/frmSetup.h"

namespace {
// 2 is for a bad command line; 1 is for a window that cannot open.
constexpr int kExitUsage = 2;
constexpr int kExitFailed = 1;
// How long the display test shows the chosen mode.
constexpr double kTestScreenMilliseconds = 1500.0;

constexpr const char* kHelp =
    "Usage: setup [OPTION]...\n"
    "Chooses the renderer, screen size, colour depth, refresh rate, sound, music and language the\n"
    "game starts with, tests the display and the sound with that choice, and writes config.cfg in the\n"
    "program folder (Save & Exit). Keys it does not show are kept.\n"
    "\n"
    "  --help      show this text and end\n"
    "  --headless  no window and no sound card (SDL's dummy drivers); messages go to standard error\n"
    "  --frames N  end after N passes of the window's loop, without saving\n";

// Frames stays empty unless --frames is given. When it is set, it holds a checked count of 0 or
// more.
struct Options {
    bool Help = false;
    bool Headless = false;
    std::optional<int64_t> Frames;
};

// Arguments are read in order, and a later --frames replaces an earlier one. A --frames at the
// very end has no value after it, so it falls to the last branch: "setup --frames" is reported as
// the unknown option --frames.
Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help") {
            options.Help = true;
        } else if (args[i] == "--headless") {
            options.Headless = true;
        } else if (args[i] == "--frames" && i + 1 < args.size()) {
            int32_t frames = 0;
            try {
                // Text CLng cannot convert raises GameError and is turned into -1. Because of
                // this, "--frames abc" and "--frames -3" both get the same message.
                frames = CLng(args[++i]);
            } catch (const GameError&) {
                frames = -1;
            }
            if (frames < 0) throw std::invalid_argument("--frames needs a count of 0 or more");
            // 0 is allowed: the help says the window's loop then ends after no passes, without
            // saving.
            options.Frames = frames;
        } else {
            throw std::invalid_argument("unknown option " + args[i] + " (see setup --help)");
        }
    }
    return options;
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        // Any mistake on the command line is printed before a window or sound card is touched, and
        // the program ends with code 2.
        options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "setup: %s\n", e.what());
        return kExitUsage;
    }
    if (options.Help) {
        std::printf("%s\n%s", frmSetup::kCaption, kHelp);
        return EXIT_SUCCESS;
    }
    // This must come before the display is opened so that the dummy drivers are the ones in use.
    if (options.Headless) platform::UseHeadlessDrivers();

    const auto folder = files::ProgramFolder();
    const platform::Dialog dialog(options.Headless);
    platform::Display display;
    const platform::DisplayOptions window{frmSetup::kWidth, frmSetup::kHeight, platform::RenderMode::kAccelerated, true,
                                          frmSetup::kCaption};
    // The window is sized to the setup form and uses the accelerated renderer.
    if (!display.Open(window, nullptr)) {
        dialog.MsgBox(display.LastError(), platform::BoxStyle::kCritical, "Chyba");
        return kExitFailed;
    }
    FormHost host(display, folder, [](const std::string&) {}, !options.Headless);
    host.SetPassLimit(options.Frames);

    const platform::RealClock clock;
    frmSetup::Machine machine;
    // Every message the form shows goes through the one dialog, which is on standard error when
    // headless.
    machine.MsgBox = [&dialog](const std::string& text, const std::string& title) { dialog.MsgBox(text, 0, title); };
    machine.DisplayTest = [](const platform::TestMode& mode) {
        return platform::RunDisplayTest(mode, frmSetup::kCaption, kTestScreenMilliseconds);
    };
    machine.AdapterName = platform::VideoAdapterName;
    machine.SoundName = platform::SoundDeviceName;
    frmSetup form(folder, clock, machine);
    host.Show(form);
    while (form.Shown() && !host.QuitRequested()) host.DoEvents();
    return EXIT_SUCCESS;
}
