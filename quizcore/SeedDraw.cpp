/*
 * Seeds a Mersenne Twister from the UTC millisecond of the day (0..86,399,999) on each Reseed, and
 * draws uniform integers from it.
 */
#include "SeedDraw.h"

#include <chrono>

int64_t UtcMillisecondsOfDay()
{
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    const auto sinceMidnight = now - floor<days>(now);
    return sinceMidnight.count();
}

void TClockSeedDraw::Reseed()
{
    generator_.seed(static_cast<std::mt19937::result_type>(UtcMillisecondsOfDay()));
}

int32_t TClockSeedDraw::Below(int32_t bound)
{
    return std::uniform_int_distribution<int32_t>(0, bound - 1)(generator_);
}
