#include "FileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

int WriteWholeFile(const std::string& path, const void* data, size_t size, TWriteMode mode)
{
    if (path.empty())
        return EILSEQ;
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == wmNewOnly ? O_EXCL : O_TRUNC);
    const int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0)
        return errno;
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t wrote = ::write(fd, bytes + done, size - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        done += size_t(wrote);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    return ::close(fd) == 0 ? 0 : errno;
}
