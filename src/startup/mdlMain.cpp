// The start-up procedure.
#include "startup/mdlMain.h"

#include <exception>
#include <string>

#include "core/GameError.h"
#include "frontend/clsLanguage.h"
#include "frontend/frmGUI_BOX.h"
#include "core/Version.h"
#include "platform/Files.h"
#include "scripting/clsScripts.h"
#include "startup/PlayerProfile.h"
#include "startup/Program.h"
#include "startup/mdlLoad.h"

namespace {

// Indexes into the language table of the texts for the two start-up failure boxes.
constexpr int16_t kTextConfigUnreadable = 6;
constexpr int16_t kTextProfileUnreadable = 7;
const char* const kErrorTitle = "Chyba";

// The logs of the previous run that start-up clears; the script logs are kept.
const char* const kClearedLogs[] = {"\\log\\engine.htm", "\\log\\net.htm", "\\log\\map.htm", "\\log\\error.htm",
                                    "\\log\\debug.htm"};

// The error goes to engine.htm in red with its number, and the box sends the player to that page.
void ReportFatal(Program& program, int number, const std::string& description) {
    program.LogWriter.WriteLog("<span style='color:red'><b>Chyba</b></span>: <i>" + description + "</i> ,#<b>" +
                                   std::to_string(number) + "</b>",
                               "engine.htm");
    ShowBox(program, kErrorTitle, "Nastala chyba.\rProhlédněte si engine.htm", BoxButtons::kNotice, "Verdana");
}

void NewLanguageTable(Program& program) {
    // The new table replaces the old one, which the unique_ptr then destroys, so pointers into a
    // previous table must not be kept.
    program.LangTable = std::make_unique<clsLanguage>(program.AppPath, program.LogWriter);
    program.LangTable->SetLanguage(program.Lang);
    program.LangTable->InitByLanguage();
}

StartupResult RunSteps(Program& program) {
    // A run folder already set is kept; otherwise a new one is made and recorded only when it
    // differs from the temp folder, while TempDir gets it with a trailing slash either way.
    if (program.RunFolder.empty()) {
        const auto folder = files::MakeRunFolder();
        if (folder != files::TempFolder()) program.RunFolder = folder;
        program.TempDir = folder.string() + "/";
    }

    // Defaults before the settings: ReadConfig later overwrites Lang and both volumes, while
    // SyncInterval is not among the keys it reads.
    program.Lang = "cze";
    program.SyncInterval = 500;
    program.SoundVolume = 2000;
    program.MusicVolume = 2000;

    // The old logs go before the first WriteLog, so engine.htm starts with the version line; a log
    // that is not there is skipped, and a failed delete is ignored.
    for (const char* log : kClearedLogs) {
        const auto path = program.Resolve(log);
        if (FileExists(path)) KillFile(path);
    }

    program.LogWriter.WriteLog(std::string("Korvel ") + version::kVersion, "engine.htm");
    program.LogWriter.WriteLog("Inicializace enginu..", "engine.htm");
    program.LogWriter.WriteLog("Vytvářím instanci objektu <b>script..</b>", "engine.htm");

    // The script host exists before the language table, the settings and the profile are loaded.
    program.ScriptHost = std::make_unique<ScriptControl>();
    program.ScriptHost->SetLanguage("jscript");

    // The Czech table first, so that the errors of the next two steps have their texts.
    NewLanguageTable(program);

    // On failure the settings read so far stay in program, the text comes from the Czech table
    // built above, and start-up ends before the profile is read.
    if (!ReadConfig(program)) {
        program.Dialog.MsgBox(program.LangTable->GetText(kTextConfigUnreadable), platform::BoxStyle::kCritical,
                              kErrorTitle);
        return StartupResult::Failed;
    }
    if (!LoadConfig(program)) {
        program.Dialog.MsgBox(program.LangTable->GetText(kTextProfileUnreadable), platform::BoxStyle::kCritical,
                              kErrorTitle);
        return StartupResult::Failed;
    }

    // Built again now that Lang holds the configured language; the Czech table is released here.
    NewLanguageTable(program);

    // The language code is the file extension, e.g. "bottalk_d.cze"; a missing file raises File
    // not found, which Main reports as fatal.
    LoadTextLines(program.Resolve("\\skripta\\bottalk_d." + program.Lang), program.BotTalkDeath);
    LoadTextLines(program.Resolve("\\skripta\\bottalk_g." + program.Lang), program.BotTalkFrag);

    // Until a game is set up, weapon items stay as start-up leaves them.
    clsScripts(program).MODE_ReplaceWeapons("shotgun", "shotgun");
    return StartupResult::HandedOver;
}

}  // namespace

void KillFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload keeps remove from throwing, and a file that is not there is no
    // error.
    std::filesystem::remove(path, ec);
}

StartupResult Main(Program& program) {
    try {
        // GameError and std::exception from any step are reported and end as Failed; exceptions of
        // other types are not caught here.
        return RunSteps(program);
    } catch (const GameError& e) {
        ReportFatal(program, e.Number(), e.Description());
    } catch (const std::exception& e) {
        // A library exception has no game error number, so it is reported under
        // kInvalidProcedureCall.
        ReportFatal(program, ErrorNumber::kInvalidProcedureCall, e.what());
    }
    return StartupResult::Failed;
}
