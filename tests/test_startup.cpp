// Start-up, run as the real program from a copy of the assembled program folder.
#include <gtest/gtest.h>

#include "core/Version.h"
#include "frontend/clsLanguage.h"
#include "startup/Program.h"
#include "startup/clsLogWrite.h"
#include "startup/mdlMain.h"
#include "GameRun.h"

namespace {

// Google Test builds a new fixture for each test, so every test gets its own GameFolder, and edits
// or deletions made by one test never reach another.
class StartupTest : public ::testing::Test {
protected:
    // Runs the program in this test's folder with the given argument string; the result carries
    // the exit code and the printed output.
    RunResult Run(const std::string& arguments) { return folder.Run(arguments); }

    // Changes the text `from` to `to` in config.cfg. For example, "render=" becomes "broken=", and
    // the file no longer reads as the program's settings.
    void Setting(const std::string& from, const std::string& to) { folder.Edit("config.cfg", from, to); }

    // The entries of a page, each as written.
    static std::string PageOf(const std::vector<std::string>& entries, const std::string& file) {
        // Builds the expected page by writing through clsLogWrite itself, in a scratch folder, so
        // tests compare whole files byte for byte against what the logger produces.
        TestFolder scratch;
        clsLogWrite log(scratch.Path());
        // The empty entry comes first, then each listed entry in order; a run's page matches only
        // if it has the same leading entry.
        log.WriteLog("", file);
        for (const auto& entry : entries) log.WriteLog(entry, file);
        return scratch.Read("log/" + file);
    }

    // The copy of the program folder that the run uses; tests read and write its logs, settings
    // and data through it.
    GameFolder folder;
};

// The three entries every start writes to engine.htm. The runs that fail early still expect
// exactly these, so those failures come after these entries are logged.
const std::vector<std::string> kStartEntries = {std::string("Korvel ") + version::kVersion, "Inicializace enginu..",
                                                "Vytvářím instanci objektu <b>script..</b>"};

// With "--frames 0" the run starts and ends without drawing a frame; afterwards engine.htm is the
// only file in log/.
TEST_F(StartupTest, CleanStartCreatesTheEngineLogOnly) {
    const RunResult run = Run("--headless --frames 0");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(folder.Read("log/engine.htm"), PageOf(kStartEntries, "engine.htm"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "log"), {}), 1);
}

// Seven logs are seeded with "old". After one run, engine.htm has been rewritten, four logs are
// gone, and script.htm and test.htm are untouched.
TEST_F(StartupTest, OldLogsAreClearedButScriptLogsKept) {
    for (const char* log : {"engine.htm", "net.htm", "map.htm", "error.htm", "debug.htm", "script.htm", "test.htm"}) {
        folder.Write(std::string("log/") + log, "old");
    }
    ASSERT_EQ(Run("--headless --frames 0").exitCode, 0);
    EXPECT_EQ(folder.Read("log/engine.htm"), PageOf(kStartEntries, "engine.htm"));
    for (const char* gone : {"net.htm", "map.htm", "error.htm", "debug.htm"}) EXPECT_FALSE(folder.Exists(std::string("log/") + gone));
    EXPECT_EQ(folder.Read("log/script.htm"), "old");
    EXPECT_EQ(folder.Read("log/test.htm"), "old");
}

// Renaming the render key makes the settings unreadable; the failure is printed, and the log holds
// nothing past the start entries.
TEST_F(StartupTest, UnreadableSettingsEndWithText6) {
    Setting("render=", "broken=");
    const RunResult run = Run("--headless --frames 0");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("Chyba: Nastavení hry (config.cfg) nelze přečíst"), std::string::npos) << run.output;
    EXPECT_EQ(folder.Read("log/engine.htm"), PageOf(kStartEntries, "engine.htm")) << "nothing more logged";
}

// The language is switched to English, yet the message is Czech, because the profile check fails
// before the English table loads.
TEST_F(StartupTest, MissingProfileEndsWithText7InCzech) {
    Setting("lang=Cze", "lang=Eng");
    std::filesystem::remove(folder.Path() / "skripta" / "config.cfg");
    const RunResult run = Run("--headless --frames 0");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("Profil hráče"), std::string::npos) << "the English table is not loaded yet: " << run.output;
    EXPECT_EQ(folder.Read("log/engine.htm"), PageOf(kStartEntries, "engine.htm"));
}

