// Screenshots: their names, two in one second, the picture's size, and a shot that cannot be written.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <regex>

#include "GameRun.h"
#include "TestFolder.h"
#include "platform/Display.h"
#include "startup/Program.h"
#include "world/Screenshot.h"

namespace {

// Defaulted equality lets EXPECT_EQ compare sizes directly.
struct Size {
    int width;
    int height;
    bool operator==(const Size&) const = default;
};

// Prints failing sizes as width x height, for example "320x200".
std::ostream& operator<<(std::ostream& out, const Size& size) { return out << size.width << "x" << size.height; }

// The picture size of a JPEG, from its frame header; 0 x 0 when the bytes are no JPEG.
Size JpegSize(const std::string& bytes) {
    // Bytes are read through uint8_t, so 0xFF stays 255 where char is signed.
    const auto byte = [&](size_t at) { return static_cast<unsigned>(static_cast<uint8_t>(bytes[at])); };
    constexpr unsigned kMarker = 0xFF;
    constexpr unsigned kStartOfImage = 0xD8;
    constexpr unsigned kFirstFrame = 0xC0;
    constexpr unsigned kLastFrame = 0xC3;
    // Anything shorter than four bytes or not opening with the start-of-image marker gives 0 x 0.
    if (bytes.size() < 4 || byte(0) != kMarker || byte(1) != kStartOfImage) return {0, 0};
    size_t at = 2;
    // Segments are walked from offset 2. Each segment is FF, a marker byte, then a big-endian
    // length that counts itself and the payload. The bound keeps bytes up to at + 8 readable. A
    // byte other than FF at a segment start ends the walk with 0 x 0.
    while (at + 9 < bytes.size() && byte(at) == kMarker) {
        const unsigned marker = byte(at + 1);
        // Markers C0 to C3 are frame headers. Bytes at + 5 and at + 6 hold the height and at + 7
        // and at + 8 the width, so the pair is returned in the opposite order to how it is stored.
        if (marker >= kFirstFrame && marker <= kLastFrame) {
            return {static_cast<int>(byte(at + 7) << 8 | byte(at + 8)), static_cast<int>(byte(at + 5) << 8 | byte(at + 6))};
        }
        // The next segment starts after the two marker bytes plus the stated length: a segment at
        // 2 with length 16 puts the next at 20.
        at += 2 + (byte(at + 2) << 8 | byte(at + 3));
    }
    return {0, 0};
}

// The names are sorted so the result does not depend on directory order. In byte order '-' comes
// before '.', so "x-2.jpg" sorts ahead of "x.jpg".
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// std::tm counts years from 1900 and months from 0. Every other field stays zero.
std::tm LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    return local;
}

// The name is day.month.year, then the hour, minutes and seconds run together. Day, month and hour
// are unpadded, while minutes and seconds take two digits: 5:00:21 gives "50021", 23:59:05 gives
// "235905" and 0:00:00 gives "00000".
TEST(Screenshot, NamedByTheShortDateAndTimeWithoutColons) {
    struct Case {
        std::tm local;
        const char* name;
    };
    const Case cases[] = {
        {LocalTime(2026, 12, 6, 5, 0, 21), "6.12.202650021"},
        {LocalTime(2027, 1, 31, 23, 59, 5), "31.1.2027235905"},
        {LocalTime(2026, 7, 1, 0, 0, 0), "1.7.202600000"},
    };
    for (const Case& c : cases) EXPECT_EQ(ScreenshotName(c.local), c.name);
}

// Each test gets a fresh folder, program and 320x200 software display. The folder is declared
// before the program because the program is built from folder.Path().
class ScreenshotDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Headless drivers are chosen before Open so no real screen is needed.
        platform::UseHeadlessDrivers();
        // ASSERT in SetUp stops the test body from running on a display that did not open.
        ASSERT_TRUE(display.Open({kWidth, kHeight, platform::RenderMode::kSoftware, true, "test"}, nullptr))
            << display.LastError();
    }

    static constexpr int kWidth = 320;
    static constexpr int kHeight = 200;
    TestFolder folder;
    Program program{folder.Path(), CommandLine{}};
    platform::Display display;
};

// A second shot in the same second gets a "-2" suffix instead of overwriting the first. Both files
// are full 320x200 JPEGs, and nothing reaches the error log.
TEST_F(ScreenshotDisplayTest, TwoShotsInOneSecondAreBothKept) {
    const std::tm second = LocalTime(2026, 12, 6, 5, 0, 21);
    display.FillBlack();
    const auto first = TakeScreenshot(program, display, second);
    const auto again = TakeScreenshot(program, display, second);
    EXPECT_EQ(FilesIn(folder.Path() / "screenshots"),
              (std::vector<std::string>{"6.12.202650021-2.jpg", "6.12.202650021.jpg"}));
    for (const auto& file : {first, again}) {
        ASSERT_FALSE(file.empty());
        // folder.Read takes paths relative to the folder root, so the returned path is made
        // relative first.
        EXPECT_EQ(JpegSize(folder.Read(std::filesystem::relative(file, folder.Path()))), (Size{kWidth, kHeight}));
    }
    EXPECT_FALSE(folder.Exists("log/error.htm")) << folder.Read("log/error.htm");
}

