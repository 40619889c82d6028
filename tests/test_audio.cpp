// The audio object on a fake device (the pool, placement, the switches, the music slots and the
// spectrum), and the SDL2_mixer device itself under SDL's dummy driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "AudioFixtures.h"
#include "TestFolder.h"
#include "audio/clsDirectSound.h"
#include "engine/GameMusic.h"
#include "platform/Sound.h"
#include "startup/Program.h"

namespace {

// One Play call as the fake device saw it; only the file name is kept, so tests compare names
// whatever the folder.
struct Played {
    int channel;
    std::string file;
    int32_t volume;
    int32_t pan;
};

// A device whose channels play until the test says they ended.
class FakeOutput : public platform::SoundOutput {
public:
    // The state lives in the fixture and outlives the FakeOutput the audio object owns, so a test
    // can read it and change it (end a channel, remove the device) while the audio object runs.
    struct State {
        bool hasDevice = true;
        std::array<bool, kChannels> playing{};
        std::vector<Played> plays;
        platform::MusicSource* music = nullptr;
    };
    explicit FakeOutput(State& state) : m_state(state) {}
    // Open reports hasDevice, the switch for a machine without audio; Close drops the music source
    // so MusicPeak hears nothing after it.
    bool Open() override { return m_state.hasDevice; }
    void Close() override { m_state.music = nullptr; }
    // Play always succeeds and marks the channel busy until a test clears playing[channel], which
    // is how a sound is made to end.
    bool Play(int channel, const std::filesystem::path& file, int32_t volume, int32_t pan) override {
        m_state.plays.push_back({channel, file.filename().string(), volume, pan});
        m_state.playing[static_cast<size_t>(channel)] = true;
        return true;
    }
    bool IsPlaying(int channel) const override { return m_state.playing[static_cast<size_t>(channel)]; }
    // Kept so MusicPeak can pull mixed music from the source.
    void SetMusic(platform::MusicSource* source) override { m_state.music = source; }

private:
    State& m_state;
};

class AudioTest : public ::testing::Test {
protected:
    // SoundVolume 0 is full level in hundredths of a decibel. broken.xm is the valid module cut to
    // 300 bytes, so it fails to load.
    void SetUp() override {
        program.NoSound = false;
        program.NoMusic = false;
        program.SoundVolume = 0;
        program.MusicVolume = 256;
        folder.Write("sound/music/song.xm", audiofixture::Module());
        folder.Write("sound/music/broken.xm", audiofixture::Module().substr(0, 300));
    }

    clsDirectSound& Audio() {
        // Built on first use so a test can change program settings such as NoSound or SoundVolume
        // before the audio object reads them; Initialize runs once.
        if (!m_audio) {
            m_audio = std::make_unique<clsDirectSound>(program, std::make_unique<FakeOutput>(device));
            m_audio->Initialize(1);
        }
        return *m_audio;
    }

