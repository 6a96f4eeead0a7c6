#include "FileWrite.h"

#include "PortableFile.h"

#include <cerrno>

int WriteWholeFile(const std::string& path, const void* data, size_t size, TWriteMode mode)
{
    if (path.empty())
        return EILSEQ;
    const int fd = OpenForWriting(path, mode == wmNewOnly);
    if (fd < 0)
        return errno;
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t done = 0;
    while (done < size) {
        const ptrdiff_t wrote = WriteSome(fd, bytes + done, size - done);
        if (wrote < 0) {
            const int error = errno;
            CloseFile(fd);
            return error;
        }
        done += size_t(wrote);
    }
    if (const int error = FlushToDisk(fd)) {
        CloseFile(fd);
        return error;
    }
    return CloseFile(fd);
}
