/*
 * Turns a photograph file into an upright QImage, and then into the JPEG bytes that one slot of a
 * seed needs. ReadPhoto reads the whole file and picks a path by its content. JPEG goes through
 * TJpegPicture with the EXIF orientation applied here, HEIF-family files go through ReadHeif, and
 * the rest go through QImageReader, with a PNG's chunks checked first and a PNG or WebP
 * orientation applied when Qt applied none. Each refusal becomes a translated sentence in
 * TPhoto::Error, except running out of memory, which is thrown. PhotoVerdictOf pairs ReadPhoto
 * with LineRefusal for each slot, and PreparedSize, PixelsAt and PreparedJpeg then size, draw and
 * encode the picture.
 */
#include "PhotoPreparer.h"

#include "CheckText.h"
#include "ExifOrientation.h"
#include "HeifPicture.h"
#include "JpegPicture.h"
#include "JpegWriter.h"
#include "PictureFolderCheck.h"
#include "ToolLanguage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <new>
#include <utility>

namespace {

// Q_DECLARE_TR_FUNCTIONS gives this empty class a static tr() under the context "PhotoText", so
// the free functions below can translate without a QObject.
class PhotoText {
    Q_DECLARE_TR_FUNCTIONS(PhotoText)
};

// Far above any camera's photograph, so a wrong file cannot fill the memory.
constexpr int64_t MaxPhotoBytes = int64_t{512} << 20;

// The photograph's bytes, read as the quiz reads its pictures (regular files only, never
// hanging on a FIFO); false with the reason in `error`.
bool ReadPhotoFile(const std::string& path, const QString& name, std::vector<uint8_t>& bytes,
                   QString& error)
{
    // Each result of the read becomes its own sentence. The trailing return false covers any value
    // the switch does not name.
    switch (ReadWholeFile(path, size_t(MaxPhotoBytes), bytes)) {
    case frRead:
        return true;
    // errno is read just after the failed open, to tell a missing file from a refused one; any
    // other errno falls back to the system's reason.
    case frCannotOpen:
        // the system's own words for a refusal tell the teacher nothing to do
        if (errno == ENOENT)
            error = PhotoText::tr("there is no photograph %1").arg(name);
        else if (errno == EACCES || errno == EPERM)
            error = PhotoText::tr("you may not read %1: copy it to this computer first (to the "
                                  "desktop, say), or ask whoever owns it to let you read it")
                        .arg(name);
        else
            error = PhotoText::tr("cannot open %1: %2").arg(name, SystemReason(errno));
        return false;
    case frNotAFile: {
        // The error_code overload keeps is_directory from throwing; if it fails, the message says
        // "another kind of file".
        std::error_code ec;
        error = std::filesystem::is_directory(path, ec)
                    ? PhotoText::tr("%1 is a folder, not a photograph").arg(name)
                    : PhotoText::tr("%1 is not a photograph but another kind of file").arg(name);
        return false;
    }
    case frTooLarge:
        // The limit is 512 × 2^20 = 536,870,912 bytes, shown in decimal megabytes: 536,870,912 /
        // 1,000,000 = 536 MB.
        error = PhotoText::tr("%1 is too large for a photograph (more than %2 MB)")
                    .arg(name)
                    .arg(qlonglong(MaxPhotoBytes / 1'000'000));
        return false;
    }
    return false;
}

uint32_t Crc32(const uint8_t* data, size_t size)
{
    // A function-local static, so the 256-entry table is built once, on first use. Each entry is
    // the byte run through eight shift-and-xor steps.
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // The running value starts with all bits set and is inverted at the end, as the CRC stored in
    // PNG chunks expects.
    uint32_t crc = 0xffffffffu;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

// Whether every chunk of a PNG arrived whole, each with its CRC, up to the end chunk. libpng
// writes its errors straight to stderr, past Qt, so a PNG that would meet one never reaches it.
bool PngArrivedWhole(const std::vector<uint8_t>& bytes)
{
    const auto be32 = [&](size_t at) {
        return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 |
               uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    // Starts at 8, past the signature. Each chunk is a 4-byte length, a 4-byte type, the data and
    // a 4-byte CRC over type and data, so 12 bytes is the smallest chunk; the loop stops when
    // fewer remain.
    for (size_t at = 8; bytes.size() - at >= 12;) {
        const size_t length = be32(at);
        // The length is checked against what is left before any byte of the chunk is read, so a
        // length of 0xffffffff cannot send the CRC past the end. A 0-length IEND needs exactly 12
        // bytes.
        if (length > bytes.size() - at - 12 ||
            Crc32(&bytes[at + 4], length + 4) != be32(at + 8 + length))
            return false;
        if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0)
            return true;
        at += 12 + length;
    }
    // The bytes ran out, or were too few for another chunk, before an IEND was met.
    return false;
}

// The photograph formats ReadPhoto reads here: JPEG with our decoder, HEIC and AVIF where
// libheif has their decoders, and the picture formats among Qt's readers (not its icon,
// cursor and bitmap-font ones).
QString FormatList()
{
    // JPEG is always listed first, then the HEIF formats. Only the five named Qt formats are
    // checked, so with Qt reading only png and gif the list ends "PNG, GIF".
    QStringList names{QStringLiteral("JPEG")};
    names << HeifFormatsReadHere();
    const QList<QByteArray> qt = QImageReader::supportedImageFormats();
    for (const auto& [format, name] :
         {std::pair{"png", "PNG"}, std::pair{"tiff", "TIFF"}, std::pair{"webp", "WebP"},
          std::pair{"bmp", "BMP"}, std::pair{"gif", "GIF"}})
        if (qt.contains(QByteArray(format)))
            names << QLatin1String(name);
    return names.join(QStringLiteral(", "));
}

// A photograph with more pixels than can be prepared, with its size where it is known.
QString TooLargeText(const QString& name, QSize size)
{
    // Without a known size, the message leaves the numbers out.
    if (!size.isValid())
        return PhotoText::tr("%1 is too large to be prepared as a photograph; make it smaller in "
                             "a picture program first")
            .arg(name);
    // The million count is truncated: 20000 × 15000 px gives 300, and 1500 × 1000 gives 1.
    return PhotoText::tr("%1 is too large to be prepared as a photograph (%2 × %3 px, %4 million "
                         "pixels); make it smaller in a picture program first")
        .arg(name)
        .arg(size.width())
        .arg(size.height())
        .arg(qint64(size.width()) * size.height() / 1'000'000);
}

// The size a JPEG's frame header gives, read without libjpeg, which refuses it: invalid when
// there is none.
QSize JpegSize(const std::vector<uint8_t>& bytes)
{
    // Starts after the two-byte start marker. at + 9 < size guarantees the bytes up to at + 8 that
    // a frame header's size needs.
    for (size_t at = 2; at + 9 < bytes.size();) {
        // A segment must begin with 0xff. Anything else, fill bytes included, ends the search with
        // an invalid size.
        if (bytes[at] != 0xff)
            return {};
        const uint8_t marker = bytes[at + 1];
        // The segment length counts its own two bytes but not the marker, hence the step of 2 +
        // length below.
        const size_t length = size_t(bytes[at + 2]) << 8 | bytes[at + 3];
        // These are the start-of-frame markers, less the three codes in that range that mark other
        // segments. After the length and one precision byte come the height and then the width, so
        // QSize takes the bytes at 7–8 first.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc)
            return QSize(bytes[at + 7] << 8 | bytes[at + 8], bytes[at + 5] << 8 | bytes[at + 6]);
        at += 2 + length;
    }
    return {};
}

}   // namespace

std::string OwnPicturePath(const TSeedCatalogue& catalogue, int seed, TPictureSlot slot)
{
    // Refuses out-of-range seeds before the catalogue is indexed.
    if (seed < 0 || seed >= TSeedCatalogue::Count)
        return {};
    const std::string own = catalogue.OwnPicturePath(seed, slot);
    // Empty unless the path the catalogue serves for the slot is the seed's own path.
    return catalogue.PicturePaths(seed)[slot] == own ? own : std::string();
}

TPhoto ReadPhoto(const std::string& path, const QString& name)
{
    TPhoto photo;
    std::vector<uint8_t> bytes;
    if (!ReadPhotoFile(path, name, bytes, photo.Error))
        return photo;
    // An empty file gets its own advice instead of falling through to "not a picture".
    if (bytes.empty()) {
        photo.Error = PhotoText::tr("%1 is an empty file (0 bytes); copy it from the camera "
                                    "again")
                          .arg(name);
        return photo;
    }

    // Any file beginning with 0xff 0xd8 takes the JPEG path, whatever its name.
    if (bytes.size() >= 2 && bytes[0] == 0xff && bytes[1] == 0xd8) {
        const QString damaged = PhotoText::tr("%1 is incomplete or damaged; copy it from the "
                                              "camera again")
                                    .arg(name);
        // Taken before `bytes` is moved into the decoder below. It is the only size TooLargeText
        // can report when the decoder refuses the picture.
        const QSize claimed = JpegSize(bytes);
        try {
            const TJpegPicture jpeg = TJpegPicture::LoadFromBytes(std::move(bytes), path);
            TDecodedPicture decoded = jpeg.Decode();
            // stray bytes between segments leave the picture whole: only damage refuses it
            if (!decoded.Error.empty() || decoded.Warnings > 0) {
                photo.Error = damaged;
                return photo;
            }
            photo.StoredSize = QSize(decoded.Width, decoded.Height);
            photo.Orientation = ExifOrientation(jpeg.Bytes());
            // Orientation 1 means the picture is already upright, so only 2 and above count as
            // turned.
            photo.Turned = photo.Orientation >= 2;
            TPixels upright = Upright({decoded.Width, decoded.Height, std::move(decoded.Pixels)},
                                      photo.Orientation);
            // The QImage only borrows upright's buffer, which dies with this block; copy() gives
            // it its own.
            photo.Image =
                QImage(reinterpret_cast<const uchar*>(upright.Pixels.data()), upright.Width,
                       upright.Height, upright.Width * 4, QImage::Format_RGB32)
                    .copy();
        } catch (const TPictureError& e) {
            switch (e.Fault()) {
            case pfUnsupported:
                photo.Error = PhotoText::tr("%1 is %2, which seedquiz-photo cannot read either; "
                                            "save it as an ordinary JPEG in a picture program "
                                            "first")
                                  .arg(name, JpegVariantText(e.Variant()));
                break;
            case pfTooLarge:
                photo.Error = TooLargeText(name, claimed);
                break;
            case pfOutOfMemory:
                // Rethrown so that the caller sees a memory failure rather than a damaged
                // photograph.
                throw std::bad_alloc();
            default:
                photo.Error = damaged;
                break;
            }
        }
        return photo;
    }

    // HEIF is told by content too. ReadHeif's result is passed on field by field, leaving
    // Orientation at 0.
    if (const QString heif = HeifFormatOf(bytes.data(), bytes.size()); !heif.isEmpty()) {
        THeifPicture read = ReadHeif(bytes, name);
        photo.Image = std::move(read.Image);
        photo.StoredSize = read.StoredSize;
        photo.Turned = read.Turned;
        photo.Error = read.Error;
        return photo;
    }

    const std::string format = PictureFormatOf(bytes);
    // fromRawData does not copy, so `bytes` must outlive data, buffer and reader; it lives until
    // the function returns.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const auto unreadable = [&] {
        return format.empty()
                   ? PhotoText::tr("%1 is not a picture this computer can read (it reads %2)")
                         .arg(name, FormatList())
                   : PhotoText::tr("%1 is %2 that this computer cannot read: it is damaged, or "
                                   "its kind is not known here; open it in a picture program and "
                                   "save it as a JPEG")
                         .arg(name, PictureFormatText(format));
    };
    // A PNG with a truncated or corrupt chunk is refused before Qt sees it, so libpng never meets
    // it.
    if (format == "PNG" && !PngArrivedWhole(bytes)) {
        photo.Error = unreadable();
        return photo;
    }
    QImage image;
    QImageIOHandler::Transformations applied = QImageIOHandler::TransformationNone;
    {
        // libpng and the other readers' complaints, told through Qt, are theirs to log
        const TReaderMessages readers;
        // reader.size() reads only the header. The size stays invalid when the reader cannot tell
        // it in advance, and is then taken from the decoded image.
        photo.StoredSize = reader.size();
        // Qt refuses to decode past its allocation limit, which would read as damage
        if (const QSize size = photo.StoredSize;
            size.isValid() && qint64(size.width()) * size.height() * 4 >
                                  qint64(QImageReader::allocationLimit()) * 1024 * 1024) {
            photo.Error = TooLargeText(name, size);
            return photo;
        }
        applied = reader.transformation();
        image = reader.read();
    }
    if (image.isNull()) {
        photo.Error = unreadable();
        return photo;
    }
    if (!photo.StoredSize.isValid())
        photo.StoredSize = image.size();
    photo.Turned = applied != QImageIOHandler::TransformationNone;
    // Qt turns what its readers report (TIFF's orientation); the EXIF of a PNG or WebP, which
    // they leave unread, is turned here
    if (const int orientation = photo.Turned ? 0 : PngOrWebpExifOrientation(bytes);
        orientation >= 2) {
        // as words of four bytes, keeping any transparency for the drawing over black
        const QImage::Format words =
            image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        const QImage stored = image.convertToFormat(words);
        std::vector<uint32_t> pixels(size_t(stored.width()) * size_t(stored.height()));
        // Copied row by row through constScanLine, so the vector holds the rows with no gap
        // between them.
        for (int y = 0; y < stored.height(); ++y)
            std::memcpy(pixels.data() + size_t(y) * size_t(stored.width()), stored.constScanLine(y),
                        size_t(stored.width()) * 4);
        const TPixels upright =
            Upright({stored.width(), stored.height(), std::move(pixels)}, orientation);
        image = QImage(reinterpret_cast<const uchar*>(upright.Pixels.data()), upright.Width,
                       upright.Height, upright.Width * 4, words)
                    .copy();
        photo.Orientation = orientation;
        photo.Turned = true;
    }
    photo.Image = image;
    return photo;
}

