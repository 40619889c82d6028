// Sound effects: start-up of the device, the 32-entry pool, placement by distance, and the music
// calls passed on to the music engine.
#include "audio/clsDirectSound.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>

#include "core/Convert.h"
#include "startup/Program.h"

namespace {
// Pan and quieting per map unit of horizontal distance, in hundredths of a decibel.
constexpr int32_t kPanPerUnit = 2;
constexpr double kQuietingPerUnit = 2.2;

bool InShortRange(double value) {
    return std::isfinite(value) && value >= std::numeric_limits<int16_t>::min() - 0.5 &&
           value < std::numeric_limits<int16_t>::max() + 0.5;
}
}  // namespace

clsDirectSound::clsDirectSound(Program& program, std::unique_ptr<platform::SoundOutput> output)
    : m_program(program), m_output(std::move(output)), music(program.MusicVolume, *m_output) {}

clsDirectSound::~clsDirectSound() {
    music.Destroy();
    buffers.fill(false);
    m_output->Close();
}

void clsDirectSound::Initialize(int32_t hWnd) {
    if (m_initialized) return;
    m_initialized = true;
    try {
        if (!m_output->Open()) {
            // As on a machine without a sound device: silent for the whole run.
            m_program.NoSound = true;
            m_program.NoMusic = true;
            return;
        }
        bool ok = false;
        music.Init(ok);
        buffers.fill(false);
        m_program.LogWriter.WriteLog("DirectSound inicializován. <b>hWnd=" + std::to_string(hWnd) + "</b>",
                                     "engine.htm");
    } catch (const std::exception&) {
        // The game goes on without sound; later calls fail quietly the same way.
    }
}

void clsDirectSound::PlaySound(const std::string& file, int16_t x, int16_t listenerX, int16_t, int16_t) {
    if (m_program.NoSound) return;
    try {
        int channel = 0;
        while (channel < kPoolSize && buffers[static_cast<size_t>(channel)] && m_output->IsPlaying(channel)) ++channel;
        // All 32 still playing: the new sound is dropped and none is cut off.
        if (channel == kPoolSize) return;
        int32_t volume = m_program.SoundVolume;
        int32_t pan = 0;
        if (x != kNoPosition) {
            const int32_t d = x - listenerX;
            pan = d * kPanPerUnit;
            volume = std::clamp(round32(m_program.SoundVolume - std::abs(d) * kQuietingPerUnit), kQuietest, 0);
        }
        buffers[static_cast<size_t>(channel)] = true;
        if (m_output->Play(channel, m_program.Resolve(file), volume, pan)) ++m_soundsPlayed;
    } catch (const std::exception&) {
        // A sound that cannot be played is not heard; the game goes on.
    }
}

void clsDirectSound::PlayAt(const std::string& file, double x, double listenerX) {
    if (!InShortRange(x) || !InShortRange(listenerX)) return;
    PlaySound(file, round16(x), round16(listenerX));
}

void clsDirectSound::LoadMusic(const std::string& file, int16_t slot, bool& ok, bool play) {
    if (m_program.NoMusic) return;
    music.OpenSong(m_program.Resolve(file), slot, ok);
    if (play) music.PlaySong(slot);
}

void clsDirectSound::PlayMusic(int16_t slot) {
    if (!m_program.NoMusic) music.PlaySong(slot);
}

void clsDirectSound::StopMusic(int16_t slot) {
    if (!m_program.NoMusic) music.StopSong(slot);
}

void clsDirectSound::FreeMusic(int16_t slot) {
    if (!m_program.NoMusic) music.FreeSong(slot);
}

void clsDirectSound::StopAllMusic() {
    for (int16_t slot = 1; slot <= clsModEngine::kSlots; ++slot) StopMusic(slot);
}
