/*
 * Writes a buffer as a whole file through PortableFile's descriptor calls and turns a failure into
 * a short translated phrase. WriteWholeFile reports an errno value, or CloseFile's result when
 * everything before it worked. WriteFailureText(int) maps that value to a phrase. The QFileDevice
 * overload maps Qt's error kind onto the same errno values by inspecting the target path, so both
 * routes share one set of texts.
 */
#include "FileWrite.h"

#include "PortableFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

namespace {

// Gives tr() the translation context FileWriteText, under which every phrase below is looked up.
class FileWriteText {
    Q_DECLARE_TR_FUNCTIONS(FileWriteText)
};

}   // namespace

int WriteWholeFile(const std::string& path, const void* data, size_t size, TWriteMode mode)
{
    // EILSEQ maps below to the phrase saying the name cannot be written on this disk.
    if (path.empty())
        return EILSEQ;
    const int fd = OpenForWriting(path, mode == wmNewOnly);
    if (fd < 0)
        return errno;
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t done = 0;
    // WriteSome may take fewer bytes than offered, so the loop resumes at the offset. For example,
    // 10000 bytes written as 8192 and then 1808 ends with done equal to size.
    while (done < size) {
        const ptrdiff_t wrote = WriteSome(fd, bytes + done, size - done);
        if (wrote < 0) {
            // errno is saved first because CloseFile could overwrite it.
            const int error = errno;
            CloseFile(fd);
            return error;
        }
        done += size_t(wrote);
    }
    // On a flush failure the descriptor is still closed, but the flush error is what gets
    // reported.
    if (const int error = FlushToDisk(fd)) {
        CloseFile(fd);
        return error;
    }
    return CloseFile(fd);
}

QString WriteFailureText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return FileWriteText::tr("writing there is not allowed");
    case EROFS:
        return FileWriteText::tr("the disk can only be read");
    // EDQUOT is not defined everywhere, hence the guard.
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return FileWriteText::tr("the disk is full");
    case ENOENT:
    case ENOTDIR:
        return FileWriteText::tr("the folder is not there");
    case EISDIR:
        return FileWriteText::tr("a folder has that name");
    case EEXIST:
        return FileWriteText::tr("a file of that name is there already");
    case ENAMETOOLONG:
    case EILSEQ:
        return FileWriteText::tr("the name cannot be written on this disk");
    case ENOMEM:
        return FileWriteText::tr("there was not enough memory");
    case EIO:
        return FileWriteText::tr("the disk could not be written");
    default:
        // Also reached with 0, which the QFileDevice overload passes for error kinds it does not
        // recognise.
        return FileWriteText::tr("the system refused it");
    }
}

QString WriteFailureText(const QFileDevice& file, const QString& path)
{
    const QFileInfo target(path);
    switch (file.error()) {
    case QFileDevice::ResourceError:
        return WriteFailureText(ENOSPC);
    case QFileDevice::OpenError:
    case QFileDevice::WriteError:
    case QFileDevice::PermissionsError:
        // Qt keeps no errno; what stands in the way is found again
        if (!target.absoluteDir().exists())
            return WriteFailureText(ENOENT);
        if (target.isDir())
            return WriteFailureText(EISDIR);
        // Either an existing read-only file or an unwritable folder blocks the write.
        if ((target.exists() && !target.isWritable()) ||
            !QFileInfo(target.absolutePath()).isWritable())
            return WriteFailureText(EACCES);
        // When nothing on the path visibly blocks the write, a disk fault is assumed.
        return WriteFailureText(EIO);
    default:
        return WriteFailureText(0);
    }
}
