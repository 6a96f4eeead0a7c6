#include "SlotChange.h"

#include "FileWrite.h"
#include "PictureSet.h"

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
    const bool there = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
    if (FileBytes(path) == bytes && (bytes || !there))
        return true;
    if (!bytes) {
        if (!QFile::moveToTrash(path)) {
            *error = ChangeText::tr("%1 could not be moved to the trash, so it was left as it was")
                         .arg(Shown(path));
            return false;
        }
        return true;
    }

    QDir().mkpath(QFileInfo(path).absolutePath());
    // written beside its place and renamed over it, so the quiz never reads half a picture
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size()) {
        *error = ChangeText::tr("%1 cannot be written (%2)")
                     .arg(Shown(path), WriteFailureText(file, path));
        file.cancelWriting();
        return false;
    }
    QString inTrash;
    if (there && !QFile::moveToTrash(path, &inTrash)) {
        file.cancelWriting();
        *error = ChangeText::tr("%1 could not be moved to the trash, so it was left as it was")
                     .arg(Shown(path));
        return false;
    }
    if (!file.commit()) {
        // the old file goes back where it was
        if (!inTrash.isEmpty())
            QFile::copy(inTrash, path);
        *error = ChangeText::tr("%1 cannot be written").arg(Shown(path));
        return false;
    }
    return true;
}

TSlotChange::TSlotChange(QString path, std::optional<QByteArray> before,
                         std::optional<QByteArray> after, const QString& text, TDone done)
    : path_(std::move(path)),
      before_(std::move(before)),
      after_(std::move(after)),
      done_(std::move(done))
{
    setText(text);
}

void TSlotChange::undo()
{
    QString error;
    Put(path_, before_, &error);
    if (done_)
        done_(path_, error, true);
}

void TSlotChange::redo()
{
    if (made_) {
        made_ = false;
        return;
    }
    QString error;
    Put(path_, after_, &error);
    if (done_)
        done_(path_, error, false);
}
