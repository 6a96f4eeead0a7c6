#include "JpegPicture.h"

#include "JpegErrorJump.h"
#include "PortableFile.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <new>
#include <stdexcept>

namespace {

// 0xffRRGGBB words as libjpeg writes their bytes; unlike the ...X spaces, the alpha spaces
// promise 0xff in the top byte.
constexpr J_COLOR_SPACE PixelWordSpace =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// Rows offered to libjpeg per call: a whole iMCU row at the largest sampling factor, never
// fewer than its rec_outbuf_height (at most 4), so each call returns as many as it can.
constexpr JDIMENSION RowsPerCall = 16;

std::string JpegErrorText(int code)
{
    return "JPEG error #" + std::to_string(code);
}

struct TDecodeJob {
    const uint8_t* Data;
    size_t Size;
    uint8_t* Pixels;    // Area.Width * Area.Height four-byte pixels, zeroed; null: header only
    TDecodeArea Area;   // inside the picture scaled by Area.ScaleEighths / 8
    bool Inks;          // decode to CMYK bytes instead of pixel words
};

struct TDecodeOutcome {
    int Width = 0;
    int Height = 0;
    J_COLOR_SPACE Space = JCS_UNKNOWN;
    bool AdobeInverted = false;
    int Rows = 0;        // rows of the area written in full
    int ErrorCode = 0;   // libjpeg's message code when it stopped
    int Marker = 0;      // the marker libjpeg met last, which names an unsupported process
    int Precision = 0;   // bits per sample, once the frame header was read
    long Warnings = 0;   // damaged data libjpeg passed over (a truncated file pads, no error)
    long Harmless = 0;   // warnings that leave the picture whole
    bool Dnl = false;    // no height in the frame header, but a DNL marker giving it later
};

// Whether the data holds a DNL marker (0xff 0xdc), which gives the height after the first scan:
// inside entropy data a 0xff is always followed by 0 or a restart marker.
bool HasDnlMarker(const uint8_t* data, size_t size)
{
    for (size_t i = 0; i + 1 < size; ++i)
        if (data[i] == 0xff && data[i + 1] == 0xdc)
            return true;
    return false;
}

// What libjpeg's stop means for the picture.
TPictureFault FaultOf(const TDecodeOutcome& outcome, TJpegVariant& variant)
{
    variant = jvNone;
    switch (outcome.ErrorCode) {
    case JERR_INPUT_EMPTY:
        return pfEmpty;
    case JERR_NO_SOI:
        return pfNotJpeg;
    case JERR_IMAGE_TOO_BIG:
        // wider or taller than libjpeg's limit of 65500 pixels
        return pfTooLarge;
    case JERR_EMPTY_IMAGE:
        if (outcome.Dnl) {
            variant = jvDnl;
            return pfUnsupported;
        }
        return pfDamaged;
    case JERR_OUT_OF_MEMORY:
        return pfOutOfMemory;
    case JERR_BAD_PRECISION:
        variant = outcome.Precision == 12 ? jvTwelveBit : jvOther;
        return pfUnsupported;
    case JERR_NOT_COMPILED:
    case JERR_ARITH_NOTIMPL:
        variant = jvArithmetic;
        return pfUnsupported;
    case JERR_SOF_UNSUPPORTED:
        switch (outcome.Marker) {
        case 0xc3:
        case 0xc7:
        case 0xcb:
        case 0xcf:
            variant = jvLossless;
            break;
        case 0xc5:
        case 0xc6:
        case 0xcd:
        case 0xce:
            variant = jvHierarchical;
            break;
        default:
            variant = jvOther;
            break;
        }
        return pfUnsupported;
    case JERR_UNKNOWN_MARKER:
        // SOF55 and LSE: a JPEG-LS file, which starts like a JPEG
        if (outcome.Marker == 0xf7 || outcome.Marker == 0xf8) {
            variant = jvJpegLs;
            return pfUnsupported;
        }
        return pfDamaged;
    default:
        return pfDamaged;
    }
}

// Works on plain buffers only, so libjpeg's longjmp skips no destructors; scratch rows come
// from libjpeg's own pool, which jpeg_destroy_decompress frees.
void RunDecoder(const TDecodeJob& job, TDecodeOutcome* outcome)
{
    jpeg_decompress_struct info{};
    TJpegErrorJump errors;
    info.err = InstallJpegErrorJump(errors);
    if (setjmp(errors.Jump)) {
        if (!errors.Finishing)
            outcome->ErrorCode = errors.Manager.msg_code;
        outcome->Marker = info.unread_marker;
        outcome->Precision = info.data_precision;
        outcome->Dnl = errors.Manager.msg_code == JERR_EMPTY_IMAGE && info.image_height == 0 &&
                       HasDnlMarker(job.Data, job.Size);
        outcome->Warnings = errors.Manager.num_warnings;
        outcome->Harmless = errors.Harmless;
        jpeg_destroy_decompress(&info);
        return;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, job.Data, static_cast<unsigned long>(job.Size));
    errors.InHeader = true;
    jpeg_read_header(&info, TRUE);
    errors.InHeader = false;
    outcome->Width = static_cast<int>(info.image_width);
    outcome->Height = static_cast<int>(info.image_height);
    outcome->Space = info.jpeg_color_space;
    outcome->AdobeInverted = info.saw_Adobe_marker;
    if (job.Pixels == nullptr) {
        jpeg_destroy_decompress(&info);
        return;
    }

    const TDecodeArea& area = job.Area;
    info.out_color_space = job.Inks ? JCS_CMYK : PixelWordSpace;
    info.scale_num = static_cast<unsigned>(area.ScaleEighths);
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    if (info.output_width != static_cast<JDIMENSION>(
                                 TJpegPicture::ScaledLength(outcome->Width, area.ScaleEighths)) ||
        info.output_height != static_cast<JDIMENSION>(
                                  TJpegPicture::ScaledLength(outcome->Height, area.ScaleEighths)) ||
        info.output_components != 4)
        ERREXIT(&info, JERR_BUFFER_SIZE);

    // Chroma upsampling blends each pixel with its neighbours, which a crop's edge lacks: the
    // crop reaches this far past the area, so its pixels come out as in a whole decode (libjpeg
    // widens it further, to an iMCU boundary on the left). Skipping keeps the rows' context.
    constexpr JDIMENSION Context = 8;
    const JDIMENSION areaLeft = static_cast<JDIMENSION>(area.Left);
    const JDIMENSION areaRight = areaLeft + static_cast<JDIMENSION>(area.Width);
    JDIMENSION cropLeft = areaLeft > Context ? areaLeft - Context : 0;
    JDIMENSION cropWidth = std::min(areaRight + Context, info.output_width) - cropLeft;
    if (cropWidth < info.output_width)
        jpeg_crop_scanline(&info, &cropLeft, &cropWidth);
    const size_t stride = static_cast<size_t>(area.Width) * 4;
    const size_t inset = static_cast<size_t>(areaLeft - cropLeft) * 4;
    const bool direct = cropWidth == static_cast<JDIMENSION>(area.Width);
    const JDIMENSION top = static_cast<JDIMENSION>(area.Top);
    const JDIMENSION end = top + static_cast<JDIMENSION>(area.Height);
    JSAMPARRAY scratch = nullptr;
    if (!direct || end < info.output_height)
        scratch = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                            cropWidth * 4, RowsPerCall);

