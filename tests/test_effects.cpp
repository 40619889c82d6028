// Bullet holes, scripted effects and particle bursts: their bookkeeping on the virtual clock, and
// what they draw on a real, headless display read back pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TestFolder.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/ScriptControl.h"
#include "startup/Program.h"
#include "world/World.h"
#include "world/clsEffects.h"
#include "world/clsHole.h"
#include "world/clsParticles.h"

namespace {

// Tests hole, effect and particle lists in two ways. Plain fixtures run them against a
// VirtualClock and a Display that is never opened, and check counts, timings and positions.
// Fixtures derived from ScreenTest open a 64 x 64 headless display, load bitmaps built by Bmp as
// surfaces, draw, and read pixels back through ExpectColour. Effect fixtures build a Program over
// a TestFolder and write scripts under skripta/efekty before spawning. Effect time moves by
// advancing the program's clock between passes, and particle time by one BltParticles call per
// frame.
constexpr float kPi = std::numbers::pi_v<float>;

// Colours are 0xRRGGBB, the layout that Channel reads and Bmp writes.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kGrey = 0x404040;
// Blending rounds each channel a little differently per renderer path.
constexpr int kChannelTolerance = 4;
constexpr double kChannelMax = 255.0;

// Shift 16 gives red, 8 gives green and 0 gives blue; for example 0x404040 >> 8 & 0xFF is 0x40,
// which is 64.
int Channel(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

// Each channel of a pixel against a colour's channel weighted by alpha, over black.
void ExpectColour(uint32_t pixel, uint32_t colour, double alpha) {
    // Each channel is compared with the colour's channel times alpha. Over a black screen, white
    // at visibility 0.6 expects 153 per channel, and alpha 0 expects black.
    for (int shift : {16, 8, 0}) {
        EXPECT_NEAR(Channel(pixel, shift), Channel(colour, shift) * alpha, kChannelTolerance)
            << std::hex << "pixel " << pixel << " colour " << colour << std::dec << " alpha " << alpha;
    }
}

// A 24-bit bottom-up BMP of the pixels given row by row as 0xRRGGBB.
std::string Bmp(int width, int height, const std::vector<uint32_t>& rgb) {
    // The file header is 14 bytes and the info header 40, so pixel data starts at byte 54.
    constexpr uint32_t kFileHeader = 14;
    constexpr uint32_t kInfoHeader = 40;
    constexpr uint32_t kPixelsPerMetre = 2835;
    constexpr uint16_t kBitsPerPixel = 24;
    // Each row is padded to a multiple of four bytes: width 3 gives 9 bytes, and (9 + 3) / 4 * 4 =
    // 12.
    const auto rowBytes = static_cast<uint32_t>((width * 3 + 3) / 4 * 4);
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(height);
    std::string out;
    // Writes little-endian: put16(0x0102) appends 0x02 and then 0x01, and put32 writes its low
    // half first.
    const auto put16 = [&out](uint32_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>((v >> 8) & 0xFF);
    };
    const auto put32 = [&put16](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    out += "BM";
    // In order: file size, the two reserved halves as one zero word, pixel data offset, info
    // header size, width and height. A positive height marks the rows as bottom-up.
    for (uint32_t field : {kFileHeader + kInfoHeader + pixelBytes, 0u, kFileHeader + kInfoHeader, kInfoHeader,
                           static_cast<uint32_t>(width), static_cast<uint32_t>(height)}) {
        put32(field);
    }
    put16(1);  // one plane
    put16(kBitsPerPixel);
    // No compression, the pixel data size, horizontal and vertical resolution, then zero for both
    // palette counts.
    for (uint32_t field : {0u, pixelBytes, kPixelsPerMetre, kPixelsPerMetre, 0u, 0u}) put32(field);
    // Rows are written from last to first because a bottom-up bitmap stores the bottom row first.
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const uint32_t c = rgb[static_cast<size_t>(y * width + x)];
            // Each pixel is stored blue, green, red, the reverse of the 0xRRGGBB input.
            row += static_cast<char>(c & 0xFF);
            row += static_cast<char>((c >> 8) & 0xFF);
            row += static_cast<char>((c >> 16) & 0xFF);
        }
        // Zero bytes fill the row out to rowBytes.
        row.resize(rowBytes, '\0');
        out += row;
    }
    return out;
}

// A real display on SDL's headless driver with its software renderer, and bitmaps to draw on it.
class ScreenTest : public ::testing::Test {
protected:
    // The display is kSize pixels square, and EffectDrawTest passes the same value as the sprite
    // size.
    static constexpr int kSize = 64;

    // The headless drivers must be chosen before Open. A failed ASSERT here ends the test before
    // its body runs. The black fill gives ExpectColour the black background it assumes.
    void SetUp() override {
        platform::UseHeadlessDrivers();
        ASSERT_TRUE(display.Open({kSize, kSize, platform::RenderMode::kSoftware, true, "test"}, nullptr))
            << display.LastError();
        display.FillBlack();
    }

