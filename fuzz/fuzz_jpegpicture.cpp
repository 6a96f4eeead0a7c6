// libFuzzer target: any bytes through the picture's load and decode, checking what comes out.
#include "JpegPicture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Bigger pictures stop after the header: decoding them would only spend time and memory on
// the same code paths.
constexpr int64_t DecodeLimit = 1 << 20;

void Expect(bool holds) {
    if (!holds)
        __builtin_trap();
}

void CheckDecoded(const TJpegPicture& picture, const TDecodedPicture& decoded) {
    if (picture.IsEmpty()) {
        Expect(!decoded.Error.empty() && decoded.Pixels.empty() && decoded.RowsDecoded == 0);
        return;
    }
    Expect(decoded.Width == picture.Width() && decoded.Height == picture.Height());
    Expect(decoded.Pixels.size() == size_t(decoded.Width) * size_t(decoded.Height));
    Expect(decoded.RowsDecoded >= 0 && decoded.RowsDecoded <= decoded.Height);
    Expect(decoded.Error.empty() == (decoded.RowsDecoded == decoded.Height));
    const auto rowsEnd = decoded.Pixels.begin() + ptrdiff_t(decoded.RowsDecoded) * decoded.Width;
    Expect(std::all_of(decoded.Pixels.begin(), rowsEnd, [](uint32_t p) { return p >> 24 == 0xff; }));
    Expect(std::all_of(rowsEnd, decoded.Pixels.end(), [](uint32_t p) { return p == 0; }));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const TJpegPicture picture =
            TJpegPicture::LoadFromBytes(std::vector<uint8_t>(data, data + size), "fuzz input");
        Expect(picture.IsEmpty() == (size == 0));
        Expect(int64_t{picture.Width()} * picture.Height() <= TJpegPicture::MaxPixels);
        if (int64_t{picture.Width()} * picture.Height() > DecodeLimit)
            return 0;
        CheckDecoded(picture, picture.Decode());
    } catch (const TPictureError&) {
    }
    return 0;
}
