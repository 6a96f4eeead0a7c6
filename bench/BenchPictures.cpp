/*
 * Writes the textured JPEG files the benchmark times. TQuestionSets writes one four-file question
 * per size, on the first request for that size. OwnPhotographFolder lays out a whole picture
 * folder with a distinct file for every catalogue path. It cuts each file from one base texture
 * per slot through Variant, and a stamp file lets later runs reuse the folder.
 */
#include "BenchPictures.h"

#include "JpegWriter.h"
#include "SeedCatalogue.h"
#include "TexturedPicture.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

TQuestionFiles WriteQuestionFiles(const std::string& where, QSize size, uint32_t seed)
{
    const fs::path folder = where;
    fs::create_directories(folder);
    TQuestionFiles files;
    for (TPictureSlot slot : PictureSlots) {
        const QSize s = slot == psSlot4 ? size.transposed() : size;
        // The file is named after int(slot), while the pixel seed uses the slot's index, so seed 2
        // gives seeds 8 to 11.
        const fs::path file = folder / (std::to_string(int(slot)) + ".jpg");
        WriteJpegFile(file.string(), s.width(), s.height(),
                      TexturedPixels(s.width(), s.height(), seed * 4 + uint32_t(IndexOf(slot))));
        files[slot] = file.string();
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

const TQuestionFiles& TQuestionSets::Pictures(QSize size)
{
    const auto key = std::make_pair(size.width(), size.height());
    auto found = sets_.find(key);
    if (found == sets_.end()) {
        const fs::path folder = fs::path(folder_) / (std::to_string(size.width()) + "x" +
                                                     std::to_string(size.height()));
        found =
            sets_
                .emplace(key, WriteQuestionFiles(folder.string(), size, uint32_t(sets_.size() + 2)))
                .first;
    }
    return found->second;
}

namespace {

// The base picture turned a different way for every file: moved round by a step of its own
// in both directions and its colour channels put in another order. Texture, detail and so the
// cost of decoding stay those of the base; the pixels of any two files differ everywhere.
std::vector<uint32_t> Variant(const std::vector<uint32_t>& base, QSize size, int k)
{
    const int w = size.width(), h = size.height();
    // For a 2400x1800 base and k = 1, dx = (342 + 37) % 2400 = 379 and dy = (360 + 23) % 1800 =
    // 383. Rows and columns wrap around.
    const int dx = (k * (w / 7 + 37)) % w, dy = (k * (h / 5 + 23)) % h;
    static constexpr int Orders[6][3] = {{16, 8, 0}, {8, 0, 16}, {0, 16, 8},
                                         {16, 0, 8}, {0, 8, 16}, {8, 16, 0}};
    // k = 7 picks Orders[1], {8, 0, 16}: red moves to green's bits, green to blue's, and blue to
    // red's.
    const int* order = Orders[k % 6];
    std::vector<uint32_t> pixels(base.size());
    for (int y = 0; y < h; ++y) {
        const uint32_t* from = &base[size_t((y + dy) % h) * size_t(w)];
        uint32_t* to = &pixels[size_t(y) * size_t(w)];
        for (int x = 0; x < w; ++x) {
            const uint32_t p = from[(x + dx) % w];
            to[x] = 0xff000000u | (p >> 16 & 0xff) << order[0] | (p >> 8 & 0xff) << order[1] |
                    (p & 0xff) << order[2];
        }
    }
    return pixels;
}

}   // namespace

std::string OwnPhotographFolder(const std::string& cache, QSize size)
{
    const fs::path folder =
        fs::path(cache) / (std::to_string(size.width()) + "x" + std::to_string(size.height()));
    const fs::path stamp = folder.string() + ".complete";
    // The stamp is written only after every file. A run cut short leaves no stamp, and the next
    // call clears the half-written folder and starts over.
    if (fs::exists(stamp))
        return folder.string();
    fs::remove_all(folder);
    std::set<std::string> paths[4];
    const TSeedCatalogue catalogue;
    for (int32_t n = 0; n < TSeedCatalogue::Count; ++n) {
        const TPicturePaths p = catalogue.PicturePaths(n);
        for (TPictureSlot slot : PictureSlots)
            paths[IndexOf(slot)].insert(p[slot]);
    }
    const std::string prefix = std::string(PictureFolder) + "/";
    // k runs on across all slots and files, so each file gets its own shift and channel order.
    int k = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const QSize s = slot == 3 ? size.transposed() : size;
        const std::vector<uint32_t> base =
            TexturedPixels(s.width(), s.height(), 40 + uint32_t(slot));
        for (const std::string& path : paths[slot]) {
            // Slots 1 and 2 share the placeholder path; it is written once.
            const fs::path file = folder / path.substr(prefix.size());
            if (fs::exists(file))
                continue;
            fs::create_directories(file.parent_path());
            WriteJpegFile(file.string(), s.width(), s.height(), Variant(base, s, ++k));
        }
    }
    std::ofstream(stamp) << "done\n";
    return folder.string();
}