    // Writes the pixels as a BMP into the test folder and loads that file as a surface. A failed
    // load is reported, but the null surface is still returned.
    std::shared_ptr<platform::Surface> Load(const std::string& name, int width, int height,
                                            const std::vector<uint32_t>& rgb) {
        files.Write(name, Bmp(width, height, rgb));
        auto surface = display.LoadSurface(files.Path() / name, true, 0, 0, 0);
        EXPECT_NE(surface, nullptr) << display.LastError();
        return surface;
    }

    TestFolder files;
    platform::Display display;
};

// ---------------------------------------------------------------------------------------------
// Holes

class HoleTest : public ::testing::Test {
protected:
    // The clock is declared before holes so the list is handed a constructed clock.
    platform::VirtualClock clock;
    HoleList holes{clock};
    // Never opened: drawing with no holes surface must not touch it.
    platform::Display closed;
};

// Adds holes with X from 0 to 24. The list stops at kMaxHoles, so it keeps X 0 to 20.
TEST_F(HoleTest, ListTakesNoHoleOnceItHolds21) {
    constexpr int kTried = 25;
    for (int i = 0; i < kTried; ++i) holes.Add(static_cast<float>(i), 0, 0);
    ASSERT_EQ(holes.Count(), HoleList::kMaxHoles);
    EXPECT_EQ(holes[0].X, 0);
    EXPECT_EQ(holes[HoleList::kMaxHoles - 1].X, 20) << "the first 21 are kept, the rest never made";
}

TEST_F(HoleTest, FadingStartsFiveSecondsAfterCreationEitherWayOnTheClock) {
    const struct {
        double elapsed;
        bool fades;
    } cases[] = {{4999, false}, {5000, true}, {-4999, false}, {-5000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed);
        // A fresh list for each case, so each case starts with a single hole of type 1.
        HoleList list(clock);
        clock.Set(platform::VirtualClock::kStart);
        list.Add(0, 0, 1);
        clock.Set(platform::VirtualClock::kStart + c.elapsed);
        // Drawing with no surface still runs the per-pass step that fades holes.
        list.Draw(closed, nullptr, 0, 0);
        ASSERT_EQ(list.Count(), 1u);
        // One pass past the threshold lowers visibility by one step, from 0.6 to 0.58. Below the
        // threshold the hole stays at 0.6.
        EXPECT_FLOAT_EQ(list[0].Visiblity(), c.fades ? 0.58f : 0.6f);
        EXPECT_EQ(list[0].Typ(), 1);
    }
}

TEST_F(HoleTest, HolesExpiringTogetherAllGoInOnePassAndOnlyThey) {
    // Old, young, old, old: removing during the pass would make it skip the hole after each one.
    const double start = clock.Milliseconds();
    holes.Add(1, 0, 0);
    clock.Set(start + 1000);
    holes.Add(2, 0, 0);
    clock.Set(start);
    holes.Add(3, 0, 0);
    holes.Add(4, 0, 0);
    // This is the end of life for the three holes made at start. The hole made 1000 ms later still
    // has that long to go.
    clock.Set(start + clsHole::kLifeMilliseconds);
    int passes = 0;
    // Draws until the count drops from four. The cap makes a list that never expires fail instead
    // of looping forever.
    while (holes.Count() == 4 && passes < 100) {
        holes.Draw(closed, nullptr, 0, 0);
        ++passes;
    }
    // Only the young hole at X 2 is left, and it has not started to fade.
    ASSERT_EQ(holes.Count(), 1u);
    EXPECT_EQ(holes[0].X, 2);
    EXPECT_FLOAT_EQ(holes[0].Visiblity(), clsHole::kStartVisibility);
}

class HoleDrawTest : public ScreenTest {
protected:
    // Four bands of ten rows, one per hole type, the last white.
    std::shared_ptr<platform::Surface> Strip() {
        std::vector<uint32_t> pixels;
        // Each band is one hole's worth of pixels, kHoleWidth times kHoleHeight, in type order.
        for (uint32_t colour : kBands) pixels.insert(pixels.end(), HoleList::kHoleWidth * HoleList::kHoleHeight, colour);
        return Load("holes.bmp", HoleList::kStripWidth, HoleList::kStripHeight, pixels);
    }

