/*
 * Measures how much of a slot an edition hides. The slot's rectangle is clipped to the window's
 * client area when the edition has a window. Every other slot with a higher DrawOrder is then cut
 * away, and the percentage and side follow from what remains visible.
 */
#include "SlotGeometry.h"

#include "FormLayout.h"

#include <QRegion>

TSlotCover CoverOf(const TEditionPlaces& edition, TPictureSlot slot)
{
    const TSlotPlace& place = edition.Slots[slot];
    const QRect rect(place.Left, place.Top, place.Width, place.Height);
    QRegion seen(rect);
    if (edition.Window)
        seen &= QRegion(0, 0, edition.Window->ClientWidth, edition.Window->ClientHeight);
    for (TPictureSlot other : PictureSlots) {
        const TSlotPlace& p = edition.Slots[other];
        if (other != slot && p.DrawOrder > place.DrawOrder)
            seen -= QRegion(p.Left, p.Top, p.Width, p.Height);
    }
    qint64 visible = 0;
    for (const QRect& r : seen)
        visible += qint64(r.width()) * r.height();
    const qint64 area = qint64(rect.width()) * rect.height();
    TSlotCover cover;
    // Example: a 200 × 100 slot (20000 px) with 15000 px visible gives 25; the division rounds
    // down, and a slot of zero area counts as 0 hidden.
    cover.HiddenPercent = area > 0 ? int((area - visible) * 100 / area) : 0;
    if (cover.HiddenPercent == 0)
        return cover;
    // The side comes from the visible part's bounding box: if it is narrower than the slot and
    // starts right of the slot's left edge, the hidden part is on the left. A hole that leaves the
    // bounds unchanged is Inside.
    const QRect bounds = seen.boundingRect();
    if (bounds.width() < rect.width())
        cover.Side = bounds.left() > rect.left() ? TSlotCover::LeftPart : TSlotCover::RightPart;
    else if (bounds.height() < rect.height())
        cover.Side = bounds.top() > rect.top() ? TSlotCover::Top : TSlotCover::Bottom;
    else
        cover.Side = TSlotCover::Inside;
    return cover;
}