    // Skipping still reads the entropy data of the rows it passes.
    if (top > 0)
        jpeg_skip_scanlines(&info, top);
    JSAMPROW rows[RowsPerCall];
    while (info.output_scanline < end) {
        const JDIMENSION first = info.output_scanline - top;
        const JDIMENSION count = std::min(end - info.output_scanline, RowsPerCall);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = direct ? job.Pixels + stride * (first + i) : scratch[i];
        const JDIMENSION got = jpeg_read_scanlines(&info, rows, count);
        if (!direct)
            for (JDIMENSION i = 0; i < got; ++i)
                std::copy_n(scratch[i] + inset, stride, job.Pixels + stride * (first + i));
        outcome->Rows = static_cast<int>(info.output_scanline - top);
    }
    // Read on to the last row: the damage a full decode would meet may lie below the area.
    // A skip to the very end would stop without reading, so the last row is decoded.
    if (info.output_scanline + 1 < info.output_height)
        jpeg_skip_scanlines(&info, info.output_height - 1 - info.output_scanline);
    if (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, scratch, 1);
    // Read on to the end of the data only to hear the decoder's warnings: corrupt data it lost
    // its place in shows up as bytes left over before the end marker. An error there cannot
    // spoil the rows already decoded, so it is not one.
    errors.Finishing = true;
    jpeg_finish_decompress(&info);
    outcome->Warnings = errors.Manager.num_warnings;
    outcome->Harmless = errors.Harmless;
    jpeg_destroy_decompress(&info);
}

