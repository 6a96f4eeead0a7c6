#pragma once

#include "FormLayout.h"
#include "PictureFit.h"

#include <array>
#include <string>
#include <vector>

// Where each edition's quiz window puts its four pictures, read from the edition's layout.

struct TSlotPlace {
    int Left = 0, Top = 0;   // in the quiz window's client area, parents' offsets added
    int Width = 0, Height = 0;
    TFitSwitches Switches;
    int DrawOrder = 0;       // among the window's pictures; later ones are drawn on top
};

struct TEditionPlaces {
    std::string Name;                   // "themed" or "plain"
    const TFormSpec* Window = nullptr;  // the quiz window it was read from
    std::array<TSlotPlace, 4> Slots;    // index 0 for slot 1 (Image1) through slot 4 (Image4)
};

// Throws std::logic_error when the layout lacks one of Image1..Image4.
TEditionPlaces PicturePlacesOf(std::string name, const TFormSpec& quizWindow);

// The largest width and height a slot is drawn in over all editions.
TSlotPlace LargestPlace(const std::vector<TEditionPlaces>& editions, int slot);
