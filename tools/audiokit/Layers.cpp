// Shaped noise, thumps, pings and clicks for the effect recipes.
#include "Layers.h"

#include <array>

namespace {
// A quick attack that still does not click.
constexpr double kSnapAttack = 0.001;
// Partials of a small struck metal part, relative to its lowest one, and their levels: spread
// unevenly, the way a plate or a spring rings, not the way a string does.
constexpr std::array<double, 4> kMetalRatios = {1.0, 2.76, 5.40, 8.93};
constexpr std::array<float, 4> kMetalLevels = {1.0f, 0.6f, 0.35f, 0.2f};
constexpr double kClickSeconds = 0.03;
constexpr double kClickDecay = 0.012;
constexpr double kClickResonance = 2.0;
}  // namespace

Signal NoiseLayer(Rng& rng, double seconds, FilterMode mode, const Curve& cutoff, double resonance,
                  double attack, double decay) {
    Signal s = WhiteNoise(seconds, rng);
    Filter(s, mode, cutoff, resonance);
    Shape(s, Strike(attack, decay));
    return s;
}

Signal Thump(double fromHz, double toHz, double glideSeconds, double decay) {
    Signal s = Oscillator(decay, Wave::Sine, Glide(fromHz, toHz, glideSeconds));
    Shape(s, Strike(kSnapAttack, decay));
    return s;
}

Signal Ping(double hz, double decay) {
    Signal out(decay);
    for (size_t i = 0; i < kMetalRatios.size(); ++i) {
        Signal partial = Oscillator(decay, Wave::Sine, Constant(hz * kMetalRatios[i]));
        // Higher partials die sooner.
        Shape(partial, Strike(kSnapAttack, decay / static_cast<double>(i + 1)));
        out.Mix(partial, 0.0, kMetalLevels[i]);
    }
    return out;
}

Signal Click(Rng& rng, double centreHz) {
    return NoiseLayer(rng, kClickSeconds, FilterMode::Band, Constant(centreHz), kClickResonance, 0.0002,
                      kClickDecay);
}
