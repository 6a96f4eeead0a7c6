// libFuzzer target: any bytes through the picture's load and decode, checking what comes out.
#include "JpegPicture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Bigger pictures stop after the header: decoding them would only spend time and memory on
// the same code paths.
constexpr int64_t DecodeLimit = 1 << 20;

void Expect(bool holds)
{
    if (!holds)
        __builtin_trap();
}

void CheckDecoded(const TJpegPicture& picture, const TDecodedPicture& decoded)
{
    if (picture.IsEmpty()) {
        Expect(!decoded.Error.empty() && decoded.Pixels.empty() && decoded.RowsDecoded == 0);
        return;
    }
    Expect(decoded.Width == picture.Width() && decoded.Height == picture.Height());
    Expect(decoded.Pixels.size() == size_t(decoded.Width) * size_t(decoded.Height));
    Expect(decoded.RowsDecoded >= 0 && decoded.RowsDecoded <= decoded.Height);
    Expect(decoded.Error.empty() == (decoded.RowsDecoded == decoded.Height));
    const auto rowsEnd = decoded.Pixels.begin() + ptrdiff_t(decoded.RowsDecoded) * decoded.Width;
    Expect(
        std::all_of(decoded.Pixels.begin(), rowsEnd, [](uint32_t p) { return p >> 24 == 0xff; }));
    Expect(std::all_of(rowsEnd, decoded.Pixels.end(), [](uint32_t p) { return p == 0; }));
}

// A part of the picture at some scale, chosen from the input so that every run repeats itself:
// the same invariants hold for its rows, and at full scale its pixels are the whole decode's.
void CheckArea(const TJpegPicture& picture, const TDecodedPicture& whole, size_t seed)
{
    const int eighths = 1 + int(seed % 8);
    const int width = picture.ScaledWidth(eighths), height = picture.ScaledHeight(eighths);
    const TDecodeArea area{eighths, int(seed / 8 % size_t(width)), int(seed / 64 % size_t(height)),
                           0, 0};
    const int areaWidth = 1 + int(seed / 512 % size_t(width - area.Left));
    const int areaHeight = 1 + int(seed / 4096 % size_t(height - area.Top));
    const TDecodedPicture part =
        picture.Decode({area.ScaleEighths, area.Left, area.Top, areaWidth, areaHeight});
    Expect(part.Width == areaWidth && part.Height == areaHeight);
    Expect(part.Pixels.size() == size_t(areaWidth) * size_t(areaHeight));
    Expect(part.RowsDecoded >= 0 && part.RowsDecoded <= part.Height);
    Expect(!part.Error.empty() || part.RowsDecoded == part.Height);
    Expect(part.Error == whole.Error);
    const auto rowsEnd = part.Pixels.begin() + ptrdiff_t(part.RowsDecoded) * areaWidth;
    Expect(std::all_of(part.Pixels.begin(), rowsEnd, [](uint32_t p) { return p >> 24 == 0xff; }));
    Expect(std::all_of(rowsEnd, part.Pixels.end(), [](uint32_t p) { return p == 0; }));
    // Over data the decoder had to pass over, skipping rows resynchronises elsewhere than
    // decoding them does, so only a clean decode promises the same pixels.
    if (eighths == 8 && whole.Error.empty() && whole.Warnings == 0)
        for (int y = 0; y < areaHeight; ++y)
            Expect(std::equal(part.Pixels.begin() + ptrdiff_t(y) * areaWidth,
                              part.Pixels.begin() + ptrdiff_t(y + 1) * areaWidth,
                              whole.Pixels.begin() + ptrdiff_t(area.Top + y) * width + area.Left));
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const TJpegPicture picture =
            TJpegPicture::LoadFromBytes(std::vector<uint8_t>(data, data + size), "fuzz input");
        Expect(picture.IsEmpty() == (size == 0));
        Expect(int64_t{picture.Width()} * picture.Height() <= TJpegPicture::MaxPixels);
        if (int64_t{picture.Width()} * picture.Height() > DecodeLimit)
            return 0;
        const TDecodedPicture whole = picture.Decode();
        CheckDecoded(picture, whole);
        if (!picture.IsEmpty())
            CheckArea(picture, whole, size * 2654435761u);
    } catch (const TPictureError&) {
    }
    return 0;
}
