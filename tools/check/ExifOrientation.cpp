/*
 * Finds the Exif orientation, 1 to 8, in JPEG, PNG and WebP bytes by walking each container's
 * segments or chunks to the TIFF block and reading IFD0's orientation entry. It returns 0 when
 * there is none or anything is malformed or out of range. Every length is checked against the
 * bytes that remain before it is used. Upright then rearranges decoded pixels by such an
 * orientation into the order in which they are shown.
 */
#include "ExifOrientation.h"

#include <cstddef>
#include <cstring>

namespace {

class TReader {
public:
    TReader(const uint8_t* data, size_t size, bool bigEndian)
        : data_(data),
          size_(size),
          bigEndian_(bigEndian)
    {
    }

    // Checks by subtraction, so a huge offset cannot overflow the sum. U16 and U32 do no checking
    // of their own, so callers must call Has first.
    bool Has(size_t offset, size_t count) const
    {
        return offset <= size_ && count <= size_ - offset;
    }
    uint16_t U16(size_t at) const
    {
        return bigEndian_ ? uint16_t(data_[at] << 8 | data_[at + 1])
                          : uint16_t(data_[at + 1] << 8 | data_[at]);
    }
    uint32_t U32(size_t at) const
    {
        return bigEndian_ ? uint32_t(U16(at)) << 16 | U16(at + 2)
                          : uint32_t(U16(at + 2)) << 16 | U16(at);
    }

private:
    const uint8_t* data_;
    size_t size_;
    bool bigEndian_;
};

// The orientation entry of IFD0 in a TIFF block (the Exif payload after "Exif\0\0").
int OrientationInTiff(const uint8_t* tiff, size_t size)
{
    // Eight bytes cover the byte-order mark, the magic 42 and the IFD0 offset that follow.
    if (size < 8)
        return 0;
    bool bigEndian;
    if (tiff[0] == 'M' && tiff[1] == 'M')
        bigEndian = true;
    else if (tiff[0] == 'I' && tiff[1] == 'I')
        bigEndian = false;
    else
        return 0;
    const TReader r(tiff, size, bigEndian);
    if (r.U16(2) != 42)
        return 0;
    const size_t ifd = r.U32(4);
    if (!r.Has(ifd, 2))
        return 0;
    const size_t entries = r.U16(ifd);
    constexpr uint16_t OrientationTag = 0x0112, ShortType = 3;
    for (size_t i = 0; i < entries; ++i) {
        // Each entry is 12 bytes: the tag, the type, the count and a 4-byte value field.
        const size_t entry = ifd + 2 + i * 12;
        if (!r.Has(entry, 12))
            return 0;
        if (r.U16(entry) != OrientationTag)
            continue;
        // Only a single SHORT counts. Its value lies in the first two bytes of the value field, so
        // an orientation of 6 is read from entry + 8.
        if (r.U16(entry + 2) != ShortType || r.U32(entry + 4) != 1)
            return 0;
        const int value = r.U16(entry + 8);
        return value >= 1 && value <= 8 ? value : 0;
    }
    return 0;
}

// The orientation in an EXIF block as PNG and WebP hold it: the TIFF block, in some writers'
// files after the "Exif\0\0" that JPEG puts before it.
int OrientationInExifBlock(const uint8_t* block, size_t size)
{
    if (size >= 6 && std::memcmp(block, "Exif\0\0", 6) == 0)
        return OrientationInTiff(block + 6, size - 6);
    return OrientationInTiff(block, size);
}

uint32_t BigEndian32(const uint8_t* b)
{
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

uint32_t LittleEndian32(const uint8_t* b)
{
    return uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0];
}

}   // namespace

