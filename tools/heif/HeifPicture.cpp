#include "HeifPicture.h"

#include "ToolLanguage.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLoggingCategory>
#include <QRect>

#include <libheif/heif.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class HeifText {
    Q_DECLARE_TR_FUNCTIONS(HeifText)
};

// libheif and the codecs it links are loaded with the first HEIC or AVIF photograph: linked
// to the programs, they would add milliseconds to every start of the tools, and most sessions
// never meet such a file.
struct THeif {
    decltype(&heif_init) Init = nullptr;
    decltype(&heif_have_decoder_for_format) HaveDecoderFor = nullptr;
    decltype(&heif_context_alloc) ContextAlloc = nullptr;
    decltype(&heif_context_free) ContextFree = nullptr;
    decltype(&heif_context_read_from_memory_without_copy) ReadFromMemory = nullptr;
    decltype(&heif_context_get_primary_image_handle) PrimaryImageHandle = nullptr;
    decltype(&heif_image_handle_release) HandleRelease = nullptr;
    decltype(&heif_image_handle_get_ispe_width) IspeWidth = nullptr;
    decltype(&heif_image_handle_get_ispe_height) IspeHeight = nullptr;
    decltype(&heif_decode_image) DecodeImage = nullptr;
    decltype(&heif_image_release) ImageRelease = nullptr;
    decltype(&heif_image_get_width) ImageWidth = nullptr;
    decltype(&heif_image_get_height) ImageHeight = nullptr;
    decltype(&heif_image_get_plane_readonly) PlaneReadonly = nullptr;
};

template <typename F>
bool Resolve(QLibrary& library, const char* symbol, F& function)
{
    function = reinterpret_cast<F>(library.resolve(symbol));
    return function != nullptr;
}

std::optional<THeif> LoadHeif()
{
#ifdef Q_OS_WIN
    QLibrary library(QStringLiteral("libheif"));
#else
    QLibrary library(QStringLiteral("heif"), 1);
#endif
    THeif h;
    if (!library.load() || !Resolve(library, "heif_init", h.Init) ||
        !Resolve(library, "heif_have_decoder_for_format", h.HaveDecoderFor) ||
        !Resolve(library, "heif_context_alloc", h.ContextAlloc) ||
        !Resolve(library, "heif_context_free", h.ContextFree) ||
        !Resolve(library, "heif_context_read_from_memory_without_copy", h.ReadFromMemory) ||
        !Resolve(library, "heif_context_get_primary_image_handle", h.PrimaryImageHandle) ||
        !Resolve(library, "heif_image_handle_release", h.HandleRelease) ||
        !Resolve(library, "heif_image_handle_get_ispe_width", h.IspeWidth) ||
        !Resolve(library, "heif_image_handle_get_ispe_height", h.IspeHeight) ||
        !Resolve(library, "heif_decode_image", h.DecodeImage) ||
        !Resolve(library, "heif_image_release", h.ImageRelease) ||
        !Resolve(library, "heif_image_get_width", h.ImageWidth) ||
        !Resolve(library, "heif_image_get_height", h.ImageHeight) ||
        !Resolve(library, "heif_image_get_plane_readonly", h.PlaneReadonly)) {
        qCDebug(PictureReaderLog, "libheif: %s", qPrintable(library.errorString()));
        return std::nullopt;
    }
    // its decoder plugins stay registered to the end of the process
    h.Init(nullptr);
    return h;
}

// Null where libheif cannot be loaded: then no HEIC or AVIF file can be read here.
const THeif* Heif()
{
    static const std::optional<THeif> heif = LoadHeif();
    return heif ? &*heif : nullptr;
}

struct TContextFree {
    void operator()(heif_context* c) const { Heif()->ContextFree(c); }
};
struct THandleRelease {
    void operator()(heif_image_handle* h) const { Heif()->HandleRelease(h); }
};
struct TImageRelease {
    void operator()(heif_image* i) const { Heif()->ImageRelease(i); }
};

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

