// The engine's speed on the largest shipped map, headless with the software renderer and the fixed
// step: frames per second of the frame loop at two resolutions, the cost of one full-screen
// background blit for comparison, the map's load time and the peak memory. Prints the figures.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/frmEngine.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "startup/Program.h"
#include "startup/mdlMain.h"
#include "world/GraphicsLayer.h"
#include "world/MapLoader.h"
#include "world/World.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The two run lengths are subtracted in main, so whatever a run costs once (building the engine,
// loading the map, the first frames) cancels out and only the 2000 extra frames remain.
constexpr int64_t kShortRun = 10;
constexpr int64_t kLongRun = 2010;
constexpr int kLoads = 5;
constexpr int kBlits = 500;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The map whose packed file is the largest.
std::string LargestMap(const fs::path& folder) {
    // Stays empty when the folder holds no .vks file, which main reports as an error.
    std::string name;
    uintmax_t largest = 0;
    for (const auto& entry : fs::directory_iterator(folder / "mapy")) {
        // A file replaces the best only when strictly larger, so of two maps of equal size the one
        // the iterator yields first is kept.
        if (entry.path().extension() != ".vks" || entry.file_size() <= largest) continue;
        largest = entry.file_size();
        name = entry.path().stem().string();
    }
    return name;
}

// The timer starts after the engine object is built, so only Run is measured; any error text from
// the run ends the benchmark with exit code 1.
double RunGame(Program& program, const std::string& map, int64_t frames) {
    program.Options.Frames = frames;
    frmEngine engine(program, map);
    const auto start = Clock::now();
    const GameResult result = engine.Run();
    if (!result.Error.empty()) {
        std::fprintf(stderr, "game failed: %s\n", result.Error.c_str());
        std::exit(1);
    }
    return Seconds(Clock::now() - start);
}

void MeasureLoadAndBlit(Program& program, const std::string& map) {
    GraphicsLayer graphics(program);
    if (!graphics.InitDirectDraw()) std::exit(1);
    MapLoadContext context{program,
                           [&](const fs::path& path, bool texture) { return graphics.LoadSurface(path, texture); },
                           [](const std::string&) {}};
    World world;
    std::vector<double> loads;
    // Each load goes into the same World, so the object counts printed below are those of the last
    // load.
    for (int i = 0; i < kLoads; ++i) {
        const auto start = Clock::now();
        LoadMapFile(world, map + ".vks", context);
        loads.push_back(Seconds(Clock::now() - start) * 1000);
    }
    // After sorting, index kLoads / 2 is the middle of the five times (the third) and front() is
    // the best.
    std::sort(loads.begin(), loads.end());
    std::printf("map %s: %zu back + %zu front objects, load median %.2f ms (best %.2f ms)\n", map.c_str(),
                world.BackObjects.size(), world.FrontObjects.size(), loads[kLoads / 2], loads.front());

    // The 500 blits share one flip, so the per-blit figure also carries a 500th of the flip's
    // cost.
    const auto start = Clock::now();
    for (int i = 0; i < kBlits; ++i) graphics.DrawBackground(world);
    graphics.FlipScreen();
    std::printf("  one full-screen background blit at %dx%d: %.1f us\n", program.ScreenW, program.ScreenH,
                Seconds(Clock::now() - start) / kBlits * 1e6);
    graphics.ReleaseDisplay();
}

}  // namespace

int main() {
    platform::UseHeadlessDrivers();
    const fs::path folder = fs::temp_directory_path() / "korvel-bench-engine";
    fs::remove_all(folder);
    fs::copy(KORVEL_GAME_DIR, folder, fs::copy_options::recursive);

    CommandLine options;
    options.Headless = true;
    options.FixedStep = true;
    options.Seed = 1;
    Program program(folder, options);
    if (Main(program) != StartupResult::HandedOver) return 1;
    const std::string map = LargestMap(folder);
    if (map.empty()) {
        std::fprintf(stderr, "no map in %s\n", (folder / "mapy").c_str());
        return 1;
    }

    for (const auto& [w, h] : {std::pair{640, 480}, {1024, 768}}) {
        program.ScreenW = w;
        program.ScreenH = h;
        program.RenderMode = 0;
        MeasureLoadAndBlit(program, map);
        const double shortRun = RunGame(program, map, kShortRun);
        const double longRun = RunGame(program, map, kLongRun);
        // Worked example: if 10 frames take 0.50 s and 2010 frames take 2.50 s, a pass costs 2.00
        // / 2000 = 1 ms, printed as 1000 frames/s.
        const double perPass = (longRun - shortRun) / static_cast<double>(kLongRun - kShortRun);
        std::printf("  frame loop at %dx%d: %.0f frames/s (%.1f us a pass)\n", w, h, 1.0 / perPass, perPass * 1e6);
    }

    // ru_maxrss is the peak over the whole process, so it covers both resolutions and every load.
    // On Linux it is in kilobytes, hence the division by 1024 for MB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    fs::remove_all(folder);
    return 0;
}
