// Deterministic randomness for the painters: a seeded generator and lattice noise, so every run
// paints exactly the same pixels.
#pragma once

#include <cstdint>
#include <string_view>

/// A small seeded generator (SplitMix64).
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    /// A seed taken from a name, so each texture has its own but fixed sequence.
    static uint64_t SeedOf(std::string_view name);

    uint64_t Next();
    /// Uniform in [0, 1).
    float Unit();
    /// Uniform in [lo, hi).
    float Range(float lo, float hi);
    /// Uniform integer in [lo, hi].
    int Int(int lo, int hi);

private:
    uint64_t m_state;
};

/// Hash of a lattice point, in [0, 1).
float Hash2(int x, int y, uint32_t seed);
/// Smooth value noise in [0, 1) with unit lattice spacing.
float ValueNoise(float x, float y, uint32_t seed);
/// Several octaves of value noise, in [0, 1).
float Fractal(float x, float y, uint32_t seed, int octaves);
