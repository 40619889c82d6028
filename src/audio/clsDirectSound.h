// The game's one audio object: short positional sound effects on a pool of 32 channels, and the
// music engine, whose calls it forwards. Silent under NoSound (effects) and NoMusic (music), and
// wholly silent on a machine without a sound device.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "audio/clsModEngine.h"
#include "platform/Sound.h"

struct Program;

class clsDirectSound {
public:
    static constexpr int kPoolSize = 32;
    /// The x of a sound that has no position: it plays centred at the effect volume.
    static constexpr int16_t kNoPosition = -666;
    /// The quietest a positioned sound gets.
    static constexpr int32_t kQuietest = -5000;

    explicit clsDirectSound(Program& program,
                            std::unique_ptr<platform::SoundOutput> output = platform::MakeMixerOutput());
    /// Termination: closes the music engine, empties the pool and closes the device.
    ~clsDirectSound();
    clsDirectSound(const clsDirectSound&) = delete;
    clsDirectSound& operator=(const clsDirectSound&) = delete;

    /// Opens the device for the window and starts the music engine, once per run. Without a
    /// device, NoSound and NoMusic are set and nothing else is made.
    void Initialize(int32_t hWnd);

    /// Plays a sound file (a game path, "\sound\misc\hit.wav") once: panned and quieted by the
    /// horizontal distance of x from listenerX, or centred when x is kNoPosition. With all 32
    /// channels busy the sound is dropped; a file that cannot be played plays nothing.
    void PlaySound(const std::string& file, int16_t x, int16_t listenerX, int16_t = 0, int16_t = 0);
    /// PlaySound for map positions held as floating point: a position outside the 16-bit range
    /// plays nothing.
    void PlayAt(const std::string& file, double x, double listenerX);

    // The music, by slot 1..8 (game paths, as PlaySound); nothing happens under NoMusic.
    void LoadMusic(const std::string& file, int16_t slot, bool& ok, bool play);
    void PlayMusic(int16_t slot);
    void StopMusic(int16_t slot);
    void FreeMusic(int16_t slot);
    /// Stops every slot: a game leaves no song playing behind it.
    void StopAllMusic();
    /// Has no effect: the music volume is given to a song when it starts.
    void SetVolumeMusic(int16_t) {}

    clsModEngine& Music() { return music; }
    const clsModEngine& Music() const { return music; }

    /// Sounds started since the start of the run.
    int32_t SoundsPlayed() const { return m_soundsPlayed; }

private:
    Program& m_program;
    std::unique_ptr<platform::SoundOutput> m_output;
    clsModEngine music;
    // Whether each pool entry has held a sound; an empty entry is free.
    std::array<bool, kPoolSize> buffers{};
    bool m_initialized = false;
    int32_t m_soundsPlayed = 0;
};
