// The generated sounds and music in the program folder: every sound the game, its weapon table
// and its effect scripts name is there as a WAV the mixer takes, loud enough to hear and below
// clipping; every track the menu, the end of a game and the maps name loads in the music library,
// plays for at least a minute before it loops, and does not clip.
#include <gtest/gtest.h>
#include <xmp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kGame = KORVEL_GAME_DIR;
const fs::path kData = KORVEL_DATA_DIR;
// Nothing may peak above -1 dBFS, so effects and music mixed at full volume keep some headroom.
const int kCeiling = static_cast<int>(std::lround(32767.0 * std::pow(10.0, -1.0 / 20.0)));
// ... and every sound must be heard at all (-40 dBFS).
const int kAudible = 328;
constexpr int kMusicRate = 44100;
constexpr int kShortestTrackMs = 60000;
// Rendering stops here even if a track never reports its loop.
constexpr int kLongestTrackMs = 10 * 60 * 1000;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

// Every sound file the game asks for, relative to sound/: the ones the program names, footsteps
// and weapon changes in the four takes the player logic picks from, each weapon's shot sound and
// every take of every effect script's sound folder.
std::vector<std::string> NamedSounds() {
    std::vector<std::string> sounds = {"gui/OnMouse.wav", "gui/click.wav",  "misc/message.wav", "misc/hit.wav",
                                       "misc/health.wav", "weapons/pick1.wav", "weapons/pick.wav", "player/land.wav",
                                       "f12.wav",         "test.wav"};
    for (int n = 1; n <= 4; ++n) {
        sounds.push_back("player/foot0" + std::to_string(n) + ".wav");
        sounds.push_back("player/change" + std::to_string(n) + ".wav");
    }
    const std::string weapons = ReadText(kData / "skripta" / "zbrane" / "all.script");
    for (std::string shot : Matches(weapons, std::regex(R"re("([^"]+\.wav)")re"))) {
        shot = std::regex_replace(shot, std::regex(R"(\\+)"), "/");
        sounds.push_back(shot);
    }
    for (const auto& entry : fs::directory_iterator(kData / "skripta" / "efekty")) {
        const std::string script = ReadText(entry.path());
        const auto folder = Matches(script, std::regex(R"re(Zvuk\s*=\s*"([^"]+)")re"));
        const auto takes = Matches(script, std::regex(R"(MaxGen\s*=\s*(\d+))"));
        EXPECT_EQ(folder.size(), 1u) << entry.path();
        EXPECT_EQ(takes.size(), 1u) << entry.path();
        if (folder.size() != 1 || takes.size() != 1) continue;
        for (int n = 1; n <= std::stoi(takes[0]); ++n) sounds.push_back(folder[0] + "/0" + std::to_string(n) + ".wav");
    }
    return sounds;
}

// The menu's two tracks, the end of a game's, and the one each map's header names.
std::vector<std::string> NamedTracks() {
    std::vector<std::string> tracks = {"title01.xm", "beat-170.xm", "HM-TERM.XM"};
    for (const auto& entry : fs::directory_iterator(kData / "mapy-src")) {
        if (entry.path().extension() != ".txt") continue;  // the layouts beside them have no header
        std::ifstream in(entry.path());
        std::string line;
        std::getline(in, line);
        std::getline(in, line);
        const auto fields = Matches(line, std::regex(R"re("([^"]*)")re"));
        EXPECT_EQ(fields.size(), 2u) << entry.path();
        if (fields.size() == 2) tracks.push_back(fields[1]);
    }
    return tracks;
}

uint32_t Le(const std::string& bytes, size_t at, int width) {
    uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes.at(at + static_cast<size_t>(i)));
    return v;
}

// Checks the file is mono 16-bit PCM at a rate the mixer takes without fuss, and returns its peak.
int WavPeak(const fs::path& file) {
    const std::string bytes = ReadText(file);
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        ADD_FAILURE() << file << " is not a WAV file";
        return -1;
    }
    bool formatOk = false;
    int peak = -1;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string tag = bytes.substr(at, 4);
        const uint32_t size = Le(bytes, at + 4, 4);
        if (tag == "fmt ") {
            const uint32_t rate = Le(bytes, at + 12, 4);
            formatOk = Le(bytes, at + 8, 2) == 1 && Le(bytes, at + 10, 2) == 1 && Le(bytes, at + 22, 2) == 16 &&
                       (rate == 22050 || rate == 44100);
        } else if (tag == "data") {
            for (size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < bytes.size(); i += 2)
                peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(Le(bytes, i, 2)))));
        }
        at += 8 + size + (size & 1);
    }
    EXPECT_TRUE(formatOk) << file << " is not mono 16-bit PCM at 22050 or 44100 Hz";
    return peak;
}

TEST(SoundContent, EverySoundTheGameNamesIsThereAndLevelled) {
    const std::vector<std::string> sounds = NamedSounds();
    // The fixed names, six weapons and at least one take of each effect folder.
    ASSERT_GE(sounds.size(), 18u + 6u + 8u);
    for (const std::string& sound : sounds) {
        SCOPED_TRACE(sound);
        const fs::path file = kGame / "sound" / sound;
        ASSERT_TRUE(fs::exists(file));
        const int peak = WavPeak(file);
        EXPECT_LE(peak, kCeiling);
        EXPECT_GE(peak, kAudible);
    }
}

// The library's context is a plain pointer; freeing it also releases a loaded module.
struct XmpDeleter {
    void operator()(char* context) const { xmp_free_context(context); }
};

TEST(SoundContent, EveryTrackLoadsAndPlaysAMinuteWithoutClipping) {
    for (const std::string& track : NamedTracks()) {
        SCOPED_TRACE(track);
        const fs::path file = kGame / "sound" / "music" / track;
        const std::unique_ptr<char, XmpDeleter> context(xmp_create_context());
        const xmp_context ctx = context.get();
        ASSERT_EQ(xmp_load_module(ctx, file.string().c_str()), 0);
        ASSERT_EQ(xmp_start_player(ctx, kMusicRate, 0), 0);
        xmp_frame_info info{};
        xmp_get_frame_info(ctx, &info);
        EXPECT_GE(info.total_time, kShortestTrackMs);

        int peak = 0;
        int played = 0;  // the clock starts again from the restart point when the track loops
        while (xmp_play_frame(ctx) == 0) {
            xmp_get_frame_info(ctx, &info);
            if (info.loop_count > 0 || info.time > kLongestTrackMs) break;
            played = info.time;
            const auto* samples = static_cast<const int16_t*>(info.buffer);
            for (int i = 0; i < info.buffer_size / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
        EXPECT_GE(played, kShortestTrackMs) << "the track loops too soon";
        EXPECT_LE(peak, kCeiling);
        EXPECT_GE(peak, kAudible);
        xmp_end_player(ctx);
    }
}

}  // namespace
