// Synthesis and tuning of the songs' instruments.
#include "Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "Layers.h"

namespace {
// MidiToHz is anchored here: MIDI 69 sounds at 440 Hz, and every 12 steps up or down doubles or
// halves the frequency.
constexpr double kA4Hz = 440.0;
constexpr int kA4Midi = 69;
constexpr double kSemitonesPerOctave = 12.0;
// A sample played on C-4 without tuning runs at this rate.
constexpr double kC4PlaybackRate = 8363.0;
// Tune splits an interval into whole semitones plus this many fine steps per semitone, so the fine
// part stays in 0..127 and fits an int8_t.
constexpr int kFinetuneSteps = 128;
// Held notes: the loop is this long, and the sample rate at least this high.
constexpr uint32_t kLoopSamples = 32768;
// MakeHeld doubles a power-of-two period until the sample rate reaches this, so a held sample's
// rate always lies between 22050 and just under 44100. Every C comes out at about 33488.6, that is
// 261.63 × 128 or 65.41 × 512.
constexpr double kMinHeldRate = 22050.0;
// Harmonics above this are left out, so notes an octave above the sample's pitch stay clean.
constexpr double kTopHarmonicHz = 8000.0;
// ToSample scales the loudest value to this fraction of int16 full scale, about 29490.
constexpr float kSamplePeak = 0.9f;
constexpr float kFullScale = 32767.0f;
constexpr double kDetunedVoiceGain = 0.8;
// One tracker tick lasts 2.5/bpm seconds; at 140 bpm that is about 0.0179 s.
constexpr double kSecondsPerTickAtOneBpm = 2.5;

// A ratio of 2 gives 12 semitones; the held-note ratio 33488.6 / 8363 ≈ 4.0044 gives about 24.019.
double Semitones(double ratio) { return kSemitonesPerOctave * std::log2(ratio); }

// Sets the instrument's tuning so that middle C plays the sample at the given rate.
void Tune(XmInstrument& instrument, double middleCRate) {
    // Worked example: a middle-C rate of 33488.6 gives about 24.019 semitones, so whole becomes 24
    // and fine becomes lround(0.019 × 128) = 2.
    const double semitones = Semitones(middleCRate / kC4PlaybackRate);
    int whole = static_cast<int>(std::floor(semitones));
    int fine = static_cast<int>(std::lround((semitones - whole) * kFinetuneSteps));
    // Rounding can reach a full step. For example, 4.998 gives lround(127.7) = 128, which carries
    // into whole as 5 with fine 0.
    if (fine >= kFinetuneSteps) {
        ++whole;
        fine -= kFinetuneSteps;
    }
    instrument.relativeNote = static_cast<int8_t>(whole);
    instrument.finetune = static_cast<int8_t>(fine);
}

std::vector<int16_t> ToSample(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // Silent or empty input gives gain 0 rather than a division by zero, and the output is then
    // all zeros.
    const float gain = peak > 0.0f ? kSamplePeak * kFullScale / peak : 0.0f;
    std::vector<int16_t> out;
    out.reserve(samples.size());
    for (float s : samples) out.push_back(static_cast<int16_t>(std::lround(s * gain)));
    return out;
}

// Returns the level of harmonic h relative to the fundamental; 0 tells MakeHeld to skip it. Soft
// falls as 1/h³, so h = 2 is already 0.125. Organ's stop at 4 gets 1/√4 = 0.5.
double PartialLevel(Partials partials, int h) {
    switch (partials) {
    case Partials::Saw: return 1.0 / h;
    case Partials::Square: return h % 2 == 1 ? 1.0 / h : 0.0;
    case Partials::Soft: return 1.0 / (static_cast<double>(h) * h * h);
    case Partials::Organ: {
        // Drawbar-like: the fundamental, octaves and the fifths between them.
        constexpr std::array<int, 6> kStops = {1, 2, 3, 4, 6, 8};
        return std::find(kStops.begin(), kStops.end(), h) != kStops.end() ? 1.0 / std::sqrt(h) : 0.0;
    }
    }
    // Reached only for a Partials value outside the four cases above.
    return 0.0;
}

// Builds four (tick, volume) points: silence, full volume when the attack ends, the sustain level
// when the decay ends, and silence when the release ends. Each phase lasts at least one tick, so
// the times strictly increase even for a 0.005 s attack.
std::vector<XmEnvelopePoint> EnvelopeTicks(const Adsr& e, int bpm) {
    const double tick = kSecondsPerTickAtOneBpm / bpm;
    auto ticks = [tick](double seconds) { return std::max(1, static_cast<int>(std::lround(seconds / tick))); };
    const int attack = ticks(e.attack);
    const int decayEnd = attack + ticks(e.decay);
    const int releaseEnd = decayEnd + ticks(e.release);
    const auto level = static_cast<uint16_t>(std::lround(e.sustain * kXmMaxVolume));
    return {{0, 0},
            {static_cast<uint16_t>(attack), kXmMaxVolume},
            {static_cast<uint16_t>(decayEnd), level},
            {static_cast<uint16_t>(releaseEnd), 0}};
}
// The envelope above holds at its third point until the note is released.
constexpr int kSustainPoint = 2;
}  // namespace

