#pragma once

#include "SeedLooks.h"
#include "SeedRandom.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

class QPainter;

// Draws single seeds from their look: the outline, relief, surface and cut all follow from the
// description, so every picture of a seed agrees with every other.

enum class TSeedView {
    Face,   // lying in its stable position: ventral side of grains, germ side of maize
    Back,   // turned over: dorsal side with the germ of grains, back of maize
    Side,   // on edge: length by thickness
    End,    // seen along its length: width by thickness
};

// One individual seed: how it departs from the typical one. Made once, so that the several
// views of "this seed" in a picture are views of the same seed.
struct TSeedSpecimen {
    QColor Colour;
    double Size = 1;        // scale against the typical seed
    bool Variant = false;   // in glumes / crooked / split half, as the look's traits say
    double Bend = 0;        // a crooked grain's bend of the long axis, as a share of the width
    double Lean = 1;        // a crooked grain's one flank against the other
    double Lumps[4] = {};   // irregularity of the outline, harmonics 2..5
    double Phases[4] = {};
    double HilumAt = 0;     // angle (radians) at which a side hilum faces; it shows if |sin| > 0.3
    uint64_t Texture = 0;   // seed of the speckles, wrinkles and hairs
};

TSeedSpecimen MakeSpecimen(const TSeedLook& look, TSeedRandom& random);
// A specimen with no individual traits: the textbook seed.
TSeedSpecimen TypicalSpecimen(const TSeedLook& look, bool variant = false);

// The outline in millimetres, centred on the origin with the long axis along x.
QPainterPath SeedOutline(const TSeedLook& look, const TSeedSpecimen& specimen, TSeedView view);
// Extent in millimetres of that outline (without awns, hairs and stalks).
QSizeF SeedExtent(const TSeedLook& look, TSeedView view);

// Paints the seed at `centre` (pixels), its long axis turned by `degrees`, at `ppm` pixels per
// millimetre; light falls from the top left, the shadow to the bottom right.
void PaintSeed(QPainter& painter, const TSeedLook& look, const TSeedSpecimen& specimen,
               TSeedView view, QPointF centre, double degrees, double ppm);
// Paints the seed cut open, as it shows on a blade.
void PaintCut(QPainter& painter, const TSeedLook& look, const TSeedSpecimen& specimen,
              QPointF centre, double degrees, double ppm);
// The extent in millimetres of the cut face.
QSizeF CutExtent(const TSeedLook& look);
