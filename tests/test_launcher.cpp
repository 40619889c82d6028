// The launcher: start.log, the checks in order, the question on a failure and handing over to the game.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "TestFolder.h"
#include "launcher/frmLaunch.h"
#include "launcher/modStart.h"

namespace {

// This is the first line start.log gets, built from the fixed text the DateTime hook returns in
// these tests.
constexpr const char* kCreated = "Vytvářím start.log...13.12.2026,05:30:00";

// Splits start.log into lines and fails the test for any line not ended by CR LF. The CR is
// stripped so lines compare plainly, and a last line without a newline is still checked.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << "entry without CR LF: " << line;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Every line a run that finds everything writes, without the ones named.
std::vector<std::string> ExpectedLog(const std::string& without = "") {
    // Lines come in this order: the created line, one check line per entry in GameFiles order,
    // then one load line per library. The one entry equal to `without`, whether a file or a
    // library, is left out.
    std::vector<std::string> lines = {kCreated};
    for (const auto& name : frmLaunch::GameFiles()) {
        if (name != without) lines.push_back("Kontroluji " + name + ".");
    }
    for (const auto& soname : frmLaunch::GameLibraries()) {
        if (soname != without) lines.push_back("Načítám " + soname + ".");
    }
    return lines;
}

// Names with a dot, and "korvel", become empty files, and every other name becomes a directory.
// `without` is skipped so that its check fails.
void WriteGameFolder(const TestFolder& folder, const std::string& without = "") {
    for (const auto& name : frmLaunch::GameFiles()) {
        if (name == without) continue;
        if (name.find('.') != std::string::npos || name == "korvel") {
            folder.Write(name, "");
        } else {
            std::filesystem::create_directories(folder.Path() / name);
        }
    }
}

struct Asked {
    std::string text;
    std::string title;
    // The log is read inside the question hook, so this shows what had already been written to
    // disk before the question was asked.
    std::vector<std::string> logThen;  // start.log at the moment of the question
};

struct LaunchCase {
    const char* missing;  // a file, folder or library that is not there; "" for none
    bool answer;          // Yes or No to the question
    bool started;         // whether the game would be started
};

}  // namespace

TEST(Launcher, ChecksInOrderAndAsksBeforeGoingOn) {
    // The cases cover everything present, a missing folder answered No and Yes, the missing
    // "korvel" file answered No, and a library that fails to load answered No and Yes.
    const LaunchCase cases[] = {
        {"", false, true},
        {"mapy", false, false},
        {"mapy", true, true},
        {"korvel", false, false},
        {"libxmp.so.4", false, false},
        {"libxmp.so.4", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("missing '") + c.missing + "', answer " + (c.answer ? "Yes" : "No"));
        TestFolder folder;
        WriteGameFolder(folder, c.missing);
        // A start.log of an earlier run is replaced; the log folder may be missing altogether.
        if (c.answer) folder.Write("log/start.log", "an earlier run\r\n");
        modStart start(folder.Path());
        std::vector<Asked> asked;
        LaunchHooks hooks;
        // The hook fails only for the missing name, so in the case with "" every library loads.
        hooks.LibraryLoads = [&](const std::string& soname) { return soname != c.missing; };
        hooks.AskContinue = [&](const std::string& text, const std::string& title) {
            asked.push_back({text, title, Lines(folder.Read("log/start.log"))});
            return c.answer;
        };
        hooks.DateTime = [] { return std::string("13.12.2026,05:30:00"); };

        // Form_Load returns whether the game would be started.
        EXPECT_EQ(frmLaunch(start, hooks).Form_Load(), c.started);

        const std::string missing = c.missing;
        if (missing.empty()) {
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(Lines(folder.Read("log/start.log")), ExpectedLog());
            continue;
        }
        ASSERT_EQ(asked.size(), 1u);
        // The failure and the prompt are joined by a bare CR, and the title carries error number
        // 0.
        EXPECT_EQ(asked[0].text, "Chyba při zpracování " + missing + "\rPokračovat?");
        EXPECT_EQ(asked[0].title, "Chyba č.0");
        // The question comes before any later check is done.
        std::vector<std::string> expectedThen;
        // At question time the log holds every line before the one naming the missing entry. The
        // space before and the dot after the name keep it from matching inside another name.
        for (const auto& line : ExpectedLog()) {
            if (line.find(" " + missing + ".") != std::string::npos) break;
            expectedThen.push_back(line);
        }
        EXPECT_EQ(asked[0].logThen, expectedThen);
        // A Yes goes on with all later checks and leaves out only the failed entry's line. A No
        // stops with the log exactly as it stood at the question.
        EXPECT_EQ(Lines(folder.Read("log/start.log")), c.answer ? ExpectedLog(missing) : expectedThen);
    }
}

