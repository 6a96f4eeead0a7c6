#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Where picture sets live and how one is begun: a set is any folder that holds obr, the folder
// the quiz is started in. The teacher's own set is $XDG_DATA_HOME/seedquiz; the installed ones
// are each $XDG_DATA_DIRS entry's seedquiz, the first of them the packaged drawings' own.

// A path as the teacher's system writes it, for a message.
QString NativePath(const QString& path);

// The pictures' folder of the set in `folder`: `folder`/obr.
QString PicturesOf(const QString& folder);

// The teacher's own set, whether or not it exists yet.
QString OwnSetFolder();

// The folders of XDG_DATA_DIRS whose seedquiz holds obr, in their order.
QStringList InstalledSetFolders();

// True when the folder holds a folder obr.
bool HoldsPictures(const QString& folder);

// The folder a set lives in, for a folder the teacher chose: the folder itself when it holds
// obr, its parent when it is obr; empty for any other folder.
QString SetFolderOf(const QString& chosen);

// The bundled picture at a path such as "obr/3/12.jpg": the file from the first installed set
// that holds it; empty when none does.
QString BundledPicture(const QString& relative);

// Copies the set's obr into `to`/obr, which must not exist yet: everything is written into a
// hidden folder beside it first and renamed at the end, so a copy that fails leaves nothing
// half made. False with the reason in `error`.
bool CopyPictures(const QString& from, const QString& to, QString* error);

// A file's bytes, or nothing when it cannot be read (missing, a folder, unreadable).
std::optional<QByteArray> FileBytes(const QString& path);

// Moves the file or folder to the desktop's trash, or where the trash takes none (no Recycle
// Bin, a network share, Wine) aside into its keep folder; true with where it went (in `inTrash`
// when given). Qt sometimes reports a move into "./files" of the working directory when there
// is no usable trash: that is taken back and kept aside instead.
bool MoveToTrash(const QString& path, QString* inTrash = nullptr);

// The keep folder's name: a folder beside obr, which the quiz never reads.
inline const QString KeepFolderName = QStringLiteral("odložené");

// Where a file or folder is kept aside: the keep folder of the set whose obr holds it, else the
// one in the workspace's own data folder.
QString KeepFolderFor(const QString& path);

// Moves the file or folder into its keep folder, under its path in the set (obr/3/12.jpg), a
// name taken already getting " (2)", " (3)" …; true with where it went.
bool KeepAside(const QString& path, QString* kept = nullptr);

// The keep folder that took a file since the last call, for telling the teacher where; empty
// when none did.
QString TakeKeptFolder();
