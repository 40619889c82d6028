// What the results screen writes: the local player's four shooting lines, the frag table's rows in
// player order, and the window's size for the table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class GameResults;
class FormTexts;

/// The decimal separator of the user's number format (from the environment's locale, without
/// touching the program's own locale); "." when the environment names none or an unknown one.
char UserDecimalSeparator();

/// The four statistics lines: shots, hits, misses and accuracy, each after its text entry 1..4.
/// Accuracy has one decimal and the given separator; no shot gives "0.0%".
std::array<std::string, 4> StatisticsLines(const FormTexts& texts, int32_t shotsFired, int32_t shotsHit,
                                           char decimalSeparator);

/// One row of the frag table: where its shadow and its text go (pixels) and what they say.
struct ResultRow {
    std::string Name;
    std::string Frags;
    int32_t Y = 0;  // of the white text; the black shadow is one pixel right and down
};

/// The table's rows in player order (not ranked), player i at 25 × i + 175.
std::vector<ResultRow> ResultRows(const GameResults& results);

namespace ResultsLayout {
inline constexpr int32_t kTwipsPerPixel = 15;
inline constexpr int32_t kRowHeight = 25;
inline constexpr int32_t kNameX = 16;
inline constexpr int32_t kFragsX = 136;
inline constexpr int32_t kShadowShift = 1;
/// The window's height in twips for k players: 15 × 25 × k + 3735.
int32_t FormHeightTwips(int32_t players);
/// The frame around the table (pixels).
int32_t TableFrameHeight(int32_t players);
/// Where the line under the table ends (pixels).
int32_t SeparatorBottom(int32_t players);
}  // namespace ResultsLayout
