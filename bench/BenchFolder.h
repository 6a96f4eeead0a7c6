#pragma once

#include <QSize>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <map>
#include <vector>
#include <string>

// The four files of one question, for slots 1..4.
using TQuestionFiles = std::array<std::string, 4>;

// A temporary working folder for the benchmark. Every path the catalogue names under obr/ is a
// symbolic link, at first to a small textured picture of its slot, and any seed's links can be
// pointed at other files, so a question's pictures change without rewriting JPEG files.
class TBenchFolder {
public:
    explicit TBenchFolder(QSize smallSize);   // also makes the folder the working directory
    ~TBenchFolder();
    TBenchFolder(const TBenchFolder&) = delete;
    TBenchFolder& operator=(const TBenchFolder&) = delete;

    // Four textured pictures of the size (the tall fourth slot gets it turned), written once.
    const TQuestionFiles& Pictures(QSize size);
    const TQuestionFiles& SmallPictures() const { return small_; }

    // The seed's four paths lead to the files; placeholders stay as they are.
    void PointSeed(int32_t seed, const TQuestionFiles& files);
    void RestoreSeed(int32_t seed) { PointSeed(seed, small_); }
    // Every path, placeholders too, leads to the file of its slot.
    void PointAll(const TQuestionFiles& files);

    std::string Root() const { return dir_.path().toStdString(); }

private:
    void Link(const std::string& relative, const std::string& target);

    QTemporaryDir dir_;
    std::string previous_;
    TQuestionFiles small_;
    std::map<std::pair<int, int>, TQuestionFiles> sets_;
};

// Writes four textured pictures of the size into the folder as 1.jpg..4.jpg; the fourth, for
// the tall slot, turned upright.
TQuestionFiles WriteQuestionFiles(const std::string& folder, QSize size, uint32_t seed);

// Seeds whose four slots show their own files, not placeholders.
std::vector<int32_t> SeedsWithOwnPictures();
