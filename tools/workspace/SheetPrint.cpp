#include "SheetPrint.h"

#include "SetPictures.h"

#include <QDir>
#include <QPrinter>

#include <map>

// Prints the set's contact sheet for one edition. Pictures are decoded here, on the calling
// thread, so every page has them. Findings come from what the set's check already holds.
void PrintContactSheet(QPrinter& printer, const TEditionPlaces& edition, const QString& folder,
                       const TSetPictures& pictures)
{
    // Each key is decoded once per print and kept alive until PaintSheetPages returns, since the
    // lookup hands out pointers into this map.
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
    // Files still being checked print without findings.
    const TFindingsLookup findings = [&](const std::string& path) {
        return pictures.FindingsOf(path);
    };
    PaintSheetPages(printer, edition, QDir::toNativeSeparators(folder), picture, findings);
}