int PngOrWebpExifOrientation(const std::vector<uint8_t>& bytes)
{
    const size_t size = bytes.size();
    const uint8_t* b = bytes.data();
    if (size >= 8 && std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) == 0) {
        // chunks: length, type, data, CRC
        for (size_t at = 8; at + 12 <= size;) {
            const size_t length = BigEndian32(b + at);
            // Earlier, at + 12 <= size was checked, so this subtraction cannot wrap. The 12 bytes
            // are the length, type and CRC fields around the data.
            if (length > size - at - 12)
                return 0;
            if (std::memcmp(b + at + 4, "eXIf", 4) == 0)
                return OrientationInExifBlock(b + at + 8, length);
            // Stops at IEND, so an eXIf chunk placed after it is not read.
            if (std::memcmp(b + at + 4, "IEND", 4) == 0)
                return 0;
            at += 12 + length;
        }
        return 0;
    }
    // The 12-byte RIFF header is "RIFF", the file size and "WEBP"; the chunks follow it.
    if (size >= 12 && std::memcmp(b, "RIFF", 4) == 0 && std::memcmp(b + 8, "WEBP", 4) == 0) {
        // chunks: type, little-endian length, data padded to an even length
        for (size_t at = 12; at + 8 <= size;) {
            const size_t length = LittleEndian32(b + at + 4);
            if (length > size - at - 8)
                return 0;
            if (std::memcmp(b + at, "EXIF", 4) == 0)
                return OrientationInExifBlock(b + at + 8, length);
            // An odd-length chunk is followed by one padding byte, so a 7-byte chunk advances 16
            // bytes.
            at += 8 + length + (length & 1);
        }
    }
    return 0;
}

int ExifOrientation(const std::vector<uint8_t>& bytes)
{
    const size_t size = bytes.size();
    const uint8_t* b = bytes.data();
    // A JPEG starts with the FF D8 start-of-image marker.
    if (size < 4 || b[0] != 0xff || b[1] != 0xd8)
        return 0;
    size_t at = 2;
    while (at + 4 <= size) {
        if (b[at] != 0xff)
            return 0;
        const uint8_t marker = b[at + 1];
        if (marker == 0xff) {   // fill byte before a marker
            ++at;
            continue;
        }
        if (marker == 0xda || marker == 0xd9)   // picture data or its end: no Exif before it
            return 0;
        // The big-endian length counts its own two bytes. A length of 16 gives a 14-byte payload
        // at at + 4, with the next marker at at + 18.
        const size_t length = size_t(b[at + 2]) << 8 | b[at + 3];
        if (length < 2 || length > size - at - 2)
            return 0;
        const uint8_t* payload = b + at + 4;
        const size_t payloadSize = length - 2;
        // Only an APP1 segment with the Exif header counts, and the first such segment decides.
        // Other APP1 segments are stepped over.
        if (marker == 0xe1 && payloadSize >= 6 && std::memcmp(payload, "Exif\0\0", 6) == 0)
            return OrientationInTiff(payload + 6, payloadSize - 6);
        at += 2 + length;
    }
    return 0;
}

TPixels Upright(TPixels stored, int orientation)
{
    // Orientation 1, an unknown value or a size mismatch returns the pixels unchanged.
    if (orientation < 2 || orientation > 8)
        return stored;
    const int w = stored.Width, h = stored.Height;
    if (w <= 0 || h <= 0 || stored.Pixels.size() != size_t(w) * size_t(h))
        return stored;
    const bool turned = orientation >= 5;   // 5..8 swap rows and columns
    TPixels shown;
    shown.Width = turned ? h : w;
    shown.Height = turned ? w : h;
    shown.Pixels.resize(stored.Pixels.size());
    const auto at = [&](int x, int y) { return stored.Pixels[size_t(y) * size_t(w) + size_t(x)]; };
    for (int y = 0; y < shown.Height; ++y)
        for (int x = 0; x < shown.Width; ++x) {
            uint32_t p = 0;
            switch (orientation) {
            case 2:
                p = at(w - 1 - x, y);
                break;   // mirrored
            case 3:
                p = at(w - 1 - x, h - 1 - y);
                break;   // upside down
            case 4:
                p = at(x, h - 1 - y);
                break;   // mirrored upside down
            case 5:
                p = at(y, x);
                break;   // mirrored along the diagonal
            case 6:
                // A 4x2 picture becomes 2x4, and its top-left pixel comes from the stored
                // bottom-left one, at(0, 1), which turns the picture clockwise.
                p = at(y, h - 1 - x);
                break;   // to be turned clockwise
            case 7:
                p = at(w - 1 - y, h - 1 - x);
                break;   // mirrored along the other one
            case 8:
                p = at(w - 1 - y, x);
                break;   // to be turned anticlockwise
            }
            shown.Pixels[size_t(y) * size_t(shown.Width) + size_t(x)] = p;
        }
    return shown;
}
