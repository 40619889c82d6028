// The fighter's own noises: soft footsteps, landing, the weapon being lowered and raised, and the
// pick-ups (a weapon, ammunition, health).
#include <array>

#include "Layers.h"
#include "Recipes.h"

namespace {
// Notes of the health pick-up's rising arpeggio (C major, up to the octave).
constexpr std::array<double, 4> kHealthNotes = {523.25, 659.26, 783.99, 1046.5};
constexpr double kHealthNoteGap = 0.07;
}  // namespace

Signal Footstep(Rng& rng, int variant) {
    // Shoe on floor: a dull tap, duller or brighter with each take, and a faint scuff.
    Signal s(0.14);
    s.Mix(NoiseLayer(rng, 0.12, FilterMode::Low, Constant(650.0 + 120.0 * variant), 0.8, 0.002, 0.06));
    s.Mix(Thump(110.0 + 8.0 * variant, 70.0, 0.03, 0.06), 0.0, 0.5f);
    s.Mix(NoiseLayer(rng, 0.1, FilterMode::Band, Constant(2600.0), 1.0, 0.01, 0.05), 0.015, 0.08f);
    s.SoftEdges(0.0, 0.02);
    return s;
}

Signal Landing(Rng& rng, int) {
    Signal s(0.3);
    s.Mix(Thump(95.0, 48.0, 0.08, 0.18));
    s.Mix(NoiseLayer(rng, 0.15, FilterMode::Low, Constant(500.0), 0.8, 0.002, 0.09), 0.0, 0.8f);
    s.Mix(NoiseLayer(rng, 0.15, FilterMode::High, Constant(3000.0), 0.7, 0.005, 0.06), 0.01, 0.08f);
    s.SoftEdges(0.0, 0.03);
    return s;
}

Signal WeaponChange(Rng& rng, int variant) {
    // Catch released, then the new weapon seated: two clicks with a little ring of metal.
    const double gap = 0.07 + 0.015 * variant;
    Signal s(0.3);
    s.Mix(Click(rng, 2400.0 + 300.0 * variant), 0.0, 0.8f);
    s.Mix(Ping(1100.0 + 90.0 * variant, 0.05), 0.0, 0.08f);
    s.Mix(Click(rng, 1700.0 + 200.0 * variant), gap, 1.0f);
    s.Mix(Ping(800.0 + 70.0 * variant, 0.09), gap, 0.1f);
    s.SoftEdges(0.0, 0.02);
    return s;
}

Signal WeaponPickup(Rng& rng, int) {
    Signal s(0.5);
    s.Mix(Click(rng, 2000.0), 0.0, 0.9f);
    s.Mix(Click(rng, 1500.0), 0.11, 1.0f);
    s.Mix(Ping(1250.0, 0.35), 0.11, 0.25f);
    s.Mix(Thump(180.0, 110.0, 0.03, 0.08), 0.11, 0.4f);
    s.SoftEdges(0.0, 0.05);
    return s;
}

Signal AmmoPickup(Rng& rng, int) {
    // A handful of shells clinking together.
    Signal s(0.3);
    for (int i = 0; i < 3; ++i) {
        const double at = 0.05 * i + rng.Range(0.0f, 0.01f);
        s.Mix(Ping(rng.Range(2600.0f, 3600.0f), 0.08), at, 0.35f);
        s.Mix(Click(rng, 4000.0), at, 0.4f);
    }
    s.SoftEdges(0.0, 0.03);
    return s;
}

Signal HealthPickup(Rng&, int) {
    Signal s(0.6);
    for (size_t i = 0; i < kHealthNotes.size(); ++i) {
        Signal note = Oscillator(0.3, Wave::Triangle, Constant(kHealthNotes[i]));
        Shape(note, Strike(0.004, 0.25));
        s.Mix(note, kHealthNoteGap * static_cast<double>(i), 0.5f);
    }
    s.SoftEdges(0.0, 0.05);
    return s;
}
