#pragma once

#include "PictureSlot.h"

#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <string>

// The four files of one question, one per slot.
using TQuestionFiles = TSlotTable<std::string>;

// A temporary working folder with an `obr` folder holding a tiny JPEG for every file the
// catalogue names. Each file has its own size, so a test can tell which file a slot shows.
// Any path can be pointed at another file, so a question's pictures change without writing
// JPEG files.
class TPictureFolder {
public:
    TPictureFolder();   // also makes the folder the working directory
    ~TPictureFolder();
    TPictureFolder(const TPictureFolder&) = delete;
    TPictureFolder& operator=(const TPictureFolder&) = delete;

    // The size of the tiny picture at a path such as "obr/2/5.jpg".
    static QSize SizeOf(const QString& path);
    QString Path(const QString& relative) const { return dir_.filePath(relative); }
    QString Root() const { return dir_.path(); }
    void Remove(const QString& relative) const;

    // The path becomes a symbolic link to the target; it never goes missing on the way.
    void Point(const QString& relative, const QString& target) const;
    // The seed's own paths lead to the files of their slots; placeholders stay as they are.
    void PointSeed(int32_t seed, const TQuestionFiles& files) const;
    // Every path, placeholders too, leads to the file of its slot.
    void PointAll(const TQuestionFiles& files) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};
