/*
 * Works out where the quiz window places its four pictures, Image1 to Image4, and the largest size
 * each slot reaches across editions. PicturePlacesOf finds each picture control by name and copies
 * its rectangle, fit switches and position in the control list. It then adds each parent's offset.
 * LargestPlace takes the greatest width and height for one slot over those results.
 */
#include "PicturePlaces.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Finds a control by name with a linear search. An empty name returns null, which ends the parent
// walk at a top-level control.
const TControlSpec* Find(const TFormSpec& window, std::string_view name)
{
    if (name.empty())
        return nullptr;
    for (const TControlSpec& c : window.Controls)
        if (c.Name == name)
            return &c;
    return nullptr;
}

}   // namespace

TEditionPlaces PicturePlacesOf(std::string name, const TFormSpec& quizWindow)
{
    TEditionPlaces places{std::move(name), &quizWindow, {}};
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string control = "Image" + std::to_string(slot);
        const TControlSpec* c = Find(quizWindow, control);
        // A control with the right name but another kind counts as missing too.
        if (!c || c->Kind != ckPicture)
            throw std::logic_error(places.Name + " quiz window has no picture " + control);
        TSlotPlace& place = places.Slots[size_t(slot - 1)];
        place = {c->Left, c->Top, c->Width, c->Height,
            {c->Stretch, c->Proportional, c->Center}, int(c - quizWindow.Controls.data())};
        // Example: a picture at 16,16 inside a group box at 24,32 ends up at 40,48.
        for (const TControlSpec* parent = Find(quizWindow, c->Parent); parent;
             parent = Find(quizWindow, parent->Parent)) {
            place.Left += parent->Left;
            place.Top += parent->Top;
        }
    }
    return places;
}

TSlotPlace LargestPlace(const std::vector<TEditionPlaces>& editions, int slot)
{
    // With no editions, both sizes stay 0. Position, switches and draw order always keep their
    // defaults.
    TSlotPlace largest;
    for (const TEditionPlaces& e : editions) {
        const TSlotPlace& p = e.Slots[size_t(slot - 1)];
        largest.Width = std::max(largest.Width, p.Width);
        largest.Height = std::max(largest.Height, p.Height);
    }
    return largest;
}
