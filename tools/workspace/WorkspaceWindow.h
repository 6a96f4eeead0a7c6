#pragma once

#include "SetDocument.h"
#include "SetView.h"

#include <QLabel>
#include <QMainWindow>

class QAction;
class QComboBox;
class QPrinter;

// The teacher's picture workspace: a window over the set's document and model, one picture set
// seen as the pupils will see it. It builds the actions, draws the model, asks the document's
// questions and passes on what the teacher does.
class TWorkspaceWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit TWorkspaceWindow(QWidget* parent = nullptr);
    ~TWorkspaceWindow() override;

    // Opens the teacher's own set, or offers to begin it when there is none yet.
    void Start();
    // Copies the installed drawings into the teacher's own set and opens it.
    bool BeginOwnSet() { return document_.BeginOwnSet(); }
    void OpenSet(const QString& folder) { document_.Open(folder); }
    QString SetFolder() const { return Model().Folder(); }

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

    TSetDocument& Document() { return document_; }
    TSetModel& Model() { return document_.Model(); }
    const TSetModel& Model() const { return document_.Model(); }
    const QUndoStack& Changes() const { return Model().Changes(); }
    TSetView& View() { return *view_; }
    TSetPictures& Pictures() { return Model().Pictures(); }
    // What the window's labels say, as the teacher reads them.
    QString Message() const { return message_->isVisible() ? message_->text() : QString(); }
    QString Summary() const { return summary_->text(); }
    QString Details() const { return details_->text(); }
    QString Count() const { return count_->text(); }
    // 0 for the themed edition (seedquiz), 1 for the plain one.
    void ShowEdition(int index);
    // 0 all seeds, 1 only seeds still showing drawings, 2 seeds with findings.
    void ShowOnly(int filter);

signals:
    void pictureChanged(const QString& path);
    void changeRefused(const QString& message);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildActions();
    void Connect();
    void ReleasePictures();
    void ShowMessage(const QString& text, TTone tone);
    void UpdateSummary();
    void UpdateDetails();
    void UpdateEnabled();
    void ChoosePhoto(int seed, TPictureSlot slot);
    void ChoosePhotoFolder();
    void Print();
    void SaveAsPdf();
    bool Ask(const QString& title, const QString& text, const QString& proceed);
    int Choose(const TSetDocument::TChoice& choice);

    TSetDocument document_;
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
