#include "PhoneExif.h"

#include <algorithm>
#include <iterator>

std::vector<uint8_t> WithExifOrientation(std::vector<uint8_t> jpeg, int orientation)
{
    // A big-endian TIFF header and one directory entry: tag 0x0112, type SHORT, count 1, the
    // value and its padding, then no next directory.
    const std::vector<uint8_t> payload{
        'E', 'x', 'i', 'f',  0,    0, 'M', 'M', 0, '*', 0, 0, 0,
        8,   0,   1,   0x01, 0x12, 0, 3,   0,   0, 0,   1, 0, uint8_t(orientation),
        0,   0,   0,   0,    0,    0};
    const size_t length = payload.size() + 2;
    std::vector<uint8_t> app1{0xff, 0xe1, uint8_t(length >> 8), uint8_t(length & 0xff)};
    app1.insert(app1.end(), payload.begin(), payload.end());
    jpeg.insert(jpeg.begin() + std::min<std::ptrdiff_t>(2, std::ssize(jpeg)), app1.begin(),
                app1.end());
    return jpeg;
}
