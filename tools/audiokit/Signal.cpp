// Mixing, fades and level control of a synthesised sound.
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace {
// 0.05 s at 44100 Hz makes a window of 2205 samples.
constexpr double kPunchWindowSeconds = 0.05;
// Windows are measured every this many samples: fine enough for a 50 ms window.
constexpr int kPunchHop = 256;
constexpr double kDecibelsPerDecade = 20.0;
// Keeps log10 finite for a zero or negative gain: GainToDb(0) gives 20 × log10(1e-9) = -180 dB.
constexpr double kSilenceFloor = 1e-9;
}  // namespace

float DbToGain(double db) { return static_cast<float>(std::pow(10.0, db / kDecibelsPerDecade)); }

double GainToDb(double gain) { return kDecibelsPerDecade * std::log10(std::max(gain, kSilenceFloor)); }

// Rounded to the nearest sample: 0.5 s gives 22050 samples.
Signal::Signal(double seconds) : m_samples(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0f) {}

void Signal::Mix(const Signal& other, double startSeconds, float gain) {
    // A negative start is treated as 0, so nothing is written before the first sample.
    const auto start = static_cast<size_t>(std::lround(std::max(0.0, startSeconds) * kSampleRate));
    // Grows with silence so the other sound fits: mixing 0.5 s into a 1 s sound at 0.8 s leaves it
    // 1.3 s long.
    if (m_samples.size() < start + other.m_samples.size()) m_samples.resize(start + other.m_samples.size(), 0.0f);
    for (size_t i = 0; i < other.m_samples.size(); ++i) m_samples[start + i] += other.m_samples[i] * gain;
}

void Signal::Scale(float gain) {
    for (float& s : m_samples) s *= gain;
}

void Signal::SoftEdges(double fadeInSeconds, double fadeOutSeconds) {
    const int n = Length();
    const int fadeIn = std::min(n, static_cast<int>(fadeInSeconds * kSampleRate));
    const int fadeOut = std::min(n, static_cast<int>(fadeOutSeconds * kSampleRate));
    // A zero-length fade skips its loop, so there is no division by zero; the first sample becomes
    // silent.
    for (int i = 0; i < fadeIn; ++i) (*this)[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    // This mirrors the fade-in from the end, so the last sample becomes silent. On a sound shorter
    // than both fades, the two ramps multiply.
    for (int i = 0; i < fadeOut; ++i) (*this)[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
}

void Signal::Truncate(double seconds) {
    const auto n = static_cast<size_t>(std::lround(seconds * kSampleRate));
    // This only ever shortens the sound.
    if (n < m_samples.size()) m_samples.resize(n);
}

float Signal::Peak() const {
    float peak = 0.0f;
    for (float s : m_samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

float Signal::PunchRms() const {
    // On a sound shorter than 50 ms, the window is the whole sound; an empty sound gives 0.
    const int window = std::min(Length(), static_cast<int>(kPunchWindowSeconds * kSampleRate));
    if (window == 0) return 0.0f;
    double loudest = 0.0;
    // Only windows that fit fully are measured, starting every kPunchHop samples.
    for (int start = 0; start + window <= Length(); start += kPunchHop) {
        double sum = 0.0;
        for (int i = start; i < start + window; ++i) sum += static_cast<double>((*this)[i]) * (*this)[i];
        loudest = std::max(loudest, sum / window);
    }
    return static_cast<float>(std::sqrt(loudest));
}

void Signal::Level(double loudnessDb, double ceilingDb) {
    const float punch = PunchRms();
    // A silent sound is left as it is rather than divided by zero.
    if (punch <= 0.0f) return;
    float gain = DbToGain(loudnessDb) / punch;
    const float ceiling = DbToGain(ceilingDb);
    // Example: loudness -12 dB wants a punch of 0.251, so a punch of 0.1 gives a gain of 2.51. A
    // peak of 0.5 would then reach 1.26, above a -1 dB ceiling (0.891), so the gain drops to 0.891
    // / 0.5 = 1.78.
    if (Peak() * gain > ceiling) gain = ceiling / Peak();
    Scale(gain);
}
