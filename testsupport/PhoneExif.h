#pragma once

#include <cstdint>
#include <vector>

// What a phone writes instead of turning the pixels: the JPEG with an Exif block after its
// start marker whose orientation tag (1..8) says how to turn them.
std::vector<uint8_t> WithExifOrientation(std::vector<uint8_t> jpeg, int orientation);
