// A mono sound being synthesised: float samples at a fixed rate, with the mixing, fading and level
// control every recipe shares.
#pragma once

#include <cstddef>
#include <vector>

/// The rate every generated sound and sample is made at.
constexpr int kSampleRate = 44100;

/// Mono samples in -1..1 (more while mixing) at kSampleRate.
class Signal {
public:
    Signal() = default;
    /// Silence of the given length in seconds.
    explicit Signal(double seconds);

    int Length() const { return static_cast<int>(m_samples.size()); }
    double Seconds() const { return static_cast<double>(m_samples.size()) / kSampleRate; }
    float& operator[](int i) { return m_samples[static_cast<std::size_t>(i)]; }
    float operator[](int i) const { return m_samples[static_cast<std::size_t>(i)]; }
    const std::vector<float>& Samples() const { return m_samples; }

    /// Adds another sound into this one from a start time, growing this one when the other runs
    /// past its end.
    void Mix(const Signal& other, double startSeconds = 0.0, float gain = 1.0f);
    /// Multiplies every sample.
    void Scale(float gain);
    /// Short fades at both ends, so no sound starts or stops with a click.
    void SoftEdges(double fadeInSeconds, double fadeOutSeconds);
    /// Cuts the sound at this length.
    void Truncate(double seconds);

    /// The largest absolute sample.
    float Peak() const;
    /// The loudest stretch: the RMS of the loudest 50 ms window. Short effects are judged by their
    /// punch, not by an average that their silent tail would drag down.
    float PunchRms() const;

    /// Scales the sound to a loudness (dBFS of PunchRms), then lowers it further if its peak would
    /// pass the ceiling (dBFS).
    void Level(double loudnessDb, double ceilingDb);

private:
    std::vector<float> m_samples;
};

/// Gain of a level in decibels.
float DbToGain(double db);
/// Level in decibels of a gain (a very small floor for silence).
double GainToDb(double gain);
