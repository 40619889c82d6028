// What shots and deaths leave behind: explosions with weight, ricochets, splats, bolts striking
// home, hits, death cries and the shimmer of a fighter coming back.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Layers.h"
#include "Recipes.h"

namespace {
// A vowel: the pitch of the voice as it starts and ends, and its two lowest formants.
struct Cry {
    double fromHz;
    double toHz;
    double formant1;
    double formant2;
    double seconds;
};
// A groan, a shout and a short grunt.
constexpr std::array<Cry, 3> kCries = {{
    {170.0, 85.0, 600.0, 1000.0, 0.85},
    {290.0, 170.0, 750.0, 1200.0, 0.7},
    {140.0, 100.0, 500.0, 900.0, 0.4},
}};

// How fast a bolt stuck in a wall wobbles.
constexpr double kQuiverHz = 28.0;

size_t Take(int variant, size_t count) { return static_cast<size_t>(variant - 1) % count; }
}  // namespace

Signal Explosion(Rng& rng, int variant) {
    // Each take is a little deeper or brighter than the others.
    const double depth = 1.0 + 0.12 * (variant - 2);
    Signal s(2.0);
    s.Mix(NoiseLayer(rng, 0.2, FilterMode::Low, Constant(6000.0), 0.7, 0.0005, 0.15), 0.0, 0.6f);
    s.Mix(NoiseLayer(rng, 1.6, FilterMode::Low, Glide(2800.0 / depth, 140.0, 0.9), 0.9, 0.004, 1.4));
    s.Mix(Thump(75.0 / depth, 28.0, 0.6, 1.0), 0.0, 1.3f);
    Signal rumble = Rumble(2.0, 70.0, rng);
    Filter(rumble, FilterMode::Low, Constant(220.0));
    Shape(rumble, Strike(0.08, 1.9));
    s.Mix(rumble, 0.0, 0.9f);
    // Debris pattering down.
    for (int i = 0; i < 7; ++i)
        s.Mix(Click(rng, rng.Range(1200.0f, 3500.0f)), rng.Range(0.2f, 1.1f), rng.Range(0.05f, 0.15f));
    Drive(s, 2.5);
    s.SoftEdges(0.0, 0.2);
    return s;
}

Signal Ricochet(Rng& rng, int variant) {
    const double from = 2600.0 + 500.0 * (variant - 1) + rng.Range(-150.0f, 150.0f);
    const double glide = 0.3 + 0.08 * (variant - 1);
    Signal s(0.6);
    s.Mix(NoiseLayer(rng, 0.05, FilterMode::High, Constant(3000.0), 0.7, 0.0003, 0.025), 0.0, 0.8f);
    Signal whine = Oscillator(0.55, Wave::Sine, Glide(from, from * 0.45, glide));
    Shape(whine, Strike(0.004, 0.5));
    s.Mix(whine, 0.01, 0.45f);
    Signal overtone = Oscillator(0.55, Wave::Triangle, Glide(from * 1.5, from * 0.7, glide));
    Shape(overtone, Strike(0.004, 0.3));
    s.Mix(overtone, 0.01, 0.12f);
    s.SoftEdges(0.0, 0.05);
    return s;
}

Signal BloodSplat(Rng& rng, int variant) {
    Signal s(0.4);
    s.Mix(Thump(130.0 - 10.0 * variant, 55.0, 0.05, 0.12), 0.0, 0.7f);
    s.Mix(NoiseLayer(rng, 0.2, FilterMode::Low, Glide(1800.0, 500.0, 0.1), 1.0, 0.001, 0.12));
    // Wet, uneven spatters after the first hit.
    for (int i = 0; i < 4; ++i)
        s.Mix(NoiseLayer(rng, 0.08, FilterMode::Band, Constant(rng.Range(500.0f, 1100.0f)), 3.0, 0.002, 0.05),
              rng.Range(0.02f, 0.18f), rng.Range(0.2f, 0.45f));
    s.SoftEdges(0.0, 0.03);
    return s;
}

Signal BoltImpact(Rng& rng, int variant) {
    Signal s(0.5);
    s.Mix(Thump(420.0 + 40.0 * variant, 240.0, 0.02, 0.06));
    s.Mix(NoiseLayer(rng, 0.06, FilterMode::Band, Constant(1400.0), 1.5, 0.0005, 0.04), 0.0, 0.7f);
    // The shaft quivers in the wall.
    Signal quiver = Oscillator(0.45, Wave::Triangle, Constant(150.0 + 25.0 * variant));
    Shape(quiver, [](double t)  { return 0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * kQuiverHz * t); });
    Shape(quiver, Strike(0.01, 0.4));
    s.Mix(quiver, 0.0, 0.3f);
    s.SoftEdges(0.0, 0.03);
    return s;
}

Signal BodyHit(Rng& rng, int) {
    Signal s(0.22);
    s.Mix(Thump(160.0, 60.0, 0.05, 0.16));
    s.Mix(NoiseLayer(rng, 0.08, FilterMode::Low, Constant(2200.0), 0.8, 0.0005, 0.05), 0.0, 0.6f);
    Drive(s, 1.5);
    s.SoftEdges(0.0, 0.02);
    return s;
}

Signal DeathCry(Rng& rng, int variant) {
    const Cry& cry = kCries[Take(variant, kCries.size())];
    Signal voice = Oscillator(cry.seconds, Wave::Saw, Glide(cry.fromHz, cry.toHz, cry.seconds));
    // A little breath under the voice.
    voice.Mix(WhiteNoise(cry.seconds, rng), 0.0, 0.15f);
    Signal low = voice;
    Filter(low, FilterMode::Band, Constant(cry.formant1), 4.0);
    Signal high = voice;
    Filter(high, FilterMode::Band, Constant(cry.formant2), 5.0);
    Signal s = low;
    s.Mix(high, 0.0, 0.6f);
    Shape(s, [&cry](double t) {
        const double attack = 0.04;
        return t < attack ? t / attack : std::max(0.0, 1.0 - (t - attack) / (cry.seconds - attack));
    });
    s.Mix(Thump(110.0, 50.0, 0.08, 0.2), 0.0, 0.4f);
    s.SoftEdges(0.005, 0.05);
    return s;
}

Signal Respawn(Rng& rng, int variant) {
    Signal s(1.2);
    Signal sweep = Oscillator(1.0, Wave::Triangle, Glide(220.0 * variant, 1320.0 * variant, 0.7));
    Shape(sweep, HoldRelease(0.6, 0.4));
    Shape(sweep, [](double t) { return std::min(1.0, t / 0.3); });
    s.Mix(sweep, 0.0, 0.3f);
    // Bell notes climbing a major chord.
    constexpr std::array<double, 4> kBells = {523.25, 659.26, 783.99, 1046.5};
    for (size_t i = 0; i < kBells.size(); ++i) {
        Signal bell = Oscillator(0.7, Wave::Sine, Constant(kBells[i] * (variant == 2 ? 1.5 : 1.0)));
        Shape(bell, Strike(0.003, 0.6));
        s.Mix(bell, 0.12 * static_cast<double>(i), 0.3f);
    }
    s.Mix(NoiseLayer(rng, 1.0, FilterMode::High, Glide(2000.0, 7000.0, 0.8), 0.7, 0.4, 0.9), 0.0, 0.12f);
    s.SoftEdges(0.01, 0.2);
    return s;
}
