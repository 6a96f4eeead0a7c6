// Writes the fuzz target's seed pictures into a folder: one tiny picture of each kind the
// decoder handles.
#include "JpegWriter.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // Odd sizes, so the partial MCUs at the right and bottom edges are in every seed.
    constexpr int width = 24, height = 20;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(0xff000000u | uint32_t(x * 10) << 16 | uint32_t(y * 12) << 8 |
                             (x < 12 ? 0x30u : 0xd0u));

    using E = TJpegEncoding;
    using S = TJpegStoredAs;
    const struct {
        const char* Name;
        TJpegWriteOptions Options;
    } seeds[] = {
        {"baseline.jpg", {.Quality = 75}},
        {"progressive.jpg", {.Quality = 75, .Encoding = E::Progressive}},
        {"grey.jpg", {.Quality = 75, .StoredAs = S::Grey}},
        {"cmyk-adobe.jpg", {.Quality = 75, .StoredAs = S::CMYK}},
        {"ycck-progressive.jpg", {.Quality = 75, .Encoding = E::Progressive, .StoredAs = S::YCCK}},
        {"restart-interval.jpg", {.Quality = 75, .RestartInterval = 1}},
    };
    try {
        for (const auto& seed : seeds)
            WriteJpegFile(std::string(argv[1]) + "/" + seed.Name, width, height, pixels,
                          seed.Options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
