// The program object's construction: services that need nothing from the configuration.
#include "startup/Program.h"

#include <chrono>

#include "frontend/clsLanguage.h"
#include "platform/Files.h"

namespace {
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
    std::error_code ignored;
    if (!RunFolder.empty()) std::filesystem::remove_all(RunFolder, ignored);
}

void Program::AdvanceFixedStep() {
    constexpr double kPassMilliseconds = 10.0;
    if (auto* fixed = dynamic_cast<platform::VirtualClock*>(Clock.get())) fixed->Advance(kPassMilliseconds);
}

std::filesystem::path Program::Resolve(std::string_view gamePath) const { return files::Resolve(AppPath, gamePath); }
