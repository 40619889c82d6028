// Seeded generator, the two noise lattices, value noise and the ordered dither matrix.
#include "Noise.h"

#include <cmath>

namespace {
// SplitMix64 constants.
constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;
constexpr uint64_t kMix1 = 0xBF58476D1CE4E5B9ull;
constexpr uint64_t kMix2 = 0x94D049BB133111EBull;
// FNV-1a, for seeds made from names.
constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;
// Integer hash multipliers for lattice points.
constexpr uint32_t kPrimeX = 0x27D4EB2Du;
constexpr uint32_t kPrimeY = 0x165667B1u;
constexpr uint32_t kPrimeSeed = 0x9E3779B1u;
// Avalanche multipliers that spread every input bit over the whole hash.
constexpr uint32_t kAvalanche1 = 0x2C1B3C6Du;
constexpr uint32_t kAvalanche2 = 0x297A2D39u;
// The Murmur-style lattice's own multiplier (its other one is kPrimeX).
constexpr uint32_t kMurmurMix = 0x85EBCA6Bu;
constexpr float kUnit24 = 1.0f / 16777216.0f;
// A hash keeps its top 24 bits, as many as a float's mantissa holds.
constexpr int kHashShift = 8;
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
    return static_cast<float>(h >> kHashShift) * kUnit24;
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

uint64_t Rng::SeedOf(std::string_view name) {
    uint64_t h = kFnvOffset;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * kFnvPrime;
    return h;
}

uint64_t Rng::Next() {
    uint64_t z = (m_state += kGolden);
    z = (z ^ (z >> 30)) * kMix1;
    z = (z ^ (z >> 27)) * kMix2;
    return z ^ (z >> 31);
}

float Rng::Unit() { return static_cast<float>(Next() >> kMantissaShift) * kUnit24; }

int Rng::Int(int lo, int hi) {
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1));
}

float ValueNoise(float x, float y, uint32_t seed, LatticeHash lattice) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = Smooth(x - fx);
    const float ty = Smooth(y - fy);
    const float topLeft = lattice(ix, iy, seed);
    const float bottomLeft = lattice(ix, iy + 1, seed);
    const float top = topLeft + (lattice(ix + 1, iy, seed) - topLeft) * tx;
    const float bottom = bottomLeft + (lattice(ix + 1, iy + 1, seed) - bottomLeft) * tx;
    return top + (bottom - top) * ty;
}

float Fbm(float x, float y, uint32_t seed, int octaves, LatticeHash lattice) {
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, seed + static_cast<uint32_t>(i), lattice) * weight;
        total += weight;
        x *= kLacunarity;
        y *= kLacunarity;
        weight *= kGain;
    }
    return sum / total;
}

float CellNoise(int x, int y, uint32_t seed) { return Hash(x, y, seed); }

float MurmurCellNoise(int x, int y, uint32_t seed) {
    uint32_t h = seed ^ (static_cast<uint32_t>(x) * kPrimeX) ^ (static_cast<uint32_t>(y) * kPrimeY);
    h ^= h >> 15;
    h *= kMurmurMix;
    h ^= h >> 13;
    h *= kPrimeX;
    h ^= h >> 16;
    return static_cast<float>(h >> kHashShift) * kUnit24;
}

float DitherThreshold(int x, int y) {
    const int bx = ((x % kBayerSize) + kBayerSize) % kBayerSize;
    const int by = ((y % kBayerSize) + kBayerSize) % kBayerSize;
    return (static_cast<float>(kBayer[by][bx]) + 0.5f) / (kBayerSize * kBayerSize);
}
