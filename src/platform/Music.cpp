// Music on libxmp and its spectrum on kissfft.
#include "platform/Music.h"

#include <kiss_fftr.h>
#include <xmp.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
// Samples are interleaved: each frame is two int16 values, left then right.
constexpr int kStereo = 2;
// Dividing an int16 sample by this maps it into -1..1.
constexpr float kFullScale = 32768.0f;
}  // namespace

// Owns one libxmp context. The player is ended only if it was started, then the module and context
// are released; Load clears context on failure so this destructor does nothing for a song that
// never loaded.
struct MusicPlayer::Song {
    xmp_context context = nullptr;
    bool playing = false;
    int volume = kFullVolume;
    ~Song() {
        if (!context) return;
        if (playing) xmp_end_player(context);
        xmp_release_module(context);
        xmp_free_context(context);
    }
};

struct MusicPlayer::Fft {
    // A forward real-input transform of kSpectrumWindow points.
    kiss_fftr_cfg config = kiss_fftr_alloc(kSpectrumWindow, 0, nullptr, nullptr);
    std::array<float, kSpectrumWindow> window{};
    // The sum of the window weights, which Spectrum divides by to undo the window's loss of level.
    float windowSum = 0;
    Fft() {
        // A Hann window keeps one loud band from smearing over all the others.
        for (int i = 0; i < kSpectrumWindow; ++i) {
            window[static_cast<size_t>(i)] =
                0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSpectrumWindow);
            windowSum += window[static_cast<size_t>(i)];
        }
    }
    ~Fft() { kiss_fftr_free(config); }
    Fft(const Fft&) = delete;
    Fft& operator=(const Fft&) = delete;
};

MusicPlayer::MusicPlayer() : m_fft(std::make_unique<Fft>()) {}

MusicPlayer::~MusicPlayer() { Close(); }

void MusicPlayer::Start(SoundOutput& output) {
    // A second Start while already attached is ignored; Close must run first to switch outputs.
    if (m_output) return;
    m_output = &output;
    output.SetMusic(this);
}

void MusicPlayer::Close() {
    if (m_output) m_output->SetMusic(nullptr);
    m_output = nullptr;
    // The songs are swapped out under the lock and destroyed when this local goes out of scope,
    // after the lock is released, so libxmp teardown never runs while holding the lock RenderMusic
    // waits on.
    std::map<int32_t, std::unique_ptr<Song>> songs;
    {
        std::lock_guard guard(m_lock);
        songs.swap(m_songs);
    }
}

int32_t MusicPlayer::Load(const std::filesystem::path& file) {
    auto song = std::make_unique<Song>();
    song->context = xmp_create_context();
    if (!song->context) return 0;
    if (xmp_load_module(song->context, file.string().c_str()) != 0) {
        xmp_free_context(song->context);
        song->context = nullptr;
        return 0;
    }
    std::lock_guard guard(m_lock);
    // Handles count up from 1 and are not reused, so 0 from a failed Load never names a song.
    const int32_t handle = m_nextHandle++;
    m_songs.emplace(handle, std::move(song));
    return handle;
}

bool MusicPlayer::Play(int32_t handle, int volume) {
    std::lock_guard guard(m_lock);
    const auto found = m_songs.find(handle);
    if (found == m_songs.end()) return false;
    Song& song = *found->second;
    // Ending a running player first makes Play restart the song from its beginning.
    if (song.playing) xmp_end_player(song.context);
    song.playing = xmp_start_player(song.context, SoundOutput::kRate, 0) == 0;
    // For example, 300 becomes 256 and -5 becomes 0.
    song.volume = std::clamp(volume, 0, kFullVolume);
    return song.playing;
}

void MusicPlayer::Stop(int32_t handle) {
    std::lock_guard guard(m_lock);
    const auto found = m_songs.find(handle);
    if (found == m_songs.end() || !found->second->playing) return;
    xmp_end_player(found->second->context);
    found->second->playing = false;
}

void MusicPlayer::Free(int32_t handle) {
    // The song is moved out under the lock and freed after the lock is released, for the same
    // reason as in Close.
    std::unique_ptr<Song> freed;
    {
        std::lock_guard guard(m_lock);
        const auto found = m_songs.find(handle);
        if (found == m_songs.end()) return;
        freed = std::move(found->second);
        m_songs.erase(found);
    }
}

bool MusicPlayer::IsPlaying(int32_t handle) const {
    std::lock_guard guard(m_lock);
    const auto found = m_songs.find(handle);
    return found != m_songs.end() && found->second->playing;
}

void MusicPlayer::RenderMusic(int16_t* samples, int frames) {
    const size_t count = static_cast<size_t>(frames) * kStereo;
    std::lock_guard guard(m_lock);
    std::vector<int32_t>& mix = m_mix;
    std::vector<int16_t>& song = m_songSamples;
    mix.assign(count, 0);
    song.resize(count);
    for (auto& [handle, entry] : m_songs) {
        if (!entry->playing) continue;
        // For example, 512 frames give 1024 samples, or 2048 bytes for libxmp to fill.
        const int bytes = static_cast<int>(count * sizeof(int16_t));
        if (xmp_play_buffer(entry->context, song.data(), bytes, 0) != 0) continue;
        // Each song is scaled by volume/256 (128 halves it) and summed in int32, so several loud
        // songs can exceed the int16 range here without wrapping.
        for (size_t i = 0; i < count; ++i) mix[i] += song[i] * entry->volume / kFullVolume;
    }
    for (size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<int16_t>(std::clamp(mix[i], -32768, 32767));
    }
    for (size_t frame = 0; frame < static_cast<size_t>(frames); ++frame) {
        // Left and right are averaged into one value in -1..1 and stored in a ring of the last
        // kSpectrumWindow frames; m_historyNext always points at the oldest entry, the next to be
        // overwritten.
        const float mono = (samples[frame * kStereo] + samples[frame * kStereo + 1]) / (2.0f * kFullScale);
        m_history[m_historyNext] = mono;
        m_historyNext = (m_historyNext + 1) % m_history.size();
    }
}

std::array<float, MusicPlayer::kSpectrumSize> MusicPlayer::Spectrum() {
    std::array<float, kSpectrumWindow> input{};
    {
        std::lock_guard guard(m_lock);
        // Oldest sample first.
        for (size_t i = 0; i < input.size(); ++i) input[i] = m_history[(m_historyNext + i) % m_history.size()];
    }
    // Windowing and the transform run outside the lock, on the copy.
    for (size_t i = 0; i < input.size(); ++i) input[i] *= m_fft->window[i];
    // A real transform of 1024 points yields 513 bins; only the first 512 are kept, from 0 up to
    // just below half the rate.
    std::array<kiss_fft_cpx, kSpectrumWindow / 2 + 1> bins{};
    kiss_fftr(m_fft->config, input.data(), bins.data());
    std::array<float, kSpectrumSize> magnitudes{};
    // A full-scale sine in the middle of a band reads 1.
    const float scale = 2.0f / m_fft->windowSum;
    for (size_t i = 0; i < magnitudes.size(); ++i) {
        magnitudes[i] = std::min(1.0f, std::hypot(bins[i].r, bins[i].i) * scale);
    }
    return magnitudes;
}

}  // namespace platform
