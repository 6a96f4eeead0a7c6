/*
 * Draws the contact sheet, one cell per catalogue seed, laid out three to a row: the seed's number
 * and name above the part of one edition's quiz window that holds its picture slots. Each cell's
 * pictures are painted back to front, and each slot's worst finding is drawn on top of them.
 * SheetGeometryFor derives all cell sizes and offsets from the edition's slot places.
 * DrawContactSheet renders everything into one screen-coloured image, while PaintSheetPages
 * spreads the rows over paper-coloured pages for DrawContactSheetPdf. Both feed DrawSeedCell
 * through a TReportSheet, which decodes each distinct picture once and indexes the report's
 * findings by file path.
 */
#include "ContactSheet.h"

#include "CheckText.h"
#include "FormBuilder.h"
#include "JpegPicture.h"
#include "PictureControl.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <map>
#include <new>

namespace {

constexpr int Margin = 16;       // around the sheet and between cells
constexpr int NameHeight = 26;   // the seed's number and name above its cell
constexpr int Around = 8;        // window shown around the outermost picture slots

QRect PlaceRect(const TSlotPlace& p)
{
    return QRect(p.Left, p.Top, p.Width, p.Height);
}

QRect ControlRect(const TFormSpec& window, const TControlSpec& control)
{
    const TWindowRect r = WindowRectOf(window, control);
    return QRect(r.Left, r.Top, r.Width, r.Height);
}

// Pictures as their controls keep them, by source, control size and switches: the
// placeholders and the background stand in many cells and are decoded once.
using TKeptPictures = std::map<std::string, TKeptPicture>;

// The pictures and the marks of a checked folder, for a sheet drawn from its report.
class TReportSheet {
public:
    // Keeps pointers into report.Findings, so the report must outlive this object and stay
    // unchanged while its lookups are used.
    explicit TReportSheet(const TFolderReport& report)
    {
        for (const TFinding& f : report.Findings)
            byPath_[f.Path].push_back(&f);
    }
    // The lookup captures this, so the TReportSheet must outlive it. A picture whose decoding
    // failed is stored too, with its null image, so a broken file is tried only once. Because
    // std::map nodes stay put on insertion, the returned pointer stays valid and is never null.
    TKeptLookup Pictures()
    {
        return [this](const TCellPicture& p) -> const TKeptPicture* {
            const std::string key = CellPictureKey(p);
            auto it = kept_.find(key);
            if (it == kept_.end())
                it = kept_.emplace(key, KeepCellPicture(p)).first;
            return &it->second;
        };
    }
    // Returns a copy of the path's list, or an empty list for a file with no findings.
    TFindingsLookup Findings() const
    {
        return [this](const std::string& path) {
            const auto it = byPath_.find(path);
            return it == byPath_.end() ? std::vector<const TFinding*>() : it->second;
        };
    }

private:
    std::map<std::string, std::vector<const TFinding*>> byPath_;
    TKeptPictures kept_;
};

void DrawTitle(QPainter& painter, const QRect& box, const QString& title, const TSheetInk& ink)
{
    // Saving and restoring keeps the title's font and pen from leaking into what is drawn next.
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink.Text);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.restore();
}

}   // namespace

std::string CellPictureKey(const TCellPicture& p)
{
    // The control's position is left out, so the same picture at the same size shares one decoding
    // wherever it stands. A 200x150 proportional control showing "obr/3/12.jpg" gives
    // "obr/3/12.jpg\n200x150P".
    return p.Source + '\n' + std::to_string(p.Control.width()) + 'x' +
           std::to_string(p.Control.height()) + (p.Switches.Stretch ? "S" : "") +
           (p.Switches.Proportional ? "P" : "") + (p.Switches.Center ? "C" : "");
}

TKeptPicture KeepCellPicture(const TCellPicture& p)
{
    TKeptPicture picture;
    // Decoding errors and running out of memory both leave the default TKeptPicture, which
    // PaintKeptPicture skips.
    try {
        const TJpegPicture jpeg =
            p.BuiltIn ? BuiltInPicture(p.Source) : TJpegPicture::LoadFromFile(p.Source);
        const TFitRect fit = FitPicture(jpeg.Width(), jpeg.Height(), p.Control.width(),
                                        p.Control.height(), p.Switches);
        // A fit with no width or height shows nothing and keeps the default picture.
        if (fit.Width > 0 && fit.Height > 0)
            picture = KeepDrawnPart(jpeg, QRect(fit.Left, fit.Top, fit.Width, fit.Height),
                                    QRect(QPoint(0, 0), p.Control.size()), 1.0);
    } catch (const TPictureError&) {
    } catch (const std::bad_alloc&) {
    }
    return picture;
}

void PaintKeptPicture(QPainter& painter, const QRect& control, const TKeptPicture& picture)
{
    if (picture.Image.isNull())
        return;
    painter.save();
    // IntersectClip keeps the cell's own clip in force, so a picture is cut at both its control
    // and the cell.
    painter.setClipRect(control, Qt::IntersectClip);
    painter.drawImage(control.topLeft() + picture.At, picture.Image);
    painter.restore();
}

