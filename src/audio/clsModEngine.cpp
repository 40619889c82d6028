// The music engine's slots over the tracker player.
#include "audio/clsModEngine.h"

#include <algorithm>

#include "core/GameError.h"

clsModEngine::clsModEngine(const int16_t& musicVolume, platform::SoundOutput& output)
    : m_musicVolume(musicVolume), m_output(output) {}

// Slots run 1..8 and map to indexes 0..7, so slot 3 gives 2. Slot 0 or 9 raises the subscript
// error before any array or player is touched.
size_t clsModEngine::Index(int16_t slot) const {
    if (slot < 1 || slot > kSlots) RaiseSubscript();
    return static_cast<size_t>(slot - 1);
}

void clsModEngine::Init(bool& ok) {
    // This compile-time check keeps the music's mix rate and channel count equal to the output
    // device that the effects also use.
    static_assert(kMixRate == platform::SoundOutput::kRate && kMixChannels == platform::SoundOutput::kChannels,
                  "the music shares the effects' device");
    m_player.Start(m_output);
    m_ready = true;
    // ok can only be set true here: if Start throws, this line and m_ready are never reached.
    ok = m_ready;
}

void clsModEngine::OpenSong(const std::filesystem::path& file, int16_t slot, bool& ok) {
    // Before Init or after Destroy nothing is loaded, and ok keeps whatever the caller passed in.
    if (!m_ready) return;
    const size_t index = Index(slot);
    // A song left in the slot could never be stopped again, and would play on under the next one.
    m_player.Free(m_songs[index]);
    m_songs[index] = m_player.Load(file);
    // The file name is kept for PlayingName.
    m_names[index] = file.filename().string();
    ok = m_songs[index] != 0;
}

void clsModEngine::PlaySong(int16_t slot, bool& ok) {
    if (!m_ready) return;
    // m_musicVolume is a reference to the program's setting, so each song starts at the volume of
    // that moment.
    ok = m_player.Play(m_songs[Index(slot)], m_musicVolume);
}

void clsModEngine::PlaySong(int16_t slot) {
    bool ignored = false;
    PlaySong(slot, ignored);
}

void clsModEngine::StopSong(int16_t slot) {
    if (m_ready) m_player.Stop(m_songs[Index(slot)]);
}

void clsModEngine::FreeSong(int16_t slot) {
    if (m_ready) m_player.Free(m_songs[Index(slot)]);
}

void clsModEngine::Destroy() {
    m_player.Close();
    m_ready = false;
}

void clsModEngine::GetSpectrum(std::span<float> target) {
    // The count is capped at the player's spectrum size so neither buffer is overrun. Entries of
    // target past the count are left as they were.
    const size_t count = std::min(target.size(), static_cast<size_t>(platform::MusicPlayer::kSpectrumSize));
    if (!m_ready) {
        std::fill_n(target.begin(), count, 0.0f);
        return;
    }
    const auto spectrum = m_player.Spectrum();
    std::copy_n(spectrum.begin(), count, target.begin());
}

int32_t clsModEngine::Handle(int16_t slot) const { return m_songs[Index(slot)]; }

bool clsModEngine::IsPlaying(int16_t slot) const { return m_ready && m_player.IsPlaying(m_songs[Index(slot)]); }

// A loaded song that is stopped gives "" just like an empty slot.
std::string clsModEngine::PlayingName(int16_t slot) const { return IsPlaying(slot) ? m_names[Index(slot)] : ""; }