// MIDI 60 gives 440 × 2^(−9/12) ≈ 261.63 Hz.
double MidiToHz(double midi) { return kA4Hz * std::pow(2.0, (midi - kA4Midi) / kSemitonesPerOctave); }

XmInstrument MakeHeld(const std::string& name, const HeldTone& tone, int bpm) {
    // One period of the tone spans a power-of-two number of samples, so the loop holds a whole
    // number of periods of every harmonic of every voice and joins without a click.
    const double hz = MidiToHz(tone.baseMidi);
    // Worked example: at baseMidi 60 (261.63 Hz) the period goes 2, 4, … 128, the first value
    // where hz × period ≥ 22050. That gives cycles = 256 and rate ≈ 33488.6. MIDI 36 stops at
    // period 512, which gives 64 cycles.
    uint32_t period = 2;
    while (hz * period < kMinHeldRate) period *= 2;
    const uint32_t cycles = kLoopSamples / period;
    const double rate = hz * period;

    std::vector<std::pair<uint32_t, double>> voices = {{cycles, 1.0}};
    // Detuned voices get whole cycle counts too, so they loop cleanly. For MIDI 72 at 6 cents: 512
    // × 0.00347 ≈ 1.78 rounds to 2, giving voices of 514 and 510 cycles, about 6.8 cents each way.
    if (tone.detuneCents > 0.0) {
        const auto shift = std::max<uint32_t>(
            1, static_cast<uint32_t>(std::lround(cycles * (std::pow(2.0, tone.detuneCents / 1200.0) - 1.0))));
        voices.push_back({cycles + shift, kDetunedVoiceGain});
        voices.push_back({cycles - shift, kDetunedVoiceGain});
    }
    // The table holds one sine cycle across the whole loop; every partial reads from it.
    std::vector<float> table(kLoopSamples);
    for (uint32_t i = 0; i < kLoopSamples; ++i)
        table[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kLoopSamples));

    // Each addSine call draws its start phase from this Rng in call order. Adding or reordering
    // partials therefore shifts every later phase, and instruments with the same name start from
    // the same seed.
    Rng rng(Rng::SeedOf(name));
    std::vector<float> wave(kLoopSamples, 0.0f);
    auto addSine = [&](uint64_t cyclesPerLoop, double level) {
        const uint64_t phase = static_cast<uint64_t>(rng.Int(0, static_cast<int>(kLoopSamples) - 1));
        const auto gain = static_cast<float>(level);
        // Stepping through the table cyclesPerLoop entries per sample plays exactly cyclesPerLoop
        // cycles per loop, so each sine ends where it began. The product is taken in 64 bits.
        for (uint64_t i = 0; i < kLoopSamples; ++i) wave[i] += gain * table[(cyclesPerLoop * i + phase) % kLoopSamples];
    };
    for (const auto& [voiceCycles, voiceGain] : voices) {
        // The harmonic limit uses the centre pitch for every voice. At 261.63 Hz, h runs from 1 to
        // 30.
        for (int h = 1; h * hz <= kTopHarmonicHz; ++h) {
            const double level = PartialLevel(tone.partials, h);
            if (level == 0.0) continue;
            // The gain 1/√(1 + (f/cornerHz)⁴) is −3 dB at the corner and falls about 12 dB per
            // octave above it. With a 1400 Hz corner, h = 10 at 2616 Hz gives a ratio of 1.87 and
            // a divisor of about 3.63.
            const double corner = h * hz / tone.cornerHz;
            addSine(static_cast<uint64_t>(h) * voiceCycles, voiceGain * level / std::sqrt(1.0 + corner * corner * corner * corner));
        }
    }
    // Half the centre voice's cycle count sounds an octave lower, and it is added once rather than
    // per voice.
    if (tone.sub > 0.0) addSine(cycles / 2, tone.sub);

    XmInstrument instrument;
    instrument.name = name;
    instrument.sample = ToSample(wave);
    instrument.loop = true;
    instrument.loopStart = 0;
    instrument.loopLength = kLoopSamples;
    instrument.envelope = EnvelopeTicks(tone.envelope, bpm);
    instrument.sustainPoint = kSustainPoint;
    // The rate is scaled by middle C over the made pitch. At baseMidi 72 the rate halves to about
    // 16744, Tune gives 12 semitones with finetune 2, and C-4 then sounds middle C.
    Tune(instrument, rate * MidiToHz(kMiddleC) / hz);
    return instrument;
}

