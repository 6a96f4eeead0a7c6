#pragma once

#include <cstdint>
#include <vector>

// A photograph-like picture for timing the decoder honestly: a colour gradient, soft blotches,
// many hard-edged grains and per-pixel sensor noise, so the JPEG has real detail everywhere
// (flat colour would decode far faster than any photograph). 0xffRRGGBB words, row by row.
std::vector<uint32_t> TexturedPixels(int width, int height, uint32_t seed);
