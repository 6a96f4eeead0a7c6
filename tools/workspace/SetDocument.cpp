/*
 * Opens, begins and adopts picture sets, and runs the set's undo history for the document.
 * Questions go through the chooser_, folderChooser_ and asker_ callbacks. Without them, Choose
 * answers -1 and the folder prompts yield nothing, so those actions do nothing. Every change is
 * taken through Make, which alters the files first and pushes the step only when that succeeded.
 * Go takes a step itself before moving the stack, so the stack's own redo() and undo() find the
 * step already on that side. It also starts the quiz and keeps the tools' settings.
 */
#include "SetDocument.h"

#include "OwnSetChange.h"
#include "SetFolders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

namespace {

// The quiz program beside this one, as installed, else the first on the PATH.
QString QuizProgram(const QString& name)
{
#ifdef Q_OS_WIN
    const QString file = name + QStringLiteral(".exe");
#else
    const QString& file = name;
#endif
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + file;
    // An executable beside this program wins over one found on the PATH; the PATH is searched
    // under the name without suffix.
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(name);
}

// The settings of the teacher's tools; the quiz keeps none.
QSettings ToolSettings()
{
    // Stored under the organisation and application names given here, apart from anything the quiz
    // stores.
    return QSettings(QStringLiteral("seedquiz"), QStringLiteral("seedquiz-pictures"));
}

}   // namespace

TSetDocument::TSetDocument(QObject* parent) : QObject(parent) {}

bool TSetDocument::OpenOwnSet()
{
    if (!HoldsPictures(OwnSetFolder()))
        return false;
    Open(OwnSetFolder());
    return true;
}

void TSetDocument::OfferOwnSet()
{
    TChoice choice;
    choice.Title = tr("Your own picture set");
    // With no bundled drawings installed, opening another set is the only answer offered.
    if (InstalledSetFolders().isEmpty()) {
        choice.Text = tr("The bundled drawings are not installed on this computer, so there is "
                         "nothing to begin your own set from.");
        choice.Detail = tr("Open a set you already have (a folder that holds obr), for example "
                           "on a USB stick.");
        choice.Answers = {tr("&Open another set…")};
        if (Choose(choice) == 0)
            OpenOther();
        return;
    }
    if (HoldsPictures(OwnSetFolder())) {
        choice.Text = tr("You have a picture set of your own already, in %1.")
                          .arg(NativePath(OwnSetFolder()));
        choice.Detail = tr("Open it, or another set?");
        choice.Answers = {tr("Open &your set"), tr("&Open another set…")};
        const int answer = Choose(choice);
        if (answer == 0)
            Open(OwnSetFolder());
        else if (answer == 1)
            OpenOther();
        return;
    }
    choice.Text = tr("You do not have a picture set of your own yet.");
    choice.Detail =
#ifdef Q_OS_WIN
        tr("Begin with a copy of the bundled drawings? You then replace them one by one with "
           "photographs of your own seed samples.\n\nYour set will be kept in %1, where the "
           "quiz started from the Start menu finds it.")
#else
        tr("Begin with a copy of the bundled drawings? You then replace them one by one with "
           "photographs of your own seed samples.\n\nYour set will be kept in %1, where the "
           "quiz started from the application menu finds it.")
#endif
            .arg(NativePath(OwnSetFolder()));
    choice.Answers = {tr("&Begin from the drawings"), tr("&Open another set…")};
    const int answer = Choose(choice);
    // An answer of -1 (dismissed, or no chooser) with no set open leaves a hint where to find the
    // offer again.
    if (answer == 0)
        BeginOwnSet();
    else if (answer == 1)
        OpenOther();
    else if (!model_.IsOpen())
        Say(tr("No set is open. \"Begin again from the drawings…\" in the Set menu offers it "
               "again."),
            TTone::Info);
}