// What turns the primary picture, in the order libheif applies it: each irot (quarter turns
// anticlockwise) and imir (axis 0 swaps top and bottom, 1 left and right), and whether a clap
// crops it.
struct TTransforms {
    struct TStep {
        bool Mirror;
        int Value;   // quarter turns, or the mirror's axis
    };
    std::vector<TStep> Steps;
    bool Cropped = false;

    bool Turned() const
    {
        for (const TStep& step : Steps)
            if (step.Mirror || step.Value != 0)
                return true;
        return false;
    }
};

TTransforms PrimaryTransforms(const std::vector<uint8_t>& bytes)
{
    TTransforms out;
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
            return out;
        const uint8_t version = map->Data[0];
        const bool wide = map->Data[3] & 1;
        const uint8_t* p = map->Data + 4;
        const uint8_t* end = map->Data + map->Size;
        uint32_t entries = Be32(p);
        p += 4;
        while (entries-- > 0) {
            const size_t idSize = version < 1 ? 2 : 4;
            if (size_t(end - p) < idSize + 1)
                return out;
            const uint32_t item = idSize == 2 ? uint32_t(p[0]) << 8 | p[1] : Be32(p);
            p += idSize;
            const int count = *p++;
            for (int i = 0; i < count; ++i) {
                if (size_t(end - p) < (wide ? 2u : 1u))
                    return out;
                const size_t index = wide ? (size_t(p[0] & 0x7f) << 8 | p[1]) : size_t(p[0] & 0x7f);
                p += wide ? 2 : 1;
                if (item != primary || index == 0 || index > properties.size())
                    continue;
                const TBox& property = properties[index - 1];
                if (Is(property, "irot") && property.Size >= 1)
                    out.Steps.push_back({false, property.Data[0] & 3});
                if (Is(property, "imir") && property.Size >= 1)
                    out.Steps.push_back({true, property.Data[0] & 1});
                out.Cropped = out.Cropped || Is(property, "clap");
            }
        }
        return out;
    }
    return out;
}

// The codec the primary picture is coded in, by its item type in the iinf box ("hvc1", "av01",
// "jpeg"...); for a grid of tiles, the tiles' codec. Empty when the boxes do not say.
std::string PrimaryCodec(const std::vector<uint8_t>& bytes)
{
    for (const TBox& meta : Boxes(bytes.data(), bytes.size())) {
        if (!Is(meta, "meta") || meta.Size < 4)
            continue;
        uint32_t primary = 0;
        std::vector<std::pair<uint32_t, std::string>> items;
        for (const TBox& box : Boxes(meta.Data + 4, meta.Size - 4)) {
            if (Is(box, "pitm") && box.Size >= 6)
                primary = box.Data[0] == 0 ? uint32_t(box.Data[4]) << 8 | box.Data[5]
                          : box.Size >= 8  ? Be32(box.Data + 4)
                                           : 0;
            if (!Is(box, "iinf") || box.Size < 6)
                continue;
            const size_t count = box.Data[0] == 0 ? 2 : 4;
            for (const TBox& entry : Boxes(box.Data + 4 + count, box.Size - 4 - count)) {
                // infe of version 2 or 3: version and flags, the item's id, its protection
                // index, its type
                if (!Is(entry, "infe") || entry.Size < 4 || entry.Data[0] < 2)
                    continue;
                const size_t idSize = entry.Data[0] == 2 ? 2 : 4;
                if (entry.Size < 4 + idSize + 2 + 4)
                    continue;
                const uint32_t id = idSize == 2 ? uint32_t(entry.Data[4]) << 8 | entry.Data[5]
                                                : Be32(entry.Data + 4);
                items.push_back(
                    {id,
                     std::string(reinterpret_cast<const char*>(entry.Data + 4 + idSize + 2), 4)});
            }
        }
        std::string type;
        for (const auto& [id, itemType] : items)
            if (id == primary)
                type = itemType;
        if (type == "grid" || type == "iovl" || type == "iden")
            for (const auto& [id, itemType] : items)
                if (itemType != "grid" && itemType != "iovl" && itemType != "iden" &&
                    itemType != "Exif" && itemType != "mime" && itemType != "uri ")
                    return itemType;
        return type;
    }
    return {};
}

