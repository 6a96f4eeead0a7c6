/*
 * Keeps the decoded pictures of one set for drawing and the check's findings on each named file,
 * doing the slow work on a thread pool and handing results back to the GUI thread by queued calls.
 * Callers ask through Picture, Prepare and Findings, and get null or nothing until a signal says
 * the answer has arrived. Each result carries the set epoch and the file epoch from when its job
 * was queued. SetFolder bumps the set epoch and Refresh bumps the file epoch, so a reply from
 * before either is dropped on arrival. Checks run one at a time from a queue. Drawing jobs outrank
 * them in the pool.
 */
#include "SetPictures.h"

#include "ToolMain.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <new>
#include <utility>

namespace {

// Drawing comes before checking: what the teacher looks at first fills in first.
constexpr int DrawPriority = 1;
constexpr int CheckPriority = 0;

// Cuts every occurrence of the prefix out of the text. Each search restarts where the cut was
// made, so "/s/a and /s/b" with prefix "/s/" becomes "a and b".
void Relativize(std::string& text, const std::string& prefix)
{
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at))
        text.erase(at, prefix.size());
}

}   // namespace

TSetPictures::TSetPictures(std::vector<TEditionPlaces> editions, QObject* parent)
    : QObject(parent),
      editions_(std::move(editions))
{
    // each worker holds a photograph being decoded: four at most keep the memory bounded on
    // many cores
    pool_.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4));
}

TSetPictures::~TSetPictures()
{
    // Drops the jobs not yet started, then waits for the running ones, whose lambdas capture this,
    // before the members are destroyed.
    pool_.clear();
    pool_.waitForDone();
}

std::string TSetPictures::Absolute(const std::string& path) const
{
    // Paths kept in the maps are relative to the set; workers get the folder joined in front with
    // '/'.
    return folder_.toStdString() + '/' + path;
}

void TSetPictures::Hold()
{
    held_ = true;
}

void TSetPictures::Release()
{
    held_ = false;
    // Jobs queued while held are started in the order they were queued, with the priorities they
    // were given.
    if (!waitingJobs_.empty())
        LoadImageReadersHere();
    for (auto& [job, priority] : std::exchange(waitingJobs_, {}))
        pool_.start(std::move(job), priority);
}

// Every job goes through here so that Hold can hold it back.
void TSetPictures::Run(std::function<void()> job, int priority)
{
    if (held_) {
        waitingJobs_.emplace_back(std::move(job), priority);
        return;
    }
    LoadImageReadersHere();
    pool_.start(std::move(job), priority);
}

void TSetPictures::SetFolder(const QString& folder)
{
    // Queued jobs are dropped, but running ones cannot be stopped. The epoch bump below makes
    // their replies return early.
    pool_.clear();
    waitingJobs_.clear();
    ++epoch_;
    folder_ = folder;
    fileEpoch_.clear();
    kept_.clear();
    waiting_.clear();
    checked_.clear();
    named_.clear();
    toCheck_.clear();
    checking_ = false;
    // With no folder, everything stays empty and no check starts.
    if (folder_.isEmpty())
        return;
    const TSeedCatalogue catalogue;
    // named_ gets each named file with the slots it serves, and the queue gets each file in the
    // order given.
    for (const auto& [path, served] : NamedFiles(catalogue)) {
        named_[path] = served;
        toCheck_.push_back(path);
    }
    StartNextCheck();
}

void TSetPictures::StartNextCheck()
{
    // Keeps at most one check in flight. The reply to a check clears checking_ and calls here
    // again, which walks the queue.
    if (checking_ || toCheck_.empty())
        return;
    const std::string path = toCheck_.front();
    toCheck_.pop_front();
    checking_ = true;
    // The worker gets copies of everything it needs, so it never reads members that the GUI thread
    // may change meanwhile.
    const std::vector<TPictureSlot> served = named_[path];
    // operator[] inserts 0 for a file never refreshed, so a later Refresh makes the count 1 and
    // this check's reply no longer matches.
    const uint64_t epoch = epoch_, fileEpoch = fileEpoch_[path];
    const std::string absolute = Absolute(path), prefix = folder_.toStdString() + '/';
    const std::vector<TEditionPlaces> editions = editions_;
    Run(
        [this, path, served, absolute, prefix, editions, epoch, fileEpoch] {
            auto result = std::make_shared<TChecked>();
            try {
                result->Findings = CheckPictureFile(absolute, served, editions, result->Shown);
            } catch (const std::bad_alloc&) {
                // A file too large to decode is reported as unchecked rather than ending the
                // worker. Shown stays false, so Failing counts it.
                result->Findings = {{TFindingKind::Unchecked, path}};
            }
            // the quiz names its files from the folder it is started in
            for (TFinding& f : result->Findings) {
                Relativize(f.Path, prefix);
                Relativize(f.Message, prefix);
            }
            QMetaObject::invokeMethod(
                this,
                [this, path, result, epoch, fileEpoch] {
                    // A reply from an older set leaves checking_ alone: SetFolder already reset it
                    // for the new set.
                    if (epoch != epoch_)
                        return;
                    checking_ = false;
                    // The file was refreshed while it was being checked, so this result is
                    // dropped. Refresh has already put the file at the front of the queue, and it
                    // is checked again next.
                    if (fileEpoch != fileEpoch_[path]) {
                        StartNextCheck();
                        return;
                    }
                    checked_[path] = std::move(*result);
                    StartNextCheck();
                    emit findingsReady(QString::fromStdString(path));
                    // Fires once the last named file has its result, counted against named_, so a
                    // refreshed file delays it until it is checked again.
                    if (checked_.size() == named_.size())
                        emit allChecked();
                },
                Qt::QueuedConnection);
        },
        CheckPriority);
}