bool TSetDocument::BeginOwnSet()
{
    const QStringList installed = InstalledSetFolders();
    if (installed.isEmpty()) {
        Say(tr("The bundled drawings are not installed on this computer."), TTone::Refused);
        return false;
    }
    if (HoldsPictures(OwnSetFolder())) {
        Refused(tr("You have a picture set of your own already, in %1.")
                    .arg(NativePath(OwnSetFolder())));
        return false;
    }
    const QString back = model_.Folder();
    const QString done =
        tr("Your own set is ready in %1, a copy of the bundled drawings. Replace any picture "
           "with a photograph: select it and press Enter, or drag a photograph onto it.")
            .arg(NativePath(OwnSetFolder()));
    // keepOld is false here: the own set holds no pictures (checked above), so whatever remains in
    // its pictures folder goes to the trash.
    auto* step = new TOwnSetChange(model_, installed.first(), back, false,
                                   tr("your own set begun from the drawings"));
    QString undone = tr("Undone: the copy of the drawings in %1 is in the trash.")
                         .arg(NativePath(OwnSetFolder()));
    if (!back.isEmpty())
        undone += QLatin1Char(' ') + tr("The set in %1 is open again.").arg(NativePath(back));
    step->SetSaid(undone, done);
    // alone clears the history first: earlier steps belong to the set open before, so only this
    // step can be undone.
    return Make(step, done, TTone::Done, true);
}

void TSetDocument::Open(const QString& folder)
{
    model_.Open(folder);
}

void TSetDocument::OpenOther()
{
    const QString chosen =
        folderChooser_ ? folderChooser_(tr("Open a picture set: choose the folder that holds obr"),
                                        model_.Folder())
                       : QString();
    if (chosen.isEmpty())
        return;
    // Empty when the chosen folder holds no obr.
    const QString folder = SetFolderOf(chosen);
    if (folder.isEmpty()) {
        Say(tr("%1 is not a picture set: it holds no folder obr.").arg(NativePath(chosen)),
            TTone::Refused);
        return;
    }
    Open(folder);
}

void TSetDocument::CopySet()
{
    const QString chosen =
        folderChooser_
            ? folderChooser_(tr("Copy the set into a folder (the copy is made in it as obr)"), {})
            : QString();
    if (chosen.isEmpty())
        return;
    QString error;
    // The copy goes into the chosen folder as obr; the message suggests this fails when obr is
    // already there.
    if (!CopyPictures(model_.Folder(), chosen, &error)) {
        Say(tr("The set was not copied: %1. Choose a folder without obr in it.").arg(error),
            TTone::Refused);
        return;
    }
    Say(tr("The set is copied to %1. On another computer, open it with \"Open another set…\" "
           "and choose \"Use this set as mine…\" in the Set menu.")
            .arg(NativePath(PicturesOf(chosen))),
        TTone::Done);
}

void TSetDocument::UseAsMine()
{
    // A set that is the own set already has nothing to be made; nothing happens.
    if (!model_.IsOpen() || model_.IsOwn())
        return;
    bool keep = false;
    if (HoldsPictures(OwnSetFolder())) {
        TChoice choice;
        choice.Title = tr("Use this set as mine");
        choice.Text = tr("You have a set of your own already, in %1. What becomes of it?")
                          .arg(NativePath(OwnSetFolder()));
        choice.Detail = tr("Either way Undo (Ctrl+Z) brings it back.");
        choice.Answers = {tr("Move it to the &trash"), tr("&Keep it beside")};
        // Keeping the old set beside is the default; a cancel answers below zero and leaves
        // everything as it was.
        choice.Default = 1;
        choice.Cancel = true;
        const int answer = Choose(choice);
        if (answer < 0)
            return;
        keep = answer == 1;
    }
    UseAsMine(keep);
}

bool TSetDocument::UseAsMine(bool keepOld)
{
    if (!model_.IsOpen() || model_.IsOwn())
        return false;
    const QString from = model_.Folder();
    // from is also the back folder, so Undo reopens this set where it was.
    auto* step = new TOwnSetChange(model_, from, from, keepOld, tr("this set made your own"));
    const QString done =
#ifdef Q_OS_WIN
        tr("This set is now your own set, in %1: the quiz from the Start menu shows it. Undo "
           "(Ctrl+Z) brings your former set back.")
#else
        tr("This set is now your own set, in %1: the quiz from the application menu shows it. "
           "Undo (Ctrl+Z) brings your former set back.")
#endif
            .arg(NativePath(OwnSetFolder()));
    step->SetSaid(tr("Undone: your former own set is back in %1; this set is open again from %2.")
                      .arg(NativePath(OwnSetFolder()), NativePath(from)),
                  done);
    return Make(step, done, TTone::Done, true);
}