XmInstrument MakeStruck(const std::string& name, const Signal& sound, double pitchHz) {
    XmInstrument instrument;
    instrument.name = name;
    instrument.sample = ToSample(sound.Samples());
    // At kSampleRate the sound has pitch pitchHz, so scaling by middle C / pitchHz makes C-4 sound
    // middle C. A sound made at MIDI 36 needs 4 × kSampleRate.
    Tune(instrument, kSampleRate * MidiToHz(kMiddleC) / pitchHz);
    return instrument;
}

XmInstrument MakeDrum(const std::string& name, const Signal& sound) {
    // Passing middle C as the pitch leaves the rate at kSampleRate, so C-4 plays the sound
    // unchanged.
    return MakeStruck(name, sound, MidiToHz(kMiddleC));
}

Signal KickDrum(double size) {
    // Each drum seeds its own Rng from a fixed string, so its noise does not depend on which
    // instruments were made before it. Within one drum, later layers draw after earlier ones, so
    // reordering them changes the noise.
    Rng rng(Rng::SeedOf("kick"));
    Signal s(0.45 * size);
    s.Mix(Thump(160.0, 45.0, 0.06 * size, 0.4 * size));
    s.Mix(Click(rng, 3500.0), 0.0, 0.25f);
    s.Mix(NoiseLayer(rng, 0.05, FilterMode::Low, Constant(1500.0), 0.7, 0.0005, 0.02), 0.0, 0.3f);
    Drive(s, 1.6);
    s.SoftEdges(0.0, 0.02);
    return s;
}

Signal SnareDrum(double size) {
    Rng rng(Rng::SeedOf("snare"));
    Signal s(0.3 * size);
    s.Mix(Thump(230.0, 180.0, 0.03, 0.12 * size), 0.0, 0.6f);
    s.Mix(NoiseLayer(rng, 0.3 * size, FilterMode::High, Constant(1800.0), 0.7, 0.0005, 0.2 * size));
    s.Mix(NoiseLayer(rng, 0.1, FilterMode::Band, Constant(900.0), 1.0, 0.0005, 0.06), 0.0, 0.5f);
    Drive(s, 1.4);
    s.SoftEdges(0.0, 0.02);
    return s;
}

Signal HandClap() {
    Rng rng(Rng::SeedOf("clap"));
    // The clap's four short bursts start at these offsets, and the long tail below starts with the
    // last burst at 0.032.
    constexpr std::array<double, 4> kHands = {0.0, 0.011, 0.02, 0.032};
    Signal s(0.3);
    for (double at : kHands)
        s.Mix(NoiseLayer(rng, 0.03, FilterMode::Band, Constant(1300.0), 1.3, 0.0005, 0.015), at);
    s.Mix(NoiseLayer(rng, 0.25, FilterMode::Band, Constant(1200.0), 1.0, 0.002, 0.2), 0.032, 0.6f);
    s.SoftEdges(0.0, 0.02);
    return s;
}

Signal ClosedHat() {
    Rng rng(Rng::SeedOf("hat"));
    Signal s = NoiseLayer(rng, 0.08, FilterMode::High, Constant(7500.0), 0.8, 0.0005, 0.05);
    s.Mix(Ping(3700.0, 0.04), 0.0, 0.08f);
    return s;
}

