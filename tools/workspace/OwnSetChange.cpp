/*
 * Makes another set the teacher's own as one undoable step, and takes that step back. Make first
 * clears the own pictures folder out of the way, either into the trash (noting where it landed) or
 * by renaming it into a timestamped sibling folder. It then copies the source pictures in, and on
 * a failed copy calls PutOldBack so the files stand as before. TakeBack trashes the copy and calls
 * PutOldBack; if that fails, it lifts the copy out of the trash again. oldInTrash_ and kept_ carry
 * the former set's whereabouts from Make to TakeBack and PutOldBack.
 */
#include "OwnSetChange.h"

#include "SetFolders.h"
#include "SetModel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class OwnSetText {
    Q_DECLARE_TR_FUNCTIONS(OwnSetText)
};

QString Own()
{
    return PicturesOf(OwnSetFolder());
}

// Moves a folder back out of the trash, with its trash info.
bool TakeFromTrash(const QString& inTrash, const QString& to)
{
    // The trash info is removed only after the rename succeeds, so a failed move leaves the trash
    // entry whole.
    if (!QDir().rename(inTrash, to))
        return false;
    const QFileInfo trashed(inTrash);
    // trashed.dir() is the trash folder holding the item; "../info/" reaches its sibling, where
    // the trash keeps a <name>.trashinfo for each item. Removing it keeps the trash from listing
    // an entry whose files are gone.
    QFile::remove(trashed.dir().absoluteFilePath(QStringLiteral("../info/") + trashed.fileName() +
                                                 QStringLiteral(".trashinfo")));
    return true;
}

}   // namespace

TOwnSetChange::TOwnSetChange(TSetModel& model, QString from, QString back, bool keepOld,
                             const QString& text)
    : TSetChange(text),
      model_(model),
      from_(std::move(from)),
      back_(std::move(back)),
      keepOld_(keepOld)
{
}

QString TOwnSetChange::Make()
{
    const QString own = Own();
    // Cleared on every Make, so PutOldBack never reaches for a trash path left by an earlier Make
    // when this time the old set was kept beside or did not exist.
    oldInTrash_.clear();
    if (QFileInfo::exists(own)) {
        if (keepOld_) {
            // The kept folder is named once, with a timestamp down to the second, and reused when
            // the step is made again after an undo.
            if (kept_.isEmpty())
                kept_ = OwnSetFolder() + QStringLiteral("-") +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
            if (!QDir().mkpath(kept_) || !QDir().rename(own, PicturesOf(kept_)))
                return OwnSetText::tr("your own set could not be moved to %1")
                    .arg(NativePath(kept_));
        } else if (!MoveToTrash(own, &oldInTrash_)) {
            return OwnSetText::tr("your own set could not be moved to the trash");
        }
    }
    QString error;
    if (!QDir().mkpath(OwnSetFolder()) || !CopyPictures(from_, OwnSetFolder(), &error)) {
        // Puts the former set back from the trash or the kept folder, so a failed copy leaves the
        // own set as it was.
        PutOldBack();
        return OwnSetText::tr("the set could not be copied into %1: %2")
            .arg(NativePath(OwnSetFolder()), error);
    }
    model_.Move(OwnSetFolder());
    return {};
}

QString TOwnSetChange::TakeBack()
{
    QString copyInTrash;
    if (!MoveToTrash(Own(), &copyInTrash))
        return OwnSetText::tr("the copy in %1 could not be moved to the trash")
            .arg(NativePath(Own()));
    // If the former set cannot return, the copy is taken out of the trash again, so the own folder
    // still holds the copy and the step stays made.
    if (!PutOldBack()) {
        TakeFromTrash(copyInTrash, Own());
        return OwnSetText::tr("your former set could not be put back in %1").arg(NativePath(Own()));
    }
    model_.Move(back_);
    return {};
}

bool TOwnSetChange::PutOldBack()
{
    // Exactly one of the two places can hold the old set: the trash path is set only when Make
    // trashed it; otherwise the kept folder is used. When there was no old set, there is nothing
    // to restore and the result is true.
    if (!oldInTrash_.isEmpty())
        return TakeFromTrash(oldInTrash_, Own());
    if (keepOld_ && QFileInfo::exists(PicturesOf(kept_))) {
        if (!QDir().rename(PicturesOf(kept_), Own()))
            return false;
        // rmdir removes only an empty folder, so the emptied kept folder goes, while anything else
        // left in it stays.
        QDir().rmdir(kept_);
    }
    return true;
}
