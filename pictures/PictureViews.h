#pragma once

#include "PicturePlaces.h"
#include "SeedLooks.h"

#include <QImage>
#include <QSize>

// The four kinds of picture the quiz window shows of a seed, and the two placeholders.
// The first two are square and larger than their places, which shrink them; the third is shown
// unscaled, so it is the size of its place; the fourth is tall, twice the size of its place.

// The places the pictures are drawn for: the themed edition's quiz window, read from its
// layout. The plain edition's are the same but for slot 4, three pixels taller, which shrinks
// the tall picture into it all the same.
const TEditionPlaces& QuizPlaces();

inline constexpr QSize HandfulSize{480, 480};   // obr/0: a handful on a tray, true to scale
inline constexpr QSize CloseUpSize{480, 480};   // obr/1: two seeds close up, with a scale bar
QSize RowSize();                                // obr/2: seeds from all sides along a ruler
QSize ColumnSize();                             // obr/3: face, side and cut, one above the other
QSize NoPhotographSize();   // twice slot 1, the smaller of the places it stands in
QSize NoPictureSize();      // slot 3, the larger of the places it stands in

// Every handful is drawn at this scale, so the trays compare the seeds' sizes.
inline constexpr double HandfulPixelsPerMm = 9.0;

QImage PaintHandful(const TSeedLook& look);
QImage PaintCloseUp(const TSeedLook& look);
QImage PaintRow(const TSeedLook& look);
QImage PaintColumn(const TSeedLook& look);
QImage PaintNoPhotograph();   // "Fotografie není k dispozici", in the part of slot 1 in view
QImage PaintNoPicture();      // "Obrázek není k dispozici"