Signal OpenHat() {
    Rng rng(Rng::SeedOf("open hat"));
    Signal s = NoiseLayer(rng, 0.45, FilterMode::High, Constant(6500.0), 0.8, 0.001, 0.4);
    s.Mix(Ping(3700.0, 0.3), 0.0, 0.06f);
    s.SoftEdges(0.0, 0.05);
    return s;
}

Signal CrashCymbal() {
    Rng rng(Rng::SeedOf("crash"));
    Signal s = NoiseLayer(rng, 2.0, FilterMode::High, Glide(5000.0, 3000.0, 1.5), 0.7, 0.002, 1.9);
    s.Mix(Ping(610.0, 1.2), 0.0, 0.06f);
    s.Mix(Ping(1730.0, 0.9), 0.0, 0.05f);
    s.SoftEdges(0.0, 0.2);
    return s;
}

Signal Tom() {
    Rng rng(Rng::SeedOf("tom"));
    Signal s(0.5);
    // The tom's thump ends on middle C, so MakeDrum's plain C-4 playback keeps that pitch.
    s.Mix(Thump(MidiToHz(kMiddleC) * 1.3, MidiToHz(kMiddleC), 0.05, 0.45));
    s.Mix(NoiseLayer(rng, 0.08, FilterMode::Low, Constant(1200.0), 0.8, 0.0005, 0.05), 0.0, 0.3f);
    s.SoftEdges(0.0, 0.03);
    return s;
}

Signal Timpani() {
    // Tuned to middle C so a pattern can play it on the song's own notes; its kettle partials
    // sit at 1.5 and 2 times the fundamental.
    Rng rng(Rng::SeedOf("timpani"));
    // MakeDrum plays at the sound's own pitch on C-4, so building it on middle C lets pattern
    // notes land on true pitches.
    const double hz = MidiToHz(kMiddleC);
    Signal s(1.6);
    s.Mix(Thump(hz * 1.05, hz, 0.04, 1.5));
    Signal fifth = Oscillator(1.0, Wave::Sine, Constant(hz * 1.5));
    Shape(fifth, Strike(0.002, 0.9));
    s.Mix(fifth, 0.0, 0.35f);
    Signal octave = Oscillator(0.8, Wave::Sine, Constant(hz * 2.0));
    Shape(octave, Strike(0.002, 0.6));
    s.Mix(octave, 0.0, 0.25f);
    s.Mix(NoiseLayer(rng, 0.1, FilterMode::Low, Constant(900.0), 0.8, 0.0005, 0.06), 0.0, 0.4f);
    s.SoftEdges(0.0, 0.2);
    return s;
}

Signal MetalClank() {
    Rng rng(Rng::SeedOf("clank"));
    Signal s(0.7);
    s.Mix(Ping(340.0, 0.6), 0.0, 0.7f);
    s.Mix(Ping(523.0, 0.4), 0.0, 0.5f);
    s.Mix(Click(rng, 2200.0), 0.0, 0.8f);
    s.Mix(NoiseLayer(rng, 0.12, FilterMode::Band, Constant(1800.0), 1.5, 0.0005, 0.08), 0.0, 0.6f);
    Drive(s, 2.0);
    s.SoftEdges(0.0, 0.05);
    return s;
}

Signal PluckedNote(double hz, double brightness) {
    // The seed is fixed, so every PluckedNote draws the same noise whatever its pitch.
    Rng rng(Rng::SeedOf("pluck"));
    Signal s = Pluck(1.6, hz, brightness, rng);
    Shape(s, Strike(0.001, 1.6));
    s.SoftEdges(0.0, 0.05);
    return s;
}

Signal BellNote(double hz) {
    // Slightly stretched partials, each dying sooner than the one below: a mallet on metal.
    constexpr std::array<double, 4> kRatios = {1.0, 2.0, 3.01, 4.07};
    constexpr std::array<double, 4> kDecays = {1.8, 1.0, 0.6, 0.35};
    constexpr std::array<float, 4> kLevels = {1.0f, 0.5f, 0.25f, 0.15f};
    Signal s(1.8);
    for (size_t i = 0; i < kRatios.size(); ++i) {
        Signal partial = Oscillator(kDecays[i], Wave::Sine, Constant(hz * kRatios[i]));
        Shape(partial, Strike(0.002, kDecays[i]));
        s.Mix(partial, 0.0, kLevels[i]);
    }
    s.SoftEdges(0.0, 0.05);
    return s;
}
