// The sound device on SDL2_mixer: WAV files decoded once and kept by path, each channel's volume
// and pan applied as a gain on its samples, and the music stream fed through the mixer's hook.
#include "platform/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>

namespace platform {

namespace {

// Hundredths of a decibel per tenfold change of amplitude.
constexpr double kHundredthsPerDecade = 2000.0;
// Frames the device asks for at a time: about 23 ms at 44 100 Hz.
constexpr int kBufferFrames = 1024;
constexpr int kStereo = 2;
// Every effect is mixed this far below its own level, so that a few loud sounds at once over the
// music still stay under full scale (the mixer clips where its sum does not fit).
constexpr float kEffectHeadroom = 0.5f;

int16_t Scaled(int16_t sample, float gain) {
    const float value = std::round(static_cast<float>(sample) * gain);
    return static_cast<int16_t>(std::clamp(value, -32768.0f, 32767.0f));
}

class MixerOutput final : public SoundOutput {
public:
    MixerOutput() = default;
    ~MixerOutput() override { Close(); }
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    bool Open() override {
        if (m_open) return true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // No change of format allowed: the gains and the music hook work on 16-bit stereo.
        if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(kChannels);
        m_open = true;
        return true;
    }

    void Close() override {
        if (!m_open) return;
        Mix_HookMusic(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        for (auto& [path, chunk] : m_chunks) Mix_FreeChunk(chunk);
        m_chunks.clear();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_open = false;
    }

    bool Play(int channel, const std::filesystem::path& file, int32_t volume, int32_t pan) override {
        if (!m_open || channel < 0 || channel >= kChannels) return false;
        if (volume < kMinVolume || volume > 0 || pan < -kMaxPan || pan > kMaxPan) return false;
        Mix_Chunk* chunk = Chunk(file);
        if (!chunk) return false;
        // The mixer drops a channel's effects when its sound ends, so the gain is registered anew
        // for each sound, before it starts, on a channel that is idle.
        Mix_HaltChannel(channel);
        Mix_UnregisterAllEffects(channel);
        const StereoGain gain = GainFor(volume, pan);
        m_gains[static_cast<size_t>(channel)] = {gain.Left * kEffectHeadroom, gain.Right * kEffectHeadroom};
        if (Mix_RegisterEffect(channel, &MixerOutput::ApplyGain, nullptr, this) == 0) return false;
        if (Mix_PlayChannel(channel, chunk, 0) < 0) {
            Mix_UnregisterAllEffects(channel);
            return false;
        }
        return true;
    }

    bool IsPlaying(int channel) const override {
        if (!m_open || channel < 0 || channel >= kChannels) return false;
        return Mix_Playing(channel) != 0;
    }

    void SetMusic(MusicSource* source) override {
        if (!m_open) return;
        // The mixer swaps the hook under its own lock, so the old source is no longer in use after.
        if (source) {
            Mix_HookMusic(&MixerOutput::RenderHook, source);
        } else {
            Mix_HookMusic(nullptr, nullptr);
        }
    }

private:
    Mix_Chunk* Chunk(const std::filesystem::path& file) {
        const std::string key = file.string();
        if (auto found = m_chunks.find(key); found != m_chunks.end()) return found->second;
        // A file that fails is not remembered: it may be there, or mended, by the next time.
        Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
        if (chunk) m_chunks.emplace(key, chunk);
        return chunk;
    }

    static void ApplyGain(int channel, void* stream, int length, void* self) {
        const StereoGain gain = static_cast<MixerOutput*>(self)->m_gains[static_cast<size_t>(channel)];
        auto* samples = static_cast<int16_t*>(stream);
        const int count = length / static_cast<int>(sizeof(int16_t));
        for (int i = 0; i + 1 < count; i += kStereo) {
            samples[i] = Scaled(samples[i], gain.Left);
            samples[i + 1] = Scaled(samples[i + 1], gain.Right);
        }
    }

    static void RenderHook(void* source, Uint8* stream, int length) {
        const int frames = length / static_cast<int>(kStereo * sizeof(int16_t));
        static_cast<MusicSource*>(source)->RenderMusic(reinterpret_cast<int16_t*>(stream), frames);
    }

    bool m_open = false;
    std::unordered_map<std::string, Mix_Chunk*> m_chunks;
    std::array<StereoGain, kChannels> m_gains{};
};

}  // namespace

StereoGain GainFor(int32_t volume, int32_t pan) {
    const double base = std::pow(10.0, volume / kHundredthsPerDecade);
    const double lowered = std::pow(10.0, -std::abs(pan) / kHundredthsPerDecade);
    StereoGain gain;
    gain.Left = static_cast<float>(pan > 0 ? base * lowered : base);
    gain.Right = static_cast<float>(pan < 0 ? base * lowered : base);
    return gain;
}

std::unique_ptr<SoundOutput> MakeMixerOutput() { return std::make_unique<MixerOutput>(); }

}  // namespace platform