// The codec by its item type, as a teacher may meet its name; empty for one not known here.
QString CodecName(const std::string& type)
{
    if (type == "hvc1" || type == "hev1")
        return QStringLiteral("HEVC (H.265)");
    if (type == "av01")
        return QStringLiteral("AV1");
    if (type == "jpeg")
        return QStringLiteral("JPEG");
    if (type == "j2k1")
        return QStringLiteral("JPEG 2000");
    if (type == "avc1")
        return QStringLiteral("AVC (H.264)");
    if (type == "vvc1" || type == "vvi1")
        return QStringLiteral("VVC (H.266)");
    if (type == "unci")
        return HeifText::tr("uncompressed");
    return {};
}

// Where the picture's own pixels are in the decoded, turned image. A coded HEVC picture can be
// larger than the picture (to whole coding blocks) without saying so in the stream: only ispe
// gives the size, and libheif 1.15 passes the padding rows on, turned with the rest.
int QuarterTurns(const TTransforms& transforms)
{
    int turns = 0;
    for (const TTransforms::TStep& step : transforms.Steps)
        turns += step.Mirror ? 0 : step.Value;
    return turns;
}

QRect PictureIn(const QSize& decoded, const QSize& stored, const TTransforms& transforms)
{
    const int turns = QuarterTurns(transforms);
    QSize frame = turns % 2 ? decoded.transposed() : decoded;
    // libheif's own encoder writes ispe turned, as the picture is shown
    const auto fits = [&](QSize size) {
        return size.width() <= frame.width() && size.height() <= frame.height();
    };
    QRect part(QPoint(0, 0),
               fits(stored) || !fits(stored.transposed()) ? stored : stored.transposed());
    for (const TTransforms::TStep& step : transforms.Steps) {
        if (step.Mirror && step.Value == 1)
            part.moveLeft(frame.width() - part.x() - part.width());
        if (step.Mirror && step.Value == 0)
            part.moveTop(frame.height() - part.y() - part.height());
        for (int i = 0; !step.Mirror && i < step.Value; ++i) {
            // a quarter turn anticlockwise: the right edge becomes the top
            part = QRect(part.y(), frame.width() - part.x() - part.width(), part.height(),
                         part.width());
            frame.transpose();
        }
    }
    return part;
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
    // the major brand, then the compatible ones after the minor version: an AVIF may give a
    // profile's brand first and avif among the rest
    const size_t end = std::min<size_t>(size, Be32(data));
    std::vector<std::string> brands;
    for (size_t at = 8; at + 4 <= end; at += at == 8 ? 8 : 4)
        brands.emplace_back(reinterpret_cast<const char*>(data + at), 4);
    const auto has = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (std::find(brands.begin(), brands.end(), n) != brands.end())
                return true;
        return false;
    };
    if (has({"avif", "avis"}))
        return QStringLiteral("AVIF");
    if (has({"heic", "heix", "heim", "heis", "hevc", "hevx"}))
        return QStringLiteral("HEIC");
    if (has({"mif1", "msf1", "miaf", "jpeg", "j2ki", "avci", "vvic"}))
        return QStringLiteral("HEIF");
    return {};
}

QStringList HeifFormatsReadHere()
{
    const THeif* heif = Heif();
    QStringList formats;
    if (heif && heif->HaveDecoderFor(heif_compression_HEVC))
        formats << QStringLiteral("HEIC");
    if (heif && heif->HaveDecoderFor(heif_compression_AV1))
        formats << QStringLiteral("AVIF");
    return formats;
}

