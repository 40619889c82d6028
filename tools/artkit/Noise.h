// Deterministic chance for the painters: a seeded generator and smooth value noise, both written
// out here so every build paints exactly the same pixels on every platform.
#pragma once

#include <cstdint>

/// A small seeded generator (SplitMix64).
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    uint64_t Next();
    /// A uniform number in [0, 1).
    float Unit();
    /// A uniform number in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

private:
    uint64_t m_state;
};

/// Smooth noise in 0..1 with features about one unit apart.
float ValueNoise(float x, float y, uint32_t seed);
/// Several octaves of value noise, finer ones weaker: cloudy, natural-looking texture in 0..1.
float Fbm(float x, float y, uint32_t seed, int octaves = 4);
/// Noise that is constant over each integer cell: per-pixel grain in 0..1.
float CellNoise(int x, int y, uint32_t seed);
/// The 4x4 ordered-dither threshold of a pixel, in (0, 1): lets a hard-edged sprite suggest a
/// soft, see-through fringe.
float DitherThreshold(int x, int y);
