#pragma once

#include <QFile>
#include <QTemporaryDir>

// Why replacing a picture cannot be tried here, or null where it can. `readsTheTrash`: the test
// reads what was replaced back from the freedesktop trash folder.
inline const char* WhyNoReplacing([[maybe_unused]] bool readsTheTrash)
{
#ifdef _WIN32
    if (readsTheTrash)
        return "the test reads the trash back from the freedesktop folder, which Windows has not";
#endif
    return nullptr;
}

// Whether the desktop's trash takes files here: not under Wine, which has no Recycle Bin.
inline bool TrashTakesFiles()
{
#ifdef _WIN32
    static const bool takes = [] {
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
    return takes;
#else
    return true;
#endif
}
