// Whole games run headless with the fixed step: every shipped map loads, runs and tears down, and
// bad maps end with an error instead of a crash.
#include <gtest/gtest.h>

#include <sstream>

#include "world/clsCoding.h"
#include "GameRun.h"

namespace {

std::vector<std::string> ShippedMaps() {
    std::vector<std::string> maps;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KORVEL_GAME_DIR) / "mapy")) {
        if (entry.path().extension() == ".vks") maps.push_back(entry.path().stem().string());
    }
    std::sort(maps.begin(), maps.end());
    return maps;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(EngineScenario, EveryShippedMapPlays) {
    const auto maps = ShippedMaps();
    ASSERT_GE(maps.size(), 4u);
    for (const std::string& map : maps) {
        SCOPED_TRACE(map);
        GameFolder folder;
        const RunResult run = folder.Run("--headless --fixed-step --map " + map + " --frames 200 --dump-state '" +
                                         (folder.Path() / "state.json").string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.output;

        const std::string mapLog = folder.Read("log/map.htm");
        const size_t first = mapLog.find("Nahrávám " + map + ".vks..");
        const size_t last = mapLog.find("Konec cachování.<br>Konec nahrávání.");
        EXPECT_NE(first, std::string::npos);
        EXPECT_NE(last, std::string::npos);
        EXPECT_LT(first, last);
        const std::string debug = folder.Read("log/debug.htm");
        for (const char* line : {"Výsledky Procedury TestPoints:", "Nejnižší v X ose: <b>", "Nejnižší v Y ose: <b>"}) {
            EXPECT_TRUE(Contains(debug, line)) << line;
        }
        const std::string engine = folder.Read("log/engine.htm");
        EXPECT_TRUE(Contains(engine, "Uvolňuji paměť.."));
        EXPECT_TRUE(Contains(engine, "Paměť uvolněna, počet chyb: 0"));
        EXPECT_FALSE(folder.Exists("tmp/cache.map"));

        const std::string state = folder.Read("state.json");
        EXPECT_TRUE(Contains(state, "\"name\": \"" + map + "\""));
        EXPECT_TRUE(Contains(state, "\"passes\": 200"));
        EXPECT_TRUE(Contains(state, "\"gameOver\": false"));
        EXPECT_FALSE(Contains(state, "\"frameRate\": 0,")) << "every pass drew its frame";
        EXPECT_FALSE(folder.Exists("log/error.htm")) << folder.Read("log/error.htm");
        EXPECT_FALSE(Contains(state, "\"swapPoints\": 0"));
    }
}

// The largest value of a numeric field over the bots of a state dump (one player per line).
double MaxBotField(const std::string& dump, const std::string& field) {
    double largest = 0;
    std::istringstream lines(dump);
    const std::string key = "\"" + field + "\": ";
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(key);
        if (!Contains(line, "\"bot\": true") || at == std::string::npos) continue;
        largest = std::max(largest, std::stod(line.substr(at + key.size())));
    }
    return largest;
}

// A bot that walks into a pit it cannot jump out of, or a corner it cannot turn in, stands there
// for the rest of the game, and one that appears under a low ceiling stays inside the floor. Bots
// pause on purpose for at most six seconds, so in fifteen seconds of play every bot on every map
// has to have moved on from wherever it stood; fifteen of them appear on nearly every swap point.
TEST(EngineScenario, BotsKeepMovingOnEveryShippedMap) {
    constexpr double kLongestPauseSeconds = 6.0;
    constexpr double kMargin = 3.0;
    constexpr double kMillisecondsPerSecond = 1000.0;
    for (const std::string& map : ShippedMaps()) {
        SCOPED_TRACE(map);
        GameFolder folder;
        folder.Edit("config.cfg", "w=1280", "w=640");
        folder.Edit("config.cfg", "h=720", "h=480");
        const auto state = folder.Path() / "state.json";
        const RunResult run = folder.Run("--headless --fixed-step --seed 3 --map " + map +
                                         " --bots 15 --level trotlik --frames 1500 --dump-state '" + state.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string dump = folder.Read("state.json");
        EXPECT_LT(MaxBotField(dump, "longestStill") / kMillisecondsPerSecond, kLongestPauseSeconds + kMargin) << dump;
        EXPECT_EQ(MaxBotField(dump, "fallDeaths"), 0) << dump;
        EXPECT_EQ(MaxBotField(dump, "inSolid"), 0) << dump;
    }
}

TEST(EngineScenario, ABotMatchEndsWithAWinner) {
    GameFolder folder;
    // A smaller screen keeps the software drawing cheap; the rules do not depend on it.
    folder.Edit("config.cfg", "w=1280", "w=640");
    folder.Edit("config.cfg", "h=720", "h=480");
    const auto state = folder.Path() / "state.json";
    const RunResult run = folder.Run("--headless --fixed-step --seed 2 --map sklad --bots 8 --level smrtak "
                                     "--frag-limit 1 --frames 15000 --dump-state '" + state.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string dump = folder.Read("state.json");
    EXPECT_TRUE(Contains(dump, "\"gameOver\": true")) << dump;
    EXPECT_TRUE(Contains(dump, "\"frags\": 1")) << dump;
    EXPECT_TRUE(Contains(dump, "\"index\": 9, \"name\": ")) << "eight bots after the local player";
    EXPECT_FALSE(folder.Exists("log/error.htm")) << folder.Read("log/error.htm");
}

class BadMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        map = ShippedMaps().front();
        text = clsCoding::DecodeBytes(folder.Read("mapy/" + map + ".vks"));
    }
    void WriteMap(const std::string& mapText) { folder.Write("mapy/" + map + ".vks", clsCoding::Encode(mapText)); }
    // The map text with one field (from 0) of the first object record that is no swap point replaced.
    std::string WithObjectField(size_t field, const std::string& value) const {
        constexpr size_t kSpecialField = 6;
        size_t lineStart = text.find('\n', text.find('\n') + 1) + 1;
        std::vector<std::string> fields;
        size_t lineEnd = lineStart;
        for (;; lineStart = lineEnd + 2) {
            lineEnd = text.find('\r', lineStart);
            fields.clear();
            std::stringstream line(text.substr(lineStart, lineEnd - lineStart));
            for (std::string f; std::getline(line, f, ',');) fields.push_back(f);
            std::string special = fields.at(kSpecialField);
            for (char& c : special) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (special != "\"SWAPPOINT\"") break;
        }
        fields.at(field) = value;
        std::string joined;
        for (const auto& f : fields) joined += (joined.empty() ? "" : ",") + f;
        return text.substr(0, lineStart) + joined + text.substr(lineEnd);
    }

    GameFolder folder;
    std::string map;
    std::string text;
};

