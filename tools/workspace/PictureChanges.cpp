// The document's changes to single pictures: a photograph in place of a slot's file, the
// bundled drawing back, and a batch of photographs at once, each with the questions before it.

#include "SetDocument.h"

#include "CheckText.h"
#include "PhotoPreparer.h"
#include "SetFolders.h"
#include "SlotChange.h"

#include <QFileInfo>

#include <algorithm>

// Only places whose file two or more seeds show raise a question. When seeds 3 and 7 share one
// path, the line reads "path is a placeholder that 2 seeds show: 3. name, 7. name".
bool TSetDocument::AskShared(const std::vector<std::pair<int, TPictureSlot>>& places)
{
    QStringList questions;
    for (const auto& [seed, slot] : places) {
        const std::string path = TSetModel::Path(seed, slot);
        const std::vector<int> seeds = TSetModel::SeedsShowing(path);
        // A file shown by one seed or none is that seed's own and needs no question.
        if (seeds.size() < 2)
            continue;
        QStringList names;
        for (int n : seeds)
            names << QStringLiteral("%1. %2").arg(n).arg(TSetModel::SeedName(n));
        questions << tr("%1 is a placeholder that %n seed(s) show: %2.", nullptr, int(seeds.size()))
                         .arg(QString::fromStdString(path), names.join(QStringLiteral(", ")));
    }
    // Two places of one import can name the same shared file, which would otherwise produce the
    // same line twice.
    questions.removeDuplicates();
    if (questions.isEmpty())
        return true;
    const QString text = questions.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                         tr("Your photograph will stand for all of them. Replace it?");
    // Without an asker the replacement goes ahead without asking.
    return !asker_ || asker_(tr("Replace a shared placeholder"), text, tr("Replace for all"));
}

// Empty when the photograph is at least as large as the slot in every edition; otherwise one
// clause per edition where it falls short, joined with "; ".
QString TSetDocument::SmallPhotoText(QSize size, TPictureSlot slot) const
{
    QStringList how;
    for (const TEditionPlaces& e : model_.Editions()) {
        const TSlotPlace& p = e.Slots[slot];
        // A slot is skipped when the photo reaches its width or its height, so a 300 × 500 photo
        // in a 400 × 400 slot is not reported. Only a photo smaller on both counts is.
        if (size.width() >= p.Width || size.height() >= p.Height)
            continue;
        const TFitRect fit = FitPicture(size.width(), size.height(), p.Width, p.Height, p.Switches);
        const QString edition = InEditionText(e.Name);
        // If FitPicture gives 640 × 427 for a 300 × 200 photograph, 640 exceeds 300, so the
        // photograph is reported as enlarged. A fit no wider than the photo means it is shown at
        // its size with a border.
        if (fit.Width > size.width())
            how << tr("%1 it is enlarged to %2 × %3 px and looks blurred")
                       .arg(edition)
                       .arg(fit.Width)
                       .arg(fit.Height);
        else
            how << tr("%1 it fills %2 × %3 px of the slot's %4 × %5 px, black around it")
                       .arg(edition)
                       .arg(fit.Width)
                       .arg(fit.Height)
                       .arg(p.Width)
                       .arg(p.Height);
    }
    return how.join(QStringLiteral("; "));
}

