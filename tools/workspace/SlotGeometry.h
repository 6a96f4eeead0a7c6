#pragma once

#include "PicturePlaces.h"

// How much of a slot an edition's quiz window leaves unseen: what the pictures drawn after it
// cover, and what lies outside the window.
struct TSlotCover {
    enum TSide { Nothing, LeftPart, RightPart, Top, Bottom, Inside };
    int HiddenPercent = 0;   // of the slot's area, rounded down
    TSide Side = Nothing;    // the side the unseen part is on; Inside when it is on none
};

TSlotCover CoverOf(const TEditionPlaces& edition, TPictureSlot slot);
