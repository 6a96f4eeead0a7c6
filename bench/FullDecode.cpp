/*
 * Times libjpeg decoding the given files at full size with nothing around it, as the floor for
 * picture timings. Each file is read whole into memory, decoded into a fresh buffer, and the
 * elapsed time covers reading and decoding. DecodeSink takes one byte from each result, so the
 * decode is not optimised away.
 */
#include "FullDecode.h"

#include "BenchCommon.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>   // jpeglib.h needs size_t and FILE declared first
#include <jpeglib.h>
#include <memory>
#include <stdexcept>

uint32_t DecodeSink = 0;

std::vector<unsigned char> FileBytes(const std::string& path)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         std::fclose);
    if (!file)
        throw std::runtime_error("cannot open " + path);
    std::fseek(file.get(), 0, SEEK_END);
    // ftell at the end gives the length; an empty file yields an empty vector, and its zero-byte
    // read still matches.
    std::vector<unsigned char> bytes(size_t(std::ftell(file.get())));
    std::fseek(file.get(), 0, SEEK_SET);
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

double FullDecodeMs(const TSlotTable<std::string>& files)
{
    const int64_t start = MonotonicNs();
    for (const std::string& file : files) {
        const std::vector<unsigned char> bytes = FileBytes(file);
        jpeg_decompress_struct info{};
        jpeg_error_mgr errors{};
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        // The libjpeg-turbo BGRX output uses four bytes per pixel, so a 2400-pixel row needs a
        // stride of 9600 bytes.
        info.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&info);
        const size_t stride = size_t(info.output_width) * 4;
        const std::unique_ptr<unsigned char[]> pixels(
            new unsigned char[stride * info.output_height]);
        JSAMPROW rows[16];
        // Row pointers are rebuilt from output_scanline on each pass, so a call that returns fewer
        // than the requested rows is simply continued.
        while (info.output_scanline < info.output_height) {
            const JDIMENSION count =
                std::min<JDIMENSION>(16, info.output_height - info.output_scanline);
            for (JDIMENSION i = 0; i < count; ++i)
                rows[i] = pixels.get() + stride * (info.output_scanline + i);
            jpeg_read_scanlines(&info, rows, count);
        }
        jpeg_finish_decompress(&info);
        // One byte at the start of the middle row (row 900 of 1800) is added to the sink.
        DecodeSink += pixels[stride * info.output_height / 2];
        jpeg_destroy_decompress(&info);
    }
    return double(MonotonicNs() - start) / 1e6;
}
