#pragma once

#include "SeedCatalogue.h"

#include <QImage>

#include <array>
#include <filesystem>
#include <mutex>
#include <string>

// The bundled picture folder: every file the catalogue names, drawn from the seeds' looks, and
// the contact sheet that shows them all for review.

struct TSeedPictures {
    int32_t Number = 0;
    TPicturePaths Paths;            // as the catalogue names them, slot 1 first
    TSlotTable<QImage> Images;      // the picture each path holds
};

// The four pictures the quiz shows for a seed. A path named after the seed's number holds one
// of its own views; any other path is a shared placeholder.
TSeedPictures DrawSeedPictures(const TSeedCatalogue& catalogue, int32_t number);

// Writes the picture as a baseline JPEG of quality 88, creating its folder.
void WritePicture(const std::filesystem::path& file, const QImage& image);

// Draws and writes every named file under `root` (the folder that holds obr); returns how many
// files were written. When `contactSheet` is not empty, also writes that PNG.
int WritePictureSet(const TSeedCatalogue& catalogue, const std::filesystem::path& root,
    const std::filesystem::path& contactSheet = {});

// Lays out every seed's four pictures, scaled as the quiz window shows them, with the seed's
// number and name; `scale` shrinks the whole sheet. Seeds may be added from several threads,
// in any order: each has its own place on the sheet.
class TContactSheet {
public:
    explicit TContactSheet(double scale);
    void Add(const TSeedPictures& pictures, const std::string& name);
    QImage Image() const { return sheet_; }

private:
    double scale_;
    QImage sheet_;
    std::mutex guard_;
};
