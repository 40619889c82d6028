// The program object's construction: services that need nothing from the configuration.
#include "startup/Program.h"

#include <chrono>

#include "core/Version.h"
#include "frontend/FormHost.h"
#include "frontend/clsLanguage.h"
#include "platform/Files.h"

namespace {
constexpr const char* kWindowTitle = "Korvel Engine";

uint64_t SeedFrom(const CommandLine& options) {
    if (options.Seed) return *options.Seed;
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::unique_ptr<platform::IClock> ClockFor(const CommandLine& options) {
    if (options.FixedStep) return std::make_unique<platform::VirtualClock>();
    return std::make_unique<platform::RealClock>();
}
}  // namespace

Program::Program(std::filesystem::path appPath, CommandLine options)
    : AppPath(std::move(appPath)),
      Options(std::move(options)),
      LogWriter(AppPath),
      Dialog(Options.Headless),
      Clock(ClockFor(Options)),
      Rng(SeedFrom(Options)) {}

Program::~Program() {
    // The forms draw on the window, so they go first.
    m_forms.reset();
    std::error_code ignored;
    if (!RunFolder.empty()) std::filesystem::remove_all(RunFolder, ignored);
}

void Program::AdvanceFixedStep() {
    // Just over the logic timers' 10 ms, since they fire only once more than their interval has
    // passed: each pass is then one tick of every 10 ms timer, and 100 passes are a second of game
    // time. A 1024th of a millisecond is exact in binary, so the clock does not drift.
    constexpr double kPassMilliseconds = 10.0 + 1.0 / 1024;
    if (auto* fixed = dynamic_cast<platform::VirtualClock*>(Clock.get())) fixed->Advance(kPassMilliseconds);
}

std::filesystem::path Program::Resolve(std::string_view gamePath) const { return files::Resolve(AppPath, gamePath); }

bool Program::OpenWindow() {
    if (Window.IsOpen()) return true;
    auto log = [this](const std::string& line) { LogWriter.WriteLog(line, "engine.htm"); };
    // Without a screen there is nothing to fill: a headless game draws at exactly its own size.
    const bool windowed = Options.Windowed || Options.Headless;
    const platform::DisplayOptions options{ScreenW, ScreenH, RenderMode, windowed,
                                           std::string(kWindowTitle) + " " + version::kVersion};
    if (!Window.Open(options, log)) return false;
    // The display may have cut the configured size to what the screen offers; the game draws at that.
    ScreenW = Window.Width();
    ScreenH = Window.Height();
    return true;
}

FormHost& Program::Forms() {
    if (!m_forms) {
        m_forms = std::make_unique<FormHost>(
            Window, AppPath,
            [this](const std::string& gamePath) { Audio.PlaySound(gamePath, clsDirectSound::kNoPosition, 0); },
            PacedFrontEnd());
    }
    return *m_forms;
}
