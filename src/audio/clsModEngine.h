// The music engine: eight numbered song slots over the tracker player, the master volume given to
// each song as it starts, and the spectrum of what is playing.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/Music.h"
#include "platform/Sound.h"

class clsModEngine {
public:
    static constexpr int kSlots = 8;
    static constexpr int kMixRate = 44100;
    static constexpr int kMixChannels = 32;

    /// musicVolume (0..256) is read each time a song starts.
    clsModEngine(const int16_t& musicVolume, platform::SoundOutput& output);

    /// Starts the player on the sound device at 44 100 Hz with 32 channels.
    void Init(bool& ok);
    /// Loads a module into slot 1..8; a song the slot held is stopped and freed first. A file that
    /// fails leaves handle 0 and ok False.
    void OpenSong(const std::filesystem::path& file, int16_t slot, bool& ok);
    /// Plays the slot's song from its start at the current music volume; ok is False for an
    /// empty or failed slot, which plays nothing.
    void PlaySong(int16_t slot, bool& ok);
    void PlaySong(int16_t slot);
    void StopSong(int16_t slot);
    /// Frees the slot's song; the slot keeps its stale handle until it is loaded again.
    void FreeSong(int16_t slot);
    /// Closes the player.
    void Destroy();

    /// Copies min(size, 512) spectrum magnitudes (0..1) into target; zeros while not started.
    void GetSpectrum(std::span<float> target);

    bool Ready() const { return m_ready; }
    /// The handle loaded into a slot; 0 when nothing was loaded.
    int32_t Handle(int16_t slot) const;
    bool IsPlaying(int16_t slot) const;
    /// The file name of the song in a slot while it plays, "" otherwise.
    std::string PlayingName(int16_t slot) const;

    /// The player's music stream (tests listen to it without a device).
    platform::MusicSource& Stream() { return m_player; }

private:
    size_t Index(int16_t slot) const;

    const int16_t& m_musicVolume;
    platform::SoundOutput& m_output;
    platform::MusicPlayer m_player;
    bool m_ready = false;
    std::array<int32_t, kSlots> m_songs{};
    std::array<std::string, kSlots> m_names;
};