    // Indexed by hole type: type 0 is red, 1 green, 2 blue and 3 white.
    static constexpr uint32_t kBands[clsHole::kTypes] = {kRed, kGreen, kBlue, kWhite};
    platform::VirtualClock clock;
    HoleList holes{clock};
};

TEST_F(HoleDrawTest, EachTypeDrawsItsOwnBandOfTheStrip) {
    constexpr float kOffsetX = 3;
    constexpr float kOffsetY = 4;
    constexpr int kRowPitch = 12;
    const auto strip = Strip();
    // One hole per type at x 5, with rows 12 apart so neighbouring holes do not overlap on screen.
    for (uint8_t typ = 0; typ < clsHole::kTypes; ++typ) holes.Add(5, static_cast<float>(typ * kRowPitch), typ);
    holes.Draw(display, strip.get(), kOffsetX, kOffsetY);
    for (int typ = 0; typ < clsHole::kTypes; ++typ) {
        SCOPED_TRACE(typ);
        // The middle of the hole, on screen.
        const int x = 5 + static_cast<int>(kOffsetX) + HoleList::kHoleWidth / 2;
        // For type 2 this is y = 24 + 4 + kHoleHeight / 2.
        const int y = typ * kRowPitch + static_cast<int>(kOffsetY) + HoleList::kHoleHeight / 2;
        // A newly added hole is drawn at kStartVisibility.
        ExpectColour(display.ReadPixel(x, y), kBands[typ], clsHole::kStartVisibility);
    }
}

TEST_F(HoleDrawTest, DrawnAtTheVisibilityItHadBeforeEachPassUntilTheLast) {
    const auto strip = Strip();
    constexpr int kOldX = 0;
    constexpr int kYoungX = 30;
    constexpr int kPixelY = 5;
    constexpr uint8_t kWhiteTyp = 3;
    const double start = clock.Milliseconds();
    // At the clock set below, the old hole reaches the end of its life; the young one, added 1000
    // ms later, does not.
    holes.Add(kOldX, 0, kWhiteTyp);
    clock.Set(start + 1000);
    holes.Add(kYoungX, 0, kWhiteTyp);
    clock.Set(start + clsHole::kLifeMilliseconds);

    int passes = 0;
    while (holes.Count() == 2 && passes < 100) {
        SCOPED_TRACE(passes);
        // Visibility is read before drawing, because a pass draws at that value and then lowers
        // it.
        const float before = holes[0].Visiblity();
        display.FillBlack();
        holes.Draw(display, strip.get(), 0, 0);
        ++passes;
        ExpectColour(display.ReadPixel(kOldX + 1, kPixelY), kWhite, before);
        // The young hole behind it is drawn in every pass, the last one too.
        ExpectColour(display.ReadPixel(kYoungX + 1, kPixelY), kWhite, clsHole::kStartVisibility);
    }
    // 0.6 less thirty steps of 0.02 leaves a few billionths in single precision: one pass more.
    EXPECT_EQ(passes, 31);
    // After the loop only the young hole remains.
    ASSERT_EQ(holes.Count(), 1u);
    EXPECT_EQ(holes[0].X, kYoungX);
}

// ---------------------------------------------------------------------------------------------
// Effects

CommandLine RepeatableRun() {
    // The fixed seed of 7 makes random choices, such as sound variants, repeat from run to run.
    CommandLine options;
    options.FixedStep = true;
    options.Seed = 7;
    return options;
}

class EffectTest : public ::testing::Test {
protected:
    // The script host is installed here. BrokenOrMissingScriptsLeaveTheDefaultsQuietly swaps it
    // out to spawn without one.
    EffectTest() { program.ScriptHost = std::make_unique<ScriptControl>(); }

    void Script(const std::string& file, const std::string& text) const { folder.Write("skripta/efekty/" + file, text); }
    // Relies on program.Clock being a VirtualClock under these options.
    platform::VirtualClock& Clock() { return static_cast<platform::VirtualClock&>(*program.Clock); }
    // Passes zero for the shot point. PlacedAtTheShotWhenEitherCoordinateIsZero shows that point
    // is used only when x or y is zero.
    clsEffects& Spawn(const std::string& script, float x = 100, float y = 50) {
        return effects.SpawnEffect(script, x, y, 0, 0);
    }

