#include "PictureSet.h"

#include "JpegWriter.h"
#include "PictureViews.h"
#include "SeedLooks.h"

#include <QFont>
#include <QPainter>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <mutex>
#include <set>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

bool IsOwnPicture(const std::string& path, int32_t number)
{
    return fs::path(path).stem().string() == std::to_string(number);
}

// The places of the quiz window: the first two and the tall one shrink their picture to fit,
// keeping its proportions; the third shows it as it is.
constexpr QSize QuizPlaces[4] = {{233, 233}, {233, 233}, {460, 260}, {169, 297}};
constexpr bool QuizScales[4] = {true, true, false, true};

// One seed's card on the sheet, in quiz pixels.
constexpr int Gap = 6, CardMargin = 14;
constexpr int CardWidth = 233 + Gap + 233 + Gap + 169;
constexpr int CardHeight = 233 + Gap + 260;
constexpr int Columns = 6, Rows = (TSeedCatalogue::Count + Columns - 1) / Columns;
constexpr QPoint PlaceAt[4] = {{0, 0}, {233 + Gap, 0}, {0, 233 + Gap}, {2 * (233 + Gap), 0}};

}   // namespace

TSeedPictures DrawSeedPictures(const TSeedCatalogue& catalogue, int32_t number)
{
    TSeedPictures pictures;
    pictures.Number = number;
    pictures.Paths = catalogue.PicturePaths(number);
    const TSeedLook& look = SeedLook(number);
    for (TPictureSlot slot : PictureSlots) {
        const bool own = IsOwnPicture(pictures.Paths[slot], number);
        QImage& image = pictures.Images[slot];
        switch (slot) {
        case psSlot1:
            image = own ? PaintHandful(look) : PaintNoPhotograph();
            break;
        case psSlot2:
            image = own ? PaintCloseUp(look) : PaintNoPhotograph();
            break;
        case psSlot3:
            image = own ? PaintRow(look) : PaintNoPicture();
            break;
        case psSlot4:
            image = own ? PaintColumn(look) : PaintNoPicture();
            break;
        }
    }
    return pictures;
}

void WritePicture(const fs::path& file, const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<uint32_t> pixels(size_t(rgb.width()) * size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        std::copy(line, line + rgb.width(), pixels.begin() + ptrdiff_t(y) * rgb.width());
    }
    fs::create_directories(file.parent_path());
    WriteJpegFile(file.string(), rgb.width(), rgb.height(), pixels,
        {.Quality = 88, .Encoding = TJpegEncoding::Baseline, .StoredAs = TJpegStoredAs::YCbCr});
}

int WritePictureSet(
    const TSeedCatalogue& catalogue, const fs::path& root, const fs::path& contactSheet)
{
    // Each path is written by the first seed that names it, so a shared placeholder is
    // written once; the choice depends only on the catalogue, never on which task runs first.
    std::set<std::string> named;
    std::vector<std::array<bool, 4>> writes(TSeedCatalogue::Count);
    for (int32_t n = 0; n < TSeedCatalogue::Count; ++n) {
        const TPicturePaths paths = catalogue.PicturePaths(n);
        for (TPictureSlot slot : PictureSlots)
            writes[size_t(n)][IndexOf(slot)] = named.insert(paths[slot]).second;
    }

    // One task per seed. Drawing from a pool thread also keeps the raster engine from
    // splitting every gradient fill over threads of its own, which costs more than it gains
    // on seed-sized shapes.
    TContactSheet sheet(0.5);
    std::mutex guard;
    std::string failure;
    QThreadPool pool;
    pool.setMaxThreadCount(std::max(1, std::min(QThread::idealThreadCount(), 2)));
    for (int32_t n = 0; n < TSeedCatalogue::Count; ++n)
        pool.start([&, n] {
            try {
                const TSeedPictures pictures = DrawSeedPictures(catalogue, n);
                for (TPictureSlot slot : PictureSlots)
                    if (writes[size_t(n)][IndexOf(slot)])
                        WritePicture(root / pictures.Paths[slot], pictures.Images[slot]);
                if (!contactSheet.empty())
                    sheet.Add(pictures, std::string(catalogue.Entry(n).Name));
            } catch (const std::exception& e) {
                const std::lock_guard lock(guard);
                if (failure.empty())
                    failure = e.what();
            }
        });
    pool.waitForDone();
    if (!failure.empty())
        throw std::runtime_error(failure);

    if (!contactSheet.empty()) {
        if (contactSheet.has_parent_path())
            fs::create_directories(contactSheet.parent_path());
        if (!sheet.Image().save(QString::fromStdString(contactSheet.string()), "PNG", 0))
            throw std::runtime_error("Cannot write " + contactSheet.string());
    }
    return int(named.size());
}

TContactSheet::TContactSheet(double scale) : scale_(scale)
{
    const int w = int(std::lround((Columns * (CardWidth + 2 * CardMargin)) * scale));
    const int h = int(std::lround((Rows * (CardHeight + 2 * CardMargin)) * scale));
    sheet_ = QImage(w, h, QImage::Format_RGB32);
    sheet_.fill(QColor(28, 30, 34));
}

void TContactSheet::Add(const TSeedPictures& pictures, const std::string& name)
{
    const int n = pictures.Number;
    const QPointF card((n % Columns) * (CardWidth + 2 * CardMargin) + CardMargin,
        (n / Columns) * (CardHeight + 2 * CardMargin) + CardMargin);
    std::array<QImage, 4> shrunk;
    for (size_t slot = 0; slot < 4; ++slot) {
        const QImage& image = pictures.Images[PictureSlots[slot]];
        const QSize place = QuizPlaces[slot];
        const QImage shown = QuizScales[slot]
            ? image.scaled(place, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : image.copy(QRect(QPoint(0, 0), image.size().boundedTo(place)));
        shrunk[slot] = shown.scaled(std::max(1, int(std::lround(shown.width() * scale_))),
            std::max(1, int(std::lround(shown.height() * scale_))), Qt::IgnoreAspectRatio,
            Qt::SmoothTransformation);
    }
    const std::lock_guard lock(guard_);
    QPainter p(&sheet_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (size_t slot = 0; slot < 4; ++slot) {
        const QPointF at = (card + QPointF(PlaceAt[slot])) * scale_;
        p.drawImage(QPointF(std::round(at.x()), std::round(at.y())), shrunk[slot]);
    }
    // number and name in the space under the tall picture
    const QRectF label(
        card + QPointF(2 * (233 + Gap), 297 + Gap), QSizeF(169, CardHeight - 297 - Gap));
    const QRectF device(label.topLeft() * scale_, label.size() * scale_);
    QFont big(QStringLiteral("Liberation Sans"));
    big.setPixelSize(std::max(8, int(std::lround(46 * scale_))));
    big.setBold(true);
    p.setFont(big);
    p.setPen(QColor(236, 236, 232));
    p.drawText(device.adjusted(0, 0, 0, -device.height() * 0.55), Qt::AlignLeft | Qt::AlignBottom,
        QString::number(n));
    QFont small = big;
    small.setBold(false);
    small.setPixelSize(std::max(7, int(std::lround(22 * scale_))));
    p.setFont(small);
    p.drawText(device.adjusted(0, device.height() * 0.47, 0, 0),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        QString::fromUtf8(name.data(), qsizetype(name.size())));
}
