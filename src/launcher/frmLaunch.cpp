// The launcher's steps: a fresh start.log, the game program, its data and its libraries.
#include "launcher/frmLaunch.h"

#include "core/GameError.h"

namespace {
// A missing item is not a run-time error and is reported with number 0.
constexpr int kMissingItem = 0;
// Raised by a step to report a missing item through the same box as any other failure.
GameError MissingItem() { return GameError(kMissingItem, "missing"); }
}  // namespace

const std::vector<std::string>& frmLaunch::GameFiles() {
    static const std::vector<std::string> names = {"korvel", "gfx", "sound", "mapy", "skripta", "config.cfg"};
    return names;
}

const std::vector<std::string>& frmLaunch::GameLibraries() {
    // The names the game program is linked against (see `ldd korvel`).
    static const std::vector<std::string> names = {
        "libSDL2-2.0.so.0", "libSDL2_mixer-2.0.so.0", "libSDL2_ttf-2.0.so.0", "libSDL2_image-2.0.so.0",
        "libxmp.so.4",      "libduktape.so.207",      "libkissfft-float.so.131",
        "libenet.so.7",
    };
    return names;
}

bool frmLaunch::AskAfterError(const std::string& step, int number) const {
    return m_hooks.AskContinue("Chyba při zpracování " + step + "\rPokračovat?", "Chyba č." + std::to_string(number));
}

bool frmLaunch::Step(const std::string& name, const std::function<void()>& body) const {
    try {
        body();
        return true;
    } catch (const GameError& e) {
        return AskAfterError(name, e.Number());
    }
}

bool frmLaunch::Form_Load() {
    if (!Step("Flush log", [&] { m_start.StartLog(m_hooks.DateTime()); })) return false;
    for (const std::string& name : GameFiles()) {
        const bool goOn = Step(name, [&] {
            if (!m_start.FileInAppFolder(name)) throw MissingItem();
            m_start.WriteStartLog("Kontroluji " + name + ".");
        });
        if (!goOn) return false;
    }
    for (const std::string& soname : GameLibraries()) {
        const bool goOn = Step(soname, [&] {
            if (!m_hooks.LibraryLoads(soname)) throw MissingItem();
            m_start.WriteStartLog("Načítám " + soname + ".");
        });
        if (!goOn) return false;
    }
    return true;
}