TDecodeOutcome ReadHeader(const std::vector<uint8_t>& bytes)
{
    TDecodeOutcome header;
    RunDecoder({bytes.data(), bytes.size(), nullptr, {}, false}, &header);
    return header;
}

uint8_t Multiply255(unsigned a, unsigned b)
{
    const unsigned x = a * b + 128;
    return static_cast<uint8_t>((x + (x >> 8)) >> 8);   // a * b / 255, rounded
}

// CMYK bytes to 0xffRRGGBB words in place. Adobe stores ink inverted (255 = no ink), so there
// the channel times K is already the light; plain files are inverted first.
void InksToPixelWords(uint32_t* pixels, size_t count, bool adobeInverted)
{
    const unsigned flip = adobeInverted ? 0 : 255;
    for (size_t i = 0; i < count; ++i) {
        const auto* ink = reinterpret_cast<const uint8_t*>(pixels + i);
        const unsigned k = ink[3] ^ flip;
        pixels[i] = 0xff000000u | uint32_t{Multiply255(ink[0] ^ flip, k)} << 16 |
                    uint32_t{Multiply255(ink[1] ^ flip, k)} << 8 | Multiply255(ink[2] ^ flip, k);
    }
}

TJpegColorSpace ToColorSpace(J_COLOR_SPACE space)
{
    switch (space) {
    case JCS_GRAYSCALE:
        return TJpegColorSpace::Grey;
    case JCS_RGB:
        return TJpegColorSpace::RGB;
    case JCS_YCbCr:
        return TJpegColorSpace::YCbCr;
    case JCS_CMYK:
        return TJpegColorSpace::CMYK;
    case JCS_YCCK:
        return TJpegColorSpace::YCCK;
    default:
        return TJpegColorSpace::Unknown;
    }
}

class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : fd_(fd) {}
    ~TFileDescriptor()
    {
        if (fd_ >= 0)
            CloseFile(fd_);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

}   // namespace

TFileRead ReadWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes)
{
    const TFileDescriptor file(OpenForReading(path));
    if (file.Get() < 0)
        return errno == EISDIR ? frNotAFile : frCannotOpen;
    TFileStatus status;
    if (!StatusOf(file.Get(), status))
        return frCannotOpen;
    if (!status.Regular)
        return frNotAFile;
    if (status.Size < 0 || static_cast<uintmax_t>(status.Size) > maxBytes)
        return frTooLarge;
    // One byte to spare, so the read that meets the end needs no growing.
    bytes.resize(static_cast<size_t>(status.Size) + 1);
    size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            // The file grew since fstat; the buffer grows with it up to one byte past the limit.
            if (used > maxBytes)
                return frTooLarge;
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const ptrdiff_t got = ReadSome(file.Get(), bytes.data() + used, bytes.size() - used);
        if (got < 0)
            return frCannotOpen;
        if (got == 0)
            break;
        used += static_cast<size_t>(got);
    }
    bytes.resize(used);
    return frRead;
}