// Unlike the two cases above, this failure adds one red error entry to engine.htm (File not found,
// number 53), and the printout points there.
TEST_F(StartupTest, MissingBotTalkIsAnErrorInTheEngineLog) {
    Setting("lang=Cze", "lang=Eng");
    std::filesystem::remove(folder.Path() / "skripta" / "bottalk_g.eng");
    const RunResult run = Run("--headless --frames 0");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("Nastala chyba.\nProhlédněte si engine.htm"), std::string::npos) << run.output;
    std::vector<std::string> entries = kStartEntries;
    entries.push_back("<span style='color:red'><b>Chyba</b></span>: <i>File not found</i> ,#<b>53</b>");
    EXPECT_EQ(folder.Read("log/engine.htm"), PageOf(entries, "engine.htm"));
}

TEST_F(StartupTest, CommandLine) {
    EXPECT_EQ(Run("--help").exitCode, 0);
    EXPECT_NE(Run("--help").output.find("--dump-state"), std::string::npos);
    // --version needs nothing else, not even valid other options' names.
    for (const char* asked : {"--version", "--version --map nosuch"}) {
        const RunResult run = Run(asked);
        EXPECT_EQ(run.exitCode, 0) << asked;
        EXPECT_EQ(run.output, std::string("korvel ") + version::kVersion + "\n") << asked;
    }
    // Each bad command line exits with status 2 and a message starting "korvel: ".
    for (const char* bad :
         {"--bogus", "--frames", "--frames -1", "--bots 16 --map dm1", "--bots 2", "--screenshot-at 0"}) {
        const RunResult run = Run(bad);
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_NE(run.output.find("korvel: "), std::string::npos) << bad;
    }
}

// Each wrong name exits with status 2, quotes the wrong value and lists the valid ones. Maps and
// modes come back sorted by name, while bot levels keep their own order (trotlik … smrtak).
TEST_F(StartupTest, WrongNamesAreToldWithTheValidOnesBeforeAnythingOpens) {
    struct Case {
        const char* arguments;
        const char* wrong;
        const char* valid;
    };
    const Case cases[] = {
        {"--map nowhere", "--map nowhere: there is no such map",
         "the maps (mapy/*.vks) are: chram, jeskyne, mesto, metro, sklad, stanice, tovarna, zakladna"},
        {"--map sklad --mode ctf", "--mode ctf: there is no such game mode",
         "the game modes (skripta/modes/*.md) are: bazuky, deathmatch, granaty, krveprolit, mesic"},
        {"--map sklad --level expert --bots 3", "--level expert: there is no such bot level",
         "the bot levels are: trotlik, american, blbec, prumer, chytrak, smrtak"},
        {"--map sklad --level expert", "--level expert: there is no such bot level", "trotlik, american"},
        {"--mode ctf", "--mode ctf: there is no such game mode", "bazuky, deathmatch"},
        {"--level expert", "--level expert: there is no such bot level", "trotlik, american"},
    };
    for (const Case& c : cases) {
        // Not headless: had the game got as far as a window, it would have opened one.
        const RunResult run = Run(std::string(c.arguments) + " --frames 1");
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.output.find(std::string("korvel: ") + c.wrong), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.valid), std::string::npos) << run.output;
        // No engine.htm means start-up never began, so the check runs before anything is logged.
        EXPECT_FALSE(folder.Exists("log/engine.htm")) << "start-up, which comes before any window, never ran";
    }

    // Names of files are matched as the files are found, without regard to case; nothing else passes.
    folder.Write("skripta/modes/Extra.MD", "");
    struct NameCase {
        std::vector<std::string> arguments;
        bool valid;
    };
    // Map and mode names match files regardless of case, so "SKLAD" and "extra" (for Extra.MD)
    // pass, and "bazuky.md" passes too. "sklad.vks", paths and the empty name fail, and bot levels
    // are case-sensitive.
    const NameCase names[] = {
        {{"--map", "SKLAD", "--mode", "bazuky.md", "--level", "smrtak"}, true},
        {{"--map", "tovarna", "--mode", "extra"}, true},
        {{"--map", "../mapy/sklad"}, false},
        {{"--map", ""}, false},
        {{"--map", "sklad.vks"}, false},
        {{"--map", "sklad", "--level", "Smrtak"}, false},
    };
    for (const NameCase& c : names) {
        // These calls check the names directly against the folder, without running the program.
        const CommandLine line = ParseCommandLine(c.arguments);
        if (c.valid) {
            EXPECT_NO_THROW(CheckCommandLine(line, folder.Path())) << c.arguments[1];
        } else {
            EXPECT_THROW(CheckCommandLine(line, folder.Path()), std::invalid_argument) << c.arguments[1];
        }
    }
    // Once the maps folder is gone, the message changes to say there are no maps at all.
    std::filesystem::remove_all(folder.Path() / "mapy");
    try {
        CheckCommandLine(ParseCommandLine({"--map", "sklad"}), folder.Path());
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("there are no maps (mapy/*.vks)"), std::string::npos) << e.what();
    }
}