TPhotoVerdict PhotoVerdictOf(const std::string& path, const std::vector<TPictureSlot>& served,
                             const std::vector<TEditionPlaces>& editions)
{
    const QString name = LocalText(path);
    const TPhoto photo = ReadPhoto(path, name);
    // A null image fails with ReadPhoto's own reason.
    if (photo.Image.isNull())
        return {false, false, photo.Error.toStdString()};
    // The first served slot with a refusal decides the verdict. With no slots served, any readable
    // photograph passes, carrying whether it was turned.
    for (TPictureSlot slot : served)
        if (const QString refusal = LineRefusal(photo.Image.size(), slot, editions, name);
            !refusal.isEmpty())
            return {false, false, refusal.toStdString()};
    return {true, photo.Turned, {}};
}

QString LineRefusal(QSize photo, TPictureSlot slot, const std::vector<TEditionPlaces>& editions,
                    const QString& name)
{
    // Only a photograph whose prepared size counts as a line is refused; every other size yields
    // the empty string.
    if (!PreparedIsLine(photo, slot, editions))
        return {};
    const QSize prepared = PreparedSize(photo, slot, editions);
    return PhotoText::tr("%1 (%2 × %3 px) is a mere strip: prepared for slot %4 it would be "
                         "%5 × %6 px, and the quiz would show it as a line at most; choose a "
                         "photograph of the seed")
        .arg(name)
        .arg(photo.width())
        .arg(photo.height())
        .arg(int(slot))
        .arg(prepared.width())
        .arg(prepared.height());
}

