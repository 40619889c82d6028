// The front end's content: every form's language file runs in both languages and fills the
// entries the forms rely on, every menu picture is there at the size the menu draws it, and the
// menu script lays out and switches the items on any screen the game supports.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Text.h"
#include "frontend/FormTexts.h"
#include "frontend/NetFailureText.h"
#include "frontend/clsLanguage.h"
#include "platform/ScriptControl.h"
#include "startup/clsLogWrite.h"
#include "TestFolder.h"

namespace {

namespace fs = std::filesystem;

// Pictures are looked up under kGame, scripts and language files under kData; both paths come from
// macros the build defines.
const fs::path kGame = KORVEL_GAME_DIR;
const fs::path kData = KORVEL_DATA_DIR;
// Index 0 is Czech and 1 is English: the pairs in FormFile::fixed and the lang loop index rely on
// this order.
const std::array<std::string, 2> kLanguages = {"cze", "eng"};
// Items 0 to 4 are treated as the main menu and 5 to 9 as the network menu; every item picture
// must be kItemW by kItemH, and MenuStandIn reports that size for each item.
constexpr int kItemCount = 10;
constexpr int kItemW = 320;
constexpr int kItemH = 48;

// Reads the whole file in binary mode, so CR LF line ends stay as they are; a file that cannot be
// opened gives an empty string, which ReadBmpSize turns into nullopt.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ---- language files --------------------------------------------------------------------------

struct FormFile {
    // Base name of the form; the file read is form_lang.lng, for example guibox_eng.lng.
    std::string form;
    // Entries the forms' code takes as given: index -> {Czech, English}; empty means any text.
    std::map<int, std::array<std::string, 2>> fixed;
};

// Entry indices count from 1, as the texts are read. guibox entry 2 must read "Ano" in Czech and
// "Yes" in English; an empty English word checks only Czech, and game entry 14 with both words
// empty only requires that the file reaches 14 entries.
const std::vector<FormFile> kForms = {
    {"guibox", {{1, {"OK", "OK"}}, {2, {"Ano", "Yes"}}, {3, {"Ne", "No"}}}},
    {"results",
     {{1, {"Výstřelů: ", "Shots: "}}, {2, {"Zásahů: ", "Hits: "}}, {3, {"Vedle: ", "Misses: "}},
      {4, {"Přesnost: ", "Accuracy: "}}, {5, {"Výsledky", "Results"}}, {6, {"Hráč", "Player"}},
      {7, {"Fragy", "Frags"}}}},
    {"game",
     {{8, {"Mapa:", ""}}, {9, {"Herní mód:", ""}}, {10, {"Počet botů:", ""}}, {11, {"Inteligence botů:", ""}},
      {12, {"Limit fragů:", ""}}, {14, {"", ""}}}},
    {"net", {{17, {"UDP/IP – místní síť", ""}}, {18, {"UDP/IP – zadaná adresa", ""}}}},
    {"options", {}},
    {"key", {{9, {"Stiskni klávesu..", ""}}}},
    {"color", {}},
    {"mouse", {}},
    {"sound", {}},
};

// Each form is loaded in both languages, every entry must be non-empty, and the second language
// must have as many entries as the first.
TEST(FrontendContent, EveryFormFileFillsItsEntriesInBothLanguages) {
    TestFolder folder;
    clsLogWrite log(folder.Path());
    for (const FormFile& file : kForms) {
        // Holds the first language's entry count; it is empty on the first pass, so that pass only
        // sets it.
        std::optional<size_t> count;
        for (size_t lang = 0; lang < kLanguages.size(); ++lang) {
            const std::string name = file.form + "_" + kLanguages[lang] + ".lng";
            SCOPED_TRACE(name);
            FormTexts texts;
            LoadFormTexts(texts, kData, file.form, kLanguages[lang], log);
            // An ASSERT leaves the whole test, so a form with no entries stops the forms after it
            // from being checked.
            ASSERT_GT(texts.Count(), 0u);
            // Entries run from 1 to Count inclusive.
            for (size_t i = 1; i <= texts.Count(); ++i) EXPECT_FALSE(texts.Text(i).empty()) << "entry " << i;
            for (const auto& [index, words] : file.fixed) {
                // The file must reach the fixed index even when any text is accepted there.
                EXPECT_GE(texts.Count(), static_cast<size_t>(index));
                // An empty word accepts any text; non-emptiness is already checked by the loop
                // above.
                if (!words[lang].empty()) {
                    EXPECT_EQ(texts.Text(static_cast<size_t>(index)), words[lang]);
                }
            }
            // Both languages fill the same entries, so neither leaves a caption blank.
            if (count) {
                EXPECT_EQ(texts.Count(), *count);
            }
            // The count is set after the comparison, so the first language becomes the reference
            // for the second.
            count = texts.Count();
            // Every entry says what it is for, for whoever builds or translates the form.
            for (const std::string& line : text::SplitLines(ReadText(kData / "skripta" / "lang" / name))) {
                // Lines without SetText(, such as blank lines or comments, are not checked.
                if (line.find("SetText(") != std::string::npos) {
                    EXPECT_NE(line.find("//"), std::string::npos) << line;
                }
            }
        }
    }
    // Errors of the language files end up in log/script.htm, and the test expects it to read as
    // empty.
    EXPECT_EQ(folder.Read("log/script.htm"), "") << "a language file failed";
}

// Every failure of the network has its own words in both languages, and they carry the details
// (port, address, versions ...) that the log's line carries.
TEST(FrontendContent, NetworkFailuresAreWordedInBothLanguagesWithTheirDetails) {
    TestFolder folder;
    clsLogWrite log(folder.Path());
    // Three distinct markers, so the test can tell which detail a text carries.
    const std::vector<std::string> details{"D-one", "D-two", "D-three"};
    for (const std::string& lang : kLanguages) {
        FormTexts texts;
        LoadFormTexts(texts, kData, "net", lang, log);
        std::map<std::string, int> seen;
        // Kinds 1 to kLastFailureKind inclusive are worded; kind 0 is not checked.
        for (int kind = 1; kind <= static_cast<int>(net::kLastFailureKind); ++kind) {
            const net::Failure failure{static_cast<net::FailureKind>(kind), details};
            const std::string text = NetFailureText(texts, failure);
            SCOPED_TRACE(lang + " " + text);
            // seen counts each text, so two kinds that produce the same words push a count to 2
            // and fail.
            EXPECT_EQ(++seen[text], 1) << "each failure says something of its own";
            for (const std::string& detail : details) {
                // A detail must appear in the worded text exactly when it appears in the log line:
                // dropping one fails, and so does adding one the log lacks.
                EXPECT_EQ(text.find(detail) != std::string::npos, failure.LogText().find(detail) != std::string::npos) << detail;
            }
            // Only the Czech text must differ from the log line; English may match it word for
            // word.
            if (lang == "cze") {
                EXPECT_NE(text, failure.LogText()) << "not left in English";
            }
        }
    }
    FormTexts czech;
    LoadFormTexts(czech, kData, "net", "cze", log);
    // With no details, the host-closed text has nothing to fill in.
    EXPECT_EQ(GameEndedText(czech, {net::FailureKind::kHostClosed, {}}), "Síťová hra skončila: hostitel hru ukončil.");
    // The address and the waiting time from the details appear in the text, in that order.
    EXPECT_EQ(CannotPrepareText(czech, {net::FailureKind::kNoAnswer, {"10.0.0.5:23460", "10"}}),
              "Síťovou hru nelze připravit: na adrese 10.0.0.5:23460 neodpovídá žádná hra (čekáno 10 s) .");
}

// The main table must reach entry 18 in both languages, hold the notice at 16 and some text at 17,
// and have the same size in both.
TEST(FrontendContent, MainTablesCarryTheNoticeForUnbuiltParts) {
    TestFolder folder;
    clsLogWrite log(folder.Path());
    const std::map<std::string, std::string> notice = {{"cze", "Připravujeme"}, {"eng", "Coming soon"}};
    std::optional<int> tos;
    for (const std::string& lang : kLanguages) {
        // A fresh table for each language; SetLanguage comes before InitByLanguage.
        clsLanguage table(kData, log);
        table.SetLanguage(lang);
        table.InitByLanguage();
        ASSERT_GE(table.TOS(), 18) << lang;
        EXPECT_EQ(table.GetText(16), notice.at(lang)) << lang;
        EXPECT_FALSE(table.GetText(17).empty()) << lang;
        if (tos) {
            EXPECT_EQ(table.TOS(), *tos);
        }
        // The first language's size becomes the reference for the second.
        tos = table.TOS();
    }
}

// ---- pictures --------------------------------------------------------------------------------

struct BmpSize {
    int32_t width = 0;
    int32_t height = 0;
    // The defaulted comparison is needed for EXPECT_EQ against an optional BmpSize.
    bool operator==(const BmpSize&) const = default;
};

// Assembles four little-endian bytes, highest first: bytes 00 05 00 00 give 0x500 = 1280. A set
// top bit gives a negative result, and at() throws when the bytes run out.
int32_t Le32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes.at(at + static_cast<size_t>(i)));
    return static_cast<int32_t>(v);
}