    // The peak of the next stretch of music as the device would mix it.
    int MusicPeak() {
        if (!device.music) return 0;
        // Four rounds of 4096 stereo frames (two samples each); each call advances playback. The
        // buffer is zeroed each round so a round that writes nothing reads as silence, not the
        // previous round's samples.
        std::vector<int16_t> samples(2 * 4096);
        int peak = 0;
        for (int round = 0; round < 4; ++round) {
            std::fill(samples.begin(), samples.end(), 0);
            device.music->RenderMusic(samples.data(), 4096);
            for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        return peak;
    }

    // Declaration order matters: program needs folder's path, and m_audio, declared last, is
    // destroyed first, before the program and device state it refers to.
    TestFolder folder;
    Program program{folder.Path(), CommandLine{}};
    FakeOutput::State device;
    std::unique_ptr<clsDirectSound> m_audio;
};

// kPoolSize plays fill channels 0 to 31 in order and none ends, so the 33rd finds no free entry.
// Once 5 and 9 end, the next play takes 5, the lowest. SoundsPlayed is 33: the 32 plus the last
// one, not the dropped one.
TEST_F(AudioTest, PoolDropsThe33rdSoundAndReusesAFinishedEntry) {
    for (int i = 0; i < clsDirectSound::kPoolSize; ++i) Audio().PlaySound("\\sound\\a.wav", 0, 0);
    ASSERT_EQ(device.plays.size(), 32u);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(device.plays[static_cast<size_t>(i)].channel, i);

    Audio().PlaySound("\\sound\\b.wav", 0, 0);
    EXPECT_EQ(device.plays.size(), 32u) << "the 33rd is dropped, nothing is cut off";

    device.playing[5] = false;
    device.playing[9] = false;
    Audio().PlaySound("\\sound\\b.wav", 0, 0);
    ASSERT_EQ(device.plays.size(), 33u);
    EXPECT_EQ(device.plays.back().channel, 5) << "the first finished entry";
    EXPECT_EQ(Audio().SoundsPlayed(), 33);
}

// Reading the table: 500 units left gives -1100 volume and -1000 pan, 1000 right gives -2200 and
// 2000. -4000 at 1000 units would reach -6200, held at the -5000 floor. An x of -666 means no
// position.
TEST_F(AudioTest, VolumeAndPanByDistance) {
    struct Case {
        int16_t soundVolume, x, listenerX;
        int32_t volume, pan;
    };
    const Case cases[] = {
        {0, 300, 300, 0, 0},              // at the listener: full and centred
        {-1200, 300, 300, -1200, 0},      // ... at the effect volume
        {0, 100, 600, -1100, -1000},      // to the left: quieter, panned left
        {0, 1100, 100, -2200, 2000},      // to the right
        {0, 0, 3000, -5000, -6000},       // far away: never below the floor
        {-4000, 1000, 0, -5000, 2000},    // the floor holds for a quiet setting too
        {-1500, -666, 2500, -1500, 0},    // no position: centred at exactly the effect volume
        {-700, -666, -666, -700, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.soundVolume << " " << c.x << " " << c.listenerX);
        program.SoundVolume = c.soundVolume;
        device.plays.clear();
        device.playing.fill(false);
        Audio().PlaySound("\\sound\\a.wav", c.x, c.listenerX);
        ASSERT_EQ(device.plays.size(), 1u);
        EXPECT_EQ(device.plays[0].volume, c.volume);
        EXPECT_EQ(device.plays[0].pan, c.pan);
    }
}

TEST_F(AudioTest, SwitchesAndAMachineWithoutDevice) {
    // NoSound stops PlaySound and PlayAt before the device; NoMusic keeps LoadMusic from the music
    // engine, so slot 1's handle stays 0.
    program.NoSound = true;
    Audio().PlaySound("\\sound\\a.wav", 0, 0);
    Audio().PlayAt("\\sound\\a.wav", 10.0, 20.0);
    EXPECT_TRUE(device.plays.empty()) << "NoSound creates nothing";

    program.NoMusic = true;
    bool ok = false;
    Audio().LoadMusic("\\sound\\music\\song.xm", 1, ok, true);
    EXPECT_EQ(Audio().Music().Handle(1), 0) << "NoMusic: the music engine is never reached";
    EXPECT_EQ(MusicPeak(), 0);

    // No device: silent for the whole run, whatever the settings said.
    TestFolder otherFolder;
    Program other{otherFolder.Path(), CommandLine{}};
    other.NoSound = false;
    other.NoMusic = false;
    FakeOutput::State none;
    none.hasDevice = false;
    // Open fails, so Initialize turns on both NoSound and NoMusic, overriding the settings, and
    // the music engine is never made ready.
    clsDirectSound silent(other, std::make_unique<FakeOutput>(none));
    silent.Initialize(1);
    EXPECT_TRUE(other.NoSound);
    EXPECT_TRUE(other.NoMusic);
    silent.PlaySound("\\sound\\a.wav", 0, 0);
    EXPECT_TRUE(none.plays.empty());
    EXPECT_FALSE(silent.Music().Ready());
}

TEST_F(AudioTest, PositionsOutsideTheShortRangePlayNothing) {
    // Coordinates beyond the 16-bit range are not played. 100.4 and 99.6 must end as the same
    // whole number, as rounding both to 100 gives, for the pan to be 0.
    Audio().PlayAt("\\sound\\a.wav", 40000.0, 0.0);
    Audio().PlayAt("\\sound\\a.wav", 0.0, -40000.0);
    EXPECT_TRUE(device.plays.empty());
    Audio().PlayAt("\\sound\\a.wav", 100.4, 99.6);
    ASSERT_EQ(device.plays.size(), 1u);
    EXPECT_EQ(device.plays[0].pan, 0);
}

TEST_F(AudioTest, MusicSlots) {
    clsDirectSound& audio = Audio();
    bool ok = true;
    for (const char* bad : {"\\sound\\music\\missing.xm", "\\sound\\music\\broken.xm"}) {
        SCOPED_TRACE(bad);
        // A missing file and a truncated one alike leave ok false, handle 0 and silence.
        audio.LoadMusic(bad, 4, ok, true);
        EXPECT_FALSE(ok);
        EXPECT_EQ(audio.Music().Handle(4), 0);
        EXPECT_FALSE(audio.Music().IsPlaying(4));
        EXPECT_EQ(MusicPeak(), 0);
    }

    // The last argument true starts the song at once, so the mix is loud straight away.
    audio.LoadMusic("\\sound\\music\\song.xm", 1, ok, true);
    EXPECT_TRUE(ok);
    EXPECT_NE(audio.Music().Handle(1), 0);
    EXPECT_EQ(audio.Music().PlayingName(1), "song.xm");
    EXPECT_GT(MusicPeak(), 1000);

    audio.StopMusic(1);
    EXPECT_EQ(MusicPeak(), 0);
    EXPECT_EQ(audio.Music().PlayingName(1), "");

    // The volume is taken when a song starts: 0 is silent.
    program.MusicVolume = 0;
    audio.PlayMusic(1);
    EXPECT_TRUE(audio.Music().IsPlaying(1));
    EXPECT_EQ(MusicPeak(), 0);

    // Loading into a slot that still plays ends the song there instead of losing it.
    program.MusicVolume = 256;
    // The volume must be restored before PlayMusic, as it is read when the song starts.
    audio.PlayMusic(1);
    audio.LoadMusic("\\sound\\music\\song.xm", 1, ok, false);
    EXPECT_EQ(MusicPeak(), 0);

    // A freed slot keeps its stale handle, which plays nothing.
    audio.FreeMusic(1);
    EXPECT_NE(audio.Music().Handle(1), 0);
    audio.PlayMusic(1);
    EXPECT_EQ(MusicPeak(), 0);
}

// Up to 512 values in 0..1 are written; a larger array keeps its -1 sentinels past 512. MusicPeak
// runs first so mixed music exists; after StopMusic it mixes silence, and the spectrum drops below
// 1e-6.
TEST_F(AudioTest, SpectrumIntoArraysOfAnySize) {
    bool ok = false;
    Audio().LoadMusic("\\sound\\music\\song.xm", 1, ok, true);
    MusicPeak();

    std::vector<float> small(10, -1.0f);
    Audio().Music().GetSpectrum(small);
    for (float v : small) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }

