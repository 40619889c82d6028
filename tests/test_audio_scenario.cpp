// Whole headless games heard through SDL's "disk" audio driver: the mixed output is read back to
// check what a player would hear. Every sound and track here is a tiny file the test writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#include "AudioFixtures.h"
#include "GameRun.h"

namespace {

// Sets an environment variable for the games this test starts, and puts it back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A program folder whose sound folder holds only what the test writes.
class QuietGameFolder : public GameFolder {
public:
    QuietGameFolder() {
        std::filesystem::remove(Path() / "sound");
        std::filesystem::create_directories(Path() / "sound");
    }
};

struct Heard {
    double leftRms = 0;
    double rightRms = 0;
    int peak = 0;
};

// Runs a match on SDL's dummy audio driver: sound is mixed, and nothing is written anywhere.
RunResult RunQuietly(const GameFolder& folder, const std::string& arguments) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    return folder.Run("--headless --fixed-step --seed 1 " + arguments);
}

// Runs a match and reads back the 16-bit stereo output the disk driver wrote.
Heard Listen(const GameFolder& folder, const std::string& arguments) {
    const auto raw = folder.Path() / "heard.raw";
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv file("SDL_DISKAUDIOFILE", raw.string());
        const RunResult run = folder.Run("--headless --fixed-step --seed 1 " + arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
    }
    const std::string bytes = folder.Read("heard.raw");
    Heard heard;
    double left = 0;
    double right = 0;
    const size_t frames = bytes.size() / 4;
    for (size_t i = 0; i < frames; ++i) {
        int16_t l = 0;
        int16_t r = 0;
        std::memcpy(&l, bytes.data() + i * 4, 2);
        std::memcpy(&r, bytes.data() + i * 4 + 2, 2);
        left += static_cast<double>(l) * l;
        right += static_cast<double>(r) * r;
        heard.peak = std::max({heard.peak, std::abs(static_cast<int>(l)), std::abs(static_cast<int>(r))});
    }
    EXPECT_GT(frames, 0u) << "the disk driver wrote nothing";
    if (frames > 0) {
        heard.leftRms = std::sqrt(left / static_cast<double>(frames));
        heard.rightRms = std::sqrt(right / static_cast<double>(frames));
    }
    return heard;
}

// The track a shipped map names in its header (second field of its second record).
std::string MapTrack(const std::string& map) {
    std::ifstream source(std::filesystem::path(KORVEL_DATA_DIR) / "mapy-src" / (map + ".txt"));
    std::string line;
    std::getline(source, line);
    std::getline(source, line);
    const size_t comma = line.find("\",\"");
    if (comma == std::string::npos) return "";
    std::string track = line.substr(comma + 3);
    return track.substr(0, track.find('"'));
}

TEST(AudioScenario, EffectsAndMusicAreHeardAtTheirVolumes) {
    struct Case {
        const char* soundVolume;
        int minPeak, maxPeak;
    };
    // The landing sound at the listener, full-scale tone at half amplitude: loud at 0, near
    // silent at the quietest setting.
    const Case cases[] = {{"0", 8000, 32767}, {"-5000", 1, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soundVolume);
        QuietGameFolder folder;
        folder.Write("sound/player/land.wav", audiofixture::Tone(0.5));
        folder.Edit("config.cfg", "sndvol=0", std::string("sndvol=") + c.soundVolume);
        folder.Edit("config.cfg", "music=1", "music=0");
        const Heard heard = Listen(folder, "--map sklad --frames 200");
        EXPECT_GE(heard.peak, c.minPeak);
        EXPECT_LE(heard.peak, c.maxPeak);
    }

    // The music alone, with nothing else to hear.
    QuietGameFolder folder;
    folder.Write("sound/music/boj1.xm", audiofixture::Module());
    const Heard music = Listen(folder, "--map sklad --frames 200");
    EXPECT_GT(music.peak, 1000);
}

TEST(AudioScenario, ASoundToTheLeftIsLouderOnTheLeft) {
    QuietGameFolder folder;
    folder.Write("sound/test/left.wav", audiofixture::Tone(0.5));
    // The map script plays it once, 500 units left of where it is heard.
    folder.Edit("mapy/sklad.jscript", "function move_cube() {",
                "var heard = false;\nfunction move_cube() {\n"
                "    if (!heard) { heard = true; CONTROL.PlaySound(\"test\\\\left.wav\", 100, 600); }");
    const Heard heard = Listen(folder, "--map sklad --frames 200");
    EXPECT_GT(heard.peak, 1000);
    // A pan of -1000 lowers the right side by 10 dB: about a third of the left.
    EXPECT_GT(heard.leftRms, 2.5 * heard.rightRms);
    EXPECT_LT(heard.leftRms, 4.0 * heard.rightRms);
}

TEST(AudioScenario, EachMapPlaysItsOwnTrack) {
    for (const char* map : {"sklad", "jeskyne", "mesto", "tovarna"}) {
        SCOPED_TRACE(map);
        const std::string track = MapTrack(map);
        ASSERT_FALSE(track.empty());
        QuietGameFolder folder;
        folder.Write("sound/music/" + track, audiofixture::Module());
        const auto state = folder.Path() / "state.json";
        const RunResult run =
            RunQuietly(folder, "--map " + std::string(map) + " --frames 100 --dump-state '" + state.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string dump = folder.Read("state.json");
        EXPECT_NE(dump.find("\"music\": \"" + track + "\""), std::string::npos) << dump;
    }
}

TEST(AudioScenario, MissingAndBrokenFilesPlayNothingAndTheGameGoesOn) {
    QuietGameFolder folder;
    folder.Write("sound/player/land.wav", "RIFF not really");
    folder.Write("sound/music/boj1.xm", audiofixture::Module().substr(0, 200));
    const auto state = folder.Path() / "state.json";
    const RunResult run =
        RunQuietly(folder, "--map sklad --bots 3 --frames 300 --dump-state '" + state.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string dump = folder.Read("state.json");
    EXPECT_NE(dump.find("\"soundsPlayed\": 0, \"music\": \"\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"passes\": 300"), std::string::npos);
    EXPECT_FALSE(folder.Exists("log/error.htm")) << folder.Read("log/error.htm");
}

}  // namespace
