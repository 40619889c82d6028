// The shared runner of language files.
#include "frontend/LanguageScript.h"

#include "core/Text.h"
#include "platform/Files.h"
#include "platform/ScriptControl.h"
#include "startup/TextFile.h"
#include "startup/clsLogWrite.h"

std::filesystem::path LanguageFilePath(const std::filesystem::path& programFolder, const std::string& base,
                                       const std::string& lang) {
    // The base and language go into the name exactly as given, so base "gui" with lang "CZ" gives
    // skripta\lang\gui_CZ.lng under the program folder.
    return files::Resolve(programFolder, "\\skripta\\lang\\" + base + "_" + lang + ".lng");
}

void RunLanguageFile(const std::filesystem::path& file, ScriptObject& target, const std::string& objectName,
                     bool addCodeFirst, const clsLogWrite& log) {
    // A missing or unreadable file reads as empty source, so the run below still goes ahead
    // instead of stopping here.
    const std::string source = text::FromFileBytes(ReadFileBytes(file).value_or(""));
    try {
        ScriptControl control;
        control.SetLanguage("JScript");
        // Only one of this line and the one after AddObject adds the source, so the code is added
        // exactly once, before or after the object as addCodeFirst says.
        if (addCodeFirst) control.AddCode(source);
        control.AddObject(objectName, target, true);
        if (!addCodeFirst) control.AddCode(source);
        control.Run("main");
    } catch (const ScriptError& e) {
        // A script error reports the line of the failing statement; the entry names the file by
        // its file name only.
        log.WriteLog("Řádek:" + std::to_string(e.Line()) + ", Název: " + e.Description() + " (" +
                         file.filename().string() + ")",
                     "script.htm");
    } catch (const GameError& e) {
        log.WriteLog("Řádek:0, Název: " + e.Description() + " (" + file.filename().string() + ")", "script.htm");
    }
}
