#include "PictureSet.h"

#include "JpegWriter.h"
#include "PictureViews.h"
#include "SeedLooks.h"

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
    WriteJpegFile(
        file.string(), rgb.width(), rgb.height(), pixels,
        {.Quality = 88, .Encoding = TJpegEncoding::Baseline, .StoredAs = TJpegStoredAs::YCbCr});
}

int WritePictureSet(const TSeedCatalogue& catalogue, const fs::path& root)
{
    // Each path is written by the first seed that names it, so a shared placeholder is
    // written once; the choice depends only on the catalogue, never on which task runs first.
    std::set<std::string> named;
    std::vector<TSlotTable<bool>> writes(TSeedCatalogue::Count);
    for (int32_t n = 0; n < TSeedCatalogue::Count; ++n) {
        const TPicturePaths paths = catalogue.PicturePaths(n);
        for (TPictureSlot slot : PictureSlots)
            writes[size_t(n)][slot] = named.insert(paths[slot]).second;
    }

    // One task per seed. Drawing from a pool thread also keeps the raster engine from
    // splitting every gradient fill over threads of its own, which costs more than it gains
    // on seed-sized shapes.
    std::mutex guard;
    std::string failure;
    QThreadPool pool;
    pool.setMaxThreadCount(std::max(1, std::min(QThread::idealThreadCount(), 2)));
    for (int32_t n = 0; n < TSeedCatalogue::Count; ++n)
        pool.start([&, n] {
            try {
                const TSeedPictures pictures = DrawSeedPictures(catalogue, n);
                for (TPictureSlot slot : PictureSlots)
                    if (writes[size_t(n)][slot])
                        WritePicture(root / pictures.Paths[slot], pictures.Images[slot]);
            } catch (const std::exception& e) {
                const std::lock_guard lock(guard);
                if (failure.empty())
                    failure = e.what();
            }
        });
    pool.waitForDone();
    if (!failure.empty())
        throw std::runtime_error(failure);
    return int(named.size());
}