// Needs the "BM" signature and at least 26 bytes; the width sits at offset 18 and the height at
// offset 22.
std::optional<BmpSize> ReadBmpSize(const fs::path& file) {
    const std::string bytes = ReadText(file);
    constexpr size_t kWidthAt = 18, kHeightAt = 22;
    // Anything shorter, or without the signature, counts as no bitmap.
    if (bytes.size() < kHeightAt + 4 || bytes.compare(0, 2, "BM") != 0) return std::nullopt;
    // Bottom-up bitmaps store a positive height, top-down ones a negative one.
    return BmpSize{Le32(bytes, kWidthAt), std::abs(Le32(bytes, kHeightAt))};
}

// Whether a 24-bit bitmap holds a pixel of exactly this colour.
bool HasPixel(const fs::path& file, uint8_t r, uint8_t g, uint8_t b) {
    const std::string bytes = ReadText(file);
    const std::optional<BmpSize> size = ReadBmpSize(file);
    // Offset 10 holds where the pixel data starts, and offset 28 the bits per pixel.
    constexpr size_t kPixelsAt = 10, kBitsAt = 28;
    // Only 24-bit pictures are searched; any other depth, or no bitmap at all, gives false.
    if (!size || static_cast<uint8_t>(bytes.at(kBitsAt)) != 24) return false;
    const size_t start = static_cast<size_t>(Le32(bytes, kPixelsAt));
    // Rows are padded to a multiple of 4 bytes: a width of 5 takes 15 bytes, padded to (15 + 3) /
    // 4 * 4 = 16.
    const size_t stride = (static_cast<size_t>(size->width) * 3 + 3) / 4 * 4;
    for (int32_t y = 0; y < size->height; ++y)
        for (int32_t x = 0; x < size->width; ++x) {
            // Row order is irrelevant here, because any matching pixel counts, whether the picture
            // is stored bottom-up or top-down.
            const size_t at = start + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 3;
            // Pixels are stored as blue, green, red; the bound check skips pixels past the end of
            // a short file.
            if (at + 2 < bytes.size() && static_cast<uint8_t>(bytes[at]) == b &&
                static_cast<uint8_t>(bytes[at + 1]) == g && static_cast<uint8_t>(bytes[at + 2]) == r)
                return true;
        }
    return false;
}

