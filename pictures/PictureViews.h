#pragma once

#include "SeedLooks.h"

#include <QImage>
#include <QSize>

// The four kinds of picture the quiz window shows of a seed, and the two placeholders.
// The first two are square and larger than the quiz's 233 × 233 places, which shrink them; the
// third is shown unscaled, so it stays within 460 × 260; the fourth is tall, twice 169 × 297.

inline constexpr QSize HandfulSize {480, 480};   // obr/0: a handful on a tray, true to scale
inline constexpr QSize CloseUpSize {480, 480};   // obr/1: two seeds close up, with a scale bar
inline constexpr QSize RowSize {460, 260};       // obr/2: seeds from all sides along a ruler
inline constexpr QSize ColumnSize {338, 594};    // obr/3: face, side and cut, one above the other
inline constexpr QSize NoPhotographSize {466, 466};
inline constexpr QSize NoPictureSize {460, 260};

// Every handful is drawn at this scale, so the trays compare the seeds' sizes.
inline constexpr double HandfulPixelsPerMm = 9.0;

QImage PaintHandful(const TSeedLook& look);
QImage PaintCloseUp(const TSeedLook& look);
QImage PaintRow(const TSeedLook& look);
QImage PaintColumn(const TSeedLook& look);
QImage PaintNoPhotograph();   // "Fotografie není k dispozici"
QImage PaintNoPicture();      // "Obrázek není k dispozici"
