#include "SetModel.h"

#include "CheckText.h"
#include "PhotoPreparer.h"
#include "PlainLayout.h"
#include "SetFolders.h"
#include "SlotChange.h"
#include "ThemedLayout.h"
#include "ToolMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QRegion>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>

namespace {

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

const QString Obr = QString::fromLatin1(PictureFolder.data(), qsizetype(PictureFolder.size()));

// Moves a folder back out of the trash, with its trash info.
bool TakeFromTrash(const QString& inTrash, const QString& to)
{
    if (!QDir().rename(inTrash, to))
        return false;
    const QFileInfo trashed(inTrash);
    QFile::remove(trashed.dir().absoluteFilePath(QStringLiteral("../info/") + trashed.fileName() +
                                                 QStringLiteral(".trashinfo")));
    return true;
}

// Makes a set the teacher's own: the own obr goes to the trash or beside, a copy of the set
// takes its place; undone, the copy goes to the trash and the old own set comes back.
class TOwnSetChange : public QUndoCommand {
public:
    using TDone = std::function<void(const QString& error, bool undone)>;
    TOwnSetChange(QString from, bool keepOld, const QString& text, TDone done)
        : from_(std::move(from)),
          keepOld_(keepOld),
          done_(std::move(done))
    {
        setText(text);
    }
    QString KeptIn() const { return kept_; }

    void redo() override
    {
        const QString error = Make();
        if (!error.isEmpty() && !pushed_)
            setObsolete(true);
        pushed_ = true;
        done_(error, false);
    }
    void undo() override { done_(TakeBack(), true); }

private:
    QString Own() const { return OwnSetFolder() + QLatin1Char('/') + Obr; }

    QString Make()
    {
        const QString own = Own();
        oldInTrash_.clear();
        if (QFileInfo::exists(own)) {
            if (keepOld_) {
                if (kept_.isEmpty())
                    kept_ =
                        OwnSetFolder() + QStringLiteral("-") +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
                if (!QDir().mkpath(kept_) || !QDir().rename(own, kept_ + QLatin1Char('/') + Obr))
                    return TSetModel::tr("your own set could not be moved to %1")
                        .arg(Native(kept_));
            } else if (!MoveToTrash(own, &oldInTrash_)) {
                return TSetModel::tr("your own set could not be moved to the trash");
            }
        }
        QString error;
        if (!QDir().mkpath(OwnSetFolder()) || !CopyPictures(from_, OwnSetFolder(), &error)) {
            PutOldBack();
            return TSetModel::tr("the set could not be copied into %1: %2")
                .arg(Native(OwnSetFolder()), error);
        }
        return {};
    }

    QString TakeBack()
    {
        QString copyInTrash;
        if (!MoveToTrash(Own(), &copyInTrash))
            return TSetModel::tr("the copy in %1 could not be moved to the trash")
                .arg(Native(Own()));
        if (!PutOldBack()) {
            TakeFromTrash(copyInTrash, Own());
            return TSetModel::tr("your former set could not be put back in %1").arg(Native(Own()));
        }
        return {};
    }

    bool PutOldBack()
    {
        if (!oldInTrash_.isEmpty())
            return TakeFromTrash(oldInTrash_, Own());
        if (keepOld_ && QFileInfo::exists(kept_ + QLatin1Char('/') + Obr)) {
            if (!QDir().rename(kept_ + QLatin1Char('/') + Obr, Own()))
                return false;
            QDir().rmdir(kept_);
        }
        return true;
    }

    QString from_;
    bool keepOld_;
    TDone done_;
    QString oldInTrash_, kept_;
    bool pushed_ = false;
};

}   // namespace

TSetModel::TSetModel(QObject* parent)
    : QObject(parent),
      editions_{PicturePlacesOf("themed", ThemedQuizWindow()),
                PicturePlacesOf("plain", PlainQuizWindow())},
      pictures_(editions_)
{
    // a batch is prepared side by side, four photographs at most: each holds a whole decoded
    // photograph (48 MB for 4032 x 3024) while it is fitted
    preparing_.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4));
    connect(&pictures_, &TSetPictures::findingsReady, this,
            [this](const QString& path) { LearnDrawing(path.toStdString()); });
}

