// A 16-player bot match (15 bots) on the largest map, headless with the fixed step.
//  1. Logic: the frame loop's logic steps (animation, map script, keyboard, gravity with the bots'
//     decisions) timed on their own, per pass.
//  2. The whole game as the player runs it, drawing included, in a child process: frames per
//     second, peak memory and the memory curve sampled once per second, and error.htm at the end.
// Usage: bench_match [passes]   (180000 passes = 30 minutes of game time)
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BotMatch.h"
#include "engine/Game.h"
#include "players/clsBotUI.h"
#include "players/clsPlayer.h"
#include "scripting/clsScripts.h"
#include "startup/Program.h"
#include "startup/mdlMain.h"
#include "world/GraphicsLayer.h"
#include "world/MapLoader.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kBots = 15;
constexpr int kLogicPasses = 30000;
constexpr int64_t kDefaultPasses = 20000;
constexpr const char* kMap = "tovarna";
constexpr const char* kLevel = "smrtak";

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

void MeasureLogic(const fs::path& folder) {
    Program program(folder, RepeatableOptions());
    if (Main(program) != StartupResult::HandedOver) std::exit(1);
    SelectBotLevel(program, kLevel);
    BotMatch match(program, kMap, kBots);

    const auto start = Clock::now();
    for (int pass = 0; pass < kLogicPasses; ++pass) match.Pass();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    int frags = 0;
    for (int i = 1; i <= program.Players.UpperBound(); ++i) frags += program.Players.At(i).Frags();
    std::printf("logic (%d players, %s): %.1f us a pass over %d passes (%d frags)\n", kBots + 1, kMap,
                seconds / kLogicPasses * 1e6, kLogicPasses, frags);
}

void MeasureGame(const fs::path& folder, int64_t passes) {
    const std::string frames = std::to_string(passes);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const std::string korvel = (folder / "korvel").string();
        execl(korvel.c_str(), korvel.c_str(), "--headless", "--fixed-step", "--seed", "1", "--map", kMap, "--bots",
              std::to_string(kBots).c_str(), "--level", kLevel, "--frag-limit", "32000", "--frames", frames.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    std::vector<long> samples;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        samples.push_back(ResidentKilobytes(child));
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    long peak = 0;
    for (long s : samples) peak = std::max(peak, s);
    std::printf("game with drawing (640x480 software): %.0f frames/s over %lld passes, exit %d\n",
                static_cast<double>(passes) / seconds, static_cast<long long>(passes),
                WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    // Memory after each tenth of the run: flat after the first minute means no leak.
    std::printf("resident memory (MB) by tenths of the run:");
    for (size_t i = 1; i <= 10 && !samples.empty(); ++i) {
        std::printf(" %.1f", static_cast<double>(samples[std::min(samples.size() - 1, samples.size() * i / 10)]) / 1024);
    }
    std::printf("\npeak resident memory: %.1f MB\n", static_cast<double>(peak) / 1024);
    const bool errors = fs::exists(folder / "log" / "error.htm");
    std::printf("error.htm: %s\n", errors ? "has entries" : "no entries");
}

}  // namespace

int main(int argc, char** argv) {
    platform::UseHeadlessDrivers();
    const int64_t passes = argc > 1 ? std::atoll(argv[1]) : kDefaultPasses;
    const fs::path folder = fs::temp_directory_path() / "korvel-bench-match";
    fs::remove_all(folder);
    fs::copy(KORVEL_GAME_DIR, folder, fs::copy_options::recursive);
    {
        // The player's screen for these runs: 640 x 480 on the software renderer.
        std::ifstream in(folder / "config.cfg");
        std::string config((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"w=1280", "w=640"}, {"h=720", "h=480"},
                                       {"render=2", "render=0"}}) {
            const auto at = config.find(from);
            if (at != std::string::npos) config.replace(at, from.size(), to);
        }
        std::ofstream(folder / "config.cfg") << config;
    }
    MeasureLogic(folder);
    fs::remove_all(folder / "log");
    MeasureGame(folder, passes);
    fs::remove_all(folder);
    return 0;
}
