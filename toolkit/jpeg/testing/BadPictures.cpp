#include "BadPictures.h"

#include "JpegWriter.h"
#include "SeedRandom.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

void Write(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

std::vector<uint8_t> Textured(int width, int height)
{
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    TSeedRandom random(2463534242u);
    for (uint32_t& pixel : pixels)
        pixel = 0xff000000u | (random.Next32() & 0xffffff);
    return EncodeJpeg(width, height, pixels);
}

} // namespace

void MakeBadPicture(const std::string& path, TBadPicture kind)
{
    std::filesystem::remove_all(path);
    switch (kind) {
    case bpMissing:
        return;
    case bpUnreadable:
        std::filesystem::create_directory(path);
        return;
    case bpEmpty:
        Write(path, {});
        return;
    case bpTruncated: {
        std::vector<uint8_t> bytes = Textured(120, 90);
        bytes.resize(bytes.size() * 3 / 5);
        Write(path, bytes);
        return;
    }
    case bpGarbage:
        Write(path, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e', 0, 1, 2});
        return;
    case bpPng:
        Write(path, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                     0, 0, 0, 16, 0, 0, 0, 16, 8, 2, 0, 0, 0, 0x90, 0x91, 0x68, 0x36});
        return;
    case bpHugeHeader: {
        std::vector<uint8_t> bytes = Textured(16, 16);
        for (size_t i = 0; i + 8 < bytes.size(); ++i)
            if (bytes[i] == 0xff && bytes[i + 1] == 0xc0) {
                bytes[i + 5] = bytes[i + 7] = 0xff;   // height, then width: 0xffdc = 65 500
                bytes[i + 6] = bytes[i + 8] = 0xdc;
                break;
            }
        Write(path, bytes);
        return;
    }
    case bpOversized:
        Write(path, Textured(16, 16));
        std::filesystem::resize_file(path, std::uintmax_t{3} << 30);
        return;
    }
}
