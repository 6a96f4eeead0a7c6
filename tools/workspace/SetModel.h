#pragma once

#include "ImportPlan.h"
#include "PicturePlaces.h"
#include "SeedCatalogue.h"
#include "SetPictures.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QUndoStack>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The open picture set and everything known about it: its folder, the file each slot reads and
// the seeds sharing it, the check's findings and the decoded pictures per edition (both made on
// workers, answers about an older state dropped), the photographs being prepared for it, and
// the history of its changes. The document makes the changes; the window draws the model.
class TSetModel : public QObject {
    Q_OBJECT

public:
    // A photograph fitted for its slot, or why it could not be.
    struct TPrepared {
        QByteArray Jpeg;
        QSize Size, From;
        QString Error;
    };

    explicit TSetModel(QObject* parent = nullptr);
    ~TSetModel() override;   // drops every job and waits for the workers

    const std::vector<TEditionPlaces>& Editions() const { return editions_; }

    // Opens the set in the folder; the history starts over and every job of the old set is
    // dropped.
    void Open(const QString& folder);
    // The set is in `folder` now (made the teacher's own, or back), none when empty: it is
    // checked and drawn anew, every job dropped, the history kept.
    void Move(const QString& folder);
    QString Folder() const { return pictures_.Folder(); }
    bool IsOpen() const { return !Folder().isEmpty(); }
    bool IsOwn() const;

    TSetPictures& Pictures() { return pictures_; }
    const TSetPictures& Pictures() const { return pictures_; }
    QUndoStack& Changes() { return changes_; }
    const QUndoStack& Changes() const { return changes_; }

    // The file a slot reads, relative to the set ("obr/0/5.jpg"), and where it is.
    static std::string Path(int seed, TPictureSlot slot);
    QString Absolute(const std::string& path) const;
    // The seeds that show the file in any slot, in order.
    static std::vector<int> SeedsShowing(const std::string& path);
    static QString SeedName(int seed);
    // "seed 5 (Hrách setý), slot 1"
    static QString SlotTitle(int seed, TPictureSlot slot);

    // Whether the file holds the bundled drawing; false for a photograph or while unknown.
    bool IsDrawing(const std::string& path) const;
    // The named files that are not the bundled drawings, and all named files.
    int OwnPictures() const;
    int NamedPictures() const;
    // The findings on the slot in the edition, as the teacher reads them.
    QStringList FindingTexts(int seed, TPictureSlot slot, int edition) const;
    // Which seeds the view shows: all, those with a drawing still, those with findings.
    enum class TSeedFilter { All, Drawings, Findings };
    bool Passes(int seed, TSeedFilter filter, int edition) const;

    // Fits each photograph for its slot on the workers; `done` gets them in the same order once
    // all are ready, unless the set was opened anew or the jobs cancelled meanwhile.
    void Prepare(const std::vector<std::pair<QString, TPictureSlot>>& photos,
                 std::function<void(const std::vector<TPrepared>&)> done);
    // Drops every preparation in flight; their results are thrown away when they come.
    void CancelJobs();
    int JobsRunning() const { return running_; }

    // A file of the set was written (absolute): what is known of it is learnt anew.
    void Changed(const QString& absolute);

signals:
    // A set was opened: another folder, or the same one anew, with a history of its own.
    void opened();
    // The set moved to another folder, or none is open any more; the history goes on.
    void moved();
    // A picture file of the set changed, by a change, its undo or its redo ("obr/0/5.jpg").
    void pictureChanged(const QString& path);
    // A drawing or a photograph is known for the file now.
    void countsChanged();

private:
    static TPrepared Prepare(const QString& photo, TPictureSlot slot,
                             const std::vector<TEditionPlaces>& editions);
    void LearnDrawing(const std::string& path);
    void Show(const QString& folder);

    std::vector<TEditionPlaces> editions_;
    TSetPictures pictures_;
    QUndoStack changes_;
    QThreadPool preparing_;
    // bumped at every open and cancel: preparations not begun are skipped, late ones dropped
    std::atomic<uint64_t> epoch_ = 0;
    int running_ = 0;
    std::map<std::string, bool> drawing_;
};
