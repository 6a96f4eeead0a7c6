#pragma once

#include "PictureFolder.h"

#include <QSize>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The textured photographs the benchmark times, written once per run and shared by measurements.

// Writes four textured pictures of the size into the folder as 1.jpg..4.jpg; the fourth, for
// the tall slot, turned upright.
TQuestionFiles WriteQuestionFiles(const std::string& folder, QSize size, uint32_t seed);

// Seeds whose four slots show their own files, not placeholders.
std::vector<int32_t> SeedsWithOwnPictures();

// Question files of several sizes under one folder, each size written when first asked for.
class TQuestionSets {
public:
    explicit TQuestionSets(std::string folder) : folder_(std::move(folder)) {}
    const TQuestionFiles& Pictures(QSize size);

private:
    std::string folder_;
    std::map<std::pair<int, int>, TQuestionFiles> sets_;
};

// A whole picture folder laid out as obr is, every path the catalogue names (placeholders too)
// a textured photograph of its own: size for slots 1 to 3, turned upright for the tall slot 4.
// No two files are alike, so every question changes what every slot shows. Written under
// cache/WxH once (cache/WxH.complete marks it done); returns that folder.
std::string OwnPhotographFolder(const std::string& cache, QSize size);
