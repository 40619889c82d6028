// Selecting a game mode.
#include "scripting/Modes.h"

#include "core/GameError.h"
#include "core/Text.h"
#include "platform/ScriptControl.h"
#include "scripting/clsScripts.h"
#include "startup/Program.h"
#include "startup/TextFile.h"

namespace {
// Shorter mode files are taken as empty: the game runs with plain rules. Counted in characters,
// so a short file in Czech is as short as one in English.
constexpr size_t kShortestMode = 16;

// The whole file as text; a missing file is an error that names it.
std::string ReadModeFile(const std::filesystem::path& path) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) RaiseFileNotFound(path.string());
    return text::FromFileBytes(*bytes);
}
}  // namespace

std::string ModeName(const std::string& fileName) {
    const std::string extension = ".md";
    return fileName.size() > extension.size() && fileName.ends_with(extension)
               ? fileName.substr(0, fileName.size() - extension.size())
               : fileName;
}

std::string SelectMode(Program& program, const std::string& fileName) {
    const std::string base = ModeName(fileName);
    const auto lines =
        text::SplitLines(ReadModeFile(program.Resolve("\\skripta\\modes\\" + base + "." + program.Lang)));
    const std::string description = lines.size() >= 2 ? lines[1] : "";
    program.Mod.ResetModeModifiers();
    const std::string code = ReadModeFile(program.Resolve("\\skripta\\modes\\" + base + ".md"));
    if (text::DecodeUtf8(code).size() <= kShortestMode) return description;
    ScriptControl control;
    control.SetLanguage("JScript");
    clsScripts scr(program);
    control.AddObject("scr", scr, true);
    control.AddCode(code);
    control.Run("mode");
    return description;
}
