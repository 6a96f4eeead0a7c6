/*
 * Builds a temporary working folder with an obr tree and writes a tiny JPEG for each picture path
 * of every catalogue seed. Its size follows from the path alone, so SizeOf can predict what a slot
 * shows. The constructor makes the folder the current directory and the destructor restores the
 * previous one. Point swaps a path for a symbolic link by renaming over it. PointSeed and PointAll
 * use Point on one seed's paths or on all of them.
 */
#include "PictureFolder.h"

#include "JpegWriter.h"
#include "SeedCatalogue.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <stdexcept>

QSize TPictureFolder::SizeOf(const QString& path)
{
    if (path.endsWith(QLatin1String("neni.jpg")))
        return {5, 7};
    if (path.endsWith(QLatin1String("neni2.jpg")))
        return {6, 8};
    static const QRegularExpression pattern(QStringLiteral("obr/(\\d)/(\\d+)\\.jpg$"));
    const auto match = pattern.match(path);
    // The digit folder sets the height and the file number the width: "obr/2/5.jpg" gives 25×12. A
    // path that does not match gives empty captures, which read as 0, so 20×10.
    return {20 + match.captured(2).toInt(), 10 + match.captured(1).toInt()};
}

TPictureFolder::TPictureFolder() : previous_(QDir::currentPath())
{
    QDir root(dir_.path());
    for (const char* sub : {"obr/0", "obr/1", "obr/2", "obr/3"})
        root.mkpath(QString::fromLatin1(sub));
    const TSeedCatalogue catalogue;
    for (int32_t n = 0; n < TSeedCatalogue::Count; ++n)
        for (const std::string& path : catalogue.PicturePaths(n)) {
            const QString file = root.filePath(QString::fromStdString(path));
            // A path several seeds share is written once only, with the colour of the first seed
            // that names it.
            if (QFile::exists(file))
                continue;
            const QSize size = SizeOf(QString::fromStdString(path));
            // Each seed's pictures get their own red channel (n * 6) with fixed green and blue.
            const std::vector<uint32_t> pixels(size_t(size.width() * size.height()),
                                               0xff000000u | uint32_t(n * 6) << 16 | 0x8040u);
            WriteJpegFile(file.toStdString(), size.width(), size.height(), pixels);
        }
    // The working directory changes only after every file has been written.
    QDir::setCurrent(dir_.path());
}

TPictureFolder::~TPictureFolder()
{
    QDir::setCurrent(previous_);
}

void TPictureFolder::Remove(const QString& relative) const
{
    QFile::remove(dir_.filePath(relative));
}

void TPictureFolder::Point(const QString& relative, const QString& target) const
{
    // A new link renamed over the old path: the program may open it at any moment.
    const QByteArray path = QFile::encodeName(dir_.filePath(relative));
    const QByteArray fresh = path + ".new";
    // A leftover link from an earlier call that failed would make QFile::link fail, so it is
    // removed first.
    QFile::remove(QFile::decodeName(fresh));
    if (!QFile::link(target, QFile::decodeName(fresh)) ||
        std::rename(fresh.constData(), path.constData()) != 0)
        throw std::runtime_error("cannot point " + relative.toStdString() + " at " +
                                 target.toStdString());
}

void TPictureFolder::PointSeed(int32_t seed, const TQuestionFiles& files) const
{
    const TPicturePaths paths = TSeedCatalogue().PicturePaths(seed);
    for (TPictureSlot slot : PictureSlots)
        if (paths[slot].find("neni") == std::string::npos)
            Point(QString::fromStdString(paths[slot]), QString::fromStdString(files[slot]));
}

void TPictureFolder::PointAll(const TQuestionFiles& files) const
{
    const TSeedCatalogue catalogue;
    for (int32_t n = 0; n < TSeedCatalogue::Count; ++n) {
        const TPicturePaths paths = catalogue.PicturePaths(n);
        for (TPictureSlot slot : PictureSlots)
            Point(QString::fromStdString(paths[slot]), QString::fromStdString(files[slot]));
    }
}
