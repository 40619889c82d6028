// Selecting a game mode.
#include "scripting/Modes.h"

#include "core/GameError.h"
#include "core/Text.h"
#include "platform/ScriptControl.h"
#include "scripting/clsScripts.h"
#include "startup/Program.h"
#include "startup/TextFile.h"

namespace {
// Shorter mode files are taken as empty: the game runs with plain rules.
constexpr size_t kShortestMode = 16;
}  // namespace

std::string SelectMode(Program& program, const std::string& fileName) {
    std::string description;
    const std::string base = fileName.size() > 3 && fileName.substr(fileName.size() - 3) == ".md"
                                 ? fileName.substr(0, fileName.size() - 3)
                                 : fileName;
    if (const auto bytes = ReadFileBytes(program.Resolve("\\skripta\\modes\\" + base + "." + program.Lang))) {
        const auto lines = text::SplitLines(text::FromFileBytes(*bytes));
        if (lines.size() >= 2) description = lines[1];
    }
    program.Mod.ResetModeModifiers();
    const auto source = ReadFileBytes(program.Resolve("\\skripta\\modes\\" + base + ".md"));
    if (!source) RaiseFileNotFound();
    const std::string code = text::FromFileBytes(*source);
    if (code.size() <= kShortestMode) return description;
    ScriptControl control;
    control.SetLanguage("JScript");
    clsScripts scr(program);
    control.AddObject("scr", scr, true);
    control.AddCode(code);
    control.Run("mode");
    return description;
}