TEST(Launcher, UnwritableLogAsksForItsStep) {
    TestFolder folder;
    WriteGameFolder(folder);
    // A file named "log" prevents the log folder from being created. The only question comes at
    // the "Flush log" step with error number 75, and the No answer means the game is not started.
    folder.Write("log", "a file where the log folder belongs");
    modStart start(folder.Path());
    std::vector<std::string> titles;
    LaunchHooks hooks;
    hooks.LibraryLoads = [](const std::string&) { return true; };
    hooks.AskContinue = [&](const std::string& text, const std::string& title) {
        titles.push_back(title + ": " + text);
        return false;
    };
    hooks.DateTime = [] { return std::string(); };
    EXPECT_FALSE(frmLaunch(start, hooks).Form_Load());
    EXPECT_EQ(titles, std::vector<std::string>{"Chyba č.75: Chyba při zpracování Flush log\rPokračovat?"});
}

namespace {

// A program folder holding a copy of the real launcher and a stand-in game that records how it
// was started.
class LauncherFolder : public TestFolder {
public:
    // Copies the built launcher from KORVEL_GAME_DIR and fills the game files. It then replaces
    // "korvel" with a shell script that writes its arguments to "started" beside itself; owner_all
    // makes that script executable.
    LauncherFolder() {
        std::filesystem::copy_file(std::filesystem::path(KORVEL_GAME_DIR) / "launcher", Path() / "launcher");
        WriteGameFolder(*this);
        Write("korvel", "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/started\"\n");
        std::filesystem::permissions(Path() / "korvel", std::filesystem::perms::owner_all);
    }

    // Runs the launcher by its quoted path, with stdout and stderr sent to run.out and stdin from
    // /dev/null. It returns the exit code, or -1 when the process did not exit normally, for
    // example when killed by a signal.
    int Run(const std::string& arguments) const {
        const std::string command = "'" + (Path() / "launcher").string() + "' " + arguments + " >'" +
                                    (Path() / "run.out").string() + "' 2>&1 </dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

}  // namespace

TEST(Launcher, BecomesTheGameWithItsOptions) {
    LauncherFolder folder;
    ASSERT_EQ(folder.Run("--headless --map sklad"), 0) << folder.Read("run.out");
    // The options reach the game unchanged, as its echo into "started" shows.
    EXPECT_EQ(folder.Read("started"), "--headless --map sklad\n");
    // The first line carries the real date and time.
    auto lines = Lines(folder.Read("log/start.log"));
    ASSERT_FALSE(lines.empty());
    // rfind from position 0 can only match at the start, so this is a prefix check. The line is
    // then set to kCreated so the rest of the log compares with the fixed form.
    EXPECT_EQ(lines[0].rfind("Vytvářím start.log...", 0), 0u) << lines[0];
    lines[0] = kCreated;
    EXPECT_EQ(lines, ExpectedLog());
}

TEST(Launcher, HeadlessAnswersNoAndTheGameIsNotStarted) {
    LauncherFolder folder;
    // Removing "skripta" makes its check fail. In headless mode the question is answered No
    // without input, so the launcher exits nonzero and "started" is never written.
    std::filesystem::remove(folder.Path() / "skripta");
    EXPECT_NE(folder.Run("--headless"), 0);
    EXPECT_FALSE(folder.Exists("started"));
    const std::string output = folder.Read("run.out");
    // On the console the question's CR shows up as a line feed.
    EXPECT_NE(output.find("Chyba č.0: Chyba při zpracování skripta\nPokračovat?"), std::string::npos) << output;
}