TSetModel::~TSetModel()
{
    CancelJobs();
    preparing_.waitForDone();
}

void TSetModel::Open(const QString& folder)
{
    CancelJobs();
    changes_.clear();
    drawing_.clear();
    pictures_.SetFolder(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    emit opened();
    emit countsChanged();
}

bool TSetModel::IsOwn() const
{
    return IsOpen() && QFileInfo(Folder()) == QFileInfo(OwnSetFolder());
}

void TSetModel::CancelJobs()
{
    ++epoch_;
    preparing_.clear();
    running_ = 0;
}

std::string TSetModel::Path(int seed, TPictureSlot slot)
{
    return TSeedCatalogue().PicturePaths(seed)[slot];
}

std::vector<int> TSetModel::SeedsShowing(const std::string& path)
{
    const TSeedCatalogue catalogue;
    std::vector<int> seeds;
    for (int n = 0; n < TSeedCatalogue::Count; ++n) {
        const TPicturePaths paths = catalogue.PicturePaths(n);
        if (std::find(paths.begin(), paths.end(), path) != paths.end())
            seeds.push_back(n);
    }
    return seeds;
}

QString TSetModel::SeedName(int seed)
{
    const TSeedEntry& entry = TSeedCatalogue().Entry(seed);
    return QString::fromUtf8(entry.Name.data(), qsizetype(entry.Name.size()));
}

QString TSetModel::SlotTitle(int seed, TPictureSlot slot)
{
    return tr("seed %1 (%2), slot %3").arg(seed).arg(SeedName(seed)).arg(int(slot));
}

QString TSetModel::Absolute(const std::string& path) const
{
    return Folder() + QLatin1Char('/') + QString::fromStdString(path);
}

void TSetModel::LearnDrawing(const std::string& path)
{
    const QString bundled = BundledPicture(QString::fromStdString(path));
    const QString own = Absolute(path);
    bool same = false;
    if (!bundled.isEmpty() && QFileInfo(bundled).size() == QFileInfo(own).size())
        same = FileBytes(bundled) == FileBytes(own);
    drawing_[path] = same;
    emit countsChanged();
}

bool TSetModel::IsDrawing(const std::string& path) const
{
    const auto it = drawing_.find(path);
    return it != drawing_.end() && it->second;
}

int TSetModel::OwnPictures() const
{
    int own = 0;
    for (const auto& [path, drawing] : drawing_)
        own += drawing ? 0 : 1;
    return own;
}

int TSetModel::NamedPictures() const
{
    return pictures_.Named();
}

QStringList TSetModel::FindingTexts(int seed, TPictureSlot slot, int edition) const
{
    QStringList texts;
    const std::string path = Path(seed, slot);
    const std::vector<TFinding>* findings = pictures_.Findings(path);
    if (!findings)
        return texts;
    const QString prefix = QString::fromStdString(path) + QStringLiteral(": ");
    for (const TFinding& f : *findings)
        if (f.Concerns(slot, editions_[size_t(edition)].Name)) {
            QString text = FindingText(f, TAudience::Window);
            // the slot's file is said once, before its findings
            if (text.startsWith(prefix))
                text.remove(0, prefix.size());
            texts << text;
        }
    return texts;
}

QString TSetModel::AccessibleName(int seed, TPictureSlot slot, int edition) const
{
    const std::string path = Path(seed, slot);
    QString state = tr("being checked");
    if (pictures_.Findings(path)) {
        const TFinding* worst =
            WorstFinding(pictures_.FindingsOf(path), slot, editions_[size_t(edition)].Name);
        state = worst ? FindingLabel(worst->Kind) : tr("can be shown");
        state += QStringLiteral(", ") + (IsDrawing(path) ? tr("drawing") : tr("photograph"));
    }
    QString name =
        tr("%1. %2, slot %3: %4").arg(seed).arg(SeedName(seed)).arg(int(slot)).arg(state);
    if (const int seeds = int(SeedsShowing(path).size()); seeds > 1)
        name += tr(", shared by %n seed(s)", nullptr, seeds);
    return name;
}

QString TSetModel::AccessibleDescription(int seed, TPictureSlot slot, int edition) const
{
    QStringList lines{QString::fromStdString(Path(seed, slot))};
    lines << FindingTexts(seed, slot, edition);
    lines << Purpose(slot);
    return lines.join(QLatin1Char('\n'));
}

QString TSetModel::Purpose(TPictureSlot slot) const
{
    QString what;
    switch (slot) {
    case psSlot1:
        what = tr("Slot 1: a close photograph, for example a handful of seeds on a dish.");
        break;
    case psSlot2:
        what = tr("Slot 2: a second close photograph, for example two seeds with a scale.");
        break;
    case psSlot3:
        what = tr("Slot 3: a wide picture, for example a row of seeds.");
        break;
    case psSlot4:
        what = tr("Slot 4: a tall picture, for example the seed from the top, from the side and "
                  "cut.");
        break;
    }
    // how much of the slot the themed window covers with pictures drawn over it or its edges
    const TEditionPlaces& themed = editions_.front();
    const TSlotPlace& place = themed.Slots[slot];
    const QRect rect(place.Left, place.Top, place.Width, place.Height);
    QRegion seen(rect);
    if (themed.Window)
        seen &= QRegion(0, 0, themed.Window->ClientWidth, themed.Window->ClientHeight);
    for (TPictureSlot other : PictureSlots) {
        const TSlotPlace& p = themed.Slots[other];
        if (other != slot && p.DrawOrder > place.DrawOrder)
            seen -= QRegion(p.Left, p.Top, p.Width, p.Height);
    }
    qint64 visible = 0;
    for (const QRect& r : seen)
        visible += qint64(r.width()) * r.height();
    const qint64 area = qint64(rect.width()) * rect.height();
    const int hidden = area > 0 ? int((area - visible) * 100 / area) : 0;
    what += QLatin1Char(' ') +
            tr("It is drawn %1 × %2 px in the themed edition.").arg(place.Width).arg(place.Height);
    if (hidden >= 5) {
        const QRect bounds = seen.boundingRect();
        QString side;
        if (bounds.width() < rect.width())
            side = bounds.left() > rect.left() ? tr("its left part") : tr("its right part");
        else if (bounds.height() < rect.height())
            side = bounds.top() > rect.top() ? tr("its top") : tr("its bottom");
        else
            side = tr("part of it");
        what += QLatin1Char(' ') +
                tr("The themed edition hides %1 (about %2 %): keep the seeds out of it.")
                    .arg(side)
                    .arg(hidden);
    }
    return what;
}

TSetModel::TPrepared TSetModel::Prepare(const QString& photo, TPictureSlot slot,
                                        const std::vector<TEditionPlaces>& editions)
{
    TPrepared prepared;
    try {
        const TPhoto read = ReadPhoto(photo.toStdString(), QFileInfo(photo).fileName());
        const QString name = QFileInfo(photo).fileName();
        if (read.Image.isNull()) {
            prepared.Error = read.Error;
        } else if (const QString line = LineRefusal(read.Image.size(), slot, editions, name);
                   !line.isEmpty()) {
            prepared.Error = line;
        } else {
            prepared.From = read.Image.size();
            prepared.Size = PreparedSize(read.Image.size(), slot, editions);
            const std::vector<uint8_t> jpeg = PreparedJpeg(read.Image, prepared.Size);
            prepared.Jpeg =
                QByteArray(reinterpret_cast<const char*>(jpeg.data()), qsizetype(jpeg.size()));
        }
    } catch (const std::bad_alloc&) {
        prepared.Error = tr("there was not enough memory for the photograph");
    } catch (const std::exception&) {
        prepared.Error = tr("the photograph could not be prepared");
    }
    return prepared;
}

QString TSetModel::SmallPhotoText(QSize size, TPictureSlot slot) const
{
    QStringList how;
    for (const TEditionPlaces& e : editions_) {
        const TSlotPlace& p = e.Slots[slot];
        if (size.width() >= p.Width || size.height() >= p.Height)
            continue;
        const TFitRect fit = FitPicture(size.width(), size.height(), p.Width, p.Height, p.Switches);
        const QString edition = InEditionText(e.Name);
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

bool TSetModel::AskShared(const std::vector<std::pair<int, TPictureSlot>>& places)
{
    QStringList questions;
    for (const auto& [seed, slot] : places) {
        const std::string path = Path(seed, slot);
        const std::vector<int> seeds = SeedsShowing(path);
        if (seeds.size() < 2)
            continue;
        QStringList names;
        for (int n : seeds)
            names << QStringLiteral("%1. %2").arg(n).arg(SeedName(n));
        questions << tr("%1 is a placeholder that %n seed(s) show: %2.", nullptr, int(seeds.size()))
                         .arg(QString::fromStdString(path), names.join(QStringLiteral(", ")));
    }
    questions.removeDuplicates();
    if (questions.isEmpty())
        return true;
    const QString text = questions.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                         tr("Your photograph will stand for all of them. Replace it?");
    return !asker_ || asker_(tr("Replace a shared placeholder"), text, tr("Replace for all"));
}

void TSetModel::Replace(int seed, TPictureSlot slot, const QString& photo)
{
    if (!IsOpen())
        return;
    if (!AskShared({{seed, slot}})) {
        emit message(tr("Nothing was changed: the placeholder stays for all its seeds."),
                     toWarning);
        return;
    }
    emit message(tr("Preparing %1…").arg(QFileInfo(photo).fileName()), toInfo);
    const std::vector<TEditionPlaces> editions = editions_;
    const uint64_t epoch = epoch_;
    ++running_;
    LoadImageReadersHere();
    preparing_.start([this, seed, slot, photo, editions, epoch] {
        if (epoch != epoch_)
            return;
        auto prepared = std::make_shared<TPrepared>(Prepare(photo, slot, editions));
        QMetaObject::invokeMethod(
            this,
            [this, seed, slot, photo, prepared, epoch] {
                if (epoch != epoch_)
                    return;
                --running_;
                if (!prepared->Error.isEmpty()) {
                    Refused(tr("Nothing was changed: %1").arg(prepared->Error));
                    return;
                }
                const QString small = SmallPhotoText(prepared->Size, slot);
                if (!small.isEmpty()) {
                    const QString text =
                        tr("The photograph is only %1 × %2 px, smaller than the slot: %3. Use it "
                           "anyway?")
                            .arg(prepared->Size.width())
                            .arg(prepared->Size.height())
                            .arg(small);
                    if (asker_ && !asker_(tr("A small photograph"), text, tr("Use it"))) {
                        emit message(tr("Nothing was changed: the small photograph was not "
                                        "used."),
                                     toWarning);
                        return;
                    }
                }
                const std::string path = Path(seed, slot);
                const QString what = tr("%1 from %2 (%3 × %4 px)")
                                         .arg(SlotTitle(seed, slot), QFileInfo(photo).fileName())
                                         .arg(prepared->Size.width())
                                         .arg(prepared->Size.height());
                QString done = tr("Done: %1. The replaced file is in the trash; Undo (Ctrl+Z) "
                                  "takes the change back.")
                                   .arg(what);
                if (const int seeds = int(SeedsShowing(path).size()); seeds > 1)
                    done += QLatin1Char(' ') +
                            tr("%1 stands in for %n seed(s) without a picture of their own, and "
                               "all of them now show it.",
                               nullptr, seeds)
                                .arg(QString::fromStdString(path));
                if (!small.isEmpty())
                    done += QLatin1Char(' ') + tr("It is smaller than the slot: %1.").arg(small);
                Push({{Absolute(path), FileBytes(Absolute(path)), prepared->Jpeg}}, seed, slot,
                     what, done, small.isEmpty() ? toDone : toWarning);
            },
            Qt::QueuedConnection);
    });
}

void TSetModel::Restore(int seed, TPictureSlot slot)
{
    if (!IsOpen())
        return;
    const std::string relative = Path(seed, slot);
    const QString path = QString::fromStdString(relative);
    const QString bundled = BundledPicture(path);
    const std::optional<QByteArray> bytes = bundled.isEmpty() ? std::nullopt : FileBytes(bundled);
    if (!bytes) {
        Refused(tr("There is no bundled drawing of %1 on this computer, so it was left as it is.")
                    .arg(path));
        return;
    }
    if (FileBytes(Absolute(relative)) == bytes) {
        emit message(tr("%1 is the bundled drawing already.").arg(path), toInfo);
        return;
    }
    if (!AskShared({{seed, slot}})) {
        emit message(tr("Nothing was changed: the placeholder stays for all its seeds."),
                     toWarning);
        return;
    }
    const QString what = tr("%1: the bundled drawing").arg(SlotTitle(seed, slot));
    Push({{Absolute(relative), FileBytes(Absolute(relative)), bytes}}, seed, slot, what,
         tr("Done: %1. The replaced file is in the trash; Undo (Ctrl+Z) takes the change back.")
             .arg(what));
}

void TSetModel::Import(const std::vector<TImportItem>& items, const std::vector<TImportItem>& left)
{
    if (!IsOpen())
        return;
    std::vector<std::pair<int, TPictureSlot>> places;
    for (const TImportItem& item : items)
        places.push_back({item.Seed, *PictureSlotOf(item.Slot)});
    if (!AskShared(places)) {
        emit message(tr("Nothing was changed: the placeholders stay for all their seeds."),
                     toWarning);
        return;
    }
    emit message(tr("Preparing %n photograph(s)…", nullptr, int(items.size())), toInfo);
    const uint64_t epoch = epoch_;
    const std::vector<TEditionPlaces> editions = editions_;
    auto results = std::make_shared<std::vector<TPrepared>>(items.size());
    auto remaining = std::make_shared<std::atomic<int>>(int(items.size()));
    ++running_;
    const auto finish = [this, items, left, results, epoch] {
        if (epoch != epoch_)
            return;
        --running_;
        std::vector<TFileChange> files;
        QStringList went, stayed;
        for (const TImportItem& item : left)
            stayed << tr("%1 (%2)").arg(QFileInfo(item.Photo).fileName(), item.Why);
        int firstSeed = -1;
        TPictureSlot firstSlot = psSlot1;
        for (size_t i = 0; i < items.size(); ++i) {
            const TImportItem& item = items[i];
            const TPrepared& p = (*results)[i];
            const TPictureSlot slot = *PictureSlotOf(item.Slot);
            if (!p.Error.isEmpty()) {
                // a reader's error names the photograph already
                const QString name = QFileInfo(item.Photo).fileName();
                stayed << (p.Error.contains(name) ? p.Error : tr("%1 (%2)").arg(name, p.Error));
                continue;
            }
            const QString path = Absolute(Path(item.Seed, slot));
            if (std::any_of(files.begin(), files.end(),
                            [&](const TFileChange& f) { return f.Path == path; })) {
                stayed << tr("%1 (%2)").arg(QFileInfo(item.Photo).fileName(),
                                            tr("another photograph takes the same file"));
                continue;
            }
            files.push_back({path, FileBytes(path), p.Jpeg});
            QString line =
                tr("%1 → %2").arg(QFileInfo(item.Photo).fileName(), SlotTitle(item.Seed, slot));
            if (!SmallPhotoText(p.Size, slot).isEmpty())
                line += tr(" (small: %1 × %2 px)").arg(p.Size.width()).arg(p.Size.height());
            went << line;
            if (firstSeed < 0) {
                firstSeed = item.Seed;
                firstSlot = slot;
            }
        }
        QString report = tr("%n photograph(s) placed", nullptr, int(went.size()));
        if (!went.isEmpty())
            report += QStringLiteral(": ") + went.join(QStringLiteral(", "));
        report += QStringLiteral(".");
        if (!stayed.isEmpty())
            report += QLatin1Char(' ') + tr("%n file(s) left: %1.", nullptr, int(stayed.size()))
                                             .arg(stayed.join(QStringLiteral(", ")));
        if (files.empty()) {
            Refused(tr("Nothing was changed.") + QLatin1Char(' ') + report);
            emit imported(report);
            return;
        }
        const QString what = tr("%n photograph(s) imported", nullptr, int(files.size()));
        Push(std::move(files), firstSeed, firstSlot, what,
             report + QLatin1Char(' ') + tr("Undo (Ctrl+Z) takes the whole import back."));
        emit imported(report);
    };
    if (items.empty()) {
        finish();
        return;
    }
    LoadImageReadersHere();
    for (size_t i = 0; i < items.size(); ++i) {
        const TImportItem item = items[i];
        preparing_.start([this, i, item, results, remaining, editions, epoch, finish] {
            if (epoch == epoch_)
                (*results)[i] = Prepare(item.Photo, *PictureSlotOf(item.Slot), editions);
            if (--*remaining == 0)
                QMetaObject::invokeMethod(this, finish, Qt::QueuedConnection);
        });
    }
}

void TSetModel::Push(std::vector<TFileChange> files, int seed, TPictureSlot slot,
                     const QString& what, const QString& done, TTone tone)
{
    const QString folder = Folder();
    auto made = std::make_shared<bool>(false);
    auto* change = new TSlotChange(
        std::move(files), seed, int(slot), what,
        [this, folder, what, done, tone, seed, slot, made](TSlotChange& c, const QString& error,
                                                           bool undone) {
            if (folder != Folder())
                return;
            for (const TFileChange& f : c.Files())
                AfterChange(f.Path);
            emit showPlace(seed, slot);
            if (!error.isEmpty()) {
                Refused(tr("Nothing was changed: %1.").arg(error));
                // a refused step later in the history: the stack goes back over it
                if (!c.isObsolete()) {
                    c.SkipNext();
                    QTimer::singleShot(0, this, [this, undone] {
                        if (undone)
                            changes_.redo();
                        else
                            changes_.undo();
                    });
                }
                return;
            }
            if (undone)
                emit message(
                    WithKeptFolder(tr("Undone: %1. The files are back as they were.").arg(what)),
                    toDone);
            else if (*made)
                emit message(WithKeptFolder(tr("Done again: %1.").arg(what)), toDone);
            else
                emit message(WithKeptFolder(done), tone);
            *made = true;
        });
    changes_.push(change);
}

QString TSetModel::WithKeptFolder(const QString& text)
{
    const QString kept = TakeKeptFolder();
    if (kept.isEmpty() || toldKept_.contains(kept))
        return text;
    toldKept_ << kept;
    return text + QLatin1Char(' ') +
           tr("This computer's trash takes no files, so what was replaced is kept in %1.")
               .arg(Native(kept));
}

void TSetModel::Refused(const QString& text)
{
    emit message(text, toError);
    emit changeRefused(text);
}

void TSetModel::AfterChange(const QString& absolute)
{
    const std::string path = QDir(Folder()).relativeFilePath(absolute).toStdString();
    pictures_.Refresh(path);
    drawing_.erase(path);
    emit countsChanged();
    emit slotChanged(QString::fromStdString(path));
}

bool TSetModel::UseAsMine(bool keepOld)
{
    if (!IsOpen() || IsOwn())
        return false;
    const QString from = Folder();
    const QString text = tr("this set made your own");
    auto made = std::make_shared<bool>(false);
    auto* change = new TOwnSetChange(
        from, keepOld, text, [this, from, made](const QString& error, bool undone) {
            if (!error.isEmpty()) {
                Refused(tr("Nothing was changed: %1.").arg(error));
                return;
            }
            *made = true;
            // the history is kept: this change is its only step from here on
            CancelJobs();
            drawing_.clear();
            pictures_.SetFolder(undone ? from : OwnSetFolder());
            emit opened();
            emit countsChanged();
            emit message(
                WithKeptFolder(undone ? tr("Undone: your former own set is back in %1; this set is "
                                           "open again from %2.")
                                            .arg(Native(OwnSetFolder()), Native(from))
#ifdef Q_OS_WIN
                                      : tr("This set is now your own set, in %1: the quiz from the "
                                           "Start menu shows it. Undo (Ctrl+Z) brings your "
                                           "former set back.")
#else
                                      : tr("This set is now your own set, in %1: the quiz from the "
                                           "application menu shows it. Undo (Ctrl+Z) brings your "
                                           "former set back.")
#endif
                                            .arg(Native(OwnSetFolder()))),
                toDone);
        });
    changes_.clear();
    changes_.push(change);
    return *made;
}
