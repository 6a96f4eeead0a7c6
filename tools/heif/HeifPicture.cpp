#include "HeifPicture.h"

#include <QCoreApplication>

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace {

class HeifText {
    Q_DECLARE_TR_FUNCTIONS(HeifText)
};

struct TContextFree {
    void operator()(heif_context* c) const { heif_context_free(c); }
};
struct THandleRelease {
    void operator()(heif_image_handle* h) const { heif_image_handle_release(h); }
};
struct TImageRelease {
    void operator()(heif_image* i) const { heif_image_release(i); }
};

// libheif keeps its decoder plugins registered from the first use to the end of the process.
void InitOnce()
{
    static const bool done = [] {
        heif_init(nullptr);
        return true;
    }();
    (void)done;
}

// Debian's libheif carries its HEVC and AV1 decoders in the library itself, so no package
// would help: what it cannot read is a kind of file (an AVIF sequence, say), not a codec.
QString AdviceFor(const QString& format)
{
    return format == QLatin1String("AVIF")
               ? HeifText::tr("save it as a JPEG in the program that made it")
               : HeifText::tr(
                     "save it as a JPEG in the program that made it, and set the phone's camera "
                     "to \"Most Compatible\" (on an iPhone: Settings, Camera, Formats) so that "
                     "it takes JPEG photographs");
}

}   // namespace

QString HeifFormatOf(const uint8_t* data, size_t size)
{
    if (size < 12 || std::memcmp(data + 4, "ftyp", 4) != 0)
        return {};
    const auto brand = [&](const char* b) { return std::memcmp(data + 8, b, 4) == 0; };
    if (brand("avif") || brand("avis"))
        return QStringLiteral("AVIF");
    if (brand("heic") || brand("heix") || brand("heim") || brand("heis") || brand("hevc") ||
        brand("hevx") || brand("mif1") || brand("msf1"))
        return QStringLiteral("HEIC");
    return {};
}

THeifPicture ReadHeif(const std::vector<uint8_t>& bytes, const QString& name, int maxSide)
{
    InitOnce();
    THeifPicture out;
    const QString format = HeifFormatOf(bytes.data(), bytes.size());
    const QString kind = format.isEmpty() ? QStringLiteral("HEIF") : format;
    const auto damaged = [&] {
        out.Error = HeifText::tr("%1 (a photograph in %2 format) is damaged or was not copied "
                                 "whole; copy it from the phone again")
                        .arg(name, kind);
        return out;
    };

    const auto undecodable = [&] {
        out.Error = HeifText::tr("%1 is a photograph in %2 format, which this computer cannot "
                                 "read: %3")
                        .arg(name, kind, AdviceFor(kind));
        return out;
    };
    // libheif passes over image items of a kind it has no decoder for, so a file whose primary
    // picture is in such a codec reads as one whose primary picture is missing
    const auto unsupported = [](const heif_error& e) {
        return e.code == heif_error_Unsupported_feature ||
               e.code == heif_error_Unsupported_filetype ||
               e.subcode == heif_suberror_Nonexisting_item_referenced ||
               e.subcode == heif_suberror_No_or_invalid_primary_item;
    };

    std::unique_ptr<heif_context, TContextFree> context(heif_context_alloc());
    if (!context)
        return damaged();
    if ((kind == QLatin1String("HEIC") && !heif_have_decoder_for_format(heif_compression_HEVC)) ||
        (kind == QLatin1String("AVIF") && !heif_have_decoder_for_format(heif_compression_AV1)))
        return undecodable();
    if (const heif_error e = heif_context_read_from_memory_without_copy(context.get(), bytes.data(),
                                                                        bytes.size(), nullptr);
        e.code != heif_error_Ok)
        return unsupported(e) ? undecodable() : damaged();
    heif_image_handle* rawHandle = nullptr;
    if (const heif_error e = heif_context_get_primary_image_handle(context.get(), &rawHandle);
        e.code != heif_error_Ok)
        return unsupported(e) ? undecodable() : damaged();
    std::unique_ptr<heif_image_handle, THandleRelease> handle(rawHandle);
    const int w = heif_image_handle_get_ispe_width(handle.get());
    const int h = heif_image_handle_get_ispe_height(handle.get());
    out.StoredSize = QSize(w, h);   // as the file gives it; some encoders write it turned
    if (w <= 0 || h <= 0)
        return damaged();
    if (w > maxSide || h > maxSide) {
        out.Error = HeifText::tr("%1 is too large for a photograph (%2 × %3 pixels)")
                        .arg(name)
                        .arg(w)
                        .arg(h);
        return out;
    }

    // irot and imir are applied by default; only the result's size shows whether they were
    const heif_error decoded = [&] {
        heif_image* raw = nullptr;
        const heif_error e = heif_decode_image(handle.get(), &raw, heif_colorspace_RGB,
                                               heif_chroma_interleaved_RGB, nullptr);
        if (e.code == heif_error_Ok) {
            std::unique_ptr<heif_image, TImageRelease> image(raw);
            const int iw = heif_image_get_width(image.get(), heif_channel_interleaved);
            const int ih = heif_image_get_height(image.get(), heif_channel_interleaved);
            int stride = 0;
            const uint8_t* plane =
                heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
            if (plane && iw > 0 && ih > 0) {
                QImage rgb(plane, iw, ih, stride, QImage::Format_RGB888);
                out.Image = rgb.convertToFormat(QImage::Format_RGB32);
            }
        }
        return e;
    }();
    if (decoded.code == heif_error_Unsupported_feature ||
        decoded.code == heif_error_Unsupported_filetype)
        return undecodable();
    if (decoded.code == heif_error_Memory_allocation_error) {
        out.Error = HeifText::tr("there was not enough memory to read %1").arg(name);
        return out;
    }
    if (decoded.code != heif_error_Ok || out.Image.isNull())
        return damaged();
    return out;
}
