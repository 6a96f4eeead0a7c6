/*
 * Turns 0xffRRGGBB pixel words into JPEG bytes in memory and, on request, into a file. EncodeJpeg
 * checks the size and restart interval and, when inks are to be stored, converts the pixels to
 * inverted CMYK first. It then packs the settings into a TCompression for Compress. Compress
 * drives libjpeg with the jumping error manager and a destination whose three callbacks grow a
 * vector the caller owns: they start it at 16384 bytes, double it each time libjpeg fills it, and
 * trim the unused tail at the end. WriteJpegFile encodes before opening the file, so a failed
 * encode leaves any existing file untouched.
 */
#include "JpegWriter.h"

#include "JpegErrorJump.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <stdexcept>

namespace {

// A 0xffRRGGBB word as libjpeg sees its bytes in memory.
constexpr J_COLOR_SPACE PixelWordSpace =
    std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// InputSpace describes the four bytes of each sample and StoredSpace is the colour space written
// into the file; libjpeg converts between them.
struct TCompression {
    const uint8_t* Samples;   // four bytes a pixel, row by row
    int Width;
    int Height;
    J_COLOR_SPACE InputSpace;
    J_COLOR_SPACE StoredSpace;
    int Quality;
    bool Progressive;
    unsigned RestartInterval;
    bool FullChroma;
};

// libjpeg's output grows a vector owned by the caller's frame.
struct TVectorDestination {
    jpeg_destination_mgr Manager;   // first, so libjpeg's dest pointer is also a pointer to this
    std::vector<uint8_t>* Bytes;
};

// Turns bad_alloc into false, so no C++ exception unwinds through libjpeg's C frames; callers
// report the failure with ERREXIT, which longjmps back to Compress.
bool TryResize(std::vector<uint8_t>& bytes, size_t size) noexcept
{
    try {
        bytes.resize(size);
        return true;
    } catch (...) {
        return false;
    }
}

extern "C" {
void StartVector(j_compress_ptr info)
{
    auto* dest = reinterpret_cast<TVectorDestination*>(info->dest);
    if (!TryResize(*dest->Bytes, 16384))
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    dest->Manager.next_output_byte = dest->Bytes->data();
    dest->Manager.free_in_buffer = dest->Bytes->size();
}

// Called when the whole buffer is full, whatever next_output_byte says.
boolean GrowVector(j_compress_ptr info)
{
    auto* dest = reinterpret_cast<TVectorDestination*>(info->dest);
    const size_t used = dest->Bytes->size();
    // libjpeg calls this only when free_in_buffer is 0, so the whole vector is in use: 16384 bytes
    // become 32768, with output resuming at byte 16384. The pointer is rebuilt from data() because
    // resizing may move the storage.
    if (!TryResize(*dest->Bytes, used * 2))
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    dest->Manager.next_output_byte = dest->Bytes->data() + used;
    dest->Manager.free_in_buffer = dest->Bytes->size() - used;
    return TRUE;
}

void FinishVector(j_compress_ptr info)
{
    auto* dest = reinterpret_cast<TVectorDestination*>(info->dest);
    // Keeps only the bytes written: a vector grown to 32768 with 5000 bytes still free ends at
    // 27768.
    dest->Bytes->resize(dest->Bytes->size() - dest->Manager.free_in_buffer);
}
}

// Runs libjpeg over plain buffers, so a longjmp from its error exit skips no destructors.
// Returns 0, or libjpeg's message code when it failed.
int Compress(const TCompression& job, TVectorDestination* dest)
{
    jpeg_compress_struct info{};
    TJpegErrorJump errors;
    info.err = InstallJpegErrorJump(errors);
    // On any libjpeg error, the struct's pools are freed here and the message code is returned.
    // The output vector stays with the caller, holding whatever was written.
    if (setjmp(errors.Jump)) {
        jpeg_destroy_compress(&info);
        return errors.Manager.msg_code;
    }
    jpeg_create_compress(&info);
    dest->Manager.init_destination = StartVector;
    dest->Manager.empty_output_buffer = GrowVector;
    dest->Manager.term_destination = FinishVector;
    info.dest = &dest->Manager;

    info.image_width = static_cast<JDIMENSION>(job.Width);
    info.image_height = static_cast<JDIMENSION>(job.Height);
    info.input_components = 4;
    info.in_color_space = job.InputSpace;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, job.StoredSpace);
    jpeg_set_quality(&info, job.Quality, TRUE);
    // Factor 1 for luma matches the other components' default, so no component is subsampled.
    if (job.FullChroma) {
        // libjpeg samples the first component (luma) twice as densely as the others by default.
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    if (job.Progressive)
        jpeg_simple_progression(&info);
    // 0 writes no restart markers; EncodeJpeg has already limited the value to 0..65535.
    info.restart_interval = job.RestartInterval;

    jpeg_start_compress(&info, TRUE);
    const size_t stride = static_cast<size_t>(job.Width) * 4;
    while (info.next_scanline < info.image_height) {
        // jpeg_write_scanlines takes non-const rows but only reads them. The loop follows
        // next_scanline, so it passes one row per call.
        JSAMPROW row = const_cast<JSAMPROW>(job.Samples + stride * info.next_scanline);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return 0;
}

// Inverted ink values, as Adobe writes them: a standard reader multiplies each by K to get RGB.
std::vector<uint8_t> ToAdobeCmyk(const std::vector<uint32_t>& pixels)
{
    std::vector<uint8_t> cmyk(pixels.size() * 4);
    uint8_t* out = cmyk.data();
    for (const uint32_t pixel : pixels) {
        const unsigned r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
        // Example: r=200, g=100, b=50 gives 200 here, stored as the K byte. The channels become
        // 255, 128 and 64, which a reader multiplies by 200/255 to get back 200, 100 and 50. A
        // black pixel stores all zeros.
        const unsigned brightest = std::max({r, g, b});   // 255 - K
        const auto scale = [brightest](unsigned v) {
            return static_cast<uint8_t>(brightest ? (v * 255 + brightest / 2) / brightest : 0);
        };
        *out++ = scale(r);
        *out++ = scale(g);
        *out++ = scale(b);
        *out++ = static_cast<uint8_t>(brightest);
    }
    return cmyk;
}

// YCbCr and any value not listed fall through to JCS_YCbCr.
J_COLOR_SPACE StoredSpace(TJpegStoredAs storedAs)
{
    switch (storedAs) {
    case TJpegStoredAs::Grey:
        return JCS_GRAYSCALE;
    case TJpegStoredAs::CMYK:
        return JCS_CMYK;
    case TJpegStoredAs::YCCK:
        return JCS_YCCK;
    case TJpegStoredAs::YCbCr:
        break;
    }
    return JCS_YCbCr;
}

}   // namespace

std::vector<uint8_t> EncodeJpeg(int width, int height, const std::vector<uint32_t>& pixels,
                                const TJpegWriteOptions& options)
{
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        throw std::invalid_argument("EncodeJpeg: pixels do not match the size " +
                                    std::to_string(width) + "x" + std::to_string(height));
    if (options.RestartInterval < 0 || options.RestartInterval > 65535)
        throw std::invalid_argument("EncodeJpeg: restart interval out of range");

    const bool inks =
        options.StoredAs == TJpegStoredAs::CMYK || options.StoredAs == TJpegStoredAs::YCCK;
    // job points into cmyk, so the vector must live until Compress returns.
    const std::vector<uint8_t> cmyk = inks ? ToAdobeCmyk(pixels) : std::vector<uint8_t>();
    const TCompression job{inks ? cmyk.data() : reinterpret_cast<const uint8_t*>(pixels.data()),
                           width,
                           height,
                           inks ? JCS_CMYK : PixelWordSpace,
                           StoredSpace(options.StoredAs),
                           options.Quality,
                           options.Encoding == TJpegEncoding::Progressive,
                           static_cast<unsigned>(options.RestartInterval),
                           options.Chroma == TJpegChroma::Full};

    std::vector<uint8_t> bytes;
    TVectorDestination dest{{}, &bytes};
    // Compress returns 0 on success and libjpeg's message code on failure.
    if (const int code = Compress(job, &dest))
        throw std::runtime_error("Cannot encode JPEG (error #" + std::to_string(code) + ")");
    return bytes;
}

void WriteJpegFile(const std::string& path, int width, int height,
                   const std::vector<uint32_t>& pixels, const TJpegWriteOptions& options)
{
    const std::vector<uint8_t> bytes = EncodeJpeg(width, height, pixels, options);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Checking after close catches a failed open, a failed write and a failed flush alike.
    if (!file)
        throw std::runtime_error("Cannot write file " + path);
}
