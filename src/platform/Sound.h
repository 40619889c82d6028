// The sound device: 32 effect channels that play WAV files once with a volume and a pan in
// hundredths of a decibel, and one music stream mixed under them on the same device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace platform {

/// Produces the music that is mixed first into every buffer the device asks for.
class MusicSource {
public:
    virtual ~MusicSource() = default;
    /// Fills `frames` interleaved stereo frames of signed 16-bit samples (the buffer holds silence
    /// on entry). Runs on the device's own thread.
    virtual void RenderMusic(int16_t* samples, int frames) = 0;
};

/// Left and right gains of one effect, each 0..1.
struct StereoGain {
    float Left = 1.0f;
    float Right = 1.0f;
};

/// Hundredths of a decibel as gains: 10^(volume / 2000) on both sides; a positive pan lowers the
/// left side by that many hundredths, a negative one the right side.
StereoGain GainFor(int32_t volume, int32_t pan);

/// The effect channels and the music stream of one device.
class SoundOutput {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 32;
    // The range the game's volumes and pans may take; anything outside is refused.
    static constexpr int32_t kMinVolume = -10000;
    static constexpr int32_t kMaxPan = 10000;

    virtual ~SoundOutput() = default;
    /// Opens the device at 44 100 Hz stereo with 32 channels; false when the machine has none.
    virtual bool Open() = 0;
    /// Stops everything and closes the device.
    virtual void Close() = 0;
    /// Plays a WAV file once on a channel, replacing what the channel held. False, and nothing
    /// plays, when the file cannot be read or the volume or pan lies outside its range.
    virtual bool Play(int channel, const std::filesystem::path& file, int32_t volume, int32_t pan) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    /// Mixes this music under the effects from now on; nullptr mixes none. Returns only once the
    /// device no longer uses the previous source.
    virtual void SetMusic(MusicSource* source) = 0;
};

/// The output on SDL2_mixer. Decoded WAV files are kept by path until the device closes.
std::unique_ptr<SoundOutput> MakeMixerOutput();

}  // namespace platform
