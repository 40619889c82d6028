// The results screen's texts and measures, and the table the game fills.
#include <gtest/gtest.h>

#include <clocale>

#include "engine/GameResults.h"
#include "frontend/FormTexts.h"
#include "frontend/ResultsText.h"
#include "startup/Program.h"
#include "TestFolder.h"

namespace {

// Ids 1 to 4 hold the prefixes of the shots, hits, misses and accuracy lines, in that order, as
// the expected lines below show by prefix plus number.
FormTexts EnglishTexts() {
    FormTexts texts;
    texts.SetText(1, "Shots: ");
    texts.SetText(2, "Hits: ");
    texts.SetText(3, "Misses: ");
    texts.SetText(4, "Accuracy: ");
    return texts;
}

TEST(ResultsText, StatisticsLines) {
    struct Case {
        int32_t fired, hit;
        char separator;
        std::array<std::string, 4> lines;
    };
    // Misses are fired minus hit, held at 0, and accuracy is hit over fired with one decimal, held
    // at 100 and at 100 for hits without shots: 1 of 3 gives 33.3, 2 of 3 gives 66.7, and 5 of 2
    // gives misses 0 and 100.0. The separator character stands in the decimal place, so 3 of 10
    // reads "30.0%" or "30,0%".
    const std::vector<Case> cases{
        {0, 0, '.', {"Shots: 0", "Hits: 0", "Misses: 0", "Accuracy: 0.0%"}},
        {10, 3, '.', {"Shots: 10", "Hits: 3", "Misses: 7", "Accuracy: 30.0%"}},
        {10, 3, ',', {"Shots: 10", "Hits: 3", "Misses: 7", "Accuracy: 30,0%"}},
        {3, 1, ',', {"Shots: 3", "Hits: 1", "Misses: 2", "Accuracy: 33,3%"}},
        {3, 2, '.', {"Shots: 3", "Hits: 2", "Misses: 1", "Accuracy: 66.7%"}},
        {7, 7, '.', {"Shots: 7", "Hits: 7", "Misses: 0", "Accuracy: 100.0%"}},
        // More hits than shots never shows negative misses or more than a perfect aim.
        {2, 5, '.', {"Shots: 2", "Hits: 5", "Misses: 0", "Accuracy: 100.0%"}},
        {0, 3, '.', {"Shots: 0", "Hits: 3", "Misses: 0", "Accuracy: 100.0%"}},
    };
    const FormTexts texts = EnglishTexts();
    for (const Case& c : cases) {
        // The streamed pair names the failing case in the message.
        EXPECT_EQ(StatisticsLines(texts, c.fired, c.hit, c.separator), c.lines) << c.fired << "/" << c.hit;
    }
}

// UserDecimalSeparator must take the user's choice from LC_ALL in the environment, falling back to
// '.' for a name the system does not know, while the process's LC_NUMERIC stays as it was.
TEST(ResultsText, TheUsersSeparatorComesFromTheEnvironmentNotTheProgramsLocale) {
    // A null locale only queries. The text is copied at once, because a later setlocale call may
    // overwrite the returned string.
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string kept = before ? before : "C";
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(UserDecimalSeparator(), '.');
    setenv("LC_ALL", "no_such_LOCALE.UTF-8", 1);
    EXPECT_EQ(UserDecimalSeparator(), '.') << "an unknown locale falls back";
    // Removed so later tests run without this LC_ALL.
    unsetenv("LC_ALL");
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), kept) << "the program's locale is untouched";
}

// Three named players get one row each in player-number order, not ranked by frags. A second
// StoreFrags for player 3 replaces 5 with 6 rather than adding to 11. Row y is 25 per row from
// 200: 200, 225, 250. The layout grows by 25 px per row: for 3 rows the form is 25 * 3 * 15 + 3735
// = 4860 twips, the frame 136 and the separator bottom 291.
TEST(ResultsText, RowsInPlayerOrderAndTheWindowGrowsWithThem) {
    TestFolder folder;
    Program program(folder.Path(), CommandLine{});
    const std::vector<std::string> names{"Hrac", "Bot A", "Bot B"};
    // Names are set before StartGame, which is handed the players; the rows show these names.
    for (int i = 1; i <= 3; ++i) program.Players.At(i).sName = names[static_cast<size_t>(i - 1)];
    program.Results.StartGame(program.Players);
    program.Results.StoreFrags(3, 5);
    program.Results.StoreFrags(1, 2);
    program.Results.StoreFrags(3, 6);
    const auto rows = ResultRows(program.Results);
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::pair<std::string, std::string>> expected{{"Hrac", "2"}, {"Bot A", "0"}, {"Bot B", "6"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(std::make_pair(rows[i].Name, rows[i].Frags), expected[i]) << "not ranked by frags";
        EXPECT_EQ(rows[i].Y, 25 * static_cast<int32_t>(i + 1) + 175);
    }
    EXPECT_EQ(ResultsLayout::FormHeightTwips(3), 25 * 3 * 15 + 3735);
    EXPECT_EQ(ResultsLayout::TableFrameHeight(3), 25 * 3 + 61);
    EXPECT_EQ(ResultsLayout::SeparatorBottom(3), 25 * 3 + 216);

    // UpperBound rises to a later player's number, but a number with no such player in the list
    // leaves it unchanged.
    program.Results.StoreFrags(5, 1);
    EXPECT_EQ(program.Results.UpperBound(), 5) << "a player who came later still gets his line";
    program.Results.StoreFrags(17, 1);
    EXPECT_EQ(program.Results.UpperBound(), 5) << "no player 17";
}

// Beta and Gama are named only after StartGame, yet TakeFinalScores gives them rows. Beta's 2
// exists only on the player. Gama has 1 both in the table and on the player, and the row shows 1,
// not 2.
TEST(ResultsText, TheTableEndsWithLateJoinersAndFragsScoredOnOtherMachines) {
    TestFolder folder;
    Program program(folder.Path(), CommandLine{});
    program.Players.At(1).sName = "Alfa";
    program.Results.StartGame(program.Players);
    // Two machines join the host's game. Gama's frag is scored here by a local shot; Beta's two
    // come as network hits, which count on the player alone.
    program.Players.At(2).sName = "Beta";
    program.Players.At(3).sName = "Gama";
    program.Players.At(2).SetFrags(2);
    program.Players.At(3).SetFrags(1);
    program.Results.StoreFrags(3, 1);
    program.Results.TakeFinalScores(program.Players);
    std::vector<std::pair<std::string, std::string>> rows;
    for (const ResultRow& row : ResultRows(program.Results)) rows.emplace_back(row.Name, row.Frags);
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{{"Alfa", "0"}, {"Beta", "2"}, {"Gama", "1"}}));
}

}  // namespace
