/*
 * Finds, copies and moves picture sets on disk; a set is recognised by holding a folder named Obr.
 * HoldsPictures, SetFolderOf and SetHolding all test for that folder, and KeepAside uses
 * SetHolding both to choose the keep folder and to name the file inside it. MoveToTrash falls back
 * on KeepAside, which moves a file under the name FreeName finds free. KeepAside records the
 * folder it used in LastKept, and TakeKeptFolder reads it and empties it. CopyPictures builds the
 * whole copy under a hidden name and renames it into place only at the end.
 */
#include "SetFolders.h"

#include "SeedCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace {

// Gives the free functions of this file tr() under the context SetText.
class SetText {
    Q_DECLARE_TR_FUNCTIONS(SetText)
};

// The pictures folder's name as a QString, built from PictureFolder's bytes read as Latin-1.
const QString Obr = QString::fromLatin1(PictureFolder.data(), qsizetype(PictureFolder.size()));

// A set's own folder under one data directory.
QString SeedquizIn(const QString& dataDir)
{
    return dataDir + QStringLiteral("/seedquiz");
}

// Copies every file and folder, hidden ones included, from `from` into `to`, making `to` and each
// subfolder first. A link to a folder is neither followed nor copied. The first failure stops the
// walk, sets `error` and returns false, and what was copied so far stays where it is.
bool CopyTree(const QString& from, const QString& to, QString* error)
{
    if (!QDir().mkpath(to)) {
        *error = SetText::tr("cannot make the folder %1").arg(NativePath(to));
        return false;
    }
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            if (!CopyTree(entry.filePath(), target, error))
                return false;
        } else if (entry.isFile() && !QFile::copy(entry.filePath(), target)) {
            *error = SetText::tr("cannot copy %1 to %2")
                         .arg(NativePath(entry.filePath()), NativePath(target));
            return false;
        }
    }
    return true;
}

// The set a path lies in: the folder whose obr holds it; empty when it lies in none.
QString SetHolding(const QString& path)
{
    // Walks from the path itself up to the root, so a path that is Obr counts too. For
    // /s/obr/3/12.jpg it tests 12.jpg, then 3, then obr, and answers /s.
    for (QFileInfo up(QDir::cleanPath(QFileInfo(path).absoluteFilePath())); !up.isRoot();
         up = QFileInfo(up.absolutePath()))
        if (up.fileName() == Obr && up.isDir())
            return up.absolutePath();
    return {};
}

QString OwnDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// The path itself when nothing is there, else the first free "name (2).jpg", "name (3).jpg" …
QString FreeName(const QString& wanted)
{
    const QFileInfo file(wanted);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    QString name = wanted;
    // A dangling link counts as taken, although exists() is false for it. Example: with photo.jpg
    // and "photo (2).jpg" present, the answer is "photo (3).jpg"; a name without a suffix gets no
    // dot.
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = file.absolutePath() + QLatin1Char('/') + file.completeBaseName() +
               QStringLiteral(" (%1)").arg(n) + suffix;
    return name;
}

// The keep folder that took the last file kept aside; changes run on the main thread only.
QString& LastKept()
{
    // There is one folder for the whole process: KeepAside sets it, and TakeKeptFolder reads it
    // and empties it.
    static QString folder;
    return folder;
}

}   // namespace

QString NativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString PicturesOf(const QString& folder)
{
    return folder + QLatin1Char('/') + Obr;
}

