#pragma once

#include "PictureFolderCheck.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

// The contact sheet: every seed's four pictures as one edition's quiz window shows them, side
// by side, each under the seed's number and name, slots with a finding marked.

struct TSheetGeometry {
    QRect Shown;   // the part of the quiz window each cell shows, in window coordinates
    int Columns = 0;
    QSize Cell;   // a cell: the seed's name above, the window part below
    int TitleHeight = 0;

    // Where the quiz window's top-left corner falls on the sheet for the seed at `index`
    // (0..38, in seed order); the cell shows the window from there, cut to Shown.
    QPoint WindowOrigin(int index) const;
    QSize SheetSize(int cells) const;
};

TSheetGeometry SheetGeometryFor(const TEditionPlaces& edition);

// Draws the folder in the working directory; the report supplies the marks. `title` heads it.
QImage DrawContactSheet(const TSeedCatalogue& catalogue, const TEditionPlaces& edition,
                        const TFolderReport& report, const QString& title);
