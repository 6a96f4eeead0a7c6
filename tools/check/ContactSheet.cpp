#include "ContactSheet.h"

#include "CheckText.h"
#include "FormBuilder.h"
#include "JpegPicture.h"
#include "PictureControl.h"

#include <QPainter>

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

}   // namespace

std::string CellPictureKey(const TCellPicture& p)
{
    return p.Source + '\n' + std::to_string(p.Control.width()) + 'x' +
           std::to_string(p.Control.height()) + (p.Switches.Stretch ? "S" : "") +
           (p.Switches.Proportional ? "P" : "") + (p.Switches.Center ? "C" : "");
}

TKeptPicture KeepCellPicture(const TCellPicture& p)
{
    TKeptPicture picture;
    try {
        const TJpegPicture jpeg =
            p.BuiltIn ? BuiltInPicture(p.Source) : TJpegPicture::LoadFromFile(p.Source);
        const TFitRect fit = FitPicture(jpeg.Width(), jpeg.Height(), p.Control.width(),
                                        p.Control.height(), p.Switches);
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
    painter.setClipRect(control, Qt::IntersectClip);
    painter.drawImage(control.topLeft() + picture.At, picture.Image);
    painter.restore();
}

std::vector<TCellPicture> CellPictures(const TEditionPlaces& edition, const TPicturePaths& paths)
{
    std::vector<TCellPicture> pictures;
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
    painter.drawRect(control.adjusted(1, 1, -2, -2));
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    const QString text =
        (finding.Severity == TSeverity::Error ? QStringLiteral("× ") : QStringLiteral("! ")) +
        FindingLabel(finding.Kind);
    const QRect box = painter.fontMetrics().boundingRect(text).adjusted(-4, -2, 4, 2);
    const QRect badge(control.topLeft() + QPoint(3, 3), box.size());
    painter.fillRect(badge, color);
    painter.setPen(Qt::black);
    painter.drawText(badge, Qt::AlignCenter, text);
    painter.restore();
}

QPoint TSheetGeometry::WindowOrigin(int index) const
{
    const int column = index % Columns, row = index / Columns;
    const QPoint cell(Margin + column * (Cell.width() + Margin),
                      TitleHeight + Margin + row * (Cell.height() + Margin));
    return cell + QPoint(0, NameHeight) - Shown.topLeft();
}

QSize TSheetGeometry::SheetSize(int cells) const
{
    const int rows = (cells + Columns - 1) / Columns;
    return QSize(Margin + Columns * (Cell.width() + Margin),
                 TitleHeight + Margin + rows * (Cell.height() + Margin));
}

TSheetGeometry SheetGeometryFor(const TEditionPlaces& edition)
{
    QRect shown;
    for (const TSlotPlace& p : edition.Slots)
        shown = shown.united(PlaceRect(p));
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
                  const TFindingsLookup& findings)
{
    const QRect shown = SheetGeometryFor(edition).Shown;
    const QRect cellWindow(at + QPoint(0, NameHeight), shown.size());
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(at, QSize(shown.width(), NameHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1. %2")
                         .arg(seed.Number)
                         .arg(QString::fromUtf8(seed.Name.data(), qsizetype(seed.Name.size()))));
    painter.setClipRect(cellWindow);
    painter.fillRect(cellWindow, ColorOf(edition.Window ? edition.Window->Color : clBlack));
    painter.translate(cellWindow.topLeft() - shown.topLeft());
    for (const TCellPicture& p : CellPictures(edition, paths))
        if (const TKeptPicture* kept = picture(p))
            PaintKeptPicture(painter, p.Control, *kept);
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
    sheet.fill(QColor(48, 48, 48));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(Margin, 0, sheet.width() - 2 * Margin, g.TitleHeight + Margin),
                     Qt::AlignLeft | Qt::AlignVCenter, title);

    std::map<std::string, std::vector<const TFinding*>> byPath;
    for (const TFinding& f : report.Findings)
        byPath[f.Path].push_back(&f);

    TKeptPictures kept;
    const TKeptLookup picture = [&kept](const TCellPicture& p) -> const TKeptPicture* {
        const std::string key = CellPictureKey(p);
        auto it = kept.find(key);
        if (it == kept.end())
            it = kept.emplace(key, KeepCellPicture(p)).first;
        return &it->second;
    };
    const TFindingsLookup findings = [&byPath](const std::string& path) {
        const auto it = byPath.find(path);
        return it == byPath.end() ? std::vector<const TFinding*>() : it->second;
    };
    for (int n = 0; n < TSeedCatalogue::Count; ++n)
        DrawSeedCell(painter, g.WindowOrigin(n) + g.Shown.topLeft() - QPoint(0, NameHeight),
                     edition, catalogue.Entry(n), catalogue.PicturePaths(n), picture, findings);
    return sheet;
}
