#pragma once

#include "SetModel.h"
#include "SetView.h"

#include <QMainWindow>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QPrinter;

// The teacher's picture workspace: a window over the set model, one picture set seen as the
// pupils will see it. It draws the model and passes on what the teacher does.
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
    QString SetFolder() const { return model_.Folder(); }

    // A dropped or chosen photograph for one slot.
    void ReplaceSlot(int seed, TPictureSlot slot, const QString& photo);
    void RestoreSlot(int seed, TPictureSlot slot);
    // Several photographs or folders at once: named ones go to their place, the rest are
    // placed by the teacher in a list before anything is written.
    void ImportPhotos(const QStringList& files);
    // Starts the quiz of the chosen edition in the set's folder; its process id, or 0.
    qint64 TryInQuiz();
    // Draws the contact sheet of the set on the printer, one row of cells after another.
    void PrintSheet(QPrinter& printer);

    TSetModel& Model() { return model_; }
    QUndoStack& Changes() { return model_.Changes(); }
    TSetView& View() { return *view_; }
    TSetPictures& Pictures() { return model_.Pictures(); }
    QString Message() const;
    QString Summary() const;
    QString Details() const;
    QString Count() const;
    // 0 for the themed edition (seedquiz), 1 for the plain one.
    void ShowEdition(int index);
    // 0 all seeds, 1 only seeds still showing drawings, 2 seeds with findings.
    void ShowOnly(int filter);

signals:
    void slotChanged(const QString& path);
    void changeRefused(const QString& message);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildActions();
    void ReleasePictures();
    void ShowMessage(const QString& text, TTone tone);
    void UpdateSummary();
    void UpdateDetails();
    void UpdateEnabled();
    void ChoosePhoto(int seed, TPictureSlot slot);
    void ChoosePhotoFolder();
    void ChooseOtherSet();
    void CopySet();
    void UseAsMine();
    void Print();
    void SaveAsPdf();
    bool Ask(const QString& title, const QString& text, const QString& proceed);

    TSetModel model_;
    TSetView* view_;
    QLabel* where_;
    QLabel* message_;
    QLabel* details_;
    QLabel* summary_;
    QLabel* count_;
    QComboBox* edition_;
    QComboBox* filter_;
    QList<QAction*> needSet_;
    QAction* useAsMine_ = nullptr;
    bool firstFrame_ = false;   // drawn once, or given up waiting for
};
