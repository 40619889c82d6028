// Seeded generator and lattice noise.
#include "Noise.h"

#include <cmath>

namespace {

constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;
constexpr uint64_t kMixA = 0xBF58476D1CE4E5B9ull;
constexpr uint64_t kMixB = 0x94D049BB133111EBull;
constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;
constexpr uint32_t kHashX = 0x27d4eb2du;
constexpr uint32_t kHashY = 0x165667b1u;
constexpr uint32_t kHashMix = 0x85ebca6bu;
constexpr float kTwoTo24 = 16777216.0f;
constexpr int kMantissaShift = 40;   // keep the top 24 bits of a 64-bit draw
constexpr int kHashShift = 8;        // keep the top 24 bits of a 32-bit hash
constexpr float kOctaveGain = 0.5f;  // each octave half as strong and twice as fine
constexpr float kOctaveScale = 2.0f;

// Eases the cell fraction as 3t^2 - 2t^3: 0 and 1 map to themselves with zero slope and 0.5 stays
// 0.5, which hides the seams between lattice cells.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

// Xors each byte in and then multiplies, so a name always gives the same seed and reordering its
// letters changes it.
uint64_t Rng::SeedOf(std::string_view name) {
    uint64_t h = kFnvOffset;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * kFnvPrime;
    return h;
}

uint64_t Rng::Next() {
    // The state moves on by a fixed step each call; the shifts and multiplies below scramble that
    // counter into the output.
    uint64_t z = (m_state += kGolden);
    z = (z ^ (z >> 30)) * kMixA;
    z = (z ^ (z >> 27)) * kMixB;
    return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and 1
// itself is never returned.
float Rng::Unit() { return static_cast<float>(Next() >> kMantissaShift) / kTwoTo24; }

float Rng::Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

// Int(1, 6) is 1 + Next() % 6.
int Rng::Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }

float Hash2(int x, int y, uint32_t seed) {
    // Negative coordinates wrap on the cast, so lattice points below zero get hashes as well.
    uint32_t h = seed ^ (static_cast<uint32_t>(x) * kHashX) ^ (static_cast<uint32_t>(y) * kHashY);
    h ^= h >> 15;
    h *= kHashMix;
    h ^= h >> 13;
    h *= kHashX;
    h ^= h >> 16;
    return static_cast<float>(h >> kHashShift) / kTwoTo24;
}

float ValueNoise(float x, float y, uint32_t seed) {
    // floor, not truncation, keeps the fraction in [0, 1) for negative inputs: x = -0.25 gives ix
    // = -1 and a fraction of 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = Smooth(x - fx), ty = Smooth(y - fy);
    const float a = Hash2(ix, iy, seed), b = Hash2(ix + 1, iy, seed);
    const float c = Hash2(ix, iy + 1, seed), d = Hash2(ix + 1, iy + 1, seed);
    // Blends along x on both lattice rows, then between the two rows along y.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fractal(float x, float y, uint32_t seed, int octaves) {
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // Octave i uses seed + i, so its lattice differs from the other octaves.
        sum += ValueNoise(x, y, seed + static_cast<uint32_t>(i)) * weight;
        total += weight;
        weight *= kOctaveGain;
        x *= kOctaveScale;
        y *= kOctaveScale;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the result inside [0, 1).
    return sum / total;
}