int TSetDocument::Choose(const TChoice& choice) const
{
    return chooser_ ? chooser_(choice) : -1;
}

bool TSetDocument::Make(TSetChange* made, const QString& done, TTone tone, bool alone)
{
    // Owns the step from here; on failure it is deleted when this returns.
    std::unique_ptr<TSetChange> step(made);
    const QString error = step->Take(true);
    // The place is shown even when the step failed, so the teacher sees what was refused.
    if (const auto place = step->Place())
        emit showPlace(place->first, place->second);
    if (!error.isEmpty()) {
        Refused(tr("Nothing was changed: %1.").arg(error));
        return false;
    }
    if (alone)
        model_.Changes().clear();
    // push() calls the step's redo(), which returns at once because Take(true) has already made
    // it.
    model_.Changes().push(step.release());
    Say(WithKeptFolder(done), tone);
    return true;
}

TSetChange* TSetDocument::Step(bool back)
{
    QUndoStack& history = model_.Changes();
    // Undo targets the step just below the index, redo the step at it. With 3 steps all made the
    // index is 3: back gives 2, forward gives 3, which is past the end, so there is nothing to
    // redo.
    const int at = back ? history.index() - 1 : history.index();
    if (at < 0 || at >= history.count())
        return nullptr;
    // every step of the history is one of ours; the stack hands them out read-only
    return static_cast<TSetChange*>(const_cast<QUndoCommand*>(history.command(at)));
}

void TSetDocument::Undo()
{
    Go(true);
}

void TSetDocument::Redo()
{
    Go(false);
}

void TSetDocument::Go(bool back)
{
    TSetChange* step = Step(back);
    if (!step)
        return;
    // Taken before the stack moves, so a refused step leaves both the files and the index
    // unchanged.
    const QString error = step->Take(!back);
    if (const auto place = step->Place())
        emit showPlace(place->first, place->second);
    if (!error.isEmpty()) {
        Refused(tr("Nothing was changed: %1.").arg(error));
        return;
    }
    // The stack's undo() and redo() call the step's own, which find it on that side already and do
    // nothing.
    if (back)
        model_.Changes().undo();
    else
        model_.Changes().redo();
    Say(WithKeptFolder(back ? step->Undone() : step->Redone()), TTone::Done);
}

QString TSetDocument::WithKeptFolder(const QString& text)
{
    const QString kept = TakeKeptFolder();
    // Each kept folder is mentioned once; later messages about the same folder say nothing more.
    if (kept.isEmpty() || toldKept_.contains(kept))
        return text;
    toldKept_ << kept;
    return text + QLatin1Char(' ') +
           tr("This computer's trash takes no files, so what was replaced is kept in %1.")
               .arg(NativePath(kept));
}

void TSetDocument::Refused(const QString& text)
{
    Say(text, TTone::Refused);
    emit changeRefused(text);
}

qint64 TSetDocument::TryInQuiz(int edition)
{
    if (!model_.IsOpen())
        return 0;
    const QString name =
        edition == 1 ? QStringLiteral("seedquiz-plain") : QStringLiteral("seedquiz");
    const QString program = QuizProgram(name);
    qint64 pid = 0;
    // The quiz starts detached, in the set's folder; its process id is returned, or 0 when it
    // could not start.
    if (program.isEmpty() || !QProcess::startDetached(program, {}, model_.Folder(), &pid)) {
        Say(tr("%1 could not be started; is it installed?").arg(name), TTone::Refused);
        return 0;
    }
    Say(tr("%1 started on this set.").arg(name), TTone::Done);
    return pid;
}

int TSetDocument::KeptEdition()
{
    // Any stored number is clamped to 0 or 1: 5 gives 1 and -2 gives 0.
    return std::clamp(ToolSettings().value(QStringLiteral("edition"), 0).toInt(), 0, 1);
}

QSize TSetDocument::KeptSize(QSize otherwise)
{
    // otherwise is returned when no size has been stored.
    return ToolSettings().value(QStringLiteral("size"), otherwise).toSize();
}

void TSetDocument::Keep(int edition, QSize size)
{
    QSettings settings = ToolSettings();
    settings.setValue(QStringLiteral("edition"), edition);
    settings.setValue(QStringLiteral("size"), size);
}