    std::vector<float> large(600, -1.0f);
    Audio().Music().GetSpectrum(large);
    EXPECT_TRUE(std::all_of(large.begin(), large.begin() + 512, [](float v) { return v >= 0.0f && v <= 1.0f; }));
    EXPECT_TRUE(std::all_of(large.begin() + 512, large.end(), [](float v) { return v == -1.0f; }));
    EXPECT_GT(*std::max_element(large.begin(), large.begin() + 512), 0.05f) << "the note is in the spectrum";

    Audio().StopMusic(1);
    MusicPeak();
    Audio().Music().GetSpectrum(large);
    EXPECT_LT(*std::max_element(large.begin(), large.begin() + 512), 1e-6f) << "silence has no spectrum";
}

TEST_F(AudioTest, AGameEndsTheMenuMusicAndPlaysItsOwnTracks) {
    // The files are written first so every load succeeds. Traced: StartLoading stops slot 1 and
    // plays the track waiting in slot 2 from slot 3; StartMap stops slot 3 and plays the named
    // track in slot 1; StartEnd stops slot 1 and plays HM-TERM.XM in slot 2.
    for (const char* track : {"title01.xm", "beat-170.xm", "HM-TERM.XM", "arena.xm"}) {
        folder.Write(std::string("sound/music/") + track, audiofixture::Module());
    }
    clsDirectSound& audio = Audio();
    const clsModEngine& music = audio.Music();
    // The menu: its title plays in slot 1, its second screen's track waits in slot 2.
    bool ok = false;
    audio.LoadMusic("\\sound\\music\\title01.xm", 1, ok, false);
    audio.LoadMusic("\\sound\\music\\beat-170.xm", 2, ok, false);
    audio.PlayMusic(1);

    GameMusic::StartLoading(audio);
    EXPECT_FALSE(music.IsPlaying(1)) << "the title does not play on under a game";
    EXPECT_EQ(music.PlayingName(3), "beat-170.xm");

    GameMusic::StartMap(audio, "arena.xm");
    EXPECT_FALSE(music.IsPlaying(3));
    EXPECT_EQ(music.PlayingName(1), "arena.xm");

    GameMusic::StartEnd(audio);
    EXPECT_FALSE(music.IsPlaying(1));
    EXPECT_EQ(music.PlayingName(2), "HM-TERM.XM");

    audio.StopAllMusic();
    EXPECT_EQ(MusicPeak(), 0) << "a game leaves no song playing behind";
}

TEST(SoundGain, HundredthsOfADecibel) {
    struct Case {
        int32_t volume, pan;
        float left, right;
    };
    // Gain is 10^(value / 2000): -2000 gives 0.1, -5000 gives about 0.00316. A positive pan lowers
    // the left side, a negative one the right; the tolerance is 1 % of the expected gain.
    const Case cases[] = {{0, 0, 1.0f, 1.0f},
                          {-2000, 0, 0.1f, 0.1f},
                          {0, 2000, 0.1f, 1.0f},
                          {0, -2000, 1.0f, 0.1f},
                          {-5000, 0, 0.00316f, 0.00316f}};
    for (const Case& c : cases) {
        const platform::StereoGain gain = platform::GainFor(c.volume, c.pan);
        EXPECT_NEAR(gain.Left, c.left, c.left * 0.01f) << c.volume << " " << c.pan;
        EXPECT_NEAR(gain.Right, c.right, c.right * 0.01f) << c.volume << " " << c.pan;
    }
}

TEST(MixerOutput, PlaysWhatItCanAndRefusesTheRest) {
    // Overwrite 0 keeps a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TestFolder folder;
    folder.Write("tone.wav", audiofixture::Tone(1.0));
    folder.Write("broken.wav", audiofixture::Tone(1.0).substr(0, 30));
    folder.Write("text.wav", "not a sound at all");
    auto output = platform::MakeMixerOutput();
    if (!output->Open()) GTEST_SKIP() << "no audio driver";

    // missing.wav does not exist, broken.wav is cut to 30 bytes, text.wav is no sound at all; each
    // is refused and leaves its channel idle.
    EXPECT_TRUE(output->Play(0, folder.Path() / "tone.wav", 0, 0));
    EXPECT_TRUE(output->IsPlaying(0));
    for (const char* bad : {"missing.wav", "broken.wav", "text.wav"}) {
        EXPECT_FALSE(output->Play(1, folder.Path() / bad, 0, 0)) << bad;
        EXPECT_FALSE(output->IsPlaying(1)) << bad;
    }
    // Outside the range a sound's volume and pan may take: not heard, as a far sound.
    EXPECT_FALSE(output->Play(2, folder.Path() / "tone.wav", 0, 12000));
    EXPECT_FALSE(output->Play(2, folder.Path() / "tone.wav", 100, 0));
    EXPECT_TRUE(output->Play(2, folder.Path() / "tone.wav", -5000, -10000));
    output->Close();
    // Close stops what was playing.
    EXPECT_FALSE(output->IsPlaying(0));
}

}  // namespace