TEST_F(ScreenshotDisplayTest, TheShotIsTheWholeWindowAsThePlayerSeesIt) {
    // A window the player made taller shows the game scaled twice, between black bars 100 px high:
    // the shot has the window's pixels, bars and all.
    constexpr int kBar = 100;
    // The window grows to 640x600. The 320x200 game scaled by 2 fills 640x400, leaving 200 px
    // split into a 100 px bar above and below.
    SDL_Window* window = SDL_GetWindowFromID(display.WindowId());
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 2 * kWidth, 2 * kHeight + 2 * kBar);
    // Lets SDL handle the pending resize before the frame is drawn.
    SDL_PumpEvents();
    // A 1x1 white bitmap is written to disk, so LoadSurface has a picture to load and stretch.
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(white, nullptr, SDL_MapRGB(white->format, 255, 255, 255));
    SDL_SaveBMP(white, (folder.Path() / "white.bmp").c_str());
    SDL_FreeSurface(white);
    const auto picture = display.LoadSurface(folder.Path() / "white.bmp", true, 1, 2, 3);
    ASSERT_NE(picture, nullptr) << display.LastError();
    display.FillBlack();
    // Stretching the one pixel to 320x200 whitens the whole game area, so only the bars stay
    // black.
    display.StretchBlt(*picture, kWidth, kHeight);

    const auto file = TakeScreenshot(program, display, LocalTime(2026, 12, 6, 5, 0, 21));
    ASSERT_FALSE(file.empty()) << folder.Read("log/error.htm");
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ((Size{shot->w, shot->h}), (Size{2 * kWidth, 2 * kHeight + 2 * kBar}));
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(shot);
    ASSERT_NE(rgb, nullptr);
    // Grey level of a pixel; JPEG blurs edges a little, so the rows checked keep clear of them.
    const auto level = [rgb](int x, int y) { return static_cast<uint8_t*>(rgb->pixels)[y * rgb->pitch + x * 3]; };
    struct Row {
        int y;
        bool white;
    };
    // At column 320, the middle of the window, the rows are: y 50 in the top bar, 104 and 496 just
    // inside the picture, 300 at its middle, and 550 in the bottom bar.
    for (const Row row : {Row{kBar / 2, false}, Row{kBar + 4, true}, Row{kBar + kHeight, true},
                          Row{kBar + 2 * kHeight - 4, true}, Row{2 * kHeight + kBar + kBar / 2, false}}) {
        SCOPED_TRACE(row.y);
        EXPECT_EQ(level(kWidth, row.y) > 128, row.white);
    }
    SDL_FreeSurface(rgb);
    // The game still draws at its own size.
    EXPECT_EQ(display.Width(), kWidth);
    EXPECT_EQ(display.Height(), kHeight);
}

// The game runs headless for 5 passes on map sklad with a shot at pass 3. Edit swaps the
// configured size to 640x480, which the JPEG must match. The name must fit the date-and-time
// pattern, its hour taking one or two digits, and must appear in the engine log.
TEST(ScreenshotScenario, TheFrameOfTheChosenPassIsSaved) {
    GameFolder folder;
    folder.Edit("config.cfg", "w=1280", "w=640");
    folder.Edit("config.cfg", "h=720", "h=480");
    // The folder is made when it is missing.
    std::filesystem::remove_all(folder.Path() / "screenshots");
    const RunResult run = folder.Run("--headless --fixed-step --map sklad --frames 5 --screenshot-at 3");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto shots = FilesIn(folder.Path() / "screenshots");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(std::regex_match(shots[0], std::regex(R"(\d{1,2}\.\d{1,2}\.\d{4}\d{5,6}\.jpg)"))) << shots[0];
    const std::string jpeg = folder.Read("screenshots/" + shots[0]);
    EXPECT_EQ(JpegSize(jpeg), (Size{640, 480}));
    EXPECT_NE(folder.Read("log/engine.htm").find("Snímek obrazovky uložen: " + shots[0]), std::string::npos);
    EXPECT_FALSE(folder.Exists("log/error.htm")) << folder.Read("log/error.htm");
}

// A plain file named screenshots makes both creating the folder and writing into it fail, whatever
// the permissions. The failure must be logged under TakeScreenshot, the state dump must still show
// all 5 passes, and the file must stay empty.
TEST(ScreenshotScenario, AShotThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
    GameFolder folder;
    folder.Edit("config.cfg", "w=1280", "w=640");
    folder.Edit("config.cfg", "h=720", "h=480");
    // A file where the folder should be: nothing can be written there, not even by root.
    std::filesystem::remove_all(folder.Path() / "screenshots");
    folder.Write("screenshots", "");
    const auto state = folder.Path() / "state.json";
    const RunResult run = folder.Run("--headless --fixed-step --map sklad --frames 5 --screenshot-at 3 --dump-state '" +
                                     state.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(folder.Read("log/error.htm").find("TakeScreenshot"), std::string::npos) << folder.Read("log/error.htm");
    EXPECT_NE(folder.Read("state.json").find("\"passes\": 5"), std::string::npos) << folder.Read("state.json");
    EXPECT_EQ(folder.Read("screenshots"), "");
}

}  // namespace