TEST(FrontendContent, PicturesHaveTheSizesTheFrontEndDraws) {
    const std::vector<std::pair<std::string, BmpSize>> fixed = {
        {"gfx/gui/menuback.bmp", {1280, 720}}, {"gfx/gui/all.bmp", {512, 384}}, {"gfx/gui/guibox.bmp", {400, 180}}};
    // A missing or unreadable file gives nullopt, which fails the comparison.
    for (const auto& [path, size] : fixed) EXPECT_EQ(ReadBmpSize(kGame / path), size) << path;
    // These pictures only need to be bitmaps, at any size.
    for (const char* path : {"gfx/rgb.bmp", "gfx/face_back.bmp", "gfx/face_fore.bmp", "gfx/korvel.bmp", "gfx/halvek.bmp",
                             "gfx/gui/net.bmp"})
        EXPECT_TRUE(ReadBmpSize(kGame / path)) << path;
    // The colour picker must offer the two ends of the scale a player may want.
    EXPECT_TRUE(HasPixel(kGame / "gfx/rgb.bmp", 255, 255, 255));
    EXPECT_TRUE(HasPixel(kGame / "gfx/rgb.bmp", 0, 0, 0));
    // 2 languages × 10 items × 2 states give 40 pictures, named Item00_ON.bmp to Item09_OFF.bmp.
    for (const std::string& lang : kLanguages)
        for (int n = 0; n < kItemCount; ++n)
            for (const char* state : {"_ON.bmp", "_OFF.bmp"}) {
                // The name has the two-digit form only while n is below 10.
                const std::string path = "gfx/gui/" + lang + "/Item0" + std::to_string(n) + state;
                EXPECT_EQ(ReadBmpSize(kGame / path), (BmpSize{kItemW, kItemH})) << path;
            }
    // Each file in skripta/skins names a skin by its stem: foo.x needs gfx/foo/hlava.bmp.
    for (const auto& entry : fs::directory_iterator(kData / "skripta" / "skins")) {
        const std::string skin = entry.path().stem().string();
        EXPECT_TRUE(ReadBmpSize(kGame / "gfx" / skin / "hlava.bmp")) << skin;
    }
}

