#include "ImportPlan.h"

#include "SeedCatalogue.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace {

class TImportText {
    Q_DECLARE_TR_FUNCTIONS(TImportPlan)
};

bool IsPhotoName(const QString& name)
{
    static const QStringList suffixes{
        QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("heic"),
        QStringLiteral("heif"), QStringLiteral("avif"), QStringLiteral("png"),
        QStringLiteral("tif"),  QStringLiteral("tiff"), QStringLiteral("webp")};
    return suffixes.contains(QFileInfo(name).suffix().toLower());
}

std::optional<int> SeedNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\d{1,2}$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    const int n = text.toInt();
    return n < TSeedCatalogue::Count ? std::optional<int>(n) : std::nullopt;
}

}   // namespace

std::optional<std::pair<int, TPictureSlot>> PlaceFromName(const QString& path)
{
    const QFileInfo info(path);
    static const QRegularExpression named(QStringLiteral("^0*(\\d{1,2})[-_ .]([1-4])$"));
    if (const auto m = named.match(info.completeBaseName()); m.hasMatch())
        if (const auto seed = SeedNumber(m.captured(1)))
            return std::make_pair(*seed, *PictureSlotOf(m.captured(2).toInt()));
    static const QRegularExpression digit(QStringLiteral("^[1-4]$"));
    if (const auto seed = SeedNumber(
            info.dir().dirName().remove(QRegularExpression(QStringLiteral("^0+(?=\\d)")))))
        if (digit.match(info.completeBaseName()).hasMatch())
            return std::make_pair(*seed, *PictureSlotOf(info.completeBaseName().toInt()));
    return std::nullopt;
}

TImportPlan PlanImport(const QStringList& given)
{
    TImportPlan plan;
    QStringList files;
    for (const QString& f : given) {
        const QFileInfo info(f);
        if (info.isDir()) {
            QDirIterator it(f, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        } else {
            files << f;
        }
    }
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(files.begin(), files.end(),
              [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });

    std::set<std::pair<int, int>> taken;
    std::map<QString, std::vector<QString>> perSeedFolder;   // folder named by a seed -> files
    const auto place = [&](const QString& file, int seed, int slot) {
        if (!taken.insert({seed, slot}).second) {
            plan.Left.push_back(
                {file, seed, slot, TImportText::tr("another photograph takes the same place")});
            return;
        }
        plan.Placed.push_back({file, seed, slot, {}});
    };
    for (const QString& file : files) {
        const QFileInfo info(file);
        if (!info.isFile()) {
            plan.Left.push_back({file, -1, 0, TImportText::tr("not a file")});
        } else if (!IsPhotoName(file)) {
            plan.Left.push_back({file, -1, 0, TImportText::tr("not a photograph")});
        } else if (const auto at = PlaceFromName(file)) {
            place(file, at->first, int(at->second));
        } else if (const auto seed = SeedNumber(info.dir().dirName().remove(
                       QRegularExpression(QStringLiteral("^0+(?=\\d)"))))) {
            perSeedFolder[info.absolutePath()].push_back(file);
        } else {
            plan.Unplaced.push_back({file, -1, 0, TImportText::tr("its name says no seed")});
        }
    }
    for (const auto& [folder, inFolder] : perSeedFolder) {
        const int seed = *SeedNumber(
            QFileInfo(folder).fileName().remove(QRegularExpression(QStringLiteral("^0+(?=\\d)"))));
        if (inFolder.size() > 4) {
            for (const QString& file : inFolder)
                plan.Unplaced.push_back(
                    {file, seed, 0, TImportText::tr("more than four photographs of the seed")});
            continue;
        }
        int slot = 1;
        for (const QString& file : inFolder) {
            while (slot <= 4 && taken.count({seed, slot}))
                ++slot;
            if (slot > 4)
                plan.Unplaced.push_back({file, seed, 0, TImportText::tr("every slot is taken")});
            else
                place(file, seed, slot++);
        }
    }
    return plan;
}

void PlaceChosen(TImportPlan& plan, TImportItem item)
{
    const bool taken =
        std::any_of(plan.Placed.begin(), plan.Placed.end(), [&](const TImportItem& p) {
            return p.Seed == item.Seed && p.Slot == item.Slot;
        });
    if (item.Seed < 0) {
        item.Why = TImportText::tr("left out");
        plan.Left.push_back(item);
    } else if (taken) {
        item.Why = TImportText::tr("another photograph takes the same place");
        plan.Left.push_back(item);
    } else {
        plan.Placed.push_back(item);
    }
}