std::vector<TCellPicture> CellPictures(const TEditionPlaces& edition, const TPicturePaths& paths)
{
    std::vector<TCellPicture> pictures;
    // With a window spec, controls are taken in their listed order, which gives the back-to-front
    // order. A picture control may add two entries: its built-in picture first, then the slot
    // whose control name matches its own.
    if (const TFormSpec* window = edition.Window) {
        for (const TControlSpec& c : window->Controls) {
            if (c.Kind != ckPicture)
                continue;
            const QRect rect = ControlRect(*window, c);
            const TFitSwitches switches{c.Stretch, c.Proportional, c.Center};
            if (!c.Picture.empty())
                pictures.push_back({std::string(c.Picture), true, rect, switches, std::nullopt});
            for (TPictureSlot slot : PictureSlots)
                if (c.Name == ControlNameOf(slot))
                    pictures.push_back({paths[slot], false, rect, switches, slot});
        }
    } else {
        // Without a window spec, only the slots are placed, in PictureSlots order at their own
        // places, and there is no background.
        for (TPictureSlot slot : PictureSlots) {
            const TSlotPlace& p = edition.Slots[slot];
            pictures.push_back({paths[slot], false, PlaceRect(p), p.Switches, slot});
        }
    }
    return pictures;
}

QRect SlotRect(const TEditionPlaces& edition, TPictureSlot slot)
{
    return PlaceRect(edition.Slots[slot]);
}

const TFinding* WorstFinding(const std::vector<const TFinding*>& findings, TPictureSlot slot,
                             const std::string& edition)
{
    const TFinding* worst = nullptr;
    // A lower Severity counts as worse. Because the comparison is strict, the first of equally bad
    // findings wins. Notes, and findings that do not concern this slot in this edition, are
    // skipped.
    for (const TFinding* f : findings)
        if (f->Severity != TSeverity::Note && f->Concerns(slot, edition) &&
            (!worst || f->Severity < worst->Severity))
            worst = f;
    return worst;
}

void DrawMark(QPainter& painter, const QRect& control, const TFinding& finding)
{
    const QColor color =
        finding.Severity == TSeverity::Error ? QColor(230, 30, 30) : QColor(255, 150, 0);
    painter.save();
    painter.setPen(QPen(color, 3));
    painter.setBrush(Qt::NoBrush);
    // The 3-pixel frame is drawn inset so that it stays inside the control's rectangle.
    painter.drawRect(control.adjusted(1, 1, -2, -2));
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    const QString text =
        (finding.Severity == TSeverity::Error ? QStringLiteral("× ") : QStringLiteral("! ")) +
        FindingLabel(finding.Kind);
    // The badge is the label's text bounds padded by 4 pixels across and 2 down, set 3 pixels
    // inside the control's top-left corner.
    const QRect box = painter.fontMetrics().boundingRect(text).adjusted(-4, -2, 4, 2);
    const QRect badge(control.topLeft() + QPoint(3, 3), box.size());
    painter.fillRect(badge, color);
    painter.setPen(Qt::black);
    painter.drawText(badge, Qt::AlignCenter, text);
    painter.restore();
}

QPoint TSheetGeometry::WindowOrigin(int index) const
{
    // With 3 columns, index 4 falls in column 1, row 1. The Shown corner is subtracted so that the
    // window point at Shown's top-left lands just below the cell's name strip.
    const int column = index % Columns, row = index / Columns;
    const QPoint cell(Margin + column * (Cell.width() + Margin),
                      TitleHeight + Margin + row * (Cell.height() + Margin));
    return cell + QPoint(0, NameHeight) - Shown.topLeft();
}

QSize TSheetGeometry::SheetSize(int cells) const
{
    // Rows are rounded up, so 40 cells in 3 columns take 14 rows.
    const int rows = (cells + Columns - 1) / Columns;
    return QSize(Margin + Columns * (Cell.width() + Margin),
                 TitleHeight + Margin + rows * (Cell.height() + Margin));
}

TSheetGeometry SheetGeometryFor(const TEditionPlaces& edition)
{
    QRect shown;
    // A default QRect is null, so the first union simply yields the first slot's rectangle.
    for (const TSlotPlace& p : edition.Slots)
        shown = shown.united(PlaceRect(p));
    // Slots spanning x 100..499 widen to x 92..507, so the window shows 8 pixels beyond the
    // outermost slot on each side, cut back to the client area when a window spec exists.
    shown.adjust(-Around, -Around, Around, Around);
    if (edition.Window)
        shown &= QRect(0, 0, edition.Window->ClientWidth, edition.Window->ClientHeight);
    TSheetGeometry g;
    g.Shown = shown;
    g.Columns = 3;
    g.Cell = QSize(shown.width(), NameHeight + shown.height());
    g.TitleHeight = 40;
    return g;
}

