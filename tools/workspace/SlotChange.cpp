/*
 * Writes one set's picture files and takes them back. Put replaces one file's bytes through a save
 * file and moves the file it replaces to the desktop trash only once the new bytes are fully
 * written. PutAll applies one direction of the change (After for Make, Before for TakeBack) to
 * each file in order. When one file fails, PutAll puts back the files it had already written. Only
 * after a whole direction succeeds is the model told about each path.
 */
#include "SlotChange.h"

#include "FileWrite.h"
#include "SetFolders.h"
#include "SetModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

class ChangeText {
    Q_DECLARE_TR_FUNCTIONS(ChangeText)
};

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

}   // namespace

bool TSlotChange::Put(const QString& path, const std::optional<QByteArray>& bytes, QString* error)
{
    // QFileInfo::exists follows links, so a dangling symlink is counted as present through
    // isSymLink and still goes to the trash.
    const bool there = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
    // Already done when the file holds exactly these bytes, or when no file is wanted and nothing,
    // not even a link, is at the path.
    if (FileBytes(path) == bytes && (bytes || !there))
        return true;
    if (!bytes) {
        if (!MoveToTrash(path)) {
            *error = ChangeText::tr("%1 could not be moved to the trash, so it was left as it was")
                         .arg(Shown(path));
            return false;
        }
        return true;
    }

    // A slot whose folder does not exist yet gets it here; if this fails, the open below fails and
    // reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // written beside its place and renamed over it, so the quiz never reads half a picture
    QSaveFile file(path);
    // Without the direct-write fallback, failing to make the temporary file fails the open instead
    // of writing into the old file in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size()) {
        // the system's reason in our own words: Qt's error text is English
        *error = ChangeText::tr("%1 cannot be written: %2")
                     .arg(Shown(path), WriteFailureText(file, path));
        file.cancelWriting();
        return false;
    }
    QString inTrash;
    // The old file is trashed only after the new bytes are complete in the temporary file, so a
    // write failure leaves it untouched; inTrash receives where it went.
    if (there && !MoveToTrash(path, &inTrash)) {
        file.cancelWriting();
        *error = ChangeText::tr("%1 could not be moved to the trash, so it was left as it was")
                     .arg(Shown(path));
        return false;
    }
    // The commit renames the temporary file over the path; if that fails after the trash took the
    // old file, a copy of it is brought back from the trash.
    if (!file.commit()) {
        // the old file goes back where it was
        if (!inTrash.isEmpty())
            QFile::copy(inTrash, path);
        *error = ChangeText::tr("%1 cannot be written: %2")
                     .arg(Shown(path), WriteFailureText(file, path));
        return false;
    }
    return true;
}

TSlotChange::TSlotChange(TSetModel& model, std::vector<TFileChange> files, const QString& text)
    : TSetChange(text),
      model_(model),
      files_(std::move(files))
{
}

QString TSlotChange::PutAll(bool after)
{
    QString error;
    // Example: files A, B, C with B failing at i = 1: the inner loop visits only j = 0 and gives A
    // its other direction's bytes; C was never touched.
    for (size_t i = 0; i < files_.size(); ++i) {
        const TFileChange& f = files_[i];
        if (Put(f.Path, after ? f.After : f.Before, &error))
            continue;
        // what this direction wrote goes back, last first
        for (size_t j = i; j-- > 0;) {
            // Errors while putting back are dropped, so the caller sees the error of the file that
            // failed.
            QString ignored;
            Put(files_[j].Path, after ? files_[j].Before : files_[j].After, &ignored);
        }
        return error;
    }
    // The model hears of the paths only when every file of the direction is in place.
    for (const TFileChange& f : files_)
        model_.Changed(f.Path);
    return {};
}