    // Members are initialised in declaration order. The program needs folder's path, the particles
    // need program.Rng and world, the cache needs program, and the effect list needs all of them.
    // Reordering these lines would hand out objects that are not yet constructed.
    TestFolder folder;
    Program program{folder.Path(), RepeatableRun()};
    World world;
    clsParticles particles{nullptr, program.Rng, world};
    EffectScriptCache cache{program};
    EffectList effects{EffectServices{program, cache, particles, world}};
    // A value-initialised image table, so effects in these tests have no image to draw.
    EffectImages noImages{};
    platform::Display closed;
};

TEST_F(EffectTest, ScriptSeesScreenPositionAndEffectEndsCentredOnTheWorldPoint) {
    // Non-zero map offsets check that the script works in screen coordinates while the effect and
    // the burst land back on world point (100, 50).
    world.MapOffsetX = 30;
    world.MapOffsetY = -20;
    // Members are globals too; the burst starts where the script saw the effect.
    Script("spark.script",
           "function init() {\n"
           "  Effect.Frame(16, 8); Effect.Frames = 3; Effect.SetTyp = 2; Effect.SetAlfa = true;\n"
           "  CreateExplosion(SCRIPT_X, SCRIPT_Y, 4, 0, 10, 0, 2, 0, 1, 1, 1, 3, 3, 0);\n"
           "}\n");
    const clsEffects& effect = Spawn("spark.script", 100, 50);
    EXPECT_EQ(effect.Width(), 16);
    EXPECT_EQ(effect.Height(), 8);
    // The picture holds Frames + 1 frames side by side: 16 x (3 + 1) = 64 wide and one frame high.
    EXPECT_EQ(effect.PictureWidth(), 64);
    EXPECT_EQ(effect.PictureHeight(), 8);
    EXPECT_EQ(effect.FrameX(), 0);
    EXPECT_EQ(effect.Typ(), 2);
    EXPECT_TRUE(effect.Alfa());
    // Centred on the point: Left is 100 - 16 / 2 = 92 and Top is 50 - 8 / 2 = 46.
    EXPECT_FLOAT_EQ(effect.Left(), 92);
    EXPECT_FLOAT_EQ(effect.Top(), 46);
    ASSERT_EQ(particles.BurstCount(), 1u);
    EXPECT_EQ(particles.Burst(0).Particles[0].X, 100);
    EXPECT_EQ(particles.Burst(0).Particles[0].Y, 50);
}

TEST_F(EffectTest, FourFramesEachHeldAtLeast50MsThenDeleted) {
    Script("four.script", "function init() { Effect.Frame(10, 10); Effect.Frames = 3; }");
    clsEffects& effect = Spawn("four.script");
    // Polled every 10 ms, as the game's passes do: the timer that fired arms again on the next poll.
    constexpr double kPass = 10;
    const double start = Clock().Milliseconds();
    std::vector<std::pair<double, int32_t>> changes;
    int32_t shown = effect.CurrentFrame();
    // Stops after 30 passes, or as soon as the effect is marked for deletion.
    for (int pass = 0; pass < 30 && !effect.DeleteMe(); ++pass) {
        effect.Anim();
        // A change is recorded when the frame changes or deletion starts, and deletion is stored
        // as -1.
        if (effect.CurrentFrame() != shown || effect.DeleteMe()) {
            shown = effect.CurrentFrame();
            changes.emplace_back(Clock().Milliseconds() - start, effect.DeleteMe() ? -1 : shown);
        }
        Clock().Advance(kPass);
    }
    // The first change comes at 50 ms, and each later one 60 ms after the last. The timer that
    // fired at 50 only re-arms at the 60 ms poll, so it next fires at 110. The fourth firing, at
    // 230, deletes the effect.
    const std::vector<std::pair<double, int32_t>> expected = {{50, 1}, {110, 2}, {170, 3}, {230, -1}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(effect.CurrentFrame(), 0) << "deleted effects start over at the first frame";
    EXPECT_EQ(effect.FrameX(), 0);
    // Anim ran 24 times, at 0 through 230 ms, and each call took kFadeStep off the fade.
    EXPECT_NEAR(effect.Fade(), 1.0 - 24 * clsEffects::kFadeStep, 1e-4) << "one fade step per pass";
}

TEST_F(EffectTest, ScriptIsReadOnceWhateverTheCaseOfItsName) {
    Script("Blood.Script", "function init() { Effect.Frame(12, 6); }");
    // Three spellings that differ from the file's name only in case all reach the same cached
    // script.
    for (const char* name : {"Blood.script", "blood.script", "BLOOD.SCRIPT"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Spawn(name).Width(), 12);
    }
    EXPECT_EQ(cache.FilesRead(), 1);
    // A changed file is not read again in the same run.
    Script("Blood.Script", "function init() { Effect.Frame(40, 40); }");
    // Still 12 wide, because the cached script is used instead of the rewritten file.
    EXPECT_EQ(Spawn("blood.script").Width(), 12);
    EXPECT_EQ(cache.FilesRead(), 1);
}

TEST_F(EffectTest, BrokenOrMissingScriptsLeaveTheDefaultsQuietly) {
    Script("syntax.script", "function init( {");
    Script("throws.script", "function init() { throw new Error('no'); }");
    Script("noinit.script", "var nothing = 1;");
    Script("badcall.script", "function init() { Effect.Frame(); }");
    Script("good.script", "function init() { Effect.Frame(8, 8); Effect.SetTyp = 4; }");
    const struct {
        const char* script;
        bool withHost;
    } cases[] = {{"missing.script", true}, {"syntax.script", true},  {"throws.script", true},
                 {"noinit.script", true},  {"badcall.script", true}, {"good.script", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // The good script runs without a host, which shows that without a host even a valid script
        // leaves the defaults.
        std::unique_ptr<ScriptControl> host = c.withHost ? std::make_unique<ScriptControl>() : nullptr;
        // The test host is swapped in before spawning and swapped back afterwards, so the
        // fixture's own host is restored for the next case.
        std::swap(program.ScriptHost, host);
        // Cleared so that effects[0] is this case's effect.
        effects.Clear();
        ASSERT_NO_THROW(Spawn(c.script));
        std::swap(program.ScriptHost, host);
        ASSERT_EQ(effects.Count(), 1u);
        const clsEffects& effect = effects[0];
        EXPECT_EQ(effect.Width(), 0);
        EXPECT_EQ(effect.Height(), 0);
        EXPECT_EQ(effect.Frames(), 0);
        EXPECT_EQ(effect.Typ(), 0);
        EXPECT_FALSE(effect.Alfa());
        EXPECT_FALSE(effect.DeleteMe());
        // An empty frame is never drawn (the closed display would raise), but it still runs out.
        for (int pass = 0; pass < 20 && effects.Count() > 0; ++pass) {
            ASSERT_NO_THROW(effects.DrawEffects(closed, noImages, 0, 0));
            Clock().Advance(10);
        }
        // Every effect is gone within 20 passes of 10 ms.
        EXPECT_EQ(effects.Count(), 0u);
    }
}

TEST_F(EffectTest, PlacedAtTheShotWhenEitherCoordinateIsZero) {
    Script("dot.script", "function init() { Effect.Frame(2, 2); }");
    const struct {
        float x;
        float y;
        float left;
        float top;
    } cases[] = {{40, 60, 39, 59}, {0, 60, 199, 299}, {40, 0, 199, 299}, {0, 0, 199, 299}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // The last two arguments are the shot point.
        const clsEffects& effect = effects.SpawnEffect("dot.script", c.x, c.y, 200, 300);
        EXPECT_FLOAT_EQ(effect.Left(), c.left);
        EXPECT_FLOAT_EQ(effect.Top(), c.top);
    }
}

TEST_F(EffectTest, SoundIsOneOfMaxGenVariantsPlayedAtTheEffect) {
    Script("boom.script", "function init() { Effect.Zvuk = 'boom'; Effect.MaxGen = 3; Effect.Frame(10, 10); }");
    std::vector<std::pair<std::string, float>> played;
    // Replaces the sound callback to capture the file and the x it is played at.
    effects.PlaySound = [&played](const std::string& file, float x) { played.emplace_back(file, x); };
    const clsEffects& effect = Spawn("boom.script", 100, 50);
    const std::set<std::string> variants = {"\\sound\\boom\\01.wav", "\\sound\\boom\\02.wav", "\\sound\\boom\\03.wav"};
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(variants.contains(played[0].first)) << played[0].first;
    // Played at the effect's Left: 100 - 10 / 2 = 95.
    EXPECT_FLOAT_EQ(played[0].second, 95);
    std::set<std::string> seen;
    // Snd picks a variant afresh on each call. Two hundred draws cover all three variants and
    // nothing else.
    for (int i = 0; i < 200; ++i) seen.insert(effect.Snd());
    EXPECT_EQ(seen, variants);
}

TEST_F(EffectTest, RemovingTheMiddleEffectKeepsTheOthersInOrder) {
    Script("dot.script", "function init() { Effect.Frame(2, 2); }");
    for (float x : {10.0f, 20.0f, 30.0f}) Spawn("dot.script", x, 5);
    // Index 1 is the effect spawned at x 20.
    effects.RemoveEffect(1);
    ASSERT_EQ(effects.Count(), 2u);
    // A 2 x 2 frame puts Left at x - 1, so 9 and 29 are the effects spawned at 10 and 30.
    EXPECT_FLOAT_EQ(effects[0].Left(), 9);
    EXPECT_FLOAT_EQ(effects[1].Left(), 29);
}

TEST_F(EffectTest, EffectMovingIntoARemovedPlaceMissesThatPass) {
    // Frames = 0 leaves a single frame, so this effect is deleted before the two six-frame ones.
    Script("short.script", "function init() { Effect.Frame(2, 2); Effect.Frames = 0; }");
    Script("long.script", "function init() { Effect.Frame(2, 2); Effect.Frames = 5; }");
    Spawn("short.script", 10, 10);
    Spawn("long.script", 20, 10);
    Spawn("long.script", 30, 10);
    // Passes continue until the short effect has been removed.
    for (int pass = 0; pass < 20 && effects.Count() == 3; ++pass) {
        effects.DrawEffects(closed, noImages, 0, 0);
        Clock().Advance(10);
    }
    ASSERT_EQ(effects.Count(), 2u);
    EXPECT_FLOAT_EQ(effects[0].Left(), 19);
    EXPECT_FLOAT_EQ(effects[1].Left(), 29);
    // The effect that moved from index 1 to index 0 during the removal pass missed its Anim in
    // that pass. It is therefore one fade step less faded than the effect behind it.
    EXPECT_NEAR(effects[0].Fade() - effects[1].Fade(), clsEffects::kFadeStep, 1e-5);
}

class EffectDrawTest : public ScreenTest {
protected:
    EffectDrawTest() { program.ScriptHost = std::make_unique<ScriptControl>(); }

    TestFolder folder;
    Program program{folder.Path(), RepeatableRun()};
    World world;
    clsParticles particles{nullptr, program.Rng, world};
    EffectScriptCache cache{program};
    EffectList effects{EffectServices{program, cache, particles, world}};
};

TEST_F(EffectDrawTest, DrawsTheFrameItWasOnBeforeStepping) {
    constexpr size_t kStripTyp = 5;
    constexpr int kFrame = 4;
    // Two 4 x 4 frames side by side: red, then green.
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kFrame; ++y) {
        pixels.insert(pixels.end(), kFrame, kRed);
        pixels.insert(pixels.end(), kFrame, kGreen);
    }
    const auto strip = Load("strip.bmp", 2 * kFrame, kFrame, pixels);
    EffectImages images{};
    // Only slot 5 holds a surface, so the type 3 slot used by the noimage effect stays empty.
    images[kStripTyp] = strip.get();
    folder.Write("skripta/efekty/strip.script", "function init() { Effect.Frame(4, 4); Effect.Frames = 1; Effect.SetTyp = 5; }");
    folder.Write("skripta/efekty/noimage.script", "function init() { Effect.Frame(4, 4); Effect.Frames = 1; Effect.SetTyp = 3; }");
    effects.SpawnEffect("strip.script", 20, 20, 0, 0);    // frame at 18..21
    effects.SpawnEffect("noimage.script", 40, 20, 0, 0);  // would be at 38..41
    auto& clock = static_cast<platform::VirtualClock&>(*program.Clock);
    constexpr float kOffset = 4;
    // Left 18 + offset 4 + 1 gives 23, inside the effect's frame. At x + 20 = 43 the same test
    // lands inside where the image-less effect would be drawn.
    const int x = 18 + static_cast<int>(kOffset) + 1;
    const int y = 18 + static_cast<int>(kOffset) + 1;

    const struct {
        double advance;
        uint32_t colour;
    } passes[] = {{0, kRed}, {50, kRed}, {10, kGreen}};
    float fade = 1;
    for (const auto& pass : passes) {
        SCOPED_TRACE(pass.advance);
        clock.Advance(pass.advance);
        display.FillBlack();
        effects.DrawEffects(display, images, kOffset, kOffset);
        // The fade is lowered before drawing, so pass n draws at 1 - n x kFadeStep.
        fade = static_cast<float>(fade - clsEffects::kFadeStep);
        ExpectColour(display.ReadPixel(x, y), pass.colour, fade);
        EXPECT_EQ(display.ReadPixel(x + 20, y), kBlack) << "type 3 has no image";
    }
    EXPECT_EQ(effects[1].CurrentFrame(), 1) << "an effect without an image still animates";
}

TEST_F(EffectDrawTest, AlfaAddsToTheScreenInsteadOfBlending) {
    const auto red = Load("red.bmp", 4, 4, std::vector<uint32_t>(16, kRed));
    const auto grey = Load("grey.bmp", 1, 1, {kGrey});
    EffectImages images{};
    images[0] = red.get();
    folder.Write("skripta/efekty/plain.script", "function init() { Effect.Frame(4, 4); }");
    folder.Write("skripta/efekty/added.script", "function init() { Effect.Frame(4, 4); Effect.SetAlfa = true; }");
    const struct {
        const char* script;
        uint32_t expected;
    } cases[] = {{"plain.script", 0xFC0000}, {"added.script", 0xFF4040}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        effects.Clear();
        effects.SpawnEffect(c.script, 10, 10, 0, 0);
        int16_t w = kSize;
        int16_t h = kSize;
        // Draws the grey sprite first, so the effect is drawn over a screen that is not black.
        display.ZobrazSprajt(*grey, 0, 0, 1, 1, 0, 0, {0, 0, 0, 0}, w, h, 0, 1, 1, 1, 1, 0, 1, 1);
        effects.DrawEffects(display, images, 0, 0);
        // (9, 9) lies inside the 4 x 4 frame centred on (10, 10), which spans 8 to 11.
        ExpectColour(display.ReadPixel(9, 9), c.expected, 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Particles

class ParticleTest : public ::testing::Test {
protected:
    // A burst of count sparks at the screen point (x, y), all with the given life and speed.
    void Burst(int16_t count, int16_t life, int16_t speed, float curve = 0, int16_t pull = 0, int32_t x = 300,
               int32_t y = 200) {
        // Life and speed have zero ranges, the tint is 1, 1, 1 and each spark is 4 x 4; curve and
        // pull come from the caller.
        particles.CreateExplosion(x, y, count, curve, life, 0, speed, 0, 1, 1, 1, 4, 4, pull);
    }
    // Each BltParticles call is one frame of ageing and movement.
    void Frame() { particles.BltParticles(closed, 0, 0); }

    Random rng{5};
    World world;
    clsParticles particles{nullptr, rng, world};
    platform::Display closed;
};

TEST_F(ParticleTest, SparksStartRoundTheRingAtTheWorldPoint) {
    // Screen (300, 200) less these offsets gives world 199.5 and 200.5.
    world.MapOffsetX = 100.5;
    world.MapOffsetY = -0.5;
    Burst(4, 10, 3);
    ASSERT_EQ(particles.BurstCount(), 1u);
    const ParticleBurst& burst = particles.Burst(0);
    // Sparks are spread evenly round the circle, starting one step in: the angle is 2π(i + 1) /
    // count.
    const float angles[] = {kPi / 2, kPi, 3 * kPi / 2, 2 * kPi};
    ASSERT_EQ(burst.Particles.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Particle& p = burst.Particles[i];
        EXPECT_FLOAT_EQ(p.Angle, angles[i]);
        // 199.5 and 200.5 both round to the even 200.
        EXPECT_EQ(p.X, 200);
        EXPECT_EQ(p.Y, 200);
        EXPECT_EQ(p.Life, 10);
        EXPECT_EQ(p.Speed, 3);
        EXPECT_EQ(p.Age, 0);
    }
}

TEST_F(ParticleTest, LifeAndSpeedFallWithinTheirRanges) {
    // Life is 5 with range 3, and speed is 2 with range 4. Two hundred sparks give every value
    // from the base up to base + range - 1, and none outside.
    particles.CreateExplosion(0, 0, 200, 0, 5, 3, 2, 4, 1, 1, 1, 1, 1, 0);
    std::set<int32_t> lives;
    std::set<int32_t> speeds;
    for (const Particle& p : particles.Burst(0).Particles) {
        lives.insert(p.Life);
        speeds.insert(p.Speed);
    }
    EXPECT_EQ(lives, (std::set<int32_t>{5, 6, 7}));
    EXPECT_EQ(speeds, (std::set<int32_t>{2, 3, 4, 5}));
}

TEST_F(ParticleTest, BurstAgesCountsItsFinishedSparksThenEnds) {
    constexpr int16_t kLife = 10;
    Burst(4, kLife, 0);
    // Each frame ages every spark by one, and none count as finished while age is at most life.
    for (int frame = 1; frame <= kLife; ++frame) {
        Frame();
        ASSERT_EQ(particles.BurstCount(), 1u);
        for (const Particle& p : particles.Burst(0).Particles) EXPECT_EQ(p.Age, frame);
        EXPECT_EQ(particles.Burst(0).Finished, 0);
    }
    // Frame 11 takes age past life, so all 4 sparks count as finished. The next frame removes the
    // burst.
    Frame();
    ASSERT_EQ(particles.BurstCount(), 1u);
    EXPECT_EQ(particles.Burst(0).Finished, 4);
    Frame();
    EXPECT_EQ(particles.BurstCount(), 0u);
}

TEST_F(ParticleTest, PullAndCurveSteerTheSparks) {
    constexpr int16_t kSpeed = 20;
    constexpr float kCurve = 0.05f;
    constexpr int kFrames = 3;
    const struct {
        const char* name;
        int16_t pull;
        float turnPerFrame;
        // Where the right-flying spark is after each frame, relative to the start.
        int32_t x[kFrames];
        int32_t y[kFrames];
    } cases[] = {
        {"pull 1 flies straight", 1, 0, {20, 40, 60}, {0, 0, 0}},
        {"pull -1 too", -1, 0, {20, 40, 60}, {0, 0, 0}},
        {"pull 0 bends downward", 0, kCurve, {20, 40, 60}, {0, 1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        particles.Clear();
        // Burst at screen (0, 0): index 0 starts at π/2 and flies right, index 2 starts at 3π/2
        // and flies left.
        Burst(4, 100, kSpeed, kCurve, c.pull, 0, 0);
        for (int frame = 0; frame < kFrames; ++frame) {
            Frame();
            const ParticleBurst& burst = particles.Burst(0);
            const Particle& right = burst.Particles[0];
            const Particle& left = burst.Particles[2];
            EXPECT_EQ(right.X, c.x[frame]);
            // The y values fit each move using the angle turned in earlier frames: 20·sin 0.05 ≈ 1
            // in frame 2, then 20·sin 0.1 ≈ 2 more, for 3.
            EXPECT_EQ(right.Y, c.y[frame]);
            EXPECT_NEAR(right.Angle, kPi / 2 + c.turnPerFrame * (frame + 1), 1e-5);
            // Left-flying sparks bend down as well, from the other side.
            EXPECT_NEAR(left.Angle, 3 * kPi / 2 - c.turnPerFrame * (frame + 1), 1e-5);
            EXPECT_EQ(left.Y, c.y[frame]);
        }
    }
}

TEST_F(ParticleTest, NextBurstOutlivesTheFirstAndWaitsAFrameInItsPlace) {
    // A life-1 burst of four sparks, followed by a life-10 burst of two.
    Burst(4, 1, 0);
    Burst(2, 10, 0);
    Frame();
    Frame();
    ASSERT_EQ(particles.BurstCount(), 2u);
    // After two frames, every spark of the first burst is past its life of 1.
    EXPECT_EQ(particles.Burst(0).Finished, 4);
    Frame();
    // The third frame removes the first burst. The second burst moves into slot 0 and is not aged
    // in that frame.
    ASSERT_EQ(particles.BurstCount(), 1u);
    EXPECT_EQ(particles.Burst(0).Count, 2);
    EXPECT_EQ(particles.Burst(0).Particles[0].Age, 2) << "skipped in the frame it moved up";
    Frame();
    EXPECT_EQ(particles.Burst(0).Particles[0].Age, 3);
}

class ParticleDrawTest : public ScreenTest {
protected:
    Random rng{5};
    World world;
};

TEST_F(ParticleDrawTest, SparkFadesWithAgeInItsTintAndLeavesNothingBehind) {
    // An all-white spark image, so the tint alone sets the drawn colour.
    const auto spark = Load("particle1.bmp", clsParticles::kImageWidth, clsParticles::kImageHeight,
                            std::vector<uint32_t>(clsParticles::kImageWidth * clsParticles::kImageHeight, kWhite));
    clsParticles particles(spark, rng, world);
    constexpr int16_t kLife = 10;
    // One red 4 x 4 spark that stays put at (20, 20), drawn 5, 6 further by the camera.
    particles.CreateExplosion(20, 20, 1, 0, kLife, 0, 0, 0, 1, 0, 0, 4, 4, 0);
    // Three frames past the spark's life check that nothing is drawn once it is gone.
    for (int frame = 1; frame <= kLife + 3; ++frame) {
        SCOPED_TRACE(frame);
        display.FillBlack();
        particles.BltParticles(display, 5, 6);
        // Alpha is 1 - age / life, so frame 3 draws at 0.7 and from frame 10 on nothing shows.
        const double alpha = frame <= kLife ? 1.0 - frame / static_cast<double>(kLife) : 0.0;
        // The spark at 20, 20 plus the camera's 5, 6, one pixel in, gives 26, 27; 27, 28 is also
        // inside the 4 x 4 square.
        ExpectColour(display.ReadPixel(26, 27), kRed, alpha);
        ExpectColour(display.ReadPixel(27, 28), kRed, alpha);
    }
    EXPECT_EQ(particles.BurstCount(), 0u);
    EXPECT_EQ(display.ReadPixel(26, 27), kBlack);
}

TEST_F(ParticleDrawTest, ScriptsMoveAndDrawTheSparksByTheCamera) {
    const auto spark = Load("particle1.bmp", clsParticles::kImageWidth, clsParticles::kImageHeight,
                            std::vector<uint32_t>(clsParticles::kImageWidth * clsParticles::kImageHeight, kWhite));
    clsParticles particles(spark, rng, world);
    ScriptControl control;
    // Exposes the particle object to scripts under the name Particles.
    control.AddObject("Particles", particles, true);
    control.AddCode("function frame() { Particles.BltParticles(); }");
    // A spark that stays put at world (20, 20); the camera shows it 5, 6 further on.
    particles.CreateExplosion(20, 20, 1, 0, 10, 0, 0, 0, 1, 0, 0, 4, 4, 0);
    // No display is set yet, so the burst ages but nothing reaches the screen.
    control.Run("frame");
    EXPECT_EQ(particles.Burst(0).Particles[0].Age, 1) << "moves without a display";
    EXPECT_EQ(display.ReadPixel(26, 27), kBlack);

    particles.SetDisplay(&display);
    // Called from the script without arguments, BltParticles takes the camera from the world's map
    // offsets.
    world.MapOffsetX = 5;
    world.MapOffsetY = 6;
    control.Run("frame");
    EXPECT_EQ(particles.Burst(0).Particles[0].Age, 2);
    // Age 2 of life 10 gives 1 - 2 / 10 = 0.8.
    ExpectColour(display.ReadPixel(26, 27), kRed, 0.8);
}

}  // namespace