TEST_F(BadMapTest, EndsWithAnErrorNotACrash) {
    const std::string cases[] = {
        text.substr(0, text.size() / 2),              // truncated
        WithObjectField(3, "left"),                   // text where a number belongs (X)
        WithObjectField(2, "\"a\""),                  // a texture name shorter than 4 characters
        WithObjectField(2, "\"missing.bmp\""),        // a missing texture and .info
        WithObjectField(1, "77"),                     // a texture folder that does not exist
    };
    for (const std::string& bad : cases) {
        WriteMap(bad);
        const RunResult run = folder.Run("--headless --fixed-step --map " + map + " --frames 50");
        EXPECT_EQ(run.exitCode, 1) << bad.substr(0, 200) << "\n" << run.output;
        EXPECT_TRUE(Contains(run.output, "Chyba: ")) << run.output;
        EXPECT_TRUE(Contains(folder.Read("log/error.htm"), "<b>Chyba</b>"));
    }
    std::filesystem::remove(folder.Path() / "mapy" / (map + ".vks"));
    EXPECT_EQ(folder.Run("--headless --fixed-step --map " + map + " --frames 50").exitCode, 2) << "no such map";
}

TEST_F(BadMapTest, ObjectWhoseFramesCannotBeDrawnIsRefusedAtLoad) {
    constexpr size_t kFramesAcrossField = 15;
    constexpr size_t kFramesDownField = 16;
    const std::pair<size_t, std::string> cases[] = {
        {kFramesAcrossField, "0"},
        {kFramesDownField, "-2"},
    };
    for (const auto& [field, value] : cases) {
        WriteMap(WithObjectField(field, value));
        const RunResult run = folder.Run("--headless --fixed-step --map " + map + " --frames 50");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_TRUE(Contains(run.output, "cannot be drawn")) << run.output;
        EXPECT_FALSE(Contains(folder.Read("log/engine.htm"), "Obrazovka ztracena")) << "no pass ever ran";
    }
}

TEST_F(BadMapTest, UnknownTextureFromTheMapScriptLeavesTheObjectOutAndTheGamePlaysOn) {
    folder.Write("mapy/" + map + ".jscript", "function move_cube() { Set_Back_Typ(1, 999); }\n");
    const auto state = folder.Path() / "state.json";
    const RunResult run =
        folder.Run("--headless --fixed-step --map " + map + " --frames 200 --dump-state '" + state.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string dump = folder.Read("state.json");
    EXPECT_TRUE(Contains(dump, "\"passes\": 200")) << dump;
    EXPECT_FALSE(Contains(dump, "\"frameRate\": 0,")) << "every pass drew and showed its frame";
    const std::string errors = folder.Read("log/error.htm");
    const size_t first = errors.find("Chyba</b> ve snímku");
    EXPECT_NE(first, std::string::npos) << errors;
    EXPECT_EQ(first, errors.rfind("Chyba</b> ve snímku")) << "logged once";
    EXPECT_FALSE(Contains(folder.Read("log/engine.htm"), "Obrazovka ztracena")) << "the display was never lost";
}

TEST_F(BadMapTest, BrokenMapScriptIsReportedOnceAndTheGameGoesOn) {
    folder.Write("mapy/" + map + ".jscript", "function move_cube() {\n  var a = 1;\n  nosuch(a);\n}\n");
    const RunResult run = folder.Run("--headless --fixed-step --map " + map + " --frames 100");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "Chyba skriptu: ")) << run.output;
    const std::string scriptLog = folder.Read("log/script.htm");
    EXPECT_TRUE(Contains(scriptLog, "Řádek:3, Název: "));
    EXPECT_EQ(scriptLog.find("Řádek:"), scriptLog.rfind("Řádek:")) << "reported once";
}

TEST_F(BadMapTest, MapScriptKeepsRunningAfterItsFirstError) {
    // Fails on its first tick only; the map timer must still call it afterwards.
    folder.Write("mapy/" + map + ".jscript",
                 "var ticks = 0;\nfunction move_cube() {\n  ticks++;\n  if (ticks == 1) nosuch();\n"
                 "  if (ticks == 30) WriteLog(\"tick 30\");\n}\n");
    const RunResult run = folder.Run("--headless --fixed-step --map " + map + " --frames 100");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "Chyba skriptu: ")) << run.output;
    EXPECT_TRUE(Contains(folder.Read("log/test.htm"), "tick 30"));
}

}  // namespace
