/*
 * Builds a temporary working folder in which every picture path the catalogue names is a symbolic
 * link. At first each link points to a small textured JPEG of its slot. Larger sets are written
 * per size on demand, and PointSeed or PointAll re-aim links at them. Link swaps each link in by
 * rename, so a reader never finds the path missing.
 */
#include "BenchFolder.h"

#include "JpegWriter.h"
#include "SeedCatalogue.h"
#include "TexturedPicture.h"

#include <QDir>

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

TQuestionFiles WriteQuestionFiles(const std::string& where, QSize size, uint32_t seed)
{
    const fs::path folder = where;
    fs::create_directories(folder);
    TQuestionFiles files;
    for (int slot = 0; slot < 4; ++slot) {
        // The fourth slot is turned upright: 2400x1800 becomes 1800x2400.
        const QSize s = slot == 3 ? size.transposed() : size;
        const fs::path file = folder / (std::to_string(slot + 1) + ".jpg");
        WriteJpegFile(file.string(), s.width(), s.height(),
                      TexturedPixels(s.width(), s.height(), seed * 4 + uint32_t(slot)));
        files[size_t(slot)] = file.string();
    }
    return files;
}

std::vector<int32_t> SeedsWithOwnPictures()
{
    const TSeedCatalogue catalogue;
    std::vector<int32_t> seeds;
    for (int32_t n = 0; n < TSeedCatalogue::Count; ++n)
        if (catalogue.Entry(n).HasPhotoPair && catalogue.Entry(n).HasPicture2)
            seeds.push_back(n);
    return seeds;
}

TBenchFolder::TBenchFolder(QSize smallSize) : previous_(fs::current_path().string())
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const fs::path root = Root();
    for (const char* sub : {"obr/0", "obr/1", "obr/2", "obr/3"})
        fs::create_directories(root / sub);
    small_ = WriteQuestionFiles((root / "small").string(), smallSize, 1);
    const TSeedCatalogue catalogue;
    for (int32_t n = 0; n < TSeedCatalogue::Count; ++n) {
        const TPicturePaths paths = catalogue.PicturePaths(n);
        for (size_t slot = 0; slot < 4; ++slot)
            if (!fs::is_symlink(root / paths[slot]))
                Link(paths[slot], small_[slot]);
    }
    // The working directory changes last. Link builds absolute paths from Root(), so it does not
    // depend on it.
    fs::current_path(root);
}

TBenchFolder::~TBenchFolder()
{
    std::error_code ignored;
    // This runs before the members are destroyed, so the process leaves the temporary folder
    // before that folder is removed.
    fs::current_path(previous_, ignored);
}

const TQuestionFiles& TBenchFolder::Pictures(QSize size)
{
    const auto key = std::make_pair(size.width(), size.height());
    auto found = sets_.find(key);
    if (found == sets_.end()) {
        const fs::path folder = fs::path(Root()) / "large" /
            (std::to_string(size.width()) + "x" + std::to_string(size.height()));
        // Seed 1 belongs to the small set, so the first new size gets seed 2 and the next seed 3.
        // std::map keeps earlier references valid across inserts.
        found = sets_.emplace(key, WriteQuestionFiles(folder.string(), size, uint32_t(sets_.size() + 2))).first;
    }
    return found->second;
}

void TBenchFolder::Link(const std::string& relative, const std::string& target)
{
    const fs::path link = fs::path(Root()) / relative;
    // A new link renamed over the old one, so the path never goes missing.
    const fs::path fresh = link.string() + ".new";
    // Removing a leftover ".new" lets create_symlink succeed; rename then replaces the old link in
    // one step.
    fs::remove(fresh);
    fs::create_symlink(target, fresh);
    fs::rename(fresh, link);
}

void TBenchFolder::PointSeed(int32_t seed, const TQuestionFiles& files)
{
    const TSeedCatalogue catalogue;
    const TPicturePaths paths = catalogue.PicturePaths(seed);
    for (size_t slot = 0; slot < 4; ++slot)
        if (paths[slot].find("neni") == std::string::npos)
            Link(paths[slot], files[slot]);
}

void TBenchFolder::PointAll(const TQuestionFiles& files)
{
    const TSeedCatalogue catalogue;
    for (int32_t n = 0; n < TSeedCatalogue::Count; ++n) {
        const TPicturePaths paths = catalogue.PicturePaths(n);
        for (size_t slot = 0; slot < 4; ++slot)
            Link(paths[slot], files[slot]);
    }
}
