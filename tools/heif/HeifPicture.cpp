#include "HeifPicture.h"

#include "ToolLanguage.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <libheif/heif.h>

#include <cstring>
#include <memory>
#include <vector>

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

uint32_t Be32(const uint8_t* b)
{
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

struct TBox {
    const uint8_t* Type;
    const uint8_t* Data;   // after the header
    size_t Size;           // of the data
};

// The boxes in [data, data + size), in order; stops at the first that does not fit.
std::vector<TBox> Boxes(const uint8_t* data, size_t size)
{
    std::vector<TBox> boxes;
    size_t at = 0;
    while (size - at >= 8) {
        uint64_t length = Be32(data + at);
        size_t header = 8;
        if (length == 1) {
            if (size - at < 16)
                break;
            length = uint64_t(Be32(data + at + 8)) << 32 | Be32(data + at + 12);
            header = 16;
        } else if (length == 0) {
            length = size - at;
        }
        if (length < header || length > size - at)
            break;
        boxes.push_back({data + at + 4, data + at + header, size_t(length) - header});
        at += size_t(length);
    }
    return boxes;
}

bool Is(const TBox& box, const char* type)
{
    return std::memcmp(box.Type, type, 4) == 0;
}

// Whether the primary picture carries a rotation (irot) by a quarter turn or more, or a mirror
// (imir): libheif applies both, and they are all that turn a HEIF picture.
bool PrimaryTurned(const std::vector<uint8_t>& bytes)
{
    for (const TBox& meta : Boxes(bytes.data(), bytes.size())) {
        if (!Is(meta, "meta") || meta.Size < 4)
            continue;
        uint32_t primary = 0;
        std::vector<TBox> properties;
        const TBox* map = nullptr;
        std::vector<TBox> inMeta = Boxes(meta.Data + 4, meta.Size - 4), inProperties;
        for (const TBox& box : inMeta) {
            if (Is(box, "pitm") && box.Size >= 6)
                primary = box.Data[0] == 0 ? uint32_t(box.Data[4]) << 8 | box.Data[5]
                          : box.Size >= 8  ? Be32(box.Data + 4)
                                           : 0;
            if (Is(box, "iprp"))
                inProperties = Boxes(box.Data, box.Size);
        }
        for (const TBox& box : inProperties) {
            if (Is(box, "ipco"))
                properties = Boxes(box.Data, box.Size);
            if (Is(box, "ipma"))
                map = &box;
        }
        if (!map || map->Size < 8)
            return false;
        const uint8_t version = map->Data[0];
        const bool wide = map->Data[3] & 1;
        const uint8_t* p = map->Data + 4;
        const uint8_t* end = map->Data + map->Size;
        uint32_t entries = Be32(p);
        p += 4;
        while (entries-- > 0) {
            const size_t idSize = version < 1 ? 2 : 4;
            if (size_t(end - p) < idSize + 1)
                return false;
            const uint32_t item = idSize == 2 ? uint32_t(p[0]) << 8 | p[1] : Be32(p);
            p += idSize;
            const int count = *p++;
            for (int i = 0; i < count; ++i) {
                if (size_t(end - p) < (wide ? 2u : 1u))
                    return false;
                const size_t index = wide ? (size_t(p[0] & 0x7f) << 8 | p[1]) : size_t(p[0] & 0x7f);
                p += wide ? 2 : 1;
                if (item != primary || index == 0 || index > properties.size())
                    continue;
                const TBox& property = properties[index - 1];
                if ((Is(property, "irot") && property.Size >= 1 && (property.Data[0] & 3) != 0) ||
                    Is(property, "imir"))
                    return true;
            }
        }
        return false;
    }
    return false;
}

// A file of moving pictures (a track in a moov box, brand avis, hevs or msf1) rather than a
// still picture.
bool IsSequence(const std::vector<uint8_t>& bytes)
{
    bool sequenceBrand = false, track = false;
    for (const TBox& box : Boxes(bytes.data(), bytes.size())) {
        if (Is(box, "ftyp"))
            for (size_t at = 0; at + 4 <= box.Size; at += at == 0 ? 8 : 4)
                for (const char* brand : {"avis", "hevs", "msf1"})
                    sequenceBrand = sequenceBrand || std::memcmp(box.Data + at, brand, 4) == 0;
        track = track || Is(box, "moov");
    }
    return sequenceBrand && track;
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

QStringList HeifFormatsReadHere()
{
    InitOnce();
    QStringList formats;
    if (heif_have_decoder_for_format(heif_compression_HEVC))
        formats << QStringLiteral("HEIC");
    if (heif_have_decoder_for_format(heif_compression_AV1))
        formats << QStringLiteral("AVIF");
    return formats;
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

    const auto sequence = [&] {
        out.Error = HeifText::tr("%1 is a sequence of moving pictures in %2 format, not a single "
                                 "photograph; save one picture of it as a JPEG in the program "
                                 "that made it")
                        .arg(name, kind);
        return out;
    };
    // what libheif says goes to the readers' log, never to the teacher's screen
    const auto logged = [&](const heif_error& e) {
        qCDebug(PictureReaderLog, "libheif: %s", e.message ? e.message : "");
        return e;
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
    // libheif reads the still pictures of a file, not its tracks
    if (const heif_error e = logged(heif_context_read_from_memory_without_copy(
            context.get(), bytes.data(), bytes.size(), nullptr));
        e.code != heif_error_Ok)
        return IsSequence(bytes) ? sequence() : unsupported(e) ? undecodable() : damaged();
    heif_image_handle* rawHandle = nullptr;
    if (const heif_error e =
            logged(heif_context_get_primary_image_handle(context.get(), &rawHandle));
        e.code != heif_error_Ok)
        return IsSequence(bytes) ? sequence() : unsupported(e) ? undecodable() : damaged();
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
    out.Turned = PrimaryTurned(bytes);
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
        return logged(e);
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
