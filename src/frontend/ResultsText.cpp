// The results screen's texts and measures.
#include "frontend/ResultsText.h"

#include <algorithm>
#include <charconv>
#include <locale>
#include <stdexcept>

#include "engine/GameResults.h"
#include "frontend/FormTexts.h"

namespace {
constexpr int32_t kFormBaseTwips = 3735;
constexpr int32_t kFrameBase = 61;
constexpr int32_t kSeparatorBase = 216;
constexpr int32_t kRowBase = 175;
constexpr double kPercent = 100.0;
constexpr int kAccuracyDecimals = 1;
}  // namespace

char UserDecimalSeparator() {
    try {
        // A locale object of its own: the program's global locale stays "C" for everything else.
        const std::locale user("");
        return std::use_facet<std::numpunct<char>>(user).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';
    }
}

std::array<std::string, 4> StatisticsLines(const FormTexts& texts, int32_t shotsFired, int32_t shotsHit,
                                           char decimalSeparator) {
    std::array<std::string, 4> lines;
    lines[0] = texts.Text(1) + std::to_string(shotsFired);
    lines[1] = texts.Text(2) + std::to_string(shotsHit);
    // More hits than shots (a count that went astray) shows as no misses and a perfect aim, never
    // as negative misses or an aim above 100 %; the share never divides by zero.
    lines[2] = texts.Text(3) + std::to_string(std::max<int64_t>(static_cast<int64_t>(shotsFired) - shotsHit, 0));
    const int32_t divisor = shotsFired < 1 ? 1 : shotsFired;
    const double share = std::clamp(static_cast<double>(shotsHit) * kPercent / divisor, 0.0, kPercent);
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), share, std::chars_format::fixed,
                                   kAccuracyDecimals)
                         .ptr;
    std::string number(buffer.data(), end);
    if (const auto dot = number.find('.'); dot != std::string::npos) number[dot] = decimalSeparator;
    lines[3] = texts.Text(4) + number + "%";
    return lines;
}

std::vector<ResultRow> ResultRows(const GameResults& results) {
    std::vector<ResultRow> rows;
    for (int i = 1; i <= results.UpperBound(); ++i) {
        const ResultRecord& record = results.At(i);
        rows.push_back({record.Name, std::to_string(record.Frags), ResultsLayout::kRowHeight * i + kRowBase});
    }
    return rows;
}

namespace ResultsLayout {
int32_t FormHeightTwips(int32_t players) { return kTwipsPerPixel * kRowHeight * players + kFormBaseTwips; }
int32_t TableFrameHeight(int32_t players) { return kRowHeight * players + kFrameBase; }
int32_t SeparatorBottom(int32_t players) { return kRowHeight * players + kSeparatorBase; }
}  // namespace ResultsLayout
