// Reading and writing the setup tool's choices in the settings file.
#include "setup/SetupSettings.h"

#include <cctype>

#include "core/Convert.h"
#include "core/GameError.h"
#include "startup/clsINI.h"

namespace setup {
namespace {

// Compared with the first three characters of game/lang, lowercased, so "CZE" and "Czech" both
// count.
constexpr std::string_view kCzechCode = "cze";
// How many characters of a list text the game reads: "32" of "32bit", "60 " of "60 Hz", "Eng" of "English".
constexpr size_t kDepthChars = 2;
constexpr size_t kRefreshChars = 3;
constexpr size_t kLanguageChars = 3;

template <size_t N>
std::string ItemText(const std::array<std::string_view, N>& list, int32_t index, size_t chars = std::string_view::npos) {
    // An index outside the list throws kInvalidPropertyValue; chars cuts the text and npos keeps
    // it whole: kDepths index 2 with 2 chars gives "32".
    if (index < 0 || static_cast<size_t>(index) >= N) throw GameError(ErrorNumber::kInvalidPropertyValue, "Invalid property value");
    return std::string(list[static_cast<size_t>(index)].substr(0, chars));
}

// A list index as the file holds it; a value that is no number, or no row of the list, stops the reading.
int32_t IndexIn(const std::string& buffer, size_t count) {
    // UpToNul cuts the file value at its first NUL before CInt reads it; the result must then be a
    // row of a list of count items.
    const int16_t index = CInt(UpToNul(buffer));
    if (index < 0 || static_cast<size_t>(index) >= count) {
        throw GameError(ErrorNumber::kInvalidPropertyValue, "Invalid property value");
    }
    return index;
}

// A check box's value: 0 (off) or 1 (on).
constexpr size_t kSwitchValues = 2;
constexpr int32_t kSwitchOn = 1;
// Goes through IndexIn with two values, so "0" is off, "1" on, and anything else throws like a bad
// list index.
bool SwitchValue(const std::string& buffer) { return IndexIn(buffer, kSwitchValues) == kSwitchOn; }

bool IsCzech(std::string_view code) {
    // A code shorter than three characters, such as "cs", is not Czech.
    if (code.size() < kCzechCode.size()) return false;
    for (size_t i = 0; i < kCzechCode.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(code[i])) != kCzechCode[i]) return false;
    }
    return true;
}

}  // namespace

Resolution SplitResolution(std::string_view text) {
    const size_t x = text.find('x');
    // A text with no "x" throws kTypeMismatch; "1024x768" splits at position 4 into CInt("1024")
    // and CInt("768").
    if (x == std::string_view::npos) throw GameError(ErrorNumber::kTypeMismatch, "Type mismatch");
    return {CInt(text.substr(0, x)), CInt(text.substr(x + 1))};
}

platform::TestMode ModeOf(const SetupChoice& choice) {
    // The same cuts SaveSettings writes: depth "32bit" becomes CLng("32") and refresh "100 Hz"
    // becomes CLng("100"). A choice index outside its list throws from ItemText and is not caught
    // here.
    const Resolution size = SplitResolution(ItemText(kResolutions, choice.Resolution));
    return {size.Width, size.Height, CLng(ItemText(kDepths, choice.Depth, kDepthChars)),
            CLng(ItemText(kRefreshRates, choice.Refresh, kRefreshChars)), choice.Renderer};
}

bool LoadSettings(const std::filesystem::path& file, SetupChoice& choice) {
    clsINI ini;
    ini.FileName = file;
    try {
        // Language is read from grafika/mode here only to check it; when every key is read it is
        // replaced below from game/lang, but if sound or music fails, the value from mode stays.
        choice.Renderer = IndexIn(ini.GetValue("grafika", "render"), kRenderers.size());
        choice.Resolution = IndexIn(ini.GetValue("grafika", "resoulion"), kResolutions.size());
        choice.Depth = IndexIn(ini.GetValue("grafika", "bppindex"), kDepths.size());
        choice.Refresh = IndexIn(ini.GetValue("grafika", "refindex"), kRefreshRates.size());
        choice.Language = IndexIn(ini.GetValue("grafika", "mode"), kLanguages.size());
        choice.Sound = SwitchValue(ini.GetValue("media", "sound"));
        choice.Music = SwitchValue(ini.GetValue("media", "music"));
    } catch (const GameError&) {
        return false;
    }
    choice.Language = IsCzech(ini.GetValue("game", "lang")) ? kCzech : kEnglish;
    return true;
}

bool SaveSettings(const std::filesystem::path& file, const SetupChoice& choice) {
    clsINI ini;
    ini.FileName = file;
    // This and every ItemText in values run before the loop, so a bad index throws before any key
    // is written.
    const std::string resolution = ItemText(kResolutions, choice.Resolution);
    const Resolution size = SplitResolution(resolution);
    // keys and values pair by position and the static_assert only checks their counts, so an entry
    // added to one must go at the same place in the other. bpp and refresh get the cut texts, such
    // as "32" and "60 ", while bppindex and refindex get the indexes.
    const std::pair<const char*, const char*> keys[] = {
        {"grafika", "render"},  {"grafika", "resoulion"}, {"grafika", "w"},    {"grafika", "h"},
        {"grafika", "bppindex"}, {"grafika", "bpp"},      {"grafika", "refresh"}, {"grafika", "refindex"},
        {"grafika", "mode"},    {"media", "sound"},       {"media", "music"},  {"game", "lang"}};
    const std::string values[] = {std::to_string(choice.Renderer),
                                  std::to_string(choice.Resolution),
                                  std::to_string(size.Width),
                                  std::to_string(size.Height),
                                  std::to_string(choice.Depth),
                                  ItemText(kDepths, choice.Depth, kDepthChars),
                                  ItemText(kRefreshRates, choice.Refresh, kRefreshChars),
                                  std::to_string(choice.Refresh),
                                  std::to_string(choice.Language),
                                  choice.Sound ? "1" : "0",
                                  choice.Music ? "1" : "0",
                                  ItemText(kLanguages, choice.Language, kLanguageChars)};
    static_assert(std::size(keys) == std::size(values));
    for (size_t i = 0; i < std::size(keys); ++i) {
        // Stops at the first key that cannot be written; keys written before it stay changed.
        if (!ini.SetValue(keys[i].first, keys[i].second, values[i])) return false;
    }
    return true;
}

}  // namespace setup