std::vector<uint32_t> PixelsAt(const QImage& image, QSize size)
{
    // The black fill shows through any transparency, since drawImage blends over what is there.
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        // The painter is ended at this brace, before the canvas's scanlines are read.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Scaled to exactly `size`, ignoring aspect, so the caller must already pass a fitted size
        // such as PreparedSize's.
        painter.drawImage(QRect(QPoint(0, 0), size),
                          image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    std::vector<uint32_t> pixels(size_t(size.width()) * size_t(size.height()));
    for (int y = 0; y < size.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(canvas.constScanLine(y));
        // The top byte is forced to 0xff, so every word is opaque 0xffRRGGBB whatever the canvas
        // holds there.
        for (int x = 0; x < size.width(); ++x)
            pixels[size_t(y) * size_t(size.width()) + size_t(x)] = 0xff000000u | row[x];
    }
    return pixels;
}

QSize PreparedSize(QSize photo, TPictureSlot slot, const std::vector<TEditionPlaces>& editions)
{
    // Fits the photograph's size into the slot's box, which TargetBox takes from the editions.
    return FittedSize(photo, TargetBox(slot, editions));
}

std::vector<uint8_t> PreparedJpeg(const QImage& photo, QSize size)
{
    TJpegWriteOptions options;
    options.Quality = 90;
    options.Encoding = TJpegEncoding::Baseline;
    // The pixels are drawn at `size` first, so the encoder receives exactly width × height words.
    return EncodeJpeg(size.width(), size.height(), PixelsAt(photo, size), options);
}
