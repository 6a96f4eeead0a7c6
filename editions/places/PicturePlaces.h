#pragma once

#include "FormLayout.h"
#include "PictureFit.h"
#include "PictureSlot.h"

#include <string>
#include <vector>

// Where each edition's quiz window puts its four pictures, read from the edition's layout.

// A control's place in its window's client area.
struct TWindowRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// The control's rectangle in its window's client area: its own place with every parent's
// offset added. A parent the window lacks ends the walk.
TWindowRect WindowRectOf(const TFormSpec& window, const TControlSpec& control);

struct TSlotPlace {
    int Left = 0, Top = 0;   // in the quiz window's client area, parents' offsets added
    int Width = 0, Height = 0;
    TFitSwitches Switches;
    int DrawOrder = 0;   // among the window's pictures; later ones are drawn on top
};

struct TEditionPlaces {
    std::string Name;                    // "themed" or "plain"
    const TFormSpec* Window = nullptr;   // the quiz window it was read from
    TSlotTable<TSlotPlace> Slots;
};

// Throws std::logic_error when the layout lacks one of Image1..Image4.
TEditionPlaces PicturePlacesOf(std::string name, const TFormSpec& quizWindow);

// The largest width and height the slot is drawn in over all editions.
TSlotPlace LargestPlace(const std::vector<TEditionPlaces>& editions, TPictureSlot slot);
