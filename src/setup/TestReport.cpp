// The test results in the setup tool's own wording.
#include "setup/TestReport.h"

namespace setup {
namespace {
// Windows line breaks, joining the lines of one message box.
constexpr const char* kCrLf = "\r\n";
}

std::string DisplayResult(platform::DisplayTestStep failed) {
    using Step = platform::DisplayTestStep;
    // Stays empty for a step value the switch does not list, leaving the heading with nothing
    // under it.
    const char* reason = "";
    switch (failed) {
        // A pass is one line on its own; every failure is the heading, a line break and the
        // reason.
        case Step::Passed: return "1) Test DirectDraw & Direct3d proběhl úspěšně!";
        case Step::VideoSystem: reason = "Nelze vytvořit objekt DirectX 7.0!"; break;
        case Step::Driver: reason = "Nelze vytvořit DirectDraw!"; break;
        case Step::Window: reason = "Nelze nastavit kooperativní level!"; break;
        case Step::Mode: reason = "Nelze nastavit rozlišení,bitovou hloubku nebo obnovovací frekvenci."; break;
        case Step::BackBuffer: reason = "Nelze nastavit parametry zadního zásobníku!"; break;
        case Step::Renderer: reason = "Nelze vytvořit Direct3D! Zvolte jiný způsob vykreslování!"; break;
        case Step::Restore: reason = "Nelze se vrátit na původní rozlišení."; break;
    }
    return std::string("1) Při testu se vyskytla následující chyba:") + kCrLf + reason;
}

std::string SoundResult(platform::SoundTestStep failed) {
    using Step = platform::SoundTestStep;
    const char* reason = "";
    switch (failed) {
        // As for the display, a pass skips the heading and the reason.
        case Step::Passed: return "2) Test DirectSound proběhl úspěšně!";
        // No sound system at all: said plainly rather than leaving the reason empty.
        case Step::Device: reason = "Nelze vytvořit DirectSound!"; break;
        case Step::Share: reason = "Chyba nastavování kooperativního levelu!"; break;
        case Step::Speakers: reason = "Chyba nastavování konfigurace reproduktorů!"; break;
        case Step::File: reason = "Soubor test.wav nenalezen!"; break;
    }
    return std::string("2) Při testu DirectSound došlo k následující chybě:") + kCrLf + reason;
}

// Each part may already hold a line break, so the box shows two to four lines.
std::string TestReport(const std::string& display, const std::string& sound) { return display + kCrLf + sound; }

}  // namespace setup
