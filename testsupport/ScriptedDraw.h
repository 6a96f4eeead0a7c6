#pragma once

#include "SeedDraw.h"

#include <vector>

// Draws the given numbers in turn, then counts upwards; records how often it was reseeded.
// Numbers appended later are drawn once the ones before them are.
class TScriptedDraw final : public TSeedDraw {
public:
    explicit TScriptedDraw(std::vector<int32_t> script = {}) : script_(std::move(script)) {}

    void Reseed() override { ++reseeds; }
    int32_t Below(int32_t bound) override
    {
        ++draws;
        if (next_ < script_.size())
            return script_[next_++] % bound;
        return static_cast<int32_t>(counter_++ % static_cast<uint32_t>(bound));
    }

    void Append(int32_t number) { script_.push_back(number); }

    int reseeds = 0;
    int draws = 0;

private:
    std::vector<int32_t> script_;
    size_t next_ = 0;
    uint32_t counter_ = 0;
};
