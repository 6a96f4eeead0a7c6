#pragma once

#include "PictureControl.h"
#include "PictureFolderCheck.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// The colours a sheet on paper has unlike one on a screen: the page behind the cells, and the
// seeds' numbers, names and the title on it.
struct TSheetInk {
    QColor Page, Text;
};
inline const TSheetInk ScreenInk{QColor(48, 48, 48), Qt::white};
inline const TSheetInk PaperInk{Qt::white, Qt::black};

// Draws the folder in the working directory; the report supplies the marks. `title` heads it.
QImage DrawContactSheet(const TSeedCatalogue& catalogue, const TEditionPlaces& edition,
                        const TFolderReport& report, const QString& title);
// The same sheet as a PDF of A4 pages on paper's colours, its text searchable; empty when it
// could not be made.
QByteArray DrawContactSheetPdf(const TEditionPlaces& edition, const TFolderReport& report,
                               const QString& title);

// One picture of a cell as its control in the quiz window shows it, in window coordinates.
struct TCellPicture {
    std::string Source;   // a file's path, or a built-in picture's name
    bool BuiltIn = false;
    QRect Control;
    TFitSwitches Switches;
    std::optional<TPictureSlot> Slot;   // the slot it shows; none for the background
};

// A seed's pictures in one edition's quiz window, back to front as the window draws them.
std::vector<TCellPicture> CellPictures(const TEditionPlaces& edition, const TPicturePaths& paths);
// Pictures that give the same key are kept alike: source, control size and switches.
std::string CellPictureKey(const TCellPicture& picture);
// The picture as its control keeps it for painting, fitted and decoded at the size drawn; a null
// image for a picture that cannot be shown. Touches nothing shared, so any thread may call it.
TKeptPicture KeepCellPicture(const TCellPicture& picture);
// Paints a kept picture in its control, cut off at the control's edges.
void PaintKeptPicture(QPainter& painter, const QRect& control, const TKeptPicture& picture);
// The slot's control in window coordinates.
QRect SlotRect(const TEditionPlaces& edition, TPictureSlot slot);
// The worst finding of a slot, errors before warnings; notes never mark a slot.
const TFinding* WorstFinding(const std::vector<const TFinding*>& findings, TPictureSlot slot,
                             const std::string& edition);
// The frame and label that mark a slot with a finding.
void DrawMark(QPainter& painter, const QRect& control, const TFinding& finding);

// A kept picture for a cell picture; null while it is not ready, and nothing is drawn.
using TKeptLookup = std::function<const TKeptPicture*(const TCellPicture&)>;
// The findings on a file ("obr/3/12.jpg"); empty while unknown.
using TFindingsLookup = std::function<std::vector<const TFinding*>(const std::string& path)>;

// Draws one seed's cell, top-left at `at`, as SheetGeometryFor sizes it: the number and name
// above the part of the quiz window with its pictures, each slot's worst finding marked.
void DrawSeedCell(QPainter& painter, QPoint at, const TEditionPlaces& edition,
                  const TSeedEntry& seed, const TPicturePaths& paths, const TKeptLookup& picture,
                  const TFindingsLookup& findings, const TSheetInk& ink = ScreenInk);

// Paints the sheet on the pages of a printer or a PDF in paper's colours: `title` above the
// first row, three seeds a row, as many rows a page as fit.
void PaintSheetPages(QPagedPaintDevice& device, const TEditionPlaces& edition, const QString& title,
                     const TKeptLookup& picture, const TFindingsLookup& findings);
