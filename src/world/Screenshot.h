// Screenshots: the picture on the screen saved as a JPEG under screenshots/, named by the date and
// time it was taken.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

struct Program;
namespace platform {
class Display;
}

/// The name of a screenshot taken at this local time: the short date and the time as a Czech system
/// writes them ("6.12.2026" and "5:00:21"), run together with every ":" removed: "6.12.202650021".
std::string ScreenshotName(const std::tm& local);

/// The file a screenshot named base gets in folder: base.jpg, or, when a shot of the same second is
/// already there, the first of base-2.jpg, base-3.jpg ... that is free, so no shot replaces another.
std::filesystem::path FreeScreenshotFile(const std::filesystem::path& folder, const std::string& base);

/// The local date and time now.
std::tm LocalTimeNow();

/// Saves what the display has drawn since its last flip: plays the camera sound, makes the
/// screenshots folder when it is missing and writes the JPEG there. A shot that cannot be saved is
/// logged in error.htm and nothing else happens: the game goes on. Returns the file written, or an
/// empty path.
std::filesystem::path TakeScreenshot(Program& program, platform::Display& display, const std::tm& local);
