// Deterministic chance for the painters: a seeded generator and smooth value noise, both written
// out here so every build paints exactly the same pixels on every platform.
#pragma once

#include <cstdint>
#include <string_view>

/// A small seeded generator (SplitMix64).
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    /// A seed made from a name (FNV-1a), so each named picture has its own, fixed sequence.
    static uint64_t SeedOf(std::string_view name);

    uint64_t Next();
    /// A uniform number in [0, 1).
    float Unit();
    /// A uniform number in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    /// A uniform integer in [lo, hi].
    int Int(int lo, int hi);

private:
    uint64_t m_state;
};

/// A lattice hash: a fixed value in [0, 1) for every integer point and seed. Value noise is
/// smoothed between the values of one lattice; a different lattice gives a different pattern for
/// the same seed.
using LatticeHash = float (*)(int x, int y, uint32_t seed);

/// Noise that is constant over each integer cell: per-pixel grain in 0..1.
float CellNoise(int x, int y, uint32_t seed);
/// A second lattice, mixed with a Murmur-style finaliser: its values are unrelated to CellNoise's,
/// so the same seed gives a different pattern.
float MurmurCellNoise(int x, int y, uint32_t seed);

/// Smooth noise in 0..1 with features about one unit apart.
float ValueNoise(float x, float y, uint32_t seed, LatticeHash lattice = CellNoise);
/// Several octaves of value noise, finer ones weaker: cloudy, natural-looking texture in 0..1.
float Fbm(float x, float y, uint32_t seed, int octaves = 4, LatticeHash lattice = CellNoise);
/// The 4x4 ordered-dither threshold of a pixel, in (0, 1): lets a hard-edged sprite suggest a
/// soft, see-through fringe.
float DitherThreshold(int x, int y);
