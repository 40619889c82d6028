// The one source of chance in the game: a seedable generator, so that a run with a given seed
// repeats exactly.
#pragma once

#include <cstdint>
#include <random>

class Random {
public:
    explicit Random(uint64_t seed) : m_engine(seed) {}

    /// A uniform number in [0, 1), fresh at each use.
    double rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

    void Seed(uint64_t seed) { m_engine.seed(seed); }

private:
    std::mt19937_64 m_engine;
};
