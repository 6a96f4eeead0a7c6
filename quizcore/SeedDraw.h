#pragma once

#include <cstdint>
#include <random>

// Where the game's randomness and clock come from; tests replace it to script the order of seeds.
class TSeedDraw {
public:
    virtual ~TSeedDraw() = default;
    // Reseeds the generator from the clock.
    virtual void Reseed() = 0;
    // A pseudo-random integer uniformly distributed over 0..bound-1.
    virtual int32_t Below(int32_t bound) = 0;
};

// The time of day (UTC) in milliseconds: ((h * 60 + m) * 60 + s) * 1000 + ms.
int64_t UtcMillisecondsOfDay();

// A standard generator reseeded from UtcMillisecondsOfDay().
class TClockSeedDraw final : public TSeedDraw {
public:
    void Reseed() override;
    int32_t Below(int32_t bound) override;

private:
    std::mt19937 generator_;
};
