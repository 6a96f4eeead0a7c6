#pragma once

#include <cmath>
#include <cstdint>

// The one seeded generator of the build's tools and the tests: xorshift64*, the same sequence on
// every platform (unlike the standard distributions). The bundled pictures seed it from each
// picture's own identity, so changing one seed's looks leaves the others alone.
class TSeedRandom {
public:
    explicit TSeedRandom(uint64_t seed) : state_(Mix(seed)) {}
    TSeedRandom(int32_t seedNumber, int32_t purpose)
        : TSeedRandom((uint64_t(uint32_t(seedNumber)) << 32) | uint32_t(purpose))
    {
    }

    uint64_t Next()
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1DULL;
    }
    // The high half, for 32-bit words such as a pixel's noise.
    uint32_t Next32() { return uint32_t(Next() >> 32); }
    // Uniform in [0, 1).
    double Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Between(double low, double high) { return low + (high - low) * Unit(); }
    // Uniform in [-1, 1).
    double Signed() { return 2.0 * Unit() - 1.0; }
    // Roughly normal, mean 0 and deviation 1 (sum of four uniforms; no tails to surprise a
    // drawing).
    double Bell() { return (Unit() + Unit() + Unit() + Unit() - 2.0) * 1.7320508; }
    bool Chance(double p) { return Unit() < p; }
    int Below(int bound) { return int(Next() % uint64_t(bound)); }
    // A fresh generator for a sub-task, so adding draws to one part does not shift another.
    TSeedRandom Fork() { return TSeedRandom(Next()); }

private:
    // splitmix64 finaliser: neighbouring seeds give unrelated, never-zero states.
    static uint64_t Mix(uint64_t z)
    {
        z += 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return z ? z : 0x9E3779B97F4A7C15ULL;
    }

    uint64_t state_;
};
