#pragma once

#include <QSize>
#include <QString>
#include <QTemporaryDir>

// A temporary working folder with an `obr` folder holding a tiny JPEG for every file the
// catalogue names. Each file has its own size, so a test can tell which file a slot shows.
class TPictureFolder {
public:
    TPictureFolder();   // also makes the folder the working directory
    ~TPictureFolder();

    // The size of the tiny picture at a path such as "obr/2/5.jpg".
    static QSize SizeOf(const QString& path);
    QString Path(const QString& relative) const { return dir_.filePath(relative); }
    void Remove(const QString& relative) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};
