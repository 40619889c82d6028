// start.log and the presence checks of the launcher.
#include "launcher/modStart.h"

#include <fstream>
#include <system_error>

#include "core/GameError.h"
#include "platform/Files.h"

namespace {
constexpr const char* kLogFolder = "\\log";
constexpr const char* kStartLog = "\\log\\start.log";
// Each entry ends with CR LF, as the file has always been written.
constexpr const char* kLineEnd = "\r\n";
}  // namespace

bool modStart::FileInAppFolder(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::exists(files::Resolve(m_programFolder, "\\" + name), ec);
}

std::filesystem::path modStart::StartLogPath() const { return files::Resolve(m_programFolder, kStartLog); }

void modStart::StartLog(const std::string& dateTime) const {
    std::error_code ec;
    // Without the folder every entry would be lost, so it is made.
    std::filesystem::create_directories(files::Resolve(m_programFolder, kLogFolder), ec);
    std::filesystem::remove(StartLogPath(), ec);
    WriteStartLog("Vytvářím start.log..." + dateTime);
}

void modStart::WriteStartLog(const std::string& text) const {
    std::ofstream out(StartLogPath(), std::ios::binary | std::ios::app);
    out << text << kLineEnd;
    if (!out.flush()) throw GameError(ErrorNumber::kPathFileAccess, "Cannot write " + StartLogPath().string());
}
