// The synthesis building blocks of the generated sounds: oscillators, noise, a resonant filter,
// envelopes and saturation, all working on whole Signals with parameters that may move over time.
#pragma once

#include <functional>

#include "Noise.h"
#include "Signal.h"

/// A value that moves over time (seconds from the start of the sound): a pitch, a cutoff, a gain.
using Curve = std::function<double(double seconds)>;

/// A value that does not move.
Curve Constant(double value);
/// An exponential glide from one value to another over the given time, then held: pitch drops
/// and filter sweeps sound natural this way.
Curve Glide(double from, double to, double seconds);
/// Rises linearly from 0 to 1 in attack seconds, then falls exponentially, losing 60 dB in
/// decay seconds: the shape of every hit, pluck and bang.
Curve Strike(double attack, double decay);
/// 1 until hold seconds, then a linear fall to 0 over release seconds.
Curve HoldRelease(double hold, double release);

enum class Wave { Sine, Triangle, Saw, Square };

/// A band-limited oscillator of the given length whose frequency (Hz) follows a curve.
Signal Oscillator(double seconds, Wave wave, const Curve& frequency);
/// Uniform white noise in -1..1.
Signal WhiteNoise(double seconds, Rng& rng);
/// Random steps held for a while each, smoothed: a rumble whose roughness is set by the rate of
/// new values per second.
Signal Rumble(double seconds, double ratePerSecond, Rng& rng);

/// A plucked string (a noise burst circulating in a damped delay line): its pitch is the
/// frequency, brightness 0..1 how much of the burst's treble it starts with.
Signal Pluck(double seconds, double frequency, double brightness, Rng& rng);

/// Multiplies the sound by a curve.
void Shape(Signal& signal, const Curve& gain);

enum class FilterMode { Low, Band, High };
/// A two-pole state-variable filter whose cutoff (Hz) may sweep; resonance 0.5 is gentle, 5 rings.
void Filter(Signal& signal, FilterMode mode, const Curve& cutoff, double resonance = 0.7);
/// Soft saturation: drive 1 is nearly clean, higher values round the peaks into grit.
void Drive(Signal& signal, double drive);
/// A simple feedback echo: repeats every delay seconds, each one feedback times quieter.
void Echo(Signal& signal, double delaySeconds, float feedback, int repeats);