void TSetDocument::Replace(int seed, TPictureSlot slot, const QString& photo)
{
    if (!model_.IsOpen())
        return;
    // Asked before preparing, since preparation runs asynchronously and the answer would otherwise
    // come after the work.
    if (!AskShared({{seed, slot}})) {
        Say(tr("Nothing was changed: the placeholder stays for all its seeds."), TTone::Warning);
        return;
    }
    Say(tr("Preparing %1…").arg(QFileInfo(photo).fileName()), TTone::Info);
    // Prepare calls back later with one result per photograph in the order given; here there is
    // one, hence front().
    model_.Prepare({{photo, slot}}, [this, seed, slot,
                                     photo](const std::vector<TSetModel::TPrepared>& all) {
        const TSetModel::TPrepared& prepared = all.front();
        if (!prepared.Error.isEmpty()) {
            Refused(tr("Nothing was changed: %1").arg(prepared.Error));
            return;
        }
        const QString small = SmallPhotoText(prepared.Size, slot);
        if (!small.isEmpty()) {
            const QString text =
                tr("The photograph is only %1 × %2 px, smaller than the slot: %3. Use it anyway?")
                    .arg(prepared.Size.width())
                    .arg(prepared.Size.height())
                    .arg(small);
            // With no asker the small photograph is used without asking.
            if (asker_ && !asker_(tr("A small photograph"), text, tr("Use it"))) {
                Say(tr("Nothing was changed: the small photograph was not used."), TTone::Warning);
                return;
            }
        }
        const std::string path = TSetModel::Path(seed, slot);
        const QString what = tr("%1 from %2 (%3 × %4 px)")
                                 .arg(TSetModel::SlotTitle(seed, slot), QFileInfo(photo).fileName())
                                 .arg(prepared.Size.width())
                                 .arg(prepared.Size.height());
        QString done = tr("Done: %1. The replaced file is in the trash; Undo (Ctrl+Z) takes the "
                          "change back.")
                           .arg(what);
        // More than one seed showing the file means the new photograph now stands for all of them,
        // which the teacher is told.
        if (const int seeds = int(TSetModel::SeedsShowing(path).size()); seeds > 1)
            done += QLatin1Char(' ') +
                    tr("%1 stands in for %n seed(s) without a picture of their own, and all of "
                       "them now show it.",
                       nullptr, seeds)
                        .arg(QString::fromStdString(path));
        if (!small.isEmpty())
            done += QLatin1Char(' ') + tr("It is smaller than the slot: %1.").arg(small);
        const QString file = model_.Absolute(path);
        // The file's current bytes are the step's before side and the prepared JPEG its after
        // side, which is what Undo restores. A small photograph ends with a warning tone rather
        // than a done tone.
        Make(SlotStep({{file, FileBytes(file), prepared.Jpeg}}, what, seed, slot), done,
             small.isEmpty() ? TTone::Done : TTone::Warning);
    });
}

void TSetDocument::Restore(int seed, TPictureSlot slot)
{
    if (!model_.IsOpen())
        return;
    const std::string relative = TSetModel::Path(seed, slot);
    const QString path = QString::fromStdString(relative);
    const QString bundled = BundledPicture(path);
    // An empty bundled path yields no bytes, handled just below like an unreadable bundled file.
    const std::optional<QByteArray> bytes = bundled.isEmpty() ? std::nullopt : FileBytes(bundled);
    if (!bytes) {
        Refused(tr("There is no bundled drawing of %1 on this computer, so it was left as it is.")
                    .arg(path));
        return;
    }
    const QString file = model_.Absolute(relative);
    // Checked before asking about shared seeds, so nothing is asked, and no undo step made, when
    // nothing would change.
    if (FileBytes(file) == bytes) {
        Say(tr("%1 is the bundled drawing already.").arg(path), TTone::Info);
        return;
    }
    if (!AskShared({{seed, slot}})) {
        Say(tr("Nothing was changed: the placeholder stays for all its seeds."), TTone::Warning);
        return;
    }
    const QString what = tr("%1: the bundled drawing").arg(TSetModel::SlotTitle(seed, slot));
    Make(SlotStep({{file, FileBytes(file), bytes}}, what, seed, slot),
         tr("Done: %1. The replaced file is in the trash; Undo (Ctrl+Z) takes the change back.")
             .arg(what));
}

