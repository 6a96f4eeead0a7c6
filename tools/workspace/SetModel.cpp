/*
 * Holds the open set's state on the main thread and prepares photographs on a pool of workers.
 * Show is the one path to a new folder: it cancels jobs, forgets which files were bundled drawings
 * and hands the folder to TSetPictures. Each findingsReady from TSetPictures then brings a file
 * back into drawing_ through LearnDrawing. Every job carries the epoch it began in, and CancelJobs
 * bumps it. A job from an older epoch skips its work, and its callback returns without calling
 * `done`. Open also clears the undo history, while Move keeps it.
 */
#include "SetModel.h"

#include "CheckText.h"
#include "PhotoPreparer.h"
#include "PlainLayout.h"
#include "SetFolders.h"
#include "ThemedLayout.h"
#include "ToolMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>

// editions_ is declared before pictures_, so it is built first and can be handed to pictures_.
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
    // Queued jobs are dropped and running ones see a new epoch; waiting keeps any worker from
    // running past the model's lifetime.
    CancelJobs();
    preparing_.waitForDone();
}

void TSetModel::Open(const QString& folder)
{
    changes_.clear();
    Show(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    emit opened();
}

void TSetModel::Move(const QString& folder)
{
    Show(folder);
    emit moved();
}

void TSetModel::Show(const QString& folder)
{
    // Cancelling first keeps photographs prepared for the old folder from being delivered into the
    // new one.
    CancelJobs();
    drawing_.clear();
    pictures_.SetFolder(folder);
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
    // Zeroing running_ matches the callbacks of old jobs, which return before they would decrement
    // it.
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
    // Sizes are compared first, so the bytes are read only for files of equal size. A file with no
    // bundled counterpart is never a drawing.
    if (!bundled.isEmpty() && QFileInfo(bundled).size() == QFileInfo(own).size())
        same = FileBytes(bundled) == FileBytes(own);
    // Recording false as well as true marks the file as known, and OwnPictures counts the false
    // entries.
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
    // Only files learnt since the last Show are counted; files not yet known count as neither.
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

TSetModel::TPrepared TSetModel::Prepare(const QString& photo, TPictureSlot slot,
                                        const std::vector<TEditionPlaces>& editions)
{
    TPrepared prepared;
    // Every failure ends up in Error rather than leaving as an exception, since this runs on a
    // worker.
    try {
        const TPhoto read = ReadPhoto(photo.toStdString(), QFileInfo(photo).fileName());
        const QString name = QFileInfo(photo).fileName();
        if (read.Image.isNull()) {
            prepared.Error = read.Error;
        } else if (const QString line = LineRefusal(read.Image.size(), slot, editions, name);
                   !line.isEmpty()) {
            prepared.Error = line;
        } else {
            // From keeps the photograph's own size, and Size the fitted size the JPEG is encoded
            // at.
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

bool TSetModel::Passes(int seed, TSeedFilter filter, int edition) const
{
    if (filter == TSeedFilter::All)
        return true;
    // True at the first slot that meets the filter, so one drawing or one finding is enough for
    // the seed.
    for (TPictureSlot slot : PictureSlots) {
        if (filter == TSeedFilter::Drawings && IsDrawing(Path(seed, slot)))
            return true;
        if (filter == TSeedFilter::Findings && !FindingTexts(seed, slot, edition).isEmpty())
            return true;
    }
    return false;
}

void TSetModel::Changed(const QString& absolute)
{
    const std::string path = QDir(Folder()).relativeFilePath(absolute).toStdString();
    pictures_.Refresh(path);
    // The file is forgotten as drawing or photograph until it is learnt again.
    drawing_.erase(path);
    emit countsChanged();
    emit pictureChanged(QString::fromStdString(path));
}

void TSetModel::Prepare(const std::vector<std::pair<QString, TPictureSlot>>& photos,
                        std::function<void(const std::vector<TPrepared>&)> done)
{
    const uint64_t epoch = epoch_;
    // Workers get their own copy of the editions and each writes only its own result slot, so no
    // lock is needed.
    const std::vector<TEditionPlaces> editions = editions_;
    auto results = std::make_shared<std::vector<TPrepared>>(photos.size());
    auto remaining = std::make_shared<std::atomic<int>>(int(photos.size()));
    ++running_;
    const auto finish = [this, results, epoch, done = std::move(done)] {
        if (epoch != epoch_)
            return;
        --running_;
        done(*results);
    };
    // An empty batch calls `done` at once, synchronously, with no results.
    if (photos.empty()) {
        finish();
        return;
    }
    LoadImageReadersHere();
    for (size_t i = 0; i < photos.size(); ++i) {
        // A job that starts after a cancel skips its photograph. The last job to end queues
        // `finish` onto the model's thread, where the epoch is checked again. After a cancel the
        // cleared jobs never end, so either way `done` is not called.
        preparing_.start([this, i, photo = photos[i], results, remaining, editions, epoch, finish] {
            if (epoch == epoch_)
                (*results)[i] = Prepare(photo.first, photo.second, editions);
            if (--*remaining == 0)
                QMetaObject::invokeMethod(this, finish, Qt::QueuedConnection);
        });
    }
}
