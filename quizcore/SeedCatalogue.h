#pragma once

#include "PictureSlot.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The fixed, built-in knowledge of the quiz: 39 seeds, their answer names, the order the
// beginner's list offers them in, and which picture files exist for each.

struct TSeedEntry {
    int32_t Number;          // 0..38; also the file name of the seed's pictures
    std::string_view Name;   // the answer, UTF-8 in composed form
    bool HasPhotoPair;       // obr/0/n.jpg and obr/1/n.jpg exist
    bool HasPicture2;        // obr/2/n.jpg exists
};

// The picture file of each slot.
using TPicturePaths = TSlotTable<std::string>;

class TSeedCatalogue {
public:
    static constexpr int32_t Count = 39;

    // The row for a seed number 0..38; other numbers never reach it (they come from the draw).
    const TSeedEntry& Entry(int32_t number) const;
    // The 39 names in the order the drop-down list offers them (Czech alphabetical, not sorted
    // here).
    const std::array<std::string_view, Count>& ChoiceList() const;
    // The picture files of a seed, relative to the working directory, joined with '/'.
    TPicturePaths PicturePaths(int32_t number) const;
    // The seed's own picture for a slot, whether or not the catalogue says it exists:
    // obr/<folder of the slot>/<number>.jpg.
    std::string OwnPicturePath(int32_t number, TPictureSlot slot) const;
};

// The picture folder, relative to the working directory.
inline constexpr std::string_view PictureFolder = "obr";
