#pragma once

#include "SeedCatalogue.h"

#include <QString>

// What a picture slot shows, as assistive technology is told it.
enum TSlotContent {
    scSeedPicture,   // the seed's own picture: a photograph, the wide or the tall picture
    scPlaceholder,   // the picture that stands in when the seed has none of that kind
    scNotLoaded      // the file could not be loaded; the slot shows nothing
};

struct TPictureText {
    QString Name;          // which slot, and what it shows
    QString Description;   // the same in a sentence, with the slot's place among the four
};

// The accessible name and description of a slot. They never name the seed: that is the answer.
TPictureText PictureText(TPictureSlot slot, TSlotContent content);

// What the slot shows for the seed when its file loaded: the seed's picture or a placeholder.
TSlotContent LoadedContent(const TSeedEntry& seed, TPictureSlot slot);
