#pragma once

#include "SeedCatalogue.h"

#include <QImage>

#include <filesystem>

// The bundled picture folder: every file the catalogue names, drawn from the seeds' looks.

struct TSeedPictures {
    int32_t Number = 0;
    TPicturePaths Paths;         // as the catalogue names them, slot 1 first
    TSlotTable<QImage> Images;   // the picture each path holds
};

// The four pictures the quiz shows for a seed. A path named after the seed's number holds one
// of its own views; any other path is a shared placeholder.
TSeedPictures DrawSeedPictures(const TSeedCatalogue& catalogue, int32_t number);

// Writes the picture as a baseline JPEG of quality 88, creating its folder.
void WritePicture(const std::filesystem::path& file, const QImage& image);

// Draws and writes every named file under `root` (the folder that holds obr); returns how many
// files were written.
int WritePictureSet(const TSeedCatalogue& catalogue, const std::filesystem::path& root);
