#pragma once

#include <cstdint>
#include <vector>

// The EXIF orientation a camera records instead of turning the pixels, and turning them.

// The orientation tag (1..8) of a JPEG's APP1 Exif block, or 0 when there is none or it is
// malformed. Reads only within `bytes` and only the segments before the picture data.
int ExifOrientation(const std::vector<uint8_t>& bytes);

// The EXIF orientation (1..8) a PNG (its eXIf chunk) or a WebP file (its EXIF chunk) records,
// or 0 when there is none or it is malformed; other formats give 0.
int PngOrWebpExifOrientation(const std::vector<uint8_t>& bytes);

struct TPixels {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;   // Width * Height words, row by row
};

// The pixels as the picture is meant to be seen: orientation 1..8 turned and mirrored into
// upright; anything else returns them unchanged.
TPixels Upright(TPixels stored, int orientation);