// ---- menu script -----------------------------------------------------------------------------

// The menu form as the script sees it: the screen, the item pictures' sizes, and where the
// script put and showed everything.
class MenuStandIn : public ScriptObject {
public:
    // A place the script never sets keeps left and top at -1, which fails the layout checks.
    struct Place {
        int left = -1;
        int top = -1;
        bool visible = true;
    };

    // Every item starts at kItemW by kItemH; a test sets an entry to {0, 0} for a picture that did
    // not load.
    MenuStandIn(int width, int height) : m_width(width), m_height(height) { m_sizes.fill({kItemW, kItemH}); }

    int32_t ScreenWidth() const { return m_width; }
    int32_t ScreenHeight() const { return m_height; }
    int16_t ItemCount() const { return kItemCount; }
    // at() throws for an index outside 0 to 9, so a script passing a wrong index makes the test
    // throw.
    int32_t ItemWidth(int16_t n) const { return m_sizes.at(static_cast<size_t>(n)).width; }
    int32_t ItemHeight(int16_t n) const { return m_sizes.at(static_cast<size_t>(n)).height; }
    void MoveItem(int16_t n, int32_t left, int32_t top) {
        m_items.at(static_cast<size_t>(n)).left = left;
        m_items.at(static_cast<size_t>(n)).top = top;
    }
    void ShowItem(int16_t n, bool visible) { m_items.at(static_cast<size_t>(n)).visible = visible; }
    // operator[] creates a label's place on first use; a label the script never moves keeps -1.
    void MoveLabel(const std::string& name, int32_t left, int32_t top) {
        m_labels[name].left = left;
        m_labels[name].top = top;
    }
    void ShowLabel(const std::string& name, bool visible) { m_labels[name].visible = visible; }

    // The class description is built once, on the first call, and shared by every instance; a
    // nullptr setter makes the three properties read-only to the script.
    const ScriptClass& GetScriptClass() const override {
        static const ScriptClass cls = ScriptClass("frmGUI_MENU")
                                           .Property("ScreenWidth", &MenuStandIn::ScreenWidth, nullptr)
                                           .Property("ScreenHeight", &MenuStandIn::ScreenHeight, nullptr)
                                           .Property("ItemCount", &MenuStandIn::ItemCount, nullptr)
                                           .Method("ItemWidth", &MenuStandIn::ItemWidth)
                                           .Method("ItemHeight", &MenuStandIn::ItemHeight)
                                           .Method("MoveItem", &MenuStandIn::MoveItem)
                                           .Method("ShowItem", &MenuStandIn::ShowItem)
                                           .Method("MoveLabel", &MenuStandIn::MoveLabel)
                                           .Method("ShowLabel", &MenuStandIn::ShowLabel);
        return cls;
    }

    // Public, so tests can set picture sizes and read where the script put things.
    std::array<BmpSize, kItemCount> m_sizes;
    std::array<Place, kItemCount> m_items;
    std::map<std::string, Place> m_labels;

private:
    int m_width;
    int m_height;
};

