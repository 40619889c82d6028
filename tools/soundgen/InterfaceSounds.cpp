// Menus and messages: a soft blip for hovering, a crisp click, the message chime, the camera
// shutter of a screenshot and the setup tool's speaker test.
#include <array>

#include "Layers.h"
#include "Recipes.h"

namespace {
// The chime: two bell notes a fourth apart.
constexpr double kChimeLow = 1318.5;
constexpr double kChimeHigh = 1760.0;
constexpr double kChimeGap = 0.09;
// The speaker test: a C major chord spread upward, then held together.
constexpr std::array<double, 4> kTestNotes = {261.63, 329.63, 392.0, 523.25};
constexpr double kTestNoteGap = 0.18;
constexpr double kTestSeconds = 2.0;

Signal Bell(double hz, double decay) {
    Signal s = Oscillator(decay, Wave::Sine, Constant(hz));
    Signal upper = Oscillator(decay, Wave::Sine, Constant(hz * 2.0));
    Shape(upper, Strike(0.002, decay * 0.4));
    s.Mix(upper, 0.0, 0.3f);
    Shape(s, Strike(0.002, decay));
    return s;
}
}  // namespace

Signal MenuHover(Rng&, int) {
    Signal s = Oscillator(0.09, Wave::Sine, Glide(900.0, 1350.0, 0.04));
    Shape(s, Strike(0.004, 0.08));
    return s;
}

Signal MenuClick(Rng& rng, int) {
    Signal s(0.07);
    s.Mix(Click(rng, 3000.0), 0.0, 0.7f);
    Signal tone = Oscillator(0.05, Wave::Sine, Glide(1800.0, 1200.0, 0.02));
    Shape(tone, Strike(0.0005, 0.04));
    s.Mix(tone, 0.0, 0.6f);
    return s;
}

Signal MessageChime(Rng&, int) {
    Signal s(0.5);
    s.Mix(Bell(kChimeLow, 0.3), 0.0, 0.6f);
    s.Mix(Bell(kChimeHigh, 0.4), kChimeGap, 0.6f);
    s.SoftEdges(0.0, 0.05);
    return s;
}

Signal CameraShutter(Rng& rng, int) {
    Signal s(0.3);
    s.Mix(Click(rng, 3500.0), 0.0, 1.0f);
    s.Mix(NoiseLayer(rng, 0.05, FilterMode::Band, Constant(5000.0), 1.0, 0.001, 0.03), 0.0, 0.4f);
    s.Mix(Click(rng, 2500.0), 0.09, 0.9f);
    s.Mix(NoiseLayer(rng, 0.06, FilterMode::Band, Constant(4000.0), 1.0, 0.001, 0.04), 0.09, 0.35f);
    // The winder.
    Signal whir = Oscillator(0.12, Wave::Saw, Constant(180.0));
    Filter(whir, FilterMode::Low, Constant(1200.0));
    Shape(whir, HoldRelease(0.08, 0.04));
    s.Mix(whir, 0.14, 0.1f);
    s.SoftEdges(0.0, 0.02);
    return s;
}

Signal SpeakerTest(Rng&, int) {
    Signal s(kTestSeconds);
    for (size_t i = 0; i < kTestNotes.size(); ++i) {
        const double at = kTestNoteGap * static_cast<double>(i);
        Signal note = Oscillator(kTestSeconds - at, Wave::Triangle, Constant(kTestNotes[i]));
        Shape(note, Strike(0.005, kTestSeconds - at));
        s.Mix(note, at, 0.35f);
    }
    s.SoftEdges(0.005, 0.1);
    return s;
}
