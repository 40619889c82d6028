// The launcher's entry point: checks that the game can start, logs each check to start.log and
// then becomes the game, passing its own options on.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "launcher/frmLaunch.h"
#include "launcher/modStart.h"
#include "platform/Files.h"
#include "platform/LaunchSystem.h"

namespace {
// The launcher's only failure code: a check that stops the start and a game that does not take
// over both end with it.
constexpr int kExitStopped = 1;
constexpr size_t kDateTimeSize = 128;

constexpr const char* kHelp =
    "Usage: launcher [OPTION]...\n"
    "Checks that the game program, its data and the libraries it loads are present, writes each\n"
    "check to log/start.log and starts korvel. A missing item asks whether to go on; headless the\n"
    "answer is No and the game is not started.\n"
    "\n"
    "  --help      show this text and end\n"
    "  --headless  ask on standard error instead of in a window\n"
    "Every option but --help is passed on to korvel (see korvel --help).\n";

// The date and time in the system's short formats, joined by a comma.
std::string ShortDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own tm rather than a shared static one.
    localtime_r(&now, &local);
    char date[kDateTimeSize] = {};
    char time[kDateTimeSize] = {};
    // %x and %X follow LC_TIME, which main sets to the user's locale before any check runs, so the
    // log shows the system's own short formats.
    std::strftime(date, sizeof date, "%x", &local);
    std::strftime(time, sizeof time, "%X", &local);
    return std::string(date) + "," + time;
}
}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> options(argv + 1, argv + argc);
    bool headless = false;
    // --help ends the launcher wherever it stands, before anything is checked or logged.
    // --headless only sets the flag here; every option, --headless included, stays in options and
    // goes to korvel unchanged.
    for (const std::string& option : options) {
        if (option == "--help") {
            std::printf("%s\n%s", frmLaunch::kCaption, kHelp);
            return EXIT_SUCCESS;
        }
        if (option == "--headless") headless = true;
    }
    std::setlocale(LC_TIME, "");

    const auto folder = files::ProgramFolder();
    modStart start(folder);
    LaunchHooks hooks;
    hooks.LibraryLoads = platform::LibraryLoads;
    // headless is captured by value, so every question asked during the checks uses the flag read
    // above.
    hooks.AskContinue = [headless](const std::string& text, const std::string& title) {
        return platform::AskYesNo(text, title, headless);
    };
    hooks.DateTime = ShortDateTime;
    frmLaunch form(start, hooks);
    // A failed or declined check ends here, and the game is not started.
    if (!form.Form_Load()) return kExitStopped;

    // The launcher hands itself over to the game with all its options. Any error code that comes
    // back goes to AskAfterError, and the launcher ends stopped whatever the answer.
    const int error = platform::ReplaceProcess(files::Resolve(folder, "\\korvel"), options);
    form.AskAfterError("korvel", error);
    return kExitStopped;
}
