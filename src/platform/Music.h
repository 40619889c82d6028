// Tracker music on libxmp: loaded songs by handle, each played looping at its own volume, mixed
// together into the sound device's music stream, and the spectrum of what was mixed last.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Sound.h"

namespace platform {

class MusicPlayer final : public MusicSource {
public:
    static constexpr int kFullVolume = 256;
    static constexpr int kSpectrumSize = 512;
    /// The newest music samples the spectrum is taken from.
    static constexpr int kSpectrumWindow = 2 * kSpectrumSize;

    MusicPlayer();
    ~MusicPlayer() override;
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    /// Starts mixing into the output's music stream.
    void Start(SoundOutput& output);
    /// Stops mixing and frees every song.
    void Close();

    /// Loads a module; its handle, or 0 when the file cannot be read as one.
    int32_t Load(const std::filesystem::path& file);
    /// Plays a loaded song from its start, looping, at a volume 0..256 (linear); false for an
    /// unknown handle.
    bool Play(int32_t handle, int volume);
    void Stop(int32_t handle);
    /// Frees a song; an unknown or already freed handle is ignored.
    void Free(int32_t handle);
    bool IsPlaying(int32_t handle) const;

    /// Magnitudes 0..1 of the frequency bands 0 .. half the mixing rate, from the newest mixed
    /// music samples.
    std::array<float, kSpectrumSize> Spectrum();

    void RenderMusic(int16_t* samples, int frames) override;

private:
    struct Song;
    struct Fft;

    // Guards the songs and the sample history, which the device's thread reads while mixing.
    mutable std::mutex m_lock;
    std::map<int32_t, std::unique_ptr<Song>> m_songs;
    int32_t m_nextHandle = 1;
    SoundOutput* m_output = nullptr;
    std::array<float, kSpectrumWindow> m_history{};
    size_t m_historyNext = 0;
    // Mixing buffers of the device's thread, kept so that mixing allocates nothing once running.
    std::vector<int32_t> m_mix;
    std::vector<int16_t> m_songSamples;
    std::unique_ptr<Fft> m_fft;
};

}  // namespace platform
