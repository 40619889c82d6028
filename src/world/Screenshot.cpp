// Naming and writing screenshots.
#include "world/Screenshot.h"

#include <system_error>

#include "audio/clsDirectSound.h"
#include "core/GameError.h"
#include "platform/Display.h"
#include "startup/Program.h"

namespace {

constexpr const char* kShotSound = "\\sound\\f12.wav";
constexpr const char* kShotFolder = "\\screenshots";
constexpr const char* kExtension = ".jpg";
// Sharp enough for small HUD text, still a few hundred kilobytes at full HD.
constexpr int kJpegQuality = 90;
// tm_year counts years from 1900 and tm_mon counts months from 0, hence the additions in
// ScreenshotName.
constexpr int kFirstYear = 1900;
// The first repeat of a name gets "-2", so base.jpg, base-2.jpg and base-3.jpg follow one another.
constexpr int kFirstRepeat = 2;

// Pads 0 to 9 with a leading zero: 7 gives "07", while 42 stays "42".
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

void LogFailure(const Program& program, const std::string& reason) {
    program.LogWriter.WriteLog("<b>Chyba</b> v proceduře TakeScreenshot, #" +
                                   std::to_string(ErrorNumber::kPathFileAccess) + ", Reason:<i>" + reason + "</i>",
                               "error.htm");
}

}  // namespace

std::string ScreenshotName(const std::tm& local) {
    // d.M.yyyy followed by H:mm:ss without its colons.
    const std::string date = std::to_string(local.tm_mday) + "." + std::to_string(local.tm_mon + 1) + "." +
                             std::to_string(local.tm_year + kFirstYear);
    // The hour stays unpadded while minutes and seconds always take two digits, so 5:00:21 becomes
    // "50021".
    const std::string time = std::to_string(local.tm_hour) + TwoDigits(local.tm_min) + TwoDigits(local.tm_sec);
    return date + time;
}

std::filesystem::path FreeScreenshotFile(const std::filesystem::path& folder, const std::string& base) {
    std::error_code ec;
    std::filesystem::path file = folder / (base + kExtension);
    // An error while checking whether a file exists ends the search, and the current name is used.
    for (int repeat = kFirstRepeat; std::filesystem::exists(file, ec); ++repeat) {
        file = folder / (base + "-" + std::to_string(repeat) + kExtension);
    }
    return file;
}

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r is the POSIX form that fills the caller's own tm.
    localtime_r(&now, &local);
    return local;
}

std::filesystem::path TakeScreenshot(Program& program, platform::Display& display, const std::tm& local) {
    // The sound plays before any check, so a shot that fails still plays it.
    program.Audio.PlaySound(kShotSound, clsDirectSound::kNoPosition, 0);
    const std::filesystem::path folder = program.Resolve(kShotFolder);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The is_directory check also catches a path that exists but is not a folder.
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        LogFailure(program, "Nelze vytvořit složku " + folder.string() + (ec ? ": " + ec.message() : ""));
        return {};
    }
    const std::filesystem::path file = FreeScreenshotFile(folder, ScreenshotName(local));
    if (!display.SaveJpeg(file, kJpegQuality)) {
        LogFailure(program, display.LastError());
        // A half-written file is no screenshot.
        std::filesystem::remove(file, ec);
        return {};
    }
    program.LogWriter.WriteLog("Snímek obrazovky uložen: " + file.filename().string(), "engine.htm");
    return file;
}
