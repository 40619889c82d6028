// The accented letters of the code page, split into bare letter and mark, and the marks as
// small pixel pictures ('#' ink, '.' clear), each in a light and a heavy cut.
#include "Accents.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr uint8_t kInk = 255;
constexpr int kGapRows = 1;  // clear rows between the mark and the letter
constexpr char32_t kDotlessI = 0x0131;
constexpr int kUsualMarkRows = 2;

struct Mark {
    std::array<std::string_view, 3> light;  // unused rows are empty
    std::array<std::string_view, 3> heavy;
};

enum MarkIndex { kAcute, kCaron, kRing, kDoubleAcute, kDiaeresis, kCircumflex, kBreve, kDotAbove };

// Every mark is two rows high except the ring, which needs a hole to read as a ring.
constexpr std::array<Mark, 8> kMarks = {{
    {{".#", "#."}, {".##", "##."}},                     // acute
    {{"#.#", ".#."}, {"##.##", ".###."}},               // caron
    {{".#.", "#.#", ".#."}, {".##.", "#..#", ".##."}},  // ring
    {{".#.#", "#.#."}, {".##.##", "##.##."}},           // double acute
    {{"#.#"}, {"##.##", "##.##"}},                      // diaeresis
    {{".#.", "#.#"}, {".###.", "##.##"}},               // circumflex
    {{"#..#", ".##."}, {"#...#", ".###."}},             // breve
    {{"#"}, {"##", "##"}},                              // dot above
}};

struct Split {
    char32_t letter;
    char32_t base;
    MarkIndex mark;
};

// The Czech letters first, then the rest of the code page's letters with a mark above. Letters
// with a mark at the side or below (ď ť ľ Ľ, ogonek, cedilla, stroke) keep the font's drawing.
constexpr Split kSplits[] = {
    {U'Á', U'A', kAcute},           {U'á', U'a', kAcute},       {U'Č', U'C', kCaron},
    {U'č', U'c', kCaron},           {U'Ď', U'D', kCaron},       {U'É', U'E', kAcute},
    {U'é', U'e', kAcute},           {U'Ě', U'E', kCaron},       {U'ě', U'e', kCaron},
    {U'Í', U'I', kAcute},           {U'í', kDotlessI, kAcute},  {U'Ň', U'N', kCaron},
    {U'ň', U'n', kCaron},           {U'Ó', U'O', kAcute},       {U'ó', U'o', kAcute},
    {U'Ř', U'R', kCaron},           {U'ř', U'r', kCaron},       {U'Š', U'S', kCaron},
    {U'š', U's', kCaron},           {U'Ť', U'T', kCaron},       {U'Ú', U'U', kAcute},
    {U'ú', U'u', kAcute},           {U'Ů', U'U', kRing},        {U'ů', U'u', kRing},
    {U'Ý', U'Y', kAcute},           {U'ý', U'y', kAcute},       {U'Ž', U'Z', kCaron},
    {U'ž', U'z', kCaron},           {U'Ĺ', U'L', kAcute},       {U'Ŕ', U'R', kAcute},
    {U'ŕ', U'r', kAcute},           {U'Ś', U'S', kAcute},       {U'ś', U's', kAcute},
    {U'Ć', U'C', kAcute},           {U'ć', U'c', kAcute},       {U'Ń', U'N', kAcute},
    {U'ń', U'n', kAcute},           {U'Ź', U'Z', kAcute},       {U'ź', U'z', kAcute},
    {U'Ő', U'O', kDoubleAcute},     {U'ő', U'o', kDoubleAcute}, {U'Ű', U'U', kDoubleAcute},
    {U'ű', U'u', kDoubleAcute},     {U'Ä', U'A', kDiaeresis},   {U'ä', U'a', kDiaeresis},
    {U'Ë', U'E', kDiaeresis},       {U'ë', U'e', kDiaeresis},   {U'Ö', U'O', kDiaeresis},
    {U'ö', U'o', kDiaeresis},       {U'Ü', U'U', kDiaeresis},   {U'ü', U'u', kDiaeresis},
    {U'Â', U'A', kCircumflex},      {U'â', U'a', kCircumflex},  {U'Î', U'I', kCircumflex},
    {U'î', kDotlessI, kCircumflex}, {U'Ô', U'O', kCircumflex},  {U'ô', U'o', kCircumflex},
    {U'Ă', U'A', kBreve},           {U'ă', U'a', kBreve},       {U'Ż', U'Z', kDotAbove},
    {U'ż', U'z', kDotAbove},
};

}  // namespace

std::optional<AccentedLetter> SplitAccent(char32_t ch) {
    for (const Split& s : kSplits)
        if (s.letter == ch) return AccentedLetter{s.base, s.mark};
    return std::nullopt;
}

Glyph AddMark(const Glyph& base, int mark, bool heavy) {
    const auto& rows =
        heavy ? kMarks[static_cast<size_t>(mark)].heavy : kMarks[static_cast<size_t>(mark)].light;
    int markH = 0;
    int markW = 0;
    for (const std::string_view row : rows) {
        if (row.empty()) break;
        ++markH;
        markW = std::max(markW, static_cast<int>(row.size()));
    }
    // The ring is a row taller than the other marks; it sits right on the letter so that a
    // ring-accented capital needs no more room than a caron one. Its open middle keeps it apart.
    const int raise = markH + (markH > kUsualMarkRows ? 0 : kGapRows);
    // Widen the body if the mark is wider than the letter, keeping both centred.
    const int width = std::max(base.width, markW);
    const int baseX = (width - base.width) / 2;
    const int markX = (width - markW + 1) / 2;
    Glyph out;
    out.width = width;
    out.height = base.height + raise;
    out.baseline = base.baseline + raise;
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int y = 0; y < markH; ++y)
        for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(y)].size()); ++x)
            if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#')
                out.coverage[static_cast<size_t>(y) * width + markX + x] = kInk;
    for (int y = 0; y < base.height; ++y)
        for (int x = 0; x < base.width; ++x)
            out.coverage[static_cast<size_t>(y + raise) * width + baseX + x] = base.At(x, y);
    return out;
}
