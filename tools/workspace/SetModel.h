#pragma once

#include "ImportPlan.h"
#include "PicturePlaces.h"
#include "SeedCatalogue.h"
#include "SetPictures.h"
#include "SlotChange.h"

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

// How a message about a change reads: information, done, a question answered no, refused.
enum TTone { toInfo, toDone, toWarning, toError };

// The open picture set and everything known about it: its folder, the file each slot reads and
// the seeds sharing it, the check's findings and the decoded pictures per edition (both made on
// workers, answers about an older state dropped), and the history of changes, each an undo
// command that does its work in redo() and undo(). The window draws it and passes on requests.
class TSetModel : public QObject {
    Q_OBJECT

public:
    // Asked before a change the teacher may not expect: the title, the question, the caption of
    // the button that goes ahead. True goes ahead.
    using TAsker =
        std::function<bool(const QString& title, const QString& text, const QString& proceed)>;

    explicit TSetModel(QObject* parent = nullptr);
    ~TSetModel() override;   // drops every job and waits for the workers

    const std::vector<TEditionPlaces>& Editions() const { return editions_; }
    void SetAsker(TAsker asker) { asker_ = std::move(asker); }

    // Opens the set in the folder; the history starts over and every job of the old set is
    // dropped.
    void Open(const QString& folder);
    QString Folder() const { return pictures_.Folder(); }
    bool IsOpen() const { return !Folder().isEmpty(); }
    bool IsOwn() const;

    TSetPictures& Pictures() { return pictures_; }
    const TSetPictures& Pictures() const { return pictures_; }
    QUndoStack& Changes() { return changes_; }

    // The file a slot reads, relative to the set ("obr/0/5.jpg").
    static std::string Path(int seed, TPictureSlot slot);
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

    // What a screen reader says for the slot in the edition: the seed, the slot, its state;
    // the file and the findings' texts go in the description, the path once.
    QString AccessibleName(int seed, TPictureSlot slot, int edition) const;
    QString AccessibleDescription(int seed, TPictureSlot slot, int edition) const;
    // The findings on the slot in the edition, as the teacher reads them.
    QStringList FindingTexts(int seed, TPictureSlot slot, int edition) const;
    // What the slot is for and how much of it the themed layout hides.
    QString Purpose(TPictureSlot slot) const;

    // Replaces the slot's file by the photograph, prepared on a worker; the teacher is asked
    // first when the file stands in for other seeds too, and when the photograph is smaller
    // than the slot.
    void Replace(int seed, TPictureSlot slot, const QString& photo);
    // Puts the installed drawing back in place of the slot's file.
    void Restore(int seed, TPictureSlot slot);
    // Prepares every placed photograph of the import and writes them as one change.
    void Import(const std::vector<TImportItem>& items, const std::vector<TImportItem>& left);
    // Makes this set the teacher's own: the own set there is moved to the trash, or kept beside
    // as a set of its own. One change; false with the message when nothing was changed.
    bool UseAsMine(bool keepOld);
    // Drops every preparation in flight; their results are thrown away when they come.
    void CancelJobs();
    int JobsRunning() const { return running_; }

signals:
    // The set opened changed (another folder, or the same one anew).
    void opened();
    // A slot's file was changed (by a replacement, a restoring, an import, an undo or a redo).
    void slotChanged(const QString& path);
    // The place a change, its undo or its redo concerns.
    void showPlace(int seed, TPictureSlot slot);
    // A message for the teacher about a change.
    void message(const QString& text, TTone tone);
    // A change was asked for and nothing was changed; the message says why.
    void changeRefused(const QString& message);
    // What an import did, after it was written or refused.
    void imported(const QString& report);
    // A drawing or a photograph is known for the file now.
    void countsChanged();

private:
    struct TPrepared {
        QByteArray Jpeg;
        QSize Size, From;
        QString Error;
    };
    static TPrepared Prepare(const QString& photo, TPictureSlot slot,
                             const std::vector<TEditionPlaces>& editions);
    // How the quiz draws a picture of this size in the slot, when smaller than the slot; empty
    // when it fills it.
    QString SmallPhotoText(QSize size, TPictureSlot slot) const;
    bool AskShared(const std::vector<std::pair<int, TPictureSlot>>& places);
    // Pushes the change, which writes it; `done` is said in `tone` once it is written.
    void Push(std::vector<TFileChange> files, int seed, TPictureSlot slot, const QString& what,
              const QString& done, TTone tone = toDone);
    void Refused(const QString& text);
    // The text, told the first time a keep folder took what a change replaced, where that is.
    QString WithKeptFolder(const QString& text);
    void AfterChange(const QString& absolute);
    void LearnDrawing(const std::string& path);
    QString Absolute(const std::string& path) const;

    std::vector<TEditionPlaces> editions_;
    TSetPictures pictures_;
    QUndoStack changes_;
    QThreadPool preparing_;
    // bumped at every open and cancel: preparations not begun are skipped, late ones dropped
    std::atomic<uint64_t> epoch_ = 0;
    int running_ = 0;
    TAsker asker_;
    std::map<std::string, bool> drawing_;
    QStringList toldKept_;
};
