// Seeded generator, value noise and the ordered dither matrix.
#include "Noise.h"

#include <cmath>

namespace {
// SplitMix64 constants.
constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;
constexpr uint64_t kMix1 = 0xBF58476D1CE4E5B9ull;
constexpr uint64_t kMix2 = 0x94D049BB133111EBull;
// Integer hash multipliers for lattice points.
constexpr uint32_t kPrimeX = 0x27D4EB2Du;
constexpr uint32_t kPrimeY = 0x165667B1u;
constexpr uint32_t kPrimeSeed = 0x9E3779B1u;
// Avalanche multipliers that spread every input bit over the whole hash.
constexpr uint32_t kAvalanche1 = 0x2C1B3C6Du;
constexpr uint32_t kAvalanche2 = 0x297A2D39u;
constexpr float kUnit24 = 1.0f / 16777216.0f;
constexpr int kMantissaShift = 40;
// Each octave is twice as fine and this much weaker than the last.
constexpr float kLacunarity = 2.0f;
constexpr float kGain = 0.5f;
constexpr int kBayerSize = 4;
constexpr int kBayer[kBayerSize][kBayerSize] = {
    {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

float Hash(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * kPrimeX ^ static_cast<uint32_t>(y) * kPrimeY ^ seed * kPrimeSeed;
    h ^= h >> 15;
    h *= kAvalanche1;
    h ^= h >> 12;
    h *= kAvalanche2;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) * kUnit24;
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

uint64_t Rng::Next() {
    uint64_t z = (m_state += kGolden);
    z = (z ^ (z >> 30)) * kMix1;
    z = (z ^ (z >> 27)) * kMix2;
    return z ^ (z >> 31);
}

float Rng::Unit() { return static_cast<float>(Next() >> kMantissaShift) * kUnit24; }

float ValueNoise(float x, float y, uint32_t seed) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = Smooth(x - fx);
    const float ty = Smooth(y - fy);
    const float top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * tx;
    const float bottom =
        Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

float Fbm(float x, float y, uint32_t seed, int octaves) {
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, seed + static_cast<uint32_t>(i)) * weight;
        total += weight;
        x *= kLacunarity;
        y *= kLacunarity;
        weight *= kGain;
    }
    return sum / total;
}

float CellNoise(int x, int y, uint32_t seed) { return Hash(x, y, seed); }

float DitherThreshold(int x, int y) {
    const int bx = ((x % kBayerSize) + kBayerSize) % kBayerSize;
    const int by = ((y % kBayerSize) + kBayerSize) % kBayerSize;
    return (static_cast<float>(kBayer[by][bx]) + 0.5f) / (kBayerSize * kBayerSize);
}