TEST_F(StartupTest, AMissingFontIsNamedNotTakenForTheDisplay) {
    // The shared art is linked file by file, all but the font that goes missing.
    const std::filesystem::path gfx = folder.Path() / "gfx";
    // Resolved before gfx is removed, so the links below point at the real shipped files.
    const std::filesystem::path shipped = std::filesystem::canonical(gfx);
    // std::filesystem::remove deletes only the entry itself (a symlink, not its target) and throws
    // on a non-empty directory.
    std::filesystem::remove(gfx);
    std::filesystem::create_directories(gfx / "font");
    // Links every entry of `from` into `to` except one name. The top level skips "font" so that
    // folder can be rebuilt one file at a time.
    auto linkAllBut = [](const std::filesystem::path& from, const std::filesystem::path& to, const char* except) {
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            const auto name = entry.path().filename();
            if (name != except) std::filesystem::create_symlink(entry.path(), to / name);
        }
    };
    linkAllBut(shipped, gfx, "font");
    linkAllBut(shipped / "font", gfx / "font", "font2.bmp");
    const RunResult run = Run("--headless --fixed-step --map sklad --frames 1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("File not found: " + (gfx / "font" / "font2.bmp").string()), std::string::npos)
        << run.output;
    // The failure names the full path of the missing file and never mentions the display, so it is
    // not mistaken for a display fault.
    EXPECT_EQ(run.output.find("display"), std::string::npos) << run.output;
}

// The language value is kept exactly as written ("eNg") and still selects the English tables. An
// empty bot-death file leaves that list empty, while the other lists load.
TEST_F(StartupTest, EnglishTablesAndBotLinesAfterTheSettings) {
    Setting("lang=Cze", "lang=eNg");
    folder.Write("skripta/bottalk_d.eng", "");
    CommandLine options;
    options.Headless = true;
    Program program(folder.Path(), options);
    ASSERT_EQ(Main(program), StartupResult::HandedOver);
    EXPECT_EQ(program.Lang, "eNg");
    EXPECT_EQ(program.LangTable->GetText(3), "PAUSED");
    EXPECT_EQ(program.LangTable->TOS(), 18);
    EXPECT_TRUE(program.BotTalkDeath.empty()) << "an empty file leaves the lines unallocated";
    EXPECT_EQ(program.BotTalkFrag.front(), "Got you!");
    EXPECT_EQ(program.Mod.ReplaceWeaponSpecial, "shotgun");
    EXPECT_EQ(program.Mod.ReplaceWeaponTexture, "shotgun");
    EXPECT_EQ(program.TempDir.back(), '/');
}

// Both programs share one process and one folder. Each gets a different temp folder two levels
// below the system temp directory, and each folder is deleted when its Program is destroyed.
TEST_F(StartupTest, EachRunWorksInItsOwnTemporaryFolder) {
    // Two games on one machine (a host and a client) must never share their decoded map cache.
    CommandLine options;
    options.Headless = true;
    std::filesystem::path first;
    {
        Program one(folder.Path(), options);
        Program two(folder.Path(), options);
        ASSERT_EQ(Main(one), StartupResult::HandedOver);
        ASSERT_EQ(Main(two), StartupResult::HandedOver);
        EXPECT_NE(one.TempDir, two.TempDir);
        first = one.TempDir;
        EXPECT_TRUE(std::filesystem::is_directory(first));
        EXPECT_EQ(first.parent_path().parent_path(), std::filesystem::temp_directory_path());
    }
    EXPECT_FALSE(std::filesystem::exists(first)) << "the folder goes with the program";
}

}  // namespace
