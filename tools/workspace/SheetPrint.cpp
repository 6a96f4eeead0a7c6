#include "SheetPrint.h"

#include "SetPictures.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <map>

void PrintContactSheet(QPrinter& printer, const TEditionPlaces& edition, const QString& folder,
                       const TSetPictures& pictures)
{
    const TSheetGeometry g = SheetGeometryFor(edition);
    const TSeedCatalogue catalogue;
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    // three cells a row, as many rows a page as fit
    const int width = 3 * g.Cell.width() + 4 * 16;
    const double scale = double(page.width()) / width;
    const int rowHeight = g.Cell.height() + 16;
    const int rows = std::max(1, int(page.height() / scale) / rowHeight);
    painter.scale(scale, scale);
    std::map<std::string, TKeptPicture> kept;
    const TKeptLookup picture = [&](const TCellPicture& p) -> const TKeptPicture* {
        TCellPicture job = p;
        if (!job.BuiltIn)
            job.Source = (folder + QLatin1Char('/')).toStdString() + job.Source;
        const std::string key = CellPictureKey(job);
        auto it = kept.find(key);
        if (it == kept.end())
            it = kept.emplace(key, KeepCellPicture(job)).first;
        return &it->second;
    };
    const TFindingsLookup findings = [&](const std::string& path) {
        return pictures.FindingsOf(path);
    };
    for (int n = 0; n < TSeedCatalogue::Count; ++n) {
        const int row = n / 3;
        if (n > 0 && n % 3 == 0 && row % rows == 0)
            printer.newPage();
        const QPoint at(16 + (n % 3) * (g.Cell.width() + 16), 16 + (row % rows) * rowHeight);
        DrawSeedCell(painter, at, edition, catalogue.Entry(n), catalogue.PicturePaths(n), picture,
                     findings);
    }
}