// The language, the object and the code go in before any procedure runs; the procedures run in the
// given order.
void RunMenu(MenuStandIn& menu, ScriptControl& script, const std::vector<std::string>& procedures) {
    script.SetLanguage("jscript");
    script.AddObject("Init", menu, true);
    script.AddCode(ReadText(kData / "skripta" / "menu.script"));
    for (const std::string& p : procedures) script.Run(p);
}

TEST(FrontendContent, MenuScriptPlacesTheColumnOnEveryScreen) {
    struct Case {
        int width;
        int height;
        int missingPicture;  // an item whose picture did not load, or -1
    };
    // Screens from 640x480 to 1920x1080, two of them with one item picture not loaded.
    const Case cases[] = {{640, 480, -1}, {800, 600, -1}, {1280, 720, -1}, {1920, 1080, -1}, {1280, 720, 3}, {640, 480, 8}};
    // The label is a short number; this much room right of item 8 keeps it on screen.
    constexpr int kLabelRoom = 32;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " missing " +
                     std::to_string(c.missingPicture));
        MenuStandIn menu(c.width, c.height);
        // A size of {0, 0} is what a picture that did not load reports.
        if (c.missingPicture >= 0) menu.m_sizes.at(static_cast<size_t>(c.missingPicture)) = {0, 0};
        ScriptControl script;
        RunMenu(menu, script, {"initmenu", "initpositions"});
        // Items 0 to 4 and 5 to 9 are checked as separate columns; below restarts at 0, so the two
        // groups may share heights.
        for (int first : {0, 5}) {
            int below = 0;
            for (int n = first; n < first + 5; ++n) {
                const auto& item = menu.m_items.at(static_cast<size_t>(n));
                // A zero-width item is measured at kItemW. On a 640-wide screen, left must lie
                // between 640 / 3 = 213 and 640 − 320 = 320.
                const int w = menu.ItemWidth(static_cast<int16_t>(n)) > 0 ? menu.ItemWidth(static_cast<int16_t>(n)) : kItemW;
                EXPECT_GE(item.left, c.width / 3) << "item " << n << " runs into the title";
                EXPECT_LE(item.left + w, c.width) << "item " << n;
                EXPECT_GE(item.top, below) << "item " << n << " overlaps the one above";
                // The next item must start below this one's top plus kItemH, whatever this item's
                // real height.
                below = item.top + kItemH;
                EXPECT_LE(below, c.height) << "item " << n;
            }
        }
        const auto& item8 = menu.m_items.at(8);
        // operator[] inserts a default place if the script never touched lblMax, and its left of
        // -1 fails below.
        const auto& label = menu.m_labels["lblMax"];
        EXPECT_GE(label.left, item8.left + kItemW);
        EXPECT_LE(label.left + kLabelRoom, c.width);
        EXPECT_GE(label.top, item8.top);
        // The label's top must fall within item 8's row.
        EXPECT_LT(label.top, item8.top + kItemH);
    }
}

TEST(FrontendContent, MenuScriptSwitchesBetweenMainAndNetworkItems) {
    struct Step {
        const char* procedure;
        bool mainShown;
        bool networkShown;
    };
    // Each step starts from what the previous one left, so the order of steps is part of the test.
    const Step steps[] = {{"initmenu", true, false}, {"ShowMP", false, true}, {"HideAll", false, false},
                          {"ShowMain", true, false}, {"ShowMP", false, true}, {"ShowMain", true, false}};
    MenuStandIn menu(1280, 720);
    ScriptControl script;
    // No procedures run here; initmenu is the first step below.
    RunMenu(menu, script, {});
    for (const Step& step : steps) {
        script.Run(step.procedure);
        // Items 0 to 4 follow mainShown, and items 5 to 9 follow networkShown.
        for (int n = 0; n < kItemCount; ++n)
            EXPECT_EQ(menu.m_items.at(static_cast<size_t>(n)).visible, n < 5 ? step.mainShown : step.networkShown)
                << step.procedure << " item " << n;
        // The player limit belongs to the network items.
        EXPECT_EQ(menu.m_labels["lblMax"].visible, step.networkShown) << step.procedure;
    }
}

}  // namespace
