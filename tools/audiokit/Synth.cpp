// Oscillators, noise, the state-variable filter, envelopes and saturation.
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// A level 60 dB down: where a decay counts as finished.
constexpr double kSixtyDbNepers = 6.907755;
// The filter's cutoff stays below this share of the sample rate, where it is stable.
constexpr double kMaxCutoffShare = 0.45;
constexpr double kMinCutoffHz = 10.0;

// Smooths the steps of a naive saw or square at each wrap (polynomial band-limited step), which
// keeps high notes from folding back as audible whistles.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

Curve Constant(double value) {
    return [value](double) { return value; };
}

Curve Glide(double from, double to, double seconds) {
    return [=](double t) {
        if (t >= seconds) return to;
        return from * std::pow(to / from, t / seconds);
    };
}

Curve Strike(double attack, double decay) {
    return [=](double t) {
        if (t < attack) return t / attack;
        return std::exp(-(t - attack) * kSixtyDbNepers / decay);
    };
}

Curve HoldRelease(double hold, double release) {
    return [=](double t) {
        if (t < hold) return 1.0;
        return std::max(0.0, 1.0 - (t - hold) / release);
    };
}

Signal Oscillator(double seconds, Wave wave, const Curve& frequency) {
    Signal out(seconds);
    double phase = 0.0;
    double triangle = 0.0;
    for (int i = 0; i < out.Length(); ++i) {
        const double step = std::clamp(frequency(static_cast<double>(i) / kSampleRate) / kSampleRate, 0.0, 0.5);
        double value = 0.0;
        switch (wave) {
        case Wave::Sine: value = std::sin(kTwoPi * phase); break;
        case Wave::Saw: value = 2.0 * phase - 1.0 - PolyBlep(phase, step); break;
        case Wave::Square:
        case Wave::Triangle: {
            double square = phase < 0.5 ? 1.0 : -1.0;
            square += PolyBlep(phase, step) - PolyBlep(std::fmod(phase + 0.5, 1.0), step);
            if (wave == Wave::Square) {
                value = square;
            } else {
                // A leaky integral of the square is a band-limited triangle.
                triangle = step * 4.0 * square + (1.0 - step) * triangle;
                value = triangle;
            }
            break;
        }
        }
        out[i] = static_cast<float>(value);
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
    }
    return out;
}

Signal WhiteNoise(double seconds, Rng& rng) {
    Signal out(seconds);
    for (int i = 0; i < out.Length(); ++i) out[i] = rng.Range(-1.0f, 1.0f);
    return out;
}

Signal Rumble(double seconds, double ratePerSecond, Rng& rng) {
    Signal out(seconds);
    const int hold = std::max(1, static_cast<int>(kSampleRate / ratePerSecond));
    float from = rng.Range(-1.0f, 1.0f);
    float to = rng.Range(-1.0f, 1.0f);
    for (int i = 0; i < out.Length(); ++i) {
        const int within = i % hold;
        if (within == 0 && i > 0) {
            from = to;
            to = rng.Range(-1.0f, 1.0f);
        }
        // Cosine steps: smooth, without the corners that would add hiss.
        const double t = 0.5 - 0.5 * std::cos(std::numbers::pi * within / hold);
        out[i] = static_cast<float>(from + (to - from) * t);
    }
    return out;
}

Signal Pluck(double seconds, double frequency, double brightness, Rng& rng) {
    Signal out(seconds);
    const int period = std::max(2, static_cast<int>(std::lround(kSampleRate / frequency)));
    std::vector<float> line(static_cast<size_t>(period));
    float smoothed = 0.0f;
    for (float& s : line) {
        smoothed += static_cast<float>(std::clamp(brightness, 0.05, 1.0)) * (rng.Range(-1.0f, 1.0f) - smoothed);
        s = smoothed;
    }
    // The averaging of neighbours dulls the string a little on every pass, as a real one does.
    constexpr float kStringLoss = 0.996f;
    size_t at = 0;
    for (int i = 0; i < out.Length(); ++i) {
        const size_t next = (at + 1) % line.size();
        out[i] = line[at];
        line[at] = kStringLoss * 0.5f * (line[at] + line[next]);
        at = next;
    }
    return out;
}

void Shape(Signal& signal, const Curve& gain) {
    for (int i = 0; i < signal.Length(); ++i)
        signal[i] *= static_cast<float>(gain(static_cast<double>(i) / kSampleRate));
}

void Filter(Signal& signal, FilterMode mode, const Curve& cutoff, double resonance) {
    // Chamberlin state-variable filter, run twice per sample for stability at high cutoffs.
    double low = 0.0;
    double band = 0.0;
    const double damping = 1.0 / std::max(0.5, resonance);
    for (int i = 0; i < signal.Length(); ++i) {
        const double hz = std::clamp(cutoff(static_cast<double>(i) / kSampleRate), kMinCutoffHz,
                                     kMaxCutoffShare * kSampleRate);
        const double f = 2.0 * std::sin(std::numbers::pi * hz / (2.0 * kSampleRate));
        double high = 0.0;
        for (int pass = 0; pass < 2; ++pass) {
            high = signal[i] - low - damping * band;
            band += f * high;
            low += f * band;
        }
        switch (mode) {
        case FilterMode::Low: signal[i] = static_cast<float>(low); break;
        case FilterMode::Band: signal[i] = static_cast<float>(band); break;
        case FilterMode::High: signal[i] = static_cast<float>(high); break;
        }
    }
}

void Drive(Signal& signal, double drive) {
    const double norm = std::tanh(drive);
    for (int i = 0; i < signal.Length(); ++i)
        signal[i] = static_cast<float>(std::tanh(drive * signal[i]) / norm);
}

void Echo(Signal& signal, double delaySeconds, float feedback, int repeats) {
    const Signal dry = signal;
    float gain = 1.0f;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        signal.Mix(dry, delaySeconds * r, gain);
    }
}
