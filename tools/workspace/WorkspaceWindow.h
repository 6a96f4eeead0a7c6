#pragma once

#include "PicturePlaces.h"
#include "SetPictures.h"
#include "SetView.h"

#include <QByteArray>
#include <QMainWindow>
#include <QSize>
#include <QThreadPool>
#include <QUndoStack>

#include <vector>

class QComboBox;
class QLabel;
class QAction;

// The teacher's picture workspace: one picture set seen as the students will see it, its
// pictures replaced by photographs, the drawings put back, every change undoable, the quiz
// tried on it.
class TWorkspaceWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit TWorkspaceWindow(QWidget* parent = nullptr);
    ~TWorkspaceWindow() override;

    // Opens the teacher's own set, or offers to begin it when there is none yet.
    void Start();
    // The first-start question; its default button begins the set from the drawings.
    void OfferOwnSet();
    // Copies the installed drawings into the teacher's own set and opens it.
    bool BeginOwnSet();
    void OpenSet(const QString& folder);
    QString SetFolder() const { return pictures_.Folder(); }

    // What "Replace with a photograph…" and a dropped file both do: the photograph is prepared
    // on a worker as seedquiz-photo prepares it, then put in place of the slot's file.
    void ReplaceSlot(int seed, TPictureSlot slot, const QString& photo);
    // Puts the installed drawing back in place of the slot's file.
    void RestoreSlot(int seed, TPictureSlot slot);
    // Starts the quiz of the chosen edition in the set's folder; its process id, or 0.
    qint64 TryInQuiz();

    QUndoStack& Changes() { return changes_; }
    TSetView& View() { return *view_; }
    TSetPictures& Pictures() { return pictures_; }
    QString Message() const;
    QString Summary() const;
    QString Details() const;
    // 0 for the themed edition (seedquiz), 1 for the plain one.
    void ShowEdition(int index);

signals:
    // A slot's file was changed (by a replacement, a restoring, an undo or a redo).
    void slotChanged(const QString& path);
    // A change was asked for and nothing was changed; the message says why.
    void changeRefused(const QString& message);

private:
    struct TPrepared {
        QByteArray Jpeg;
        QSize Size, From;
        QString Error;
    };
    enum TTone { toInfo, toDone, toError };

    void ShowMessage(const QString& text, TTone tone);
    void Put(int seed, TPictureSlot slot, const QByteArray& bytes, const QString& what);
    void AfterChange(const std::string& path);
    void UpdateSummary();
    void UpdateDetails();
    void UpdateNames(const std::string& path);
    void ChoosePhoto(int seed, TPictureSlot slot);
    void ChooseOtherSet();
    void CopySet();
    QString SlotName(int seed, TPictureSlot slot) const;

    std::vector<TEditionPlaces> editions_;
    TSetPictures pictures_;
    TSetView* view_;
    QUndoStack changes_;
    QThreadPool preparing_;
    QLabel* where_;
    QLabel* message_;
    QLabel* details_;
    QLabel* summary_;
    QComboBox* edition_;
    QAction* replace_;
    QAction* restore_;
    QAction* tryQuiz_;
    QAction* copy_;
};
