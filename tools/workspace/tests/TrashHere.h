#pragma once

#include <QFile>
#include <QTemporaryDir>

// Why replacing a picture cannot be tried here, or null where it can: the workspace replaces no
// picture it cannot put in the trash first. `readsTheTrash`: the test reads the trash back from
// the freedesktop folder.
inline const char* WhyNoReplacing([[maybe_unused]] bool readsTheTrash)
{
#ifdef _WIN32
    static const bool trashTakesFiles = [] {
        QTemporaryDir dir;
        const QString probe = dir.filePath(QStringLiteral("probe.txt"));
        QFile file(probe);
        if (!file.open(QIODevice::WriteOnly) || file.write("probe") != 5)
            return false;
        file.close();
        QString inTrash;
        const bool moved = QFile::moveToTrash(probe, &inTrash);
        if (moved)
            QFile::remove(inTrash);
        return moved;
    }();
    if (!trashTakesFiles)
        return "this system's trash takes no files (Wine has no recycle bin), and the workspace "
               "rightly replaces no picture it cannot put in the trash";
    if (readsTheTrash)
        return "the test reads the trash back from the freedesktop folder, which Windows has not";
#endif
    return nullptr;
}
