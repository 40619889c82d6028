// File existence, whole-file and line reading, and the settings file.
#include "startup/mdlLoad.h"

#include <cmath>
#include <string_view>

#include "core/Convert.h"
#include "core/GameError.h"
#include "core/Text.h"
#include "frontend/clsLanguage.h"
#include "startup/Program.h"
#include "startup/TextFile.h"
#include "startup/clsINI.h"
#include "startup/clsLogWrite.h"

bool FileExists(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload answers false instead of throwing when the path cannot be examined;
    // a directory is not a regular file.
    return std::filesystem::is_regular_file(path, ec);
}

std::string OpenFile(const std::filesystem::path& path, const clsLogWrite& log) {
    // A missing file gives an empty text without a log entry; only a file that exists but cannot
    // be read is logged.
    if (!FileExists(path)) return {};
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        log.WriteLog("Procedura OpenFile (" + path.string() + "), Chyba: Path/File access error, #" +
                         std::to_string(ErrorNumber::kPathFileAccess),
                     "error.htm");
        return {};
    }
    // The lines pass through SplitLines and JoinLinesCrLf, so a file with CR, LF or CR LF line
    // ends comes back with CR LF after every line.
    return JoinLinesCrLf(text::SplitLines(text::FromFileBytes(*bytes)));
}

void LoadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
    // Unlike OpenFile, a missing or unreadable file raises, leaving the report to the caller's
    // error handling.
    if (!FileExists(path)) RaiseFileNotFound();
    const auto bytes = ReadFileBytes(path);
    if (!bytes) throw GameError(ErrorNumber::kPathFileAccess, "Path/File access error");
    const std::vector<std::string> read = text::SplitLines(text::FromFileBytes(*bytes));
    // An empty file returns before any change, so entries from an earlier read stay.
    if (read.empty()) return;
    if (lines.size() < read.size()) lines.resize(read.size());
    std::copy(read.begin(), read.end(), lines.begin());
}

namespace {

// The text before the first NUL of a value buffer.
std::string Text(const std::string& buffer) { return std::string(UpToNul(buffer)); }

}  // namespace

bool NamesShown(std::string_view value) {
    // Settings files written before the key existed lack it, and must not lose the names or fail.
    const auto number = ParseNumber(value);
    return !number || *number != 0;
}

bool ReadConfig(Program& program) {
    clsINI ini;
    ini.FileName = program.Resolve("\\config.cfg");
    Program& p = program;
    // Only GameError is caught and turned into false; an exception of another type leaves
    // ReadConfig and reaches the caller.
    try {
        // Sound and music are on only when the value converts to exactly 1; 0, 2 or -1 all turn
        // them off.
        p.NoSound = CInt(Text(ini.GetValue("media", "sound"))) != 1;
        p.NoMusic = CInt(Text(ini.GetValue("media", "music"))) != 1;
        // The screen values go through CLng alone, with no Val before it as the key codes and
        // volumes have.
        p.ScreenW = CLng(Text(ini.GetValue("grafika", "w")));
        p.ScreenH = CLng(Text(ini.GetValue("grafika", "h")));
        p.ScreenBpp = CLng(Text(ini.GetValue("grafika", "bpp")));
        p.ScreenRefresh = CLng(Text(ini.GetValue("grafika", "refresh")));
        p.RenderMode = CLng(Text(ini.GetValue("grafika", "render")));
        p.Lang = LanguageCode(Text(ini.GetValue("game", "lang")));
        // Only the first three characters of the sensitivity count ("1.75" is 1.7).
        p.MouseSens = CSng(Text(ini.GetValue("game", "sens")).substr(0, 3));
        // keys and keyNames are paired by index, so both lists must keep the same order and
        // length; the loop bound comes from keys alone.
        uint8_t* const keys[] = {&p.KeyLeft, &p.KeyRight, &p.KeyJump, &p.KeyFire,
                                 &p.KeyFragTable, &p.KeyPause, &p.KeyScreenshot};
        const char* const keyNames[] = {"left", "right", "jump", "fire", "fragtable", "pause", "screenshot"};
        for (size_t i = 0; i < std::size(keys); ++i) *keys[i] = CByte(Val(Text(ini.GetValue("keys", keyNames[i]))));
        p.MusicVolume = CInt(Val(Text(ini.GetValue("media", "musvol"))));
        p.SoundVolume = CInt(Val(Text(ini.GetValue("media", "sndvol"))));
        // Read last and through NamesShown, which answers for any text, so a file without the key
        // still returns true.
        p.ShowNames = NamesShown(Text(ini.GetValue("game", "names")));
    } catch (const GameError&) {
        return false;
    }
    return true;
}