const TKeptPicture* TSetPictures::Picture(const TCellPicture& picture)
{
    // The key names the picture as drawn. A miss queues a decode through Prepare, and the caller
    // draws without it until pictureReady.
    const std::string key = CellPictureKey(picture);
    if (const auto it = kept_.find(key); it != kept_.end())
        return &it->second;
    Prepare({picture});
    return nullptr;
}

void TSetPictures::Prepare(const std::vector<TCellPicture>& pictures)
{
    for (const TCellPicture& picture : pictures) {
        const std::string key = CellPictureKey(picture);
        // Skips pictures already kept or being decoded, so repeated paints queue one job per key.
        // Set files are skipped while there is no folder, but built-in pictures are not.
        if (kept_.count(key) || waiting_.count(key) || (!picture.BuiltIn && folder_.isEmpty()))
            continue;
        // The relative source is recorded so that Refresh can find and forget decodes of a changed
        // file.
        waiting_[key] = picture.Source;
        TCellPicture job = picture;
        if (!job.BuiltIn)
            job.Source = Absolute(job.Source);
        const uint64_t epoch = epoch_, fileEpoch = fileEpoch_[picture.Source];
        Run(
            [this, job, key, source = picture.Source, epoch, fileEpoch] {
                auto kept = std::make_shared<TKeptPicture>(KeepCellPicture(job));
                QMetaObject::invokeMethod(
                    this,
                    [this, kept, key, source, epoch, fileEpoch] {
                        // A stale decode is thrown away. Refresh has already removed its waiting_
                        // entry, so the next Picture call starts a fresh one.
                        if (epoch != epoch_ || fileEpoch != fileEpoch_[source])
                            return;
                        kept_[key] = std::move(*kept);
                        waiting_.erase(key);
                        emit pictureReady();
                        // Fires only when no decode is outstanding, for example after the last of
                        // the cells prepared by SetEdition arrives.
                        if (waiting_.empty())
                            emit allPicturesReady();
                    },
                    Qt::QueuedConnection);
            },
            DrawPriority);
    }
}

const std::vector<TFinding>* TSetPictures::Findings(const std::string& path) const
{
    const auto it = checked_.find(path);
    return it == checked_.end() ? nullptr : &it->second.Findings;
}

std::vector<const TFinding*> TSetPictures::FindingsOf(const std::string& path) const
{
    std::vector<const TFinding*> all;
    if (const std::vector<TFinding>* findings = Findings(path))
        for (const TFinding& f : *findings)
            all.push_back(&f);
    return all;
}

bool TSetPictures::Shown(const std::string& path) const
{
    const auto it = checked_.find(path);
    return it != checked_.end() && it->second.Shown;
}

void TSetPictures::Refresh(const std::string& path)
{
    // Replies already queued for this file now carry the old number and are dropped.
    ++fileEpoch_[path];
    // Removes every kept picture whose key starts with the path followed by a newline, which
    // covers each way this file is drawn.
    for (auto it = kept_.begin(); it != kept_.end();)
        it = it->first.compare(0, path.size() + 1, path + '\n') == 0 ? kept_.erase(it)
                                                                     : std::next(it);
    // Forgets decodes of the file in flight, so a paint queues a new one instead of waiting for a
    // result that will be dropped.
    for (auto it = waiting_.begin(); it != waiting_.end();)
        it = it->second == path ? waiting_.erase(it) : std::next(it);
    checked_.erase(path);
    // Only named files are checked. std::erase removes any queued entry first, so the file appears
    // once at the front.
    if (named_.count(path)) {
        // what the teacher just changed is checked next
        std::erase(toCheck_, path);
        toCheck_.push_front(path);
        StartNextCheck();
    }
}

int TSetPictures::Failing() const
{
    int failing = 0;
    for (const auto& [path, checked] : checked_)
        failing += checked.Shown ? 0 : 1;
    return failing;
}

int TSetPictures::Warnings() const
{
    int warnings = 0;
    for (const auto& [path, checked] : checked_)
        for (const TFinding& f : checked.Findings)
            warnings += f.Severity == TSeverity::Warning ? 1 : 0;
    return warnings;
}
