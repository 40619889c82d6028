// The layers most effect recipes are built from: shaped noise, pitched thumps, metallic pings and
// clicks. Each returns a finished layer for the recipe to mix.
#pragma once

#include "Synth.h"

/// Noise through a filter, under a strike envelope.
Signal NoiseLayer(Rng& rng, double seconds, FilterMode mode, const Curve& cutoff, double resonance,
                  double attack, double decay);
/// A sine whose pitch drops from one frequency to another: the body of a thud, kick or boom.
Signal Thump(double fromHz, double toHz, double glideSeconds, double decay);
/// A struck metal part: a few inharmonic sine partials above the given pitch, ringing out.
Signal Ping(double hz, double decay);
/// A short mechanical click around a centre frequency.
Signal Click(Rng& rng, double centreHz);
