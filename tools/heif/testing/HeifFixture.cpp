/*
 * Builds test files in memory. EncodeHeif has libheif encode a QImage and gathers what it writes
 * through Write into a byte vector. WithUnknownCodec and WithPaddedCoding take such a file by
 * value and return a copy in which four-byte type codes and the ispe fields have been rewritten by
 * searching the raw bytes. AvifSequence puts a sequence file together from hand-made boxes with
 * Box. EncodeHeif pairs heif_init with heif_deinit on each of its return paths.
 */
#include "HeifFixture.h"

#include <libheif/heif.h>

#include <algorithm>
#include <cstring>

namespace {

// libheif's writer callback: userdata is the vector handed to heif_context_write, and each chunk
// is appended in the order libheif writes it; it never reports an error.
heif_error Write(heif_context*, const void* data, size_t size, void* userdata)
{
    auto* out = static_cast<std::vector<uint8_t>*>(userdata);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

}   // namespace

std::vector<uint8_t> EncodeHeif(const QImage& stored, int orientation, THeifCodec codec)
{
    heif_init(nullptr);
    std::vector<uint8_t> out;
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    const heif_compression_format format =
        codec == THeifCodec::Hevc ? heif_compression_HEVC : heif_compression_AV1;
    // With no encoder for the codec the result stays empty, which the tests take as their cue to
    // skip.
    if (heif_context_get_encoder_for_format(context, format, &encoder).code != heif_error_Ok) {
        heif_context_free(context);
        heif_deinit();
        return out;
    }
    // Lossy coding shifts colours a little, so the tests judge pixels by wide thresholds rather
    // than exact values.
    heif_encoder_set_lossy_quality(encoder, 90);

    // RGB888 rows hold width × 3 bytes, the layout of libheif's interleaved RGB plane; the plane's
    // stride may be larger, so rows are copied one at a time.
    const QImage rgb = stored.convertToFormat(QImage::Format_RGB888);
    heif_image* image = nullptr;
    heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                      &image);
    heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);

    heif_encoding_options* options = heif_encoding_options_alloc();
    // The EXIF orientation (1..8) is cast straight to heif_orientation, which uses the same
    // numbers; libheif records it as irot and imir boxes.
    options->image_orientation = static_cast<heif_orientation>(orientation);
    if (heif_context_encode_image(context, image, encoder, options, nullptr).code ==
        heif_error_Ok) {
        heif_writer writer{1, &Write};
        // A write that fails partway leaves no half file behind: the caller gets the same empty
        // vector as when there is no encoder.
        if (heif_context_write(context, &writer, &out).code != heif_error_Ok)
            out.clear();
    }
    heif_encoding_options_free(options);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
    heif_deinit();
    return out;
}

// Every four-byte run equal to hvc1 or av01 is overwritten with `type`, wherever it lies in the
// file; `type` must have at least four bytes.
std::vector<uint8_t> WithUnknownCodec(std::vector<uint8_t> file, const char* type)
{
    for (const char* coded : {"hvc1", "av01"}) {
        auto at = std::search(file.begin(), file.end(), coded, coded + 4);
        while (at != file.end()) {
            std::memcpy(&*at, type, 4);
            // The search resumes after the bytes just replaced, so the loop ends even when `type`
            // is one of the searched codes.
            at = std::search(at + 4, file.end(), coded, coded + 4);
        }
    }
    return file;
}

// Each ispe box's width and height drop by `padding`, measured from its type code: version and
// flags at +4, width at +8, height at +12, so 16 bytes must remain. For example, 160 × 96 with a
// padding of 8 becomes 152 × 88.
std::vector<uint8_t> WithPaddedCoding(std::vector<uint8_t> file, int padding)
{
    const char* type = "ispe";
    // after the type: version and flags, then width and height, four bytes each
    for (auto at = std::search(file.begin(), file.end(), type, type + 4);
         at != file.end() && file.end() - at >= 16;
         at = std::search(at + 4, file.end(), type, type + 4))
        for (uint8_t* field : {&*at + 8, &*at + 12}) {
            const uint32_t value = (uint32_t(field[0]) << 24 | uint32_t(field[1]) << 16 |
                                    uint32_t(field[2]) << 8 | field[3]) -
                                   uint32_t(padding);
            // The new value is written back most significant byte first, as it was read.
            for (int i = 0; i < 4; ++i)
                field[i] = uint8_t(value >> (24 - 8 * i));
        }
    return file;
}

namespace {

// Appends one box: a 32-bit big-endian size that counts the 8-byte header, then the type, then the
// data; empty data gives a size of 8.
void Box(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    const size_t size = data.size() + 8;
    out.insert(out.end(),
               {uint8_t(size >> 24), uint8_t(size >> 16), uint8_t(size >> 8), uint8_t(size)});
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
}

}   // namespace

std::vector<uint8_t> AvifSequence()
{
    // The major brand avis and a zero minor version come first, then the compatible brands.
    // HeifFormatOf reads avis as AVIF, and IsSequence needs both a sequence brand and the moov box
    // added below.
    std::vector<uint8_t> file, ftyp{'a', 'v', 'i', 's', 0, 0, 0, 0};
    for (const char* brand : {"avis", "msf1", "iso8", "mif1", "miaf", "MA1B"})
        ftyp.insert(ftyp.end(), brand, brand + 4);
    Box(file, "ftyp", ftyp);
    // a movie header (version 0: times, a timescale of 1000, a duration of one second) and an
    // empty track
    std::vector<uint8_t> mvhd(100, 0), moov, trak;
    // Bytes 12..15 hold the timescale and 16..19 the duration, each big-endian 0x03e8, that is
    // 1000.
    mvhd[15] = 0xe8;
    mvhd[14] = 0x03;
    mvhd[19] = 0xe8;
    mvhd[18] = 0x03;
    Box(moov, "mvhd", mvhd);
    Box(trak, "tkhd", std::vector<uint8_t>(84, 0));
    Box(moov, "trak", trak);
    Box(file, "moov", moov);
    // Filler for the media data: no meta box is written, so libheif finds no still picture.
    Box(file, "mdat", std::vector<uint8_t>(256, 0x5a));
    return file;
}
