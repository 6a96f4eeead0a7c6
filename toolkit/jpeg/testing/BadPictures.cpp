/*
 * Builds broken and unusual picture files for tests from a reproducible textured JPEG. Textured
 * encodes the same seeded noise every time, so marker offsets found by FindMarker land the same
 * way on each run. OddJpeg edits those bytes in memory: it inserts stray bytes, truncates,
 * scrambles entropy data, or rewrites frame-header fields. MakeBadPicture first clears whatever is
 * at the path, then writes a file, makes a folder, or makes nothing. AvifStart returns only the
 * opening bytes of an AVIF file.
 */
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
    // Opening with trunc replaces any old content. A failed open leaves the stream failed, so the
    // single check after the write catches both the open and the write.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

std::vector<uint8_t> Textured(int width, int height, const TJpegWriteOptions& options = {})
{
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    // A fixed seed gives the same pixels, and hence the same encoded bytes, on every run.
    TSeedRandom random(2463534242u);
    for (uint32_t& pixel : pixels)
        pixel = 0xff000000u | (random.Next32() & 0xffffff);
    return EncodeJpeg(width, height, pixels, options);
}

// Offset of the first marker 0xff `code` at or after `from`.
size_t FindMarker(const std::vector<uint8_t>& bytes, uint8_t code, size_t from = 0)
{
    // The bound i + 1 < size leaves room for the code byte. A picture without the marker is a
    // logic error here, so it throws rather than return a position.
    for (size_t i = from; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0xff && bytes[i + 1] == code)
            return i;
    throw std::logic_error("no marker in the encoded picture");
}

}   // namespace

std::vector<uint8_t> OddJpeg(TJpegOddity kind, int width, int height)
{
    if (kind == joStrayAfterScan) {
        // A restart interval of 4 makes the encoder write restart markers. 0xd1 is the second of
        // them, RST1, so the stray bytes fall after some entropy data.
        std::vector<uint8_t> bytes = Textured(width, height, {.RestartInterval = 4});
        const size_t restart = FindMarker(bytes, 0xd1);
        // None of the three inserted bytes is 0xff, so none can be read as a marker.
        bytes.insert(bytes.begin() + std::ptrdiff_t(restart), {0x5a, 0x00, 0xa5});
        return bytes;
    }
    std::vector<uint8_t> bytes = Textured(width, height);
    // Baseline is the default encoding, so the frame header is SOF0. From its offset, +1 is the
    // marker code, +4 the sample precision, +5 and +6 the height, and +7 and +8 the width, all
    // big-endian.
    const size_t sof = FindMarker(bytes, 0xc0);
    switch (kind) {
    case joStrayBytes: {
        const size_t dqt = FindMarker(bytes, 0xdb);
        // The five bytes go straight before the quantisation-table marker, between two header
        // segments.
        bytes.insert(bytes.begin() + std::ptrdiff_t(dqt), {0x00, 0x11, 0x22, 0x33, 0x44});
        break;
    }
    case joCutShort:
        // Keeps three fifths of the file, for example 10 000 bytes cut to 6 000.
        bytes.resize(bytes.size() * 3 / 5);
        break;
    case joCorruptData: {
        const size_t sos = FindMarker(bytes, 0xda);
        // Entropy data starts after the SOS segment, whose two-byte length counts itself but not
        // the marker.
        const size_t data = sos + 2 + (size_t{bytes[sos + 2]} << 8 | bytes[sos + 3]);
        // a stretch a tenth of the way in, never making a 0xff that would read as a marker
        const size_t from = data + (bytes.size() - data) / 10;
        // Changes at most 400 bytes, and stops two bytes short of the end so the final EOI marker
        // stays whole.
        for (size_t i = from; i < from + 400 && i + 2 < bytes.size(); ++i)
            if (bytes[i] != 0xff && bytes[i - 1] != 0xff)
                bytes[i] = uint8_t((bytes[i] * 7 + 13) % 255);
        break;
    }
    case joTwelveBit:
        bytes[sof + 4] = 12;
        break;
    case joLossless:
        bytes[sof + 1] = 0xc3;
        break;
    case joJpegLs:
        bytes[sof + 1] = 0xf7;
        break;
    case joDnl: {
        // Saves the real height, then zeroes it in the frame header.
        const uint8_t high = bytes[sof + 5], low = bytes[sof + 6];
        bytes[sof + 5] = bytes[sof + 6] = 0;
        // The DNL segment, with its length of 4 and the saved height, goes just before the last
        // two bytes, which are the EOI marker.
        bytes.insert(bytes.end() - 2, {0xff, 0xdc, 0x00, 0x04, high, low});
        break;
    }
    case joHugeSides:
        // All four height and width bytes become 0xff, giving 65535 on each side.
        for (size_t i : {sof + 5, sof + 6, sof + 7, sof + 8})
            bytes[i] = 0xff;
        break;
    case joStrayAfterScan:
        break;
    }
    return bytes;
}

std::vector<uint8_t> AvifStart()
{
    // A file-type box naming the AVIF brands; there is no image data after it.
    return {0,   0,   0,   0x1c, 'f', 't', 'y', 'p', 'a', 'v', 'i', 'f', 0, 0, 0, 0,
            'a', 'v', 'i', 'f',  'm', 'i', 'f', '1', 'm', 'i', 'a', 'f', 0, 0, 0, 0};
}

void MakeBadPicture(const std::string& path, TBadPicture kind)
{
    // Clears a file or folder left by an earlier case, so each kind starts from nothing.
    std::filesystem::remove_all(path);
    switch (kind) {
    case bpMissing:
        return;
    case bpUnreadable:
        // A folder opens as no readable file even for root, unlike permission bits.
        std::filesystem::create_directory(path);
        return;
    case bpEmpty:
        Write(path, {});
        return;
    case bpTruncated: {
        std::vector<uint8_t> bytes = Textured(120, 90);
        // The same three-fifths cut as joCutShort, on a 120 x 90 picture.
        bytes.resize(bytes.size() * 3 / 5);
        Write(path, bytes);
        return;
    }
    case bpGarbage:
        Write(path, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e', 0, 1, 2});
        return;
    case bpPng:
        Write(path,
              {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I',  'H',  'D',  'R', 0,
               0,    0,   16,  0,   0,    0,    16,   8,    2, 0, 0, 0,  0x90, 0x91, 0x68, 0x36});
        return;
    case bpHugeHeader: {
        std::vector<uint8_t> bytes = Textured(16, 16);
        // The bound i + 8 < size keeps the writes to i + 8 inside the buffer.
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
        // Extends the file to 3 << 30 = 3 221 225 472 bytes; the valid picture stays at the start.
        std::filesystem::resize_file(path, std::uintmax_t{3} << 30);
        return;
    }
}
