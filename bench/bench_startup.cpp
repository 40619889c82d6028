// Start-up time: from the program object to the hand-over to the main menu, on a copy of the
// assembled program folder. Prints the figures; asserts nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "startup/Program.h"
#include "startup/mdlMain.h"

int main() {
    constexpr int kRuns = 50;
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "korvel-bench-startup";
    fs::remove_all(folder);
    fs::copy(KORVEL_GAME_DIR, folder, fs::copy_options::recursive);

    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        CommandLine options;
        options.Headless = true;
        const auto start = std::chrono::steady_clock::now();
        Program program(folder, options);
        if (Main(program) != StartupResult::HandedOver) {
            std::fprintf(stderr, "start-up failed\n");
            return 1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times) sum += t;
    std::printf("start-up to menu hand-over over %d runs: mean %.3f ms, median %.3f ms, max %.3f ms\n", kRuns,
                sum / kRuns, times[kRuns / 2], times.back());
    fs::remove_all(folder);
    return 0;
}