void DrawSeedCell(QPainter& painter, QPoint at, const TEditionPlaces& edition,
                  const TSeedEntry& seed, const TPicturePaths& paths, const TKeptLookup& picture,
                  const TFindingsLookup& findings, const TSheetInk& ink)
{
    const QRect shown = SheetGeometryFor(edition).Shown;
    const QRect cellWindow(at + QPoint(0, NameHeight), shown.size());
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink.Text);
    painter.drawText(QRect(at, QSize(shown.width(), NameHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1. %2")
                         .arg(seed.Number)
                         .arg(QString::fromUtf8(seed.Name.data(), qsizetype(seed.Name.size()))));
    // The clip is set before the translation, so it stays in sheet coordinates. The fill uses the
    // window's colour, or black when there is no window spec.
    painter.setClipRect(cellWindow);
    painter.fillRect(cellWindow, ColorOf(edition.Window ? edition.Window->Color : clBlack));
    // After this, everything is drawn in quiz window coordinates, with Shown's corner at the cell
    // window's corner.
    painter.translate(cellWindow.topLeft() - shown.topLeft());
    for (const TCellPicture& p : CellPictures(edition, paths))
        if (const TKeptPicture* kept = picture(p))
            PaintKeptPicture(painter, p.Control, *kept);
    // Marks come after all pictures so that no picture covers them.
    for (TPictureSlot slot : PictureSlots)
        if (const TFinding* worst = WorstFinding(findings(paths[slot]), slot, edition.Name))
            DrawMark(painter, PlaceRect(edition.Slots[slot]), *worst);
    painter.restore();
}

QImage DrawContactSheet(const TSeedCatalogue& catalogue, const TEditionPlaces& edition,
                        const TFolderReport& report, const QString& title)
{
    const TSheetGeometry g = SheetGeometryFor(edition);
    QImage sheet(g.SheetSize(TSeedCatalogue::Count), QImage::Format_RGB32);
    sheet.fill(ScreenInk.Page);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawTitle(painter, QRect(Margin, 0, sheet.width() - 2 * Margin, g.TitleHeight + Margin), title,
              ScreenInk);
    TReportSheet sources(report);
    const TKeptLookup picture = sources.Pictures();
    const TFindingsLookup findings = sources.Findings();
    for (int n = 0; n < TSeedCatalogue::Count; ++n)
        DrawSeedCell(painter, g.WindowOrigin(n) + g.Shown.topLeft() - QPoint(0, NameHeight),
                     edition, catalogue.Entry(n), catalogue.PicturePaths(n), picture, findings);
    return sheet;
}

void PaintSheetPages(QPagedPaintDevice& device, const TEditionPlaces& edition, const QString& title,
                     const TKeptLookup& picture, const TFindingsLookup& findings)
{
    const TSheetGeometry g = SheetGeometryFor(edition);
    const TSeedCatalogue catalogue;
    QPainter painter(&device);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // no ligatures: text copied or searched in a PDF reads "cut off", not an "ff" glyph
    QFont font = painter.font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    painter.setFont(font);
    // the sheet's width across the page, its rows as many a page as fit
    const int width = g.Columns * g.Cell.width() + (g.Columns + 1) * Margin;
    // The scale fits the sheet's width to the page. For example, a 1300-unit sheet on a
    // 2600-pixel-wide page gives scale 2, and pageHeight is then the page's height in sheet units.
    const double scale = double(device.width()) / width;
    const int pageHeight = int(device.height() / scale);
    const int rowHeight = g.Cell.height() + Margin;
    painter.scale(scale, scale);
    // Fills each page with the paper colour across the full sheet width, the first page and each
    // one after device.newPage().
    const auto newPage = [&] { painter.fillRect(QRect(0, 0, width, pageHeight), PaperInk.Page); };
    newPage();
    int top = Margin;
    if (!title.isEmpty()) {
        DrawTitle(painter, QRect(Margin, 0, width - 2 * Margin, g.TitleHeight), title, PaperInk);
        // Without a title, the first row starts one margin down; with a title, it starts right
        // below the title strip.
        top = g.TitleHeight;
    }
    for (int n = 0; n < TSeedCatalogue::Count; ++n) {
        const int column = n % g.Columns;
        // Each new row after the first advances by one cell and one margin. It moves to a fresh
        // page when its cell would reach past the page's bottom, so the first row is never moved.
        if (n > 0 && column == 0) {
            top += rowHeight;
            if (top + g.Cell.height() > pageHeight) {
                device.newPage();
                newPage();
                top = Margin;
            }
        }
        DrawSeedCell(painter, QPoint(Margin + column * (g.Cell.width() + Margin), top), edition,
                     catalogue.Entry(n), catalogue.PicturePaths(n), picture, findings, PaperInk);
    }
}

QByteArray DrawContactSheetPdf(const TEditionPlaces& edition, const TFolderReport& report,
                               const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        // The inner block destroys the writer before the bytes are returned, so they hold the
        // whole document. A buffer that cannot be opened gives an empty array.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        pdf.setResolution(300);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("seedquiz-check"));
        TReportSheet sources(report);
        PaintSheetPages(pdf, edition, title, sources.Pictures(), sources.Findings());
    }
    return bytes;
}