THeifPicture ReadHeif(const std::vector<uint8_t>& bytes, const QString& name, int maxSide)
{
    const THeif* heif = Heif();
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
        // the codec inside, where the file names one: a HEIF or AVIF may hold pictures in codecs
        // other than its usual one
        const QString codec = CodecName(PrimaryCodec(bytes));
        out.Error = codec.isEmpty()
                        ? HeifText::tr("%1 is a photograph in %2 format, which this computer "
                                       "cannot read: %3")
                              .arg(name, kind, AdviceFor(kind))
                        : HeifText::tr("%1 is a photograph in %2 format whose picture is coded "
                                       "as %3, and this computer has no decoder for %3: %4")
                              .arg(name, kind, codec, AdviceFor(kind));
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

    if (!heif || (kind == QLatin1String("HEIC") && !heif->HaveDecoderFor(heif_compression_HEVC)) ||
        (kind == QLatin1String("AVIF") && !heif->HaveDecoderFor(heif_compression_AV1)))
        return undecodable();
    std::unique_ptr<heif_context, TContextFree> context(heif->ContextAlloc());
    if (!context)
        return damaged();
    // libheif reads the still pictures of a file, not its tracks
    if (const heif_error e =
            logged(heif->ReadFromMemory(context.get(), bytes.data(), bytes.size(), nullptr));
        e.code != heif_error_Ok)
        return IsSequence(bytes) ? sequence() : unsupported(e) ? undecodable() : damaged();
    heif_image_handle* rawHandle = nullptr;
    if (const heif_error e = logged(heif->PrimaryImageHandle(context.get(), &rawHandle));
        e.code != heif_error_Ok)
        return IsSequence(bytes) ? sequence() : unsupported(e) ? undecodable() : damaged();
    std::unique_ptr<heif_image_handle, THandleRelease> handle(rawHandle);
    const int w = heif->IspeWidth(handle.get());
    const int h = heif->IspeHeight(handle.get());
    out.StoredSize = QSize(w, h);   // as the file gives it; some encoders write it turned
    if (w <= 0 || h <= 0)
        return damaged();
    if (w > maxSide || h > maxSide) {
        out.Error = HeifText::tr("%1 is too large to be prepared as a photograph (%2 × %3 px)")
                        .arg(name)
                        .arg(w)
                        .arg(h);
        return out;
    }

    // irot and imir are applied by default; only the result's size shows whether they were
    const TTransforms transforms = PrimaryTransforms(bytes);
    out.Turned = transforms.Turned();
    const heif_error decoded = [&] {
        heif_image* raw = nullptr;
        const heif_error e = heif->DecodeImage(handle.get(), &raw, heif_colorspace_RGB,
                                               heif_chroma_interleaved_RGB, nullptr);
        if (e.code == heif_error_Ok) {
            std::unique_ptr<heif_image, TImageRelease> image(raw);
            const int iw = heif->ImageWidth(image.get(), heif_channel_interleaved);
            const int ih = heif->ImageHeight(image.get(), heif_channel_interleaved);
            int stride = 0;
            const uint8_t* plane =
                heif->PlaneReadonly(image.get(), heif_channel_interleaved, &stride);
            if (plane && iw > 0 && ih > 0) {
                // a clean aperture's crop is libheif's to place; what is left is padding
                QRect part(0, 0, iw, ih);
                if (const QRect own = PictureIn(part.size(), QSize(w, h), transforms);
                    !transforms.Cropped && part.contains(own))
                    part = own;
                // the one copy converts the picture's own pixels straight out of libheif's plane
                const QImage rgb(plane + ptrdiff_t(part.y()) * stride + part.x() * 3, part.width(),
                                 part.height(), stride, QImage::Format_RGB888);
                out.Image = rgb.convertToFormat(QImage::Format_RGB32);
                // a cropped picture is the one its owner knows: its size is the crop's, as
                // stored before turning
                if (transforms.Cropped)
                    out.StoredSize =
                        QuarterTurns(transforms) % 2 ? part.size().transposed() : part.size();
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