QString OwnSetFolder()
{
    return SeedquizIn(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QStringList InstalledSetFolders()
{
    QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // the first is XDG_DATA_HOME, the teacher's own
    if (!dirs.isEmpty() &&
        dirs.first() == QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        dirs.removeFirst();
    QStringList sets;
    for (const QString& dir : dirs)
        if (HoldsPictures(SeedquizIn(dir)))
            sets << SeedquizIn(dir);
    return sets;
}

bool HoldsPictures(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder + QLatin1Char('/') + Obr).isDir();
}

QString SetFolderOf(const QString& chosen)
{
    const QString folder = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    if (HoldsPictures(folder))
        return folder;
    const QFileInfo info(folder);
    if (info.fileName() == Obr && info.isDir())
        return info.absolutePath();
    return {};
}

QString BundledPicture(const QString& relative)
{
    for (const QString& set : InstalledSetFolders()) {
        const QString path = set + QLatin1Char('/') + relative;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

bool CopyPictures(const QString& from, const QString& to, QString* error)
{
    const QString target = to + QLatin1Char('/') + Obr;
    if (QFileInfo::exists(target)) {
        *error = SetText::tr("there is a folder %1 already").arg(NativePath(target));
        return false;
    }
    // The copy is made in a hidden sibling ".<Obr>.part". One left by an earlier failed copy is
    // removed first, and any failure removes it again, so `to`/Obr appears only when complete,
    // through the single rename.
    const QString part = to + QStringLiteral("/.") + Obr + QStringLiteral(".part");
    QDir(part).removeRecursively();
    if (!CopyTree(from + QLatin1Char('/') + Obr, part, error)) {
        QDir(part).removeRecursively();
        return false;
    }
    if (!QDir().rename(part, target)) {
        QDir(part).removeRecursively();
        *error = SetText::tr("cannot make the folder %1").arg(NativePath(target));
        return false;
    }
    return true;
}

std::optional<QByteArray> FileBytes(const QString& path)
{
    QFile file(path);
    // Checking isFile first makes a folder or a missing path answer nothing.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QString KeepFolderFor(const QString& path)
{
    const QString set = SetHolding(path);
    return (set.isEmpty() ? OwnDataFolder() : set) + QLatin1Char('/') + KeepFolderName;
}

bool KeepAside(const QString& path, QString* kept)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString set = SetHolding(absolute);
    // under its own path in the set, so obr/3/12.jpg and obr/0/12.jpg do not meet
    const QString name =
        set.isEmpty() ? QFileInfo(absolute).fileName() : QDir(set).relativeFilePath(absolute);
    // the set's own keep folder first; one the set cannot hold goes to the workspace's
    QStringList folders{KeepFolderFor(absolute)};
    // When the path lies in no set, KeepFolderFor already names the workspace's folder, so that
    // folder is tried only once.
    if (!set.isEmpty())
        folders << OwnDataFolder() + QLatin1Char('/') + KeepFolderName;
    for (const QString& folder : folders) {
        const QString target = FreeName(folder + QLatin1Char('/') + name);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            continue;
        // Renaming is tried first. When it fails, a plain file that is not a link is copied and
        // the original removed. If the original cannot be removed, the copy is removed again. Any
        // outcome that leaves the original in place moves on to the next folder.
        const bool moved =
            QDir().rename(absolute, target) ||
            (QFileInfo(absolute).isFile() && !QFileInfo(absolute).isSymLink() &&
             QFile::copy(absolute, target) && (QFile::remove(absolute) || !QFile::remove(target)));
        if (!moved || QFileInfo::exists(absolute))
            continue;
        // Only a move that took the file away counts, and only then is the folder recorded for
        // TakeKeptFolder.
        LastKept() = folder;
        if (kept)
            *kept = target;
        return true;
    }
    // False when neither folder took the file.
    return false;
}

QString TakeKeptFolder()
{
    return std::exchange(LastKept(), QString());
}

bool MoveToTrash(const QString& path, QString* inTrash)
{
    QString to;
    // When the trash refuses the path, the file goes aside instead, and `inTrash` then holds its
    // path in the keep folder.
    if (!QFile::moveToTrash(path, &to))
        return KeepAside(path, inTrash);
    if (QFileInfo(to).isRelative()) {
        // no trash at all: Qt used the working directory; put it back where it was
        const QString moved = QDir::current().absoluteFilePath(to);
        QDir().rename(moved, path);
        QFile::remove(QDir::current().absoluteFilePath(
            QStringLiteral("info/") + QFileInfo(to).fileName() + QStringLiteral(".trashinfo")));
        return KeepAside(path, inTrash);
    }
    if (inTrash)
        *inTrash = to;
    return true;
}