void TSetDocument::Import(const std::vector<TImportItem>& items,
                          const std::vector<TImportItem>& left)
{
    if (!model_.IsOpen())
        return;
    std::vector<std::pair<int, TPictureSlot>> places;
    std::vector<std::pair<QString, TPictureSlot>> photos;
    for (const TImportItem& item : items) {
        // Each item's Slot is taken to name a picture slot that PictureSlotOf knows; its result is
        // dereferenced without a check.
        places.push_back({item.Seed, *PictureSlotOf(item.Slot)});
        photos.push_back({item.Photo, *PictureSlotOf(item.Slot)});
    }
    if (!AskShared(places)) {
        Say(tr("Nothing was changed: the placeholders stay for all their seeds."), TTone::Warning);
        return;
    }
    Say(tr("Preparing %n photograph(s)…", nullptr, int(items.size())), TTone::Info);
    // items and left are captured by value because the callback runs after this call returns.
    // results[i] answers items[i].
    model_.Prepare(photos, [this, items, left](const std::vector<TSetModel::TPrepared>& results) {
        std::vector<TFileChange> files;
        QStringList went, stayed;
        for (const TImportItem& item : left)
            stayed << tr("%1 (%2)").arg(QFileInfo(item.Photo).fileName(), item.Why);
        std::optional<std::pair<int, TPictureSlot>> first;
        for (size_t i = 0; i < items.size(); ++i) {
            const TImportItem& item = items[i];
            const TSetModel::TPrepared& p = results[i];
            const TPictureSlot slot = *PictureSlotOf(item.Slot);
            if (!p.Error.isEmpty()) {
                // a reader's error names the photograph already
                const QString name = QFileInfo(item.Photo).fileName();
                // An error that names the photograph already is kept as it is; otherwise it is
                // listed as "name (error)".
                stayed << (p.Error.contains(name) ? p.Error : tr("%1 (%2)").arg(name, p.Error));
                continue;
            }
            const QString path = model_.Absolute(TSetModel::Path(item.Seed, slot));
            // Two photographs that land on one file, such as two seeds sharing a placeholder,
            // leave the later one out, so each file is written once.
            if (std::any_of(files.begin(), files.end(),
                            [&](const TFileChange& f) { return f.Path == path; })) {
                stayed << tr("%1 (%2)").arg(QFileInfo(item.Photo).fileName(),
                                            tr("another photograph takes the same file"));
                continue;
            }
            // The current bytes are read now, as the before side of the step.
            files.push_back({path, FileBytes(path), p.Jpeg});
            QString line = tr("%1 → %2").arg(QFileInfo(item.Photo).fileName(),
                                             TSetModel::SlotTitle(item.Seed, slot));
            if (!SmallPhotoText(p.Size, slot).isEmpty())
                line += tr(" (small: %1 × %2 px)").arg(p.Size.width()).arg(p.Size.height());
            went << line;
            // The first photograph placed decides which place the teacher is shown.
            if (!first)
                first = {item.Seed, slot};
        }
        QString report = tr("%n photograph(s) placed", nullptr, int(went.size()));
        if (!went.isEmpty())
            report += QStringLiteral(": ") + went.join(QStringLiteral(", "));
        report += QStringLiteral(".");
        if (!stayed.isEmpty())
            report += QLatin1Char(' ') + tr("%n file(s) left: %1.", nullptr, int(stayed.size()))
                                             .arg(stayed.join(QStringLiteral(", ")));
        // When no photograph was placed, the teacher is told why and the report still goes out,
        // but no step is made.
        if (files.empty()) {
            Refused(tr("Nothing was changed.") + QLatin1Char(' ') + report);
            emit imported(report);
            return;
        }
        const QString what = tr("%n photograph(s) imported", nullptr, int(files.size()));
        // The whole batch is one step, so a single Undo takes every file back at once.
        Make(SlotStep(std::move(files), what, first->first, first->second),
             report + QLatin1Char(' ') + tr("Undo (Ctrl+Z) takes the whole import back."));
        emit imported(report);
    });
}

TSetChange* TSetDocument::SlotStep(std::vector<TFileChange> files, const QString& what, int seed,
                                   TPictureSlot slot)
{
    // The new step is handed to Make, which owns it from then on.
    auto* step = new TSlotChange(model_, std::move(files), what);
    step->SetPlace(seed, slot);
    step->SetSaid(tr("Undone: %1. The files are back as they were.").arg(what),
                  tr("Done again: %1.").arg(what));
    return step;
}
