#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

// A JPEG picture on libjpeg: loading keeps the file's bytes and reads only the header; decoding,
// whole or in part and at libjpeg's own scales, happens on demand. Knows nothing of windows.

// Why a picture cannot be loaded or shown, for callers that act on it (the teacher's tools);
// the user sees only the text beside it.
enum TPictureFault {
    pfCannotOpen,    // missing, not a regular file, or not readable
    pfTooLarge,      // over the file size or pixel limit, or libjpeg's 65500 pixels a side
    pfEmpty,         // zero bytes
    pfNotJpeg,       // does not start as a JPEG does
    pfUnsupported,   // a JPEG made in a way libjpeg cannot decode (see TJpegVariant)
    pfDamaged,       // a JPEG whose header or data is broken or cut short
    pfOutOfMemory,
};

// The kind of JPEG behind pfUnsupported.
enum TJpegVariant {
    jvNone,           // not pfUnsupported
    jvTwelveBit,      // 12 bits per sample (medical and some camera raw previews)
    jvLossless,       // the lossless process (SOF3, SOF7, SOF11, SOF15)
    jvHierarchical,   // the hierarchical processes (SOF5, SOF6, SOF13, SOF14)
    jvArithmetic,     // arithmetic coding, where libjpeg was built without it
    jvJpegLs,         // JPEG-LS, a different format under the same start marker
    jvDnl,            // the height given only after the first scan, in a DNL marker
    jvOther,
};

// A picture that cannot be loaded or decoded; what() is the text shown to the user, Fault()
// what went wrong.
class TPictureError : public std::runtime_error {
public:
    TPictureError(TPictureFault fault, const std::string& text, TJpegVariant variant = jvNone)
        : std::runtime_error(text),
          fault_(fault),
          variant_(variant)
    {
    }
    TPictureFault Fault() const { return fault_; }
    TJpegVariant Variant() const { return variant_; }

private:
    TPictureFault fault_;
    TJpegVariant variant_;
};

// The text the user is shown for an error met while `doing` ("load obr/3/12.jpg"): our own
// errors' texts as they are; out of memory and any other exception in our words, never the
// library's.
std::string UserMessageOf(std::exception_ptr error, const std::string& doing);

enum class TJpegColorSpace { Unknown, Grey, RGB, YCbCr, CMYK, YCCK };

// Decoded pixels as 0xffRRGGBB words, row by row, ready to wrap in a QImage (Format_RGB32):
// the whole picture at full size, or the area asked for.
struct TDecodedPicture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;      // Width * Height words
    int RowsDecoded = 0;               // rows from the top that hold picture data
    std::string Error;                 // "JPEG error #N" when decoding stopped early, else empty
    TPictureFault Fault = pfDamaged;   // when Error is set: why it stopped
    TJpegVariant Variant = jvNone;     // when Fault is pfUnsupported
    long Warnings = 0;                 // damaged or missing data the decoder passed over: the
                                       // rows it stood in show grey or smeared
    long HarmlessWarnings = 0;         // stray bytes between segments and the like: the picture
                                       // still comes out whole
};

// A part of the picture decoded at ScaleEighths / 8 of its size (libjpeg's own scaling, 1..8);
// Left, Top, Width and Height are in the pixels of that scaled picture.
struct TDecodeArea {
    int ScaleEighths = 8;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// How reading a file whole ended; on frCannotOpen errno tells why.
enum TFileRead { frRead, frCannotOpen, frNotAFile, frTooLarge };

// Reads a regular file whole, opened read-only and non-blocking, so a FIFO or device under the
// name never hangs the caller (on Windows shared for reading, see OpenForReading). A file over
// maxBytes is refused by its size before anything is read or allocated, and one that grows past it
// while being read when the limit is passed.
TFileRead ReadWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes);

class TJpegPicture {
public:
    // Pictures with more pixels than this are refused at loading, before anything is allocated.
    static constexpr int64_t MaxPixels = 120'000'000;
    // Files larger than this are refused by their size before a byte is read; a camera's
    // photograph stays far below it.
    static constexpr int64_t MaxFileBytes = int64_t{256} << 20;   // 256 MiB

    TJpegPicture() = default;

    // Opens the file read-only, refuses it unread when it is larger than MaxFileBytes, reads it
    // whole, closes it, then reads the header unless the file is empty. Throws TPictureError:
    // "Cannot open file " + path, "Picture too large: " + path (by file size or pixel count),
    // "Not enough memory to load " + path, or "JPEG error #" + code (not JPEG, unsupported or
    // damaged by the code); the path in them with the system's directory separator.
    static TJpegPicture LoadFromFile(const std::string& path);
    // The same from bytes already in memory; `name` stands for the path in messages.
    static TJpegPicture LoadFromBytes(std::vector<uint8_t> bytes, const std::string& name);

    bool IsEmpty() const { return bytes_.empty(); }   // no bytes: nothing to decode
    int Width() const { return width_; }              // 0 until a header was read
    int Height() const { return height_; }
    TJpegColorSpace ColorSpace() const { return colorSpace_; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

    // The size of the picture decoded at eighths / 8 of its own: each side rounded up.
    int ScaledWidth(int eighths) const { return ScaledLength(width_, eighths); }
    int ScaledHeight(int eighths) const { return ScaledLength(height_, eighths); }
    static int ScaledLength(int length, int eighths) { return (length * eighths + 7) / 8; }

    // Decodes at full size and in full colour. Never throws for bad data: what could be decoded
    // is returned with Error set. An empty picture gives no pixels and the decoder's error.
    TDecodedPicture Decode() const;
    // Decodes only `area`, in full colour; rows above and below it are passed over but their
    // data is still read, so a damaged file gives the same error as a full decode. RowsDecoded
    // counts the area's rows; Error may be set with all of them decoded when the damage lies
    // below. Throws std::invalid_argument when the area is not inside the scaled picture.
    TDecodedPicture Decode(const TDecodeArea& area) const;

private:
    std::vector<uint8_t> bytes_;
    int width_ = 0;
    int height_ = 0;
    TJpegColorSpace colorSpace_ = TJpegColorSpace::Unknown;
};
