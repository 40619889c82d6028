// The display: sprite quads and blit clipping on their own, then real drawing through SDL's software
// renderer on the headless video driver, read back pixel by pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "GameRun.h"
#include "TestFolder.h"
#include "core/GameError.h"
#include "platform/Display.h"
#include "platform/EventPump.h"
#include "platform/Geometry.h"
#include "startup/Program.h"
#include "startup/mdlMain.h"
#include "players/Skin.h"
#include "players/clsPlayer.h"
#include "world/GraphicsLayer.h"

using platform::Display;
using platform::DisplayOptions;
using platform::EventPump;
using platform::InputEvent;
using platform::QuadVertex;
using platform::Rect;
using platform::Surface;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Colours are 0xRRGGBB, the form ReadPixel returns; grey is the background PaintGrey lays, so a
// skipped pixel can be told from a black one.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kMagenta = 0xFF00FF;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGrey = 0x404040;

// ---------------------------------------------------------------------------------------------
// BuildQuad

struct QuadCase {
    const char* name;
    float angle;
    std::array<std::array<float, 2>, 4> corners;
};

// Angles 0 and pi/2 both leave the quad as the destination rectangle, and only pi turns it,
// swapping its 4 x 6 extent to 6 wide by 4 tall.
TEST(BuildQuad, CornersTextureAndColourAtEachAngle) {
    // Destination 4 x 6 at (10, 20): its centre is (11.5, 22.5).
    const Rect dest{10, 20, 14, 26};
    const Rect src{0, 0, 3, 5};
    const QuadCase cases[] = {
        {"unturned", 0.0f, {{{10, 26}, {10, 20}, {14, 26}, {14, 20}}}},
        {"upright", kPi / 2, {{{10, 26}, {10, 20}, {14, 26}, {14, 20}}}},
        {"quarter turn", kPi, {{{8, 21}, {14, 21}, {8, 25}, {14, 25}}}},
    };
    // Bottom-left, top-left, bottom-right, top-right; the source's far edges are one past its last texel.
    const float uv[4][2] = {{0.0f, 6.0f / 16}, {0.0f, 0.0f}, {4.0f / 8, 6.0f / 16}, {4.0f / 8, 0.0f}};
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<QuadVertex, 4> v{};
        // The four floats are the vertex colour and alpha, copied unchanged to each vertex; 8 and
        // 16 are the texture size the coordinates are divided by.
        platform::BuildQuad(v, src, dest, 0.25f, 0.5f, 0.75f, 0.125f, c.angle, 8, 16);
        for (size_t i = 0; i < v.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(v[i].X, c.corners[i][0], 1e-4);
            EXPECT_NEAR(v[i].Y, c.corners[i][1], 1e-4);
            EXPECT_FLOAT_EQ(v[i].U, uv[i][0]);
            EXPECT_FLOAT_EQ(v[i].V, uv[i][1]);
            EXPECT_EQ(v[i].R, 0.25f);
            EXPECT_EQ(v[i].G, 0.5f);
            EXPECT_EQ(v[i].B, 0.75f);
            EXPECT_EQ(v[i].A, 0.125f);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// ClipToScreen

struct ClipCase {
    const char* name;
    float x;
    float y;
    int16_t w;
    int16_t h;
    int32_t srcTop;
    Rect expected;
};

TEST(ClipToScreen, CutsWhatLiesOffA640x480Screen) {
    // Traces: 630 + 32 = 662 runs 22 past 640, leaving 10 columns; y of -8 moves the source top
    // from 64 to 72; 608 + 32 ends exactly on 640 and is not cut; -1.5 rounds to -2 and cuts 2,
    // while -0.5 rounds to 0 and cuts none.
    const ClipCase cases[] = {
        {"inside", 10, 20, 32, 16, 0, {0, 0, 32, 16}},
        {"half outside left", -16, 0, 32, 32, 0, {16, 0, 32, 32}},
        {"above the top, frame further down the strip", 0, -8, 32, 32, 64, {0, 72, 32, 32}},
        {"past the right edge", 630, 0, 32, 16, 0, {0, 0, 10, 16}},
        {"past the bottom edge", 0, 470, 16, 16, 0, {0, 0, 16, 10}},
        {"ending on the right edge", 608, 0, 32, 16, 0, {0, 0, 32, 16}},
        {"past both edges", 620, 470, 32, 16, 0, {0, 0, 20, 10}},
        // Halves round to even: 609.5 + 32 reaches 642, the cut of 1.5 becomes 2.
        {"half pixel past the right", 609.5f, 0, 32, 16, 0, {0, 0, 30, 16}},
        {"half pixel left, rounds down to even", -0.5f, 0, 32, 16, 0, {0, 0, 32, 16}},
        {"pixel and a half left, rounds up to even", -1.5f, 0, 32, 16, 0, {2, 0, 32, 16}},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Dest starts non-zero and src's other edges start at 99, so the expectations prove
        // ClipToScreen writes every field it is checked on.
        Rect dest{1, 2, 3, 4};
        Rect src{99, c.srcTop, 99, 99};
        platform::ClipToScreen(dest, src, c.x, c.y, c.w, c.h, 640, 480);
        EXPECT_EQ(src.Left, c.expected.Left);
        EXPECT_EQ(src.Top, c.expected.Top);
        EXPECT_EQ(src.Right, c.expected.Right);
        EXPECT_EQ(src.Bottom, c.expected.Bottom);
        EXPECT_EQ(dest.Left, 0);
        EXPECT_EQ(dest.Top, 0);
        EXPECT_EQ(dest.Right, 0);
        EXPECT_EQ(dest.Bottom, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Drawing on a real, headless display

void UseHeadlessSdl() {
    platform::UseHeadlessDrivers();
}

// Writes a 24-bit BMP whose pixels are given row by row as 0xRRGGBB.
void WriteBmp(const std::filesystem::path& path, int width, int height, const std::vector<uint32_t>& rgb) {
    // RGB24 keeps each pixel as red, green, blue bytes in memory order, which is why the red
    // channel goes into the first byte below.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the surface's pitch rather than width times 3, since SDL may pad
        // each row; rgb must hold width * height entries.
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const uint32_t c = rgb[static_cast<size_t>(y * width + x)];
            row[x * 3] = static_cast<uint8_t>(c >> 16);
            row[x * 3 + 1] = static_cast<uint8_t>(c >> 8);
            row[x * 3 + 2] = static_cast<uint8_t>(c);
        }
    }
    ASSERT_EQ(SDL_SaveBMP(surface, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
}

std::vector<uint32_t> Filled(int count, uint32_t rgb) { return std::vector<uint32_t>(static_cast<size_t>(count), rgb); }

// Picks one 8-bit channel out of 0xRRGGBB: shift 16 for red, 8 for green, 0 for blue.
int Channel(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

// Each test gets a fresh 64 x 64 software display on the headless drivers, cleared to black, with
// its log lines collected in m_log.
class DisplayTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        UseHeadlessSdl();
        ASSERT_TRUE(m_display.Open(Options(platform::RenderMode::kSoftware), [this](const std::string& line) {
            m_log.push_back(line);
        })) << m_display.LastError();
        // Clearing first makes every pixel that no test draws read as kBlack.
        m_display.FillBlack();
    }

    static DisplayOptions Options(int32_t renderMode) { return DisplayOptions{kSize, kSize, renderMode, true, "test"}; }

    // A bitmap written to the temporary folder and loaded with the given key.
    std::shared_ptr<Surface> Load(const std::string& name, int width, int height, const std::vector<uint32_t>& rgb,
                                  uint8_t r = 255, uint8_t g = 0, uint8_t b = 255) {
        const auto path = m_folder.Path() / name;
        WriteBmp(path, width, height, rgb);
        auto surface = m_display.LoadSurface(path, true, r, g, b);
        EXPECT_NE(surface, nullptr) << m_display.LastError();
        return surface;
    }

    // Draws the whole of a surface as a sprite at (x, y), at its own size unless told otherwise.
    void Sprite(Surface& s, float x, float y, int32_t blend = 0, float alpha = 1, float r = 1, float g = 1,
                float b = 1, float angle = 0, int16_t destW = 0, int16_t destH = 0) {
        const auto w = static_cast<int16_t>(s.Width());
        const auto h = static_cast<int16_t>(s.Height());
        // The two zeros add nothing to the position, and the source rectangle's right and bottom
        // are inclusive, so it covers the whole w x h bitmap; the size ZobrazSprajt writes back
        // lands in this helper's own destW and destH.
        m_display.ZobrazSprajt(s, x, y, w, h, 0, 0, Rect{0, 0, w - 1, h - 1}, destW, destH, blend, alpha, r, g, b,
                               angle, w, h);
    }

    // Covers the whole screen with grey, so that what draws nothing shows.
    void PaintGrey() {
        // A 1 x 1 bitmap stretched to kSize x kSize covers the screen with one draw.
        const auto grey = Load("grey.bmp", 1, 1, {kGrey});
        Sprite(*grey, 0, 0, 0, 1, 1, 1, 1, 0, kSize, kSize);
    }

    TestFolder m_folder;
    Display m_display;
    std::vector<std::string> m_log;
};

TEST_F(DisplayTest, SpriteLandsOnRoundedRectangleAndWritesBackItsSize) {
    const auto white = Load("white.bmp", 4, 4, Filled(16, kWhite));
    int16_t destW = 0;
    int16_t destH = 0;
    // 8 + 2.5 and 21.5 round halves to even: the sprite covers columns 10..13 and rows 22..25.
    m_display.ZobrazSprajt(*white, 8.0f, 21.5f, 4, 4, 2.5f, 0.0f, Rect{0, 0, 3, 3}, destW, destH, 0, 1, 1, 1, 1, 0, 4,
                           4);
    // Both sizes went in as 0 and come back as the drawn 4 x 4.
    EXPECT_EQ(destW, 4);
    EXPECT_EQ(destH, 4);
    EXPECT_EQ(m_display.ReadPixel(10, 22), kWhite);
    EXPECT_EQ(m_display.ReadPixel(13, 25), kWhite);
    // One pixel outside each side stays black, so the sprite is neither larger than 4 x 4 nor
    // shifted by a pixel.
    EXPECT_EQ(m_display.ReadPixel(9, 22), kBlack);
    EXPECT_EQ(m_display.ReadPixel(14, 25), kBlack);
    EXPECT_EQ(m_display.ReadPixel(10, 21), kBlack);
    EXPECT_EQ(m_display.ReadPixel(10, 26), kBlack);
}

TEST_F(DisplayTest, KeyPixelsAreTransparentAndBlackKeyMeansMagenta) {
    // Left column magenta, right column black: with either key only the black column draws.
    const std::vector<uint32_t> pixels = {kMagenta, kBlack, kMagenta, kBlack};
    const struct {
        const char* name;
        uint8_t r, g, b;
    } keys[] = {{"magenta key", 255, 0, 255}, {"black key stands for magenta", 0, 0, 0}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        // Repainting grey before each key keeps the previous case's pixels out of the reading.
        PaintGrey();
        const auto sprite = Load("keyed.bmp", 2, 2, pixels, key.r, key.g, key.b);
        Sprite(*sprite, 4, 4);
        EXPECT_EQ(m_display.ReadPixel(4, 4), kGrey);
        EXPECT_EQ(m_display.ReadPixel(4, 5), kGrey);
        EXPECT_EQ(m_display.ReadPixel(5, 4), kBlack);
        EXPECT_EQ(m_display.ReadPixel(5, 5), kBlack);
    }
}

TEST_F(DisplayTest, AdditiveAddsColourAndSkipsBlackAndKey) {
    // Additive drawing adds the texel, whatever the opacity, turned or not.
    const auto black = Load("black.bmp", 2, 2, Filled(4, kBlack), 255, 0, 255);
    const auto whiteAndKey = Load("wk.bmp", 2, 1, {kWhite, kMagenta});
    const auto dimRed = Load("dim.bmp", 1, 1, {0x200000});
    const struct {
        const char* name;
        float alpha;
        float angle;
    } cases[] = {{"opaque", 1, 0}, {"quarter opacity", 0.25f, 0}, {"no opacity", 0, 0}, {"upright", 0.25f, kPi / 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PaintGrey();
        Sprite(*black, 0, 0, platform::kAdditiveBlend, c.alpha, 1, 1, 1, c.angle);
        Sprite(*whiteAndKey, 10, 10, platform::kAdditiveBlend, c.alpha, 1, 1, 1, c.angle);
        Sprite(*dimRed, 20, 20, platform::kAdditiveBlend, c.alpha, 1, 1, 1, c.angle);
        // Black adds nothing, so grey stays grey; white saturates to white; the key pixel is
        // skipped rather than added; and 0x404040 + 0x200000 = 0x604040 arrives unscaled even at
        // opacity 0.
        EXPECT_EQ(m_display.ReadPixel(0, 0), kGrey);
        EXPECT_EQ(m_display.ReadPixel(1, 1), kGrey);
        EXPECT_EQ(m_display.ReadPixel(10, 10), kWhite);
        EXPECT_EQ(m_display.ReadPixel(11, 10), kGrey);
        EXPECT_EQ(m_display.ReadPixel(20, 20), kGrey + 0x200000);
    }
}

TEST_F(DisplayTest, AlphaBlendsAndVertexColourTints) {
    const auto white = Load("white.bmp", 2, 2, Filled(4, kWhite));
    // Half-opaque white over black should give about 128 in each channel, within 4; the second
    // sprite tints white by the vertex colour (1, 0, 0) to pure red.
    Sprite(*white, 0, 0, 0, 0.5f);
    Sprite(*white, 10, 0, 0, 1, 1, 0, 0);
    const uint32_t half = m_display.ReadPixel(0, 0);
    for (int shift : {16, 8, 0}) {
        EXPECT_NEAR(Channel(half, shift), 128, 4) << std::hex << half;
    }
    EXPECT_EQ(m_display.ReadPixel(11, 1), kRed);
}

TEST_F(DisplayTest, AngleTurnsTheDrawnSprite) {
    // An 8 x 2 bar at (20, 20): a quarter turn about its centre (23.5, 20.5) stands it on end over
    // columns 22..23 and rows 17..24.
    const auto bar = Load("bar.bmp", 8, 2, Filled(16, kWhite));
    const struct {
        const char* name;
        float angle;
        bool lying;
    } cases[] = {{"unturned", 0, true}, {"upright", kPi / 2, true}, {"quarter turn", kPi, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_display.FillBlack();
        Sprite(*bar, 20, 20, 0, 1, 1, 1, 1, c.angle);
        // (27, 21) is the lying bar's right end; (23, 17) and (22, 24) lie above and below its
        // rows 20..21, so they are lit only when it stands.
        EXPECT_EQ(m_display.ReadPixel(27, 21), c.lying ? kWhite : kBlack);
        EXPECT_EQ(m_display.ReadPixel(23, 17), c.lying ? kBlack : kWhite);
        EXPECT_EQ(m_display.ReadPixel(22, 24), c.lying ? kBlack : kWhite);
    }
}

TEST_F(DisplayTest, BltFastCopiesSourceWithOrWithoutKey) {
    // Columns: magenta, white, red, white. The blit takes columns 0..2 (Right exclusive).
    const auto strip = Load("strip.bmp", 4, 1, {kMagenta, kWhite, kRed, kWhite});
    PaintGrey();
    // The keyed copy skips the magenta column and shows grey, while the keyless one draws it as
    // is; column 3 lies outside the rectangle and stays grey in both.
    m_display.BltFast(10, 10, *strip, Rect{0, 0, 3, 1}, true);
    m_display.BltFast(10, 20, *strip, Rect{0, 0, 3, 1}, false);
    EXPECT_EQ(m_display.ReadPixel(10, 10), kGrey);
    EXPECT_EQ(m_display.ReadPixel(11, 10), kWhite);
    EXPECT_EQ(m_display.ReadPixel(12, 10), kRed);
    EXPECT_EQ(m_display.ReadPixel(13, 10), kGrey);
    EXPECT_EQ(m_display.ReadPixel(10, 20), kMagenta);
    EXPECT_EQ(m_display.ReadPixel(11, 20), kWhite);
    EXPECT_EQ(m_display.ReadPixel(13, 20), kGrey);
    // After a keyless copy the key still holds for the same surface.
    m_display.BltFast(10, 30, *strip, Rect{0, 0, 1, 1}, true);
    EXPECT_EQ(m_display.ReadPixel(10, 30), kGrey);
}

// A missing file, bad contents and an empty file each give nullptr and leave a non-empty
// LastError, while the fixture's display stays open.
TEST_F(DisplayTest, BadFilesGiveNoSurface) {
    m_folder.Write("garbage.bmp", "BM this is not a bitmap at all");
    m_folder.Write("empty.bmp", "");
    for (const char* name : {"missing.bmp", "garbage.bmp", "empty.bmp"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(m_display.LoadSurface(m_folder.Path() / name, true, 0, 0, 0), nullptr);
        EXPECT_NE(m_display.LastError(), "");
    }
}

TEST_F(DisplayTest, SurfacesSurviveReopenAndLostDevice) {
    const auto white = Load("white.bmp", 2, 2, Filled(4, kWhite));
    Sprite(*white, 0, 0);

    m_display.Close();
    // Drawing on a closed display throws, yet the same surface draws again once the display is
    // reopened.
    EXPECT_THROW(Sprite(*white, 0, 0), GameError);
    ASSERT_TRUE(m_display.Open(Options(platform::RenderMode::kSoftware), [](const std::string&) {}));
    m_display.FillBlack();
    Sprite(*white, 0, 0);
    EXPECT_EQ(m_display.ReadPixel(1, 1), kWhite);

    EventPump pump;
    pump.Attach(&m_display);
    // A pushed SDL_RENDER_DEVICE_RESET reaches the display through the pump it is attached to;
    // until Rebuild the display needs rebuilding and is not ready.
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    ASSERT_EQ(SDL_PushEvent(&reset), 1) << SDL_GetError();
    pump.Pump();
    EXPECT_TRUE(m_display.NeedsRebuild());
    EXPECT_FALSE(m_display.IsDisplayReady());
    m_display.Rebuild();
    EXPECT_FALSE(m_display.NeedsRebuild());
    EXPECT_TRUE(m_display.IsDisplayReady());
    m_display.FillBlack();
    Sprite(*white, 5, 5);
    EXPECT_EQ(m_display.ReadPixel(6, 6), kWhite);
}

TEST_F(DisplayTest, MinimisedOrHiddenWindowIsNotReady) {
    EventPump pump;
    pump.Attach(&m_display);
    pump.Pump();
    // The first Pump runs before anything is pushed, and the display must be ready after it.
    ASSERT_TRUE(m_display.IsDisplayReady());
    // Pushes one window event for the given window id and pumps at once, so each expectation sees
    // exactly one change.
    const auto send = [&](Uint8 change, uint32_t windowId) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = windowId;
        event.window.event = change;
        SDL_PushEvent(&event);
        pump.Pump();
    };
    send(SDL_WINDOWEVENT_MINIMIZED, m_display.WindowId());
    EXPECT_FALSE(m_display.IsDisplayReady());
    send(SDL_WINDOWEVENT_RESTORED, m_display.WindowId());
    EXPECT_TRUE(m_display.IsDisplayReady());
    send(SDL_WINDOWEVENT_HIDDEN, m_display.WindowId());
    EXPECT_FALSE(m_display.IsDisplayReady());
    send(SDL_WINDOWEVENT_SHOWN, m_display.WindowId());
    EXPECT_TRUE(m_display.IsDisplayReady());
    // Another window's news is not this display's.
    send(SDL_WINDOWEVENT_MINIMIZED, m_display.WindowId() + 1);
    EXPECT_TRUE(m_display.IsDisplayReady());
}

TEST_F(DisplayTest, PumpTurnsSdlInputIntoGameEvents) {
    EventPump pump;
    pump.Attach(&m_display);
    // Pumping and taking once empties the queue, so the list checked below holds only what this
    // test pushes.
    pump.Pump();
    pump.TakeEvents();

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_SPACE;
    key.key.repeat = 1;
    SDL_PushEvent(&key);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONUP;
    button.button.button = SDL_BUTTON_RIGHT;
    button.button.x = 7;
    button.button.y = 9;
    SDL_PushEvent(&button);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_PushEvent(&wheel);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL_strlcpy keeps the UTF-8 text within the event's fixed buffer.
    SDL_strlcpy(text.text.text, "ž", sizeof text.text.text);
    SDL_PushEvent(&text);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    pump.Pump();
    // Five events went in and four come out, in push order: the quit sets QuitRequested instead of
    // becoming a game event.
    EXPECT_TRUE(pump.QuitRequested());
    const auto events = pump.TakeEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].Kind, InputEvent::Type::KeyDown);
    EXPECT_EQ(events[0].Scancode, SDL_SCANCODE_SPACE);
    EXPECT_TRUE(events[0].Repeat);
    EXPECT_EQ(events[1].Kind, InputEvent::Type::MouseButtonUp);
    EXPECT_EQ(events[1].Button, platform::MouseButton::kRight);
    EXPECT_EQ(events[1].X, 7);
    EXPECT_EQ(events[1].Y, 9);
    EXPECT_EQ(events[2].Kind, InputEvent::Type::MouseWheel);
    // A flipped wheel direction turns the 2 into -2.
    EXPECT_EQ(events[2].Wheel, -2);
    EXPECT_EQ(events[3].Kind, InputEvent::Type::TextInput);
    EXPECT_EQ(events[3].Text, "ž");
    // TakeEvents hands the list over and empties it.
    EXPECT_TRUE(pump.TakeEvents().empty());
}

TEST_F(DisplayTest, SystemTextDrawsInItsColour) {
    // The test needs this font file and skips without it.
    if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf")) {
        GTEST_SKIP() << "no system font";
    }
    m_display.DrawSystemText(2, 2, "WWW", 255, 0, 0);
    int lit = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            const uint32_t c = m_display.ReadPixel(x, y);
            // Text drawn in pure red may light pixels only in the red channel, so green and blue
            // stay zero across the 30 x 20 corner; at least 11 must be lit, and a pixel well away
            // must stay black.
            EXPECT_EQ(c & 0x00FFFF, 0u) << x << "," << y;
            lit += c != kBlack ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 10);
    EXPECT_EQ(m_display.ReadPixel(40, 40), kBlack);
}

TEST(DisplayLifetime, SurfaceMayOutliveItsDisplay) {
    UseHeadlessSdl();
    TestFolder folder;
    WriteBmp(folder.Path() / "white.bmp", 2, 2, Filled(4, kWhite));
    std::shared_ptr<Surface> surface;
    {
        // The inner scope ends the display while the surface is still held outside it.
        Display display;
        ASSERT_TRUE(display.Open(DisplayOptions{64, 64, platform::RenderMode::kSoftware, true, "test"},
                                 [](const std::string&) {}));
        surface = display.LoadSurface(folder.Path() / "white.bmp", true, 0, 0, 0);
        ASSERT_NE(surface, nullptr) << display.LastError();
    }
    // Its texture went with the renderer; letting go of it now must not hand SDL that texture again
    // (SDL would complain of an invalid texture, or worse, free memory that is someone else's by now).
    EXPECT_EQ(surface->Width(), 2);
    // Clearing the error first means any message seen after the reset can only come from releasing
    // the surface.
    SDL_ClearError();
    surface.reset();
    EXPECT_STREQ(SDL_GetError(), "");
}

TEST(DisplayOpen, UnavailableRendererFallsBackToSoftwareAndSaysSo) {
    UseHeadlessSdl();
    Display display;
    std::vector<std::string> log;
    // Asking for accelerated vsync on the headless drivers must still open the display at the
    // requested 64 wide.
    ASSERT_TRUE(display.Open(DisplayOptions{64, 64, platform::RenderMode::kAcceleratedVsync, true, "test"},
                             [&](const std::string& line) { log.push_back(line); }))
        << display.LastError();
    EXPECT_TRUE(display.IsOpen());
    EXPECT_EQ(display.Width(), 64);
    // Only when the display fell back to software must the first log line name the requested
    // renderer.
    if (!display.IsAccelerated()) {
        ASSERT_FALSE(log.empty());
        EXPECT_NE(log.front().find("Renderer 2"), std::string::npos) << log.front();
    }
}

TEST(GameDisplay, SkinWithAMissingBitmapKeepsTheWholePreviousSkin) {
    TestFolder folder;
    // Skin "old" has 2-pixel parts, skin "new" 4-pixel ones but no legs.
    std::filesystem::create_directories(folder.Path() / "gfx/old");
    std::filesystem::create_directories(folder.Path() / "gfx/new");
    // The new skin lacks one part file, so loading it fails partway.
    for (const char* part : kSkinBitmaps) {
        WriteBmp(folder.Path() / "gfx/old" / part, 2, 2, Filled(4, kWhite));
        if (std::string(part) != "nohy.bmp") WriteBmp(folder.Path() / "gfx/new" / part, 4, 4, Filled(16, kRed));
    }
    Program program(folder.Path(), CommandLine{});
    GraphicsLayer graphics(program);
    graphics.LoadSkinSurfaces(1, "old");
    // The failed load throws and leaves each of player 1's parts at the old skin's width of 2, so
    // none of the new 4-pixel parts replace old ones.
    EXPECT_THROW(graphics.LoadSkinSurfaces(1, "new"), GameError);
    for (int part = 0; part < GraphicsLayer::kSkinParts; ++part) {
        SCOPED_TRACE(kSkinBitmaps[part]);
        ASSERT_NE(graphics.SkinSurface(part, 1), nullptr);
        EXPECT_EQ(graphics.SkinSurface(part, 1)->Width(), 2);
    }
}

TEST(GameDisplay, SharedSurfacesLoadEachFileOnce) {
    TestFolder folder;
    WriteBmp(folder.Path() / "a.bmp", 2, 2, Filled(4, kWhite));
    WriteBmp(folder.Path() / "b.bmp", 4, 4, Filled(16, kWhite));
    Program program(folder.Path(), CommandLine{});
    GraphicsLayer graphics(program);
    // Surfaces are shared by path and by the second argument together: the same pair gives the
    // same pointer, a different flag a separate surface, and a missing file throws.
    auto first = graphics.LoadSharedSurface(folder.Path() / "a.bmp", true);
    EXPECT_EQ(graphics.LoadSharedSurface(folder.Path() / "a.bmp", true), first);
    EXPECT_NE(graphics.LoadSharedSurface(folder.Path() / "b.bmp", true), first);
    EXPECT_NE(graphics.LoadSharedSurface(folder.Path() / "a.bmp", false), first) << "each kind is its own";
    EXPECT_THROW(graphics.LoadSharedSurface(folder.Path() / "none.bmp", true), GameError);

    // Once nobody holds it, the file is read again.
    WriteBmp(folder.Path() / "a.bmp", 8, 8, Filled(64, kWhite));
    // While first still holds the surface, the rewritten 8 x 8 file is not read and the old width
    // of 2 comes back.
    EXPECT_EQ(graphics.LoadSharedSurface(folder.Path() / "a.bmp", true)->Width(), 2);
    first.reset();
    // After the reset nothing holds the surface, so the cache does not keep it alive and the file
    // is read again at width 8.
    const auto again = graphics.LoadSharedSurface(folder.Path() / "a.bmp", true);
    EXPECT_EQ(again->Width(), 8);
}

TEST(DisplayOpen, SizeBeyondTheScreenIsCutAndSaidInTheLog) {
    UseHeadlessSdl();
    struct Case {
        platform::ScreenSize wanted;
        platform::ScreenSize opened;
        bool logged;
    };
    // The headless driver has no screen; the largest desktops of today bound it.
    const Case cases[] = {
        {{16384, 16384}, {3840, 2160}, true},
        {{640, 9000}, {640, 2160}, true},
        {{1280, 720}, {1280, 720}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wanted.Width) + "x" + std::to_string(c.wanted.Height));
        Display display;
        std::vector<std::string> log;
        ASSERT_TRUE(display.Open(DisplayOptions{c.wanted.Width, c.wanted.Height, platform::RenderMode::kSoftware, true,
                                                "test"},
                                 [&](const std::string& line) { log.push_back(line); }))
            << display.LastError();
        EXPECT_EQ(display.Width(), c.opened.Width);
        EXPECT_EQ(display.Height(), c.opened.Height);
        EXPECT_EQ(log.size(), c.logged ? 1u : 0u);
        if (c.logged && !log.empty()) {
            // The log line must include the height that was asked for.
            EXPECT_NE(log.front().find(std::to_string(c.wanted.Height)), std::string::npos) << log.front();
        }
    }
}

// The game's graphics layer on a started program, opened at a configured size.
class GameDisplayTest : public ::testing::Test {
protected:
    static CommandLine Headless() {
        CommandLine options;
        options.Headless = true;
        return options;
    }
    // Main must hand over on the program before any test opens graphics.
    void SetUp() override { ASSERT_EQ(Main(program), StartupResult::HandedOver); }
    // ScreenW and ScreenH are set before InitDirectDraw, which opens the display at that size.
    void Open(int32_t width, int32_t height) {
        program.ScreenW = width;
        program.ScreenH = height;
        ASSERT_TRUE(graphics.InitDirectDraw());
    }

    // Members are built in declaration order, so folder must come before program, which takes its
    // path, and program before graphics, which takes the program.
    GameFolder folder;
    Program program{folder.Path(), Headless()};
    GraphicsLayer graphics{program};
};

TEST_F(GameDisplayTest, ConfiguredSizeBeyondTheScreenBecomesTheGameSize) {
    Open(16384, 16384);
    // After opening, the program's configured size is rewritten to the display's real size, which
    // is smaller; the engine log keeps the size that was asked for.
    EXPECT_EQ(program.ScreenW, graphics.Display().Width());
    EXPECT_EQ(program.ScreenH, graphics.Display().Height());
    EXPECT_LT(program.ScreenW, 16384);
    EXPECT_NE(folder.Read("log/engine.htm").find("16384x16384"), std::string::npos);
}

TEST_F(GameDisplayTest, HeadlessGameDrawsAtItsOwnSize) {
    // The dummy screen is 1024 x 768; a headless game that filled it would draw every frame scaled.
    Open(640, 480);
    int w = 0;
    int h = 0;
    // The window's real size is read through SDL by its id, not from the program.
    SDL_GetWindowSize(SDL_GetWindowFromID(graphics.Display().WindowId()), &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
}

TEST_F(GameDisplayTest, NamesStandOverTheOtherPlayersAndAnArrowOverTheLocalOne) {
    Open(320, 240);
    clsPlayer& local = program.Players.At(1);
    clsPlayer& other = program.Players.At(2);
    local.Player = 1;
    other.Player = 2;
    local.SetX(60);
    other.SetX(220);
    // Both wear a blue too dark to read on a night map; neither has a head frame, so the head is
    // the point (X, Y).
    for (clsPlayer* player : {&local, &other}) {
        player->Y = 150;
        player->sName = "Ninja";
        // Both wear blue (0, 0, 0.3).
        player->SetRGB(0, 0, 0.3f);
    }
    struct Seen {
        bool blueText = false;  // a name in the owner's blue, lightened
        bool yellow = false;    // the arrow
    };
    // What is drawn in the band above a player's head.
    const auto above = [this](const clsPlayer& player) {
        // Every second pixel is sampled in a band 40 tall and 60 wide above the head. Blue above
        // 200 that exceeds red counts as the lightened name, and red and green above 200 with blue
        // below 150 count as the yellow arrow.
        constexpr int kBand = 40;
        constexpr int kHalfWidth = 30;
        constexpr int kStep = 2;
        constexpr uint32_t kLight = 200;
        constexpr uint32_t kDim = 150;
        Seen seen;
        const int headX = static_cast<int>(player.Head_X());
        const int headY = static_cast<int>(player.Head_Y());
        for (int y = headY - kBand; y < headY; y += kStep) {
            for (int x = headX - kHalfWidth; x < headX + kHalfWidth; x += kStep) {
                const uint32_t rgb = graphics.Display().ReadPixel(x, y);
                const uint32_t r = rgb >> 16 & 0xFF;
                const uint32_t g = rgb >> 8 & 0xFF;
                const uint32_t b = rgb & 0xFF;
                if (b > kLight && r < b) seen.blueText = true;
                if (r > kLight && g > kLight && b < kDim) seen.yellow = true;
            }
        }
        return seen;
    };
    // Only the other player's name follows ShowNames; the local player gets the arrow either way
    // and never a name.
    for (const bool names : {true, false}) {
        SCOPED_TRACE(names ? "names on" : "names off");
        program.ShowNames = names;
        graphics.Display().FillBlack();
        graphics.DrawNameTags(program.Players);
        const Seen overOther = above(other);
        const Seen overLocal = above(local);
        EXPECT_EQ(overOther.blueText, names);
        EXPECT_FALSE(overOther.yellow);
        EXPECT_TRUE(overLocal.yellow);
        EXPECT_FALSE(overLocal.blueText) << "the local player is marked, not named";
    }
}

TEST_F(GameDisplayTest, FragTableWritesNamesInTheirColoursAndLightsTheLocalRow) {
    constexpr int kScreenW = 640;
    constexpr int kScreenH = 480;
    constexpr int kPanelW = 200;
    constexpr int kPanelH = 250;
    constexpr int kFirstRow = 36;
    constexpr int kRowHeight = 21;
    Open(kScreenW, kScreenH);
    clsPlayer& local = program.Players.At(1);
    clsPlayer& other = program.Players.At(2);
    local.Player = 1;
    other.Player = 2;
    local.sName = "Zuzana";
    local.SetRGB(0, 1, 0);
    other.sName = "Pirat";
    other.SetRGB(1, 0, 0);
    other.SetFrags(3);  // first row; the local player's row is the second
    graphics.Display().FillBlack();
    graphics.DrawFragTable(program.Players);

    // With the panel centred on 640 x 480, left = 320 - 100 = 220 and top = 240 - 125 = 115, so
    // row 0 starts at 115 + 36 = 151 and row 1 at 172.
    const int left = kScreenW / 2 - kPanelW / 2;
    const int top = kScreenH / 2 - kPanelH / 2;
    struct Row {
        int red = 0;
        int green = 0;
        bool lit = false;  // the band behind the row, seen beside the name
    };
    const auto row = [&](int index) {
        constexpr int kLight = 150;
        constexpr int kDim = 100;
        constexpr int kBandProbe = 8;
        Row seen;
        // Each row is scanned from 12 to 150 pixels into the panel, counting strongly red and
        // strongly green pixels separately.
        const int rowTop = top + kFirstRow + kRowHeight * index;
        for (int y = rowTop; y < rowTop + kRowHeight; ++y) {
            for (int x = left + 12; x < left + 150; ++x) {
                const uint32_t rgb = graphics.Display().ReadPixel(x, y);
                const int r = static_cast<int>(rgb >> 16 & 0xFF);
                const int g = static_cast<int>(rgb >> 8 & 0xFF);
                if (r > kLight && g < kDim) ++seen.red;
                if (g > kLight && r < kDim) ++seen.green;
            }
        }
        // The band is probed 8 pixels in, at mid-row, and counts as lit when it has some red and
        // its blue is below its red.
        const uint32_t band = graphics.Display().ReadPixel(left + kBandProbe, rowTop + kRowHeight / 2);
        seen.lit = (band >> 16 & 0xFF) > 0 && (band & 0xFF) < (band >> 16 & 0xFF);
        return seen;
    };
    const Row first = row(0);
    const Row second = row(1);
    EXPECT_GT(first.red, 0) << "the leader's name in his red";
    EXPECT_EQ(first.green, 0);
    EXPECT_FALSE(first.lit);
    EXPECT_GT(second.green, 0) << "the local player's name in his green";
    EXPECT_EQ(second.red, 0);
    EXPECT_TRUE(second.lit) << "the local player's row is lit";
}

TEST_F(GameDisplayTest, TheArrowStaysWholeInACrowd) {
    Open(320, 240);
    // The arrow bobs with the clock; a still clock draws it at the same height each time.
    program.Clock = std::make_unique<platform::VirtualClock>();
    clsPlayer& local = program.Players.At(1);
    clsPlayer& other = program.Players.At(2);
    local.Player = 1;
    other.Player = 2;
    // The other player stands where the local one does, so his name lies over the arrow.
    for (clsPlayer* player : {&local, &other}) {
        player->SetX(160);
        player->Y = 150;
        // Both players stand on one spot under the same name of wide letters, so the other's tag
        // overlaps the local arrow.
        player->sName = "Wwwwwww";
        player->SetRGB(0.2f, 0.2f, 1);
    }
    const auto yellowOverLocal = [&] {
        constexpr int kBand = 50;
        constexpr int kHalfWidth = 30;
        constexpr uint32_t kLight = 200;
        constexpr uint32_t kDim = 150;
        graphics.Display().FillBlack();
        graphics.DrawNameTags(program.Players);
        int yellow = 0;
        const int headX = static_cast<int>(local.Head_X());
        const int headY = static_cast<int>(local.Head_Y());
        // Unlike the previous test, every pixel in a 60 x 50 band over the local head is counted,
        // so a change of a single pixel shows.
        for (int y = headY - kBand; y < headY; ++y) {
            for (int x = headX - kHalfWidth; x < headX + kHalfWidth; ++x) {
                const uint32_t rgb = graphics.Display().ReadPixel(x, y);
                if ((rgb >> 16 & 0xFF) > kLight && (rgb >> 8 & 0xFF) > kLight && (rgb & 0xFF) < kDim) ++yellow;
            }
        }
        return yellow;
    };
    program.ShowNames = false;
    // The count with names off is the arrow alone; with names on it must come out exactly the
    // same, so the overlapping name tag neither covers nor tints any of it.
    const int alone = yellowOverLocal();
    program.ShowNames = true;
    EXPECT_GT(alone, 0);
    EXPECT_EQ(yellowOverLocal(), alone);
}

}  // namespace