std::string UserMessageOf(std::exception_ptr error, const std::string& doing)
{
    try {
        std::rethrow_exception(error);
    } catch (const TPictureError& e) {
        return e.what();
    } catch (const std::bad_alloc&) {
        return "Not enough memory to " + doing;
    } catch (...) {
        return "Internal error while trying to " + doing;
    }
}

TJpegPicture TJpegPicture::LoadFromFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    TFileRead outcome = frCannotOpen;
    try {
        outcome = ReadWholeFile(path, static_cast<size_t>(MaxFileBytes), bytes);
    } catch (const std::bad_alloc&) {
        // Named here, where the path is known; the error box shows no library's wording.
        throw TPictureError(pfOutOfMemory, "Not enough memory to load " + ShownPath(path));
    }
    if (outcome == frCannotOpen || outcome == frNotAFile)
        throw TPictureError(pfCannotOpen, "Cannot open file " + ShownPath(path));
    if (outcome == frTooLarge)
        throw TPictureError(pfTooLarge, "Picture too large: " + ShownPath(path));
    return LoadFromBytes(std::move(bytes), ShownPath(path));
}

TJpegPicture TJpegPicture::LoadFromBytes(std::vector<uint8_t> bytes, const std::string& name)
{
    TJpegPicture picture;
    if (!bytes.empty()) {
        const TDecodeOutcome header = ReadHeader(bytes);
        if (header.ErrorCode != 0) {
            TJpegVariant variant = jvNone;
            const TPictureFault fault = FaultOf(header, variant);
            throw TPictureError(fault, JpegErrorText(header.ErrorCode), variant);
        }
        if (int64_t{header.Width} * header.Height > MaxPixels)
            throw TPictureError(pfTooLarge, "Picture too large: " + name);
        picture.width_ = header.Width;
        picture.height_ = header.Height;
        picture.colorSpace_ = ToColorSpace(header.Space);
    }
    picture.bytes_ = std::move(bytes);
    return picture;
}

TDecodedPicture TJpegPicture::Decode() const
{
    return Decode({8, 0, 0, width_, height_});
}

TDecodedPicture TJpegPicture::Decode(const TDecodeArea& area) const
{
    TDecodedPicture result;
    if (bytes_.empty()) {
        // libjpeg names the fault of empty input itself.
        result.Error = JpegErrorText(ReadHeader(bytes_).ErrorCode);
        result.Fault = pfEmpty;
        return result;
    }
    if (area.ScaleEighths < 1 || area.ScaleEighths > 8 || area.Left < 0 || area.Top < 0 ||
        area.Width <= 0 || area.Height <= 0 ||
        area.Left + area.Width > ScaledWidth(area.ScaleEighths) ||
        area.Top + area.Height > ScaledHeight(area.ScaleEighths))
        throw std::invalid_argument("JPEG decode area outside the picture");
    result.Width = area.Width;
    result.Height = area.Height;
    result.Pixels.assign(static_cast<size_t>(area.Width) * static_cast<size_t>(area.Height), 0);

    const bool inks = colorSpace_ == TJpegColorSpace::CMYK || colorSpace_ == TJpegColorSpace::YCCK;
    TDecodeOutcome outcome;
    RunDecoder({bytes_.data(), bytes_.size(), reinterpret_cast<uint8_t*>(result.Pixels.data()),
                area, inks},
               &outcome);

    const size_t decoded = static_cast<size_t>(outcome.Rows) * static_cast<size_t>(area.Width);
    if (outcome.ErrorCode != 0) {
        result.Error = JpegErrorText(outcome.ErrorCode);
        result.Fault = FaultOf(outcome, result.Variant);
        // A row libjpeg was filling when it stopped may be half written.
        std::fill(result.Pixels.begin() + static_cast<ptrdiff_t>(decoded), result.Pixels.end(), 0u);
    }
    if (inks)
        InksToPixelWords(result.Pixels.data(), decoded, outcome.AdobeInverted);
    result.RowsDecoded = outcome.Rows;
    result.Warnings = outcome.Warnings;
    result.HarmlessWarnings = outcome.Harmless;
    return result;
}
