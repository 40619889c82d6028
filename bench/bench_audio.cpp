// The cost of sound: a 16-player bot match paced in real time with 32 effects always sounding and
// the map's music mixing, as a share of one core against the same match under NoSound; and how
// much the engine form's start-up grows from opening the device and loading its two tracks.
// Tracks come from the program folder when it has them, else a small module stands in for them.
// Usage: bench_audio [seconds]
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "AudioFixtures.h"
#include "BotMatch.h"
#include "engine/Game.h"
#include "engine/GameMusic.h"
#include "platform/Display.h"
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
constexpr double kDefaultSeconds = 10.0;
constexpr const char* kMap = "tovarna";
constexpr const char* kLevel = "smrtak";
constexpr const char* kLongSound = "\\sound\\bench\\long.wav";
constexpr auto kPass = std::chrono::milliseconds(10);

double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Shares of one core.
struct Share {
    double process = 0;       // the whole process
    double otherThreads = 0;  // everything but the game's own thread: the device's mixing
    double playCalls = 0;     // the game's thread inside the effect calls of the loop
};

// One real-time match; with sound, every free channel is given a long effect each pass.
Share Match(const fs::path& folder, bool sound, double seconds) {
    Program program(folder, RepeatableOptions());
    if (Main(program) != StartupResult::HandedOver) std::exit(1);
    SelectBotLevel(program, kLevel);
    if (sound) program.Audio.Initialize(1);
    BotMatch match(program, kMap, kBots);
    Game& game = *match.game;
    game.PlaySound = [&](const std::string& file, float x, float listenerX) { program.Audio.PlayAt(file, x, listenerX); };
    GameMusic::StartMap(program.Audio, game.world.MapMusic);

    const double processStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double threadStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const auto start = Clock::now();
    auto next = start;
    int pass = 0;
    double playCalls = 0;
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
        match.Pass();
        // Keeps all 32 channels busy: the pool drops what does not fit.
        const auto callsStart = Clock::now();
        for (int i = 0; i < clsDirectSound::kPoolSize; ++i) {
            program.Audio.PlaySound(kLongSound, static_cast<int16_t>((pass * 37 + i * 101) % 2000),
                                    static_cast<int16_t>(1000));
        }
        playCalls += std::chrono::duration<double>(Clock::now() - callsStart).count();
        ++pass;
        next += kPass;
        std::this_thread::sleep_until(next);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
    const double own = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStart;
    if (sound) {
        std::printf("  with sound: %d effects started, music in slot 1: \"%s\"\n", program.Audio.SoundsPlayed(),
                    program.Audio.Music().PlayingName(1).c_str());
    }
    return {process / wall, (process - own) / wall, playCalls / wall};
}

void MeasureStartup(const fs::path& folder, const std::string& mapTrack) {
    constexpr int kRuns = 10;
    double open = 0;
    double tracks = 0;
    for (int i = 0; i < kRuns; ++i) {
        CommandLine options;
        options.Headless = true;
        Program program(folder, options);
        if (Main(program) != StartupResult::HandedOver) std::exit(1);
        const auto t0 = Clock::now();
        program.Audio.Initialize(1);
        const auto t1 = Clock::now();
        GameMusic::StartLoading(program.Audio);
        GameMusic::StartMap(program.Audio, mapTrack);
        const auto t2 = Clock::now();
        open += std::chrono::duration<double, std::milli>(t1 - t0).count();
        tracks += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    std::printf("engine form start-up: opening the device %.2f ms, loading track and map track %.2f ms "
                "(mean of %d; target for the music: at most 50 ms)\n",
                open / kRuns, tracks / kRuns, kRuns);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : kDefaultSeconds;
    // SDL's dummy audio driver mixes in real time as a sound card would, without one.
    platform::UseHeadlessDrivers();
    const fs::path folder = fs::temp_directory_path() / "korvel-bench-audio";
    fs::remove_all(folder);
    fs::copy(KORVEL_GAME_DIR, folder, fs::copy_options::recursive);

    // The effects: a long tone, so that every channel stays busy between passes.
    WriteFile(folder / "sound" / "bench" / "long.wav", audiofixture::Tone(2.0, 0.3));
    const std::string mapTrack = "tovarna.xm";
    for (const std::string& track : {std::string("beat-170.xm"), mapTrack}) {
        const fs::path path = folder / "sound" / "music" / track;
        if (!fs::exists(path)) {
            std::printf("(no %s in the program folder: a small module stands in)\n", track.c_str());
            WriteFile(path, audiofixture::Module());
        }
    }

    std::printf("16-player match on %s, paced in real time for %.0f s:\n", kMap, seconds);
    const Share quiet = Match(folder, false, seconds);
    const Share loud = Match(folder, true, seconds);
    std::printf("  NoSound:    process %.1f %% of one core, other threads %.1f %%\n", quiet.process * 100,
                quiet.otherThreads * 100);
    std::printf("  with sound: process %.1f %% of one core, other threads %.1f %%\n", loud.process * 100,
                loud.otherThreads * 100);
    // The game's own thread varies by a few per cent from run to run, so the cost is taken from
    // what sound adds: the device's mixing thread and the time spent in the effect calls.
    std::printf("  cost of audio: %.2f %% of one core (mixing %.2f %%, effect calls %.2f %%; target: at most 5 %%)\n",
                (loud.otherThreads - quiet.otherThreads + loud.playCalls) * 100,
                (loud.otherThreads - quiet.otherThreads) * 100, loud.playCalls * 100);
    MeasureStartup(folder, mapTrack);
    fs::remove_all(folder);
    return 0;
}
