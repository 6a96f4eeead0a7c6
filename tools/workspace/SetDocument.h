#pragma once

#include "SetModel.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class TSetChange;
struct TFileChange;

// How a message to the teacher reads: information, done, a question answered no, refused.
enum class TTone { Info, Done, Warning, Refused };

// The life of the teacher's picture sets over the model: the first start, beginning the own
// set, opening, copying and adopting a set, each change to its pictures with the questions
// before it, undo and redo, trying a set in the quiz and what the tools remember. Every change
// is tried before the history takes it, so the history stands where the files stand. The
// window asks the questions and shows the messages.
class TSetDocument : public QObject {
    Q_OBJECT

public:
    // A question the teacher answers yes or no: the title, the question, the caption of the
    // button that goes ahead. True goes ahead.
    using TAsker =
        std::function<bool(const QString& title, const QString& text, const QString& proceed)>;
    // A question with several answers, the first one's the accepting button; besides them the
    // teacher may close the question (or cancel, when `Cancel`).
    struct TChoice {
        QString Title, Text, Detail;
        QStringList Answers;
        int Default = 0;
        bool Cancel = false;
    };
    // The answer chosen, or -1 when the question was closed.
    using TChooser = std::function<int(const TChoice& choice)>;
    // A folder the teacher chooses: the title of the question, where it starts; empty when none.
    using TFolderChooser = std::function<QString(const QString& title, const QString& from)>;

    explicit TSetDocument(QObject* parent = nullptr);

    TSetModel& Model() { return model_; }
    const TSetModel& Model() const { return model_; }
    // Without an asker every question is answered yes; without a chooser or a folder chooser
    // every question is closed.
    void SetAsker(TAsker asker) { asker_ = std::move(asker); }
    void SetChooser(TChooser chooser) { chooser_ = std::move(chooser); }
    void SetFolderChooser(TFolderChooser chooser) { folderChooser_ = std::move(chooser); }

    // Opens the teacher's own set; false when there is none yet.
    bool OpenOwnSet();
    // The first-start question: begin the own set from the drawings, open it when there is one,
    // or open another set.
    void OfferOwnSet();
    // Copies the installed drawings into the teacher's own set and shows it; one change, undone
    // to the set shown before (or none).
    bool BeginOwnSet();
    void Open(const QString& folder);
    // Asks for a folder holding a set and opens it.
    void OpenOther();
    // Asks for a folder and copies the set into it, for other computers.
    void CopySet();
    // Makes this set the teacher's own, asking what becomes of the own set there is.
    void UseAsMine();
    // The same without the question: the own set there is moved to the trash, or kept beside as
    // a set of its own. One change that alone makes the history; false with the message when
    // nothing was changed.
    bool UseAsMine(bool keepOld);

    // Replaces the slot's file by the photograph, prepared on a worker; the teacher is asked
    // first when the file stands in for other seeds too, and when the photograph is smaller
    // than the slot.
    void Replace(int seed, TPictureSlot slot, const QString& photo);
    // Puts the installed drawing back in place of the slot's file.
    void Restore(int seed, TPictureSlot slot);
    // Prepares every placed photograph of the import and writes them as one change.
    void Import(const std::vector<TImportItem>& items, const std::vector<TImportItem>& left);

    // Takes the last change back, or makes the next one again; when the file system refuses,
    // the files and the history stay where they were and the message says why.
    void Undo();
    void Redo();

    // Starts the quiz of the edition (0 themed, 1 plain) in the set's folder; its process id,
    // or 0.
    qint64 TryInQuiz(int edition);

    // What the workspace remembers between sessions: the edition shown and the window's size.
    static int KeptEdition();
    static QSize KeptSize(QSize otherwise);
    static void Keep(int edition, QSize size);

signals:
    // A message for the teacher about what was done or refused.
    void message(const QString& text, TTone tone);
    // A change was asked for and nothing was changed; the message says why.
    void changeRefused(const QString& message);
    // What an import did, after it was written or refused.
    void imported(const QString& report);
    // The place a change, its undo or its redo concerns.
    void showPlace(int seed, TPictureSlot slot);

private:
    // How the quiz draws a picture of this size in the slot, when smaller than the slot; empty
    // when it fills it.
    QString SmallPhotoText(QSize size, TPictureSlot slot) const;
    bool AskShared(const std::vector<std::pair<int, TPictureSlot>>& places);
    int Choose(const TChoice& choice) const;
    // A change of the files at the slot's place, and what its undo and redo say.
    TSetChange* SlotStep(std::vector<TFileChange> files, const QString& what, int seed,
                         TPictureSlot slot);
    // Takes the step and hands it to the history, which it alone makes when `alone`; `done` is
    // said in `tone` once it is made.
    bool Make(TSetChange* step, const QString& done, TTone tone = TTone::Done, bool alone = false);
    // The step the stack would undo (`back`) or redo next.
    TSetChange* Step(bool back);
    // Takes the step back or forth, then moves the history over it; a refused step moves nothing.
    void Go(bool back);
    void Refused(const QString& text);
    // The text, told the first time a keep folder took what a change replaced, where that is.
    QString WithKeptFolder(const QString& text);
    void Say(const QString& text, TTone tone) { emit message(text, tone); }

    TSetModel model_;
    TAsker asker_;
    TChooser chooser_;
    TFolderChooser folderChooser_;
    QStringList toldKept_;
};
