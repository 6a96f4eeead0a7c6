#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Encodes pictures with libjpeg, for the project's generated pictures and test fixtures.

enum class TJpegEncoding { Baseline, Progressive };
// CMYK and YCCK are written Adobe-style (inverted ink values, Adobe marker).
enum class TJpegStoredAs { YCbCr, Grey, CMYK, YCCK };
// Colour detail of YCbCr and YCCK: half across and down (4:2:0, as cameras write) or full (4:4:4).
enum class TJpegChroma { Half, Full };

struct TJpegWriteOptions {
    int Quality = 88;
    TJpegEncoding Encoding = TJpegEncoding::Baseline;
    TJpegStoredAs StoredAs = TJpegStoredAs::YCbCr;
    int RestartInterval = 0;   // MCUs between restart markers, 0 for none (at most 65535)
    TJpegChroma Chroma = TJpegChroma::Half;
};

// Encodes 0xffRRGGBB pixels (width * height words, row by row) into JPEG bytes.
std::vector<uint8_t> EncodeJpeg(int width, int height, const std::vector<uint32_t>& pixels,
                                const TJpegWriteOptions& options = {});
// Encodes and writes the file; throws std::runtime_error when it cannot be written.
void WriteJpegFile(const std::string& path, int width, int height,
                   const std::vector<uint32_t>& pixels, const TJpegWriteOptions& options = {});
