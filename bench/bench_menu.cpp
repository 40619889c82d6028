// The main menu's costs: start-up to the first drawn menu frame with its music loaded, and one menu
// frame while the items fade, at 1280x720 on the software renderer. Prints the figures; asserts nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "frontend/FormHost.h"
#include "frontend/frmGUI_MENU.h"
#include "platform/Display.h"
#include "startup/Program.h"
#include "startup/mdlMain.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Each start-up run builds a fresh Program, so no run reuses what an earlier one loaded.
constexpr int kStartRuns = 10;
constexpr int kFrames = 1000;
// The mouse moves on to the next item this often, so that two items are always fading.
constexpr int kFramesPerItem = 6;
// The lit item cycles through indices 0 to 4. For example, frame 31 gives 31 / 6 = 5, and 5 % 5 =
// 0, so item 0.
constexpr int kMenuItems = 5;

double Milliseconds(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

struct Figures {
    double mean = 0, median = 0, max = 0;
};

// Takes the vector by value so that sorting leaves the caller's order alone. For an even count the
// median is the upper middle: with 10 runs it is index 5, the sixth smallest.
Figures Summarise(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    Figures f;
    for (double t : times) f.mean += t;
    f.mean /= static_cast<double>(times.size());
    f.median = times[times.size() / 2];
    f.max = times.back();
    return f;
}

CommandLine Headless() {
    CommandLine options;
    options.Headless = true;
    return options;
}
}  // namespace

int main() {
    platform::UseHeadlessDrivers();
    const fs::path folder = fs::temp_directory_path() / "korvel-bench-menu";
    fs::remove_all(folder);
    fs::copy(KORVEL_GAME_DIR, folder, fs::copy_options::recursive);

    std::vector<double> startTimes;
    bool musicLoaded = true;
    for (int run = 0; run < kStartRuns; ++run) {
        // The time covers building the program, Main, opening the window, opening the menu and one
        // DoEvents that draws the first frame.
        const auto start = Clock::now();
        Program program(folder, Headless());
        if (Main(program) != StartupResult::HandedOver || !program.OpenWindow()) {
            std::fprintf(stderr, "start-up failed\n");
            return 1;
        }
        frmGUI_MENU menu(program, program.Forms());
        menu.Open();
        program.Forms().DoEvents();
        startTimes.push_back(Milliseconds(start));
        // Stays true only if every run had a non-zero handle in both music slots 1 and 2.
        musicLoaded = musicLoaded && program.Audio.Music().Handle(1) != 0 && program.Audio.Music().Handle(2) != 0;
    }

    // This program's own start-up is not timed; it serves only the frame measurements.
    Program program(folder, Headless());
    if (Main(program) != StartupResult::HandedOver || !program.OpenWindow()) return 1;
    FormHost& host = program.Forms();
    frmGUI_MENU menu(program, host);
    menu.Open();
    std::vector<double> frameTimes;
    for (int frame = 0; frame < kFrames; ++frame) {
        // The item is lit before the clock starts, so each frame time covers DoEvents alone.
        if (frame % kFramesPerItem == 0) menu.LightItem((frame / kFramesPerItem) % kMenuItems);
        const auto start = Clock::now();
        host.DoEvents();
        frameTimes.push_back(Milliseconds(start));
    }

    const Figures s = Summarise(startTimes);
    const Figures f = Summarise(frameTimes);
    std::printf("start-up to the first drawn menu frame over %d runs (music %s): mean %.1f ms, median %.1f ms, max %.1f ms\n",
                kStartRuns, musicLoaded ? "loaded" : "NOT loaded", s.mean, s.median, s.max);
    std::printf("menu frame while items fade, %dx%d software renderer, %d frames: mean %.3f ms, median %.3f ms, max %.3f ms\n",
                program.ScreenW, program.ScreenH, kFrames, f.mean, f.median, f.max);
    fs::remove_all(folder);
    return 0;
}
