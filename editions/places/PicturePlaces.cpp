/*
 * Finds where a quiz window places each picture slot. The slot's control is looked up by name and
 * must be a picture. Its rectangle is moved from parent-relative to client-area coordinates by
 * adding the offset of each ancestor found. Its fit switches and its index in the control list are
 * kept alongside. LargestPlace then takes, for one slot, the widest width and tallest height
 * across several editions.
 */
#include "PicturePlaces.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Searches by name in list order, so the first of any duplicate names wins. An empty name is the
// Parent of a top-level control; it gives nullptr, which stops the parent walk.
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

TWindowRect WindowRectOf(const TFormSpec& window, const TControlSpec& control)
{
    TWindowRect rect{control.Left, control.Top, control.Width, control.Height};
    // Only positions are added; the size stays the control's own. For example, plain Image1 at
    // (16, 16) inside GroupBox1 at (24, 32) ends up at (40, 48).
    for (const TControlSpec* parent = Find(window, control.Parent); parent;
         parent = Find(window, parent->Parent)) {
        rect.Left += parent->Left;
        rect.Top += parent->Top;
    }
    return rect;
}

TEditionPlaces PicturePlacesOf(std::string name, const TFormSpec& quizWindow)
{
    TEditionPlaces places{std::move(name), &quizWindow, {}};
    for (TPictureSlot slot : PictureSlots) {
        const std::string control = ControlNameOf(slot);
        const TControlSpec* c = Find(quizWindow, control);
        // A missing control and a control of another kind both throw, and the message names the
        // edition and the control.
        if (!c || c->Kind != ckPicture)
            throw std::logic_error(places.Name + " quiz window has no picture " + control);
        const TWindowRect rect = WindowRectOf(quizWindow, *c);
        // DrawOrder is the control's index in Controls, found by pointer subtraction. This works
        // because c points into that same vector.
        places.Slots[slot] = {rect.Left,
                              rect.Top,
                              rect.Width,
                              rect.Height,
                              {c->Stretch, c->Proportional, c->Center},
                              int(c - quizWindow.Controls.data())};
    }
    return places;
}

TSlotPlace LargestPlace(const std::vector<TEditionPlaces>& editions, TPictureSlot slot)
{
    // Starts at 0×0, so an empty editions list gives a zero size. Only Width and Height are filled
    // in; position, switches and DrawOrder keep their defaults.
    TSlotPlace largest;
    for (const TEditionPlaces& e : editions) {
        const TSlotPlace& p = e.Slots[slot];
        largest.Width = std::max(largest.Width, p.Width);
        largest.Height = std::max(largest.Height, p.Height);
    }
    return largest;
}
