/*
 * Gives one POSIX and Windows form to the low-level file calls: opening for reading or writing,
 * file status, reading, writing, flushing and closing by descriptor, plus the null device and path
 * display. On Windows, UTF-8 paths become UTF-16 through Wide, and OpenWide opens them in binary
 * mode with no inheritance, turning errors into errno. POSIX opens take close-on-exec instead.
 * ReadSome and WriteSome cap each call with OneCall and retry on EINTR, so callers loop until all
 * bytes are moved. Every call reports failure through -1, false or an errno value rather than by
 * throwing.
 */
#include "PortableFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <share.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
// UTF-8 to the UTF-16 the wide Windows calls take; empty for bytes that are no UTF-8.
std::wstring Wide(const std::string& path)
{
    // An empty path or one longer than an int can count gives an empty result, which OpenWide
    // reports as ENOENT.
    if (path.empty() || path.size() > size_t(INT_MAX))
        return {};
    // With no output buffer this call only measures the UTF-16 length. It returns 0 when the bytes
    // are not valid UTF-8, because MB_ERR_INVALID_CHARS is set.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(),
                                           int(path.size()), nullptr, 0);
    // Clamping at zero keeps a failed measure from sizing the string with a negative count; the
    // string then stays empty.
    std::wstring wide(size_t(std::max(length, 0)), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), int(path.size()),
                            wide.data(), length);
    return wide;
}

int OpenWide(const std::string& path, int flags, int share)
{
    const std::wstring wide = Wide(path);
    // A path that does not convert reads as a file that is not there.
    if (wide.empty()) {
        errno = ENOENT;
        return -1;
    }
    int fd = -1;
    // _O_BINARY stops newline translation and _O_NOINHERIT keeps child processes from getting the
    // descriptor. The permission argument only matters when _O_CREAT makes a new file.
    const errno_t error =
        _wsopen_s(&fd, wide.c_str(), flags | _O_BINARY | _O_NOINHERIT, share, _S_IREAD | _S_IWRITE);
    if (error != 0) {
        // _wsopen_s returns its error code rather than leaving it only in errno, so it is copied
        // there for callers that read errno as on POSIX.
        errno = error;
        return -1;
    }
    return fd;
}
#endif

// Windows reads and writes at most INT_MAX bytes a call.
size_t OneCall(size_t size)
{
#ifdef _WIN32
    // A request of 3 GiB becomes INT_MAX bytes here; the caller sees a short count and asks again
    // for the rest.
    return std::min(size, size_t(INT_MAX));
#else
    return size;
#endif
}

}   // namespace

#ifdef _WIN32
const char* const NullDevice = "NUL";
#else
const char* const NullDevice = "/dev/null";
#endif

int OpenForReading(const std::string& path)
{
#ifdef _WIN32
    // _SH_DENYWR lets other readers share the file while no one may write to it.
    const int fd = OpenWide(path, _O_RDONLY, _SH_DENYWR);
    // Windows opens no folder as a file and says EACCES; the reason is that it is a folder.
    if (fd < 0 && errno == EACCES) {
        // The path is converted a second time just to ask for its attributes; a failed lookup
        // leaves errno as EACCES.
        const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            errno = EISDIR;
    }
    return fd;
#else
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer to appear.
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
#endif
}

int OpenForWriting(const std::string& path, bool newOnly)
{
    // Together with O_CREAT, O_EXCL fails with EEXIST on an existing file. O_TRUNC instead empties
    // an existing file.
    const int create = newOnly ? O_EXCL : O_TRUNC;
#ifdef _WIN32
    return OpenWide(path, _O_WRONLY | _O_CREAT | create, _SH_DENYWR);
#else
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | create, 0644);
#endif
}

bool StatusOf(int fd, TFileStatus& status)
{
#ifdef _WIN32
    struct _stat64 st {};
    if (::_fstat64(fd, &st) != 0)
        return false;
    status.Regular = (st.st_mode & _S_IFMT) == _S_IFREG;
    status.Folder = (st.st_mode & _S_IFMT) == _S_IFDIR;
#else
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    status.Regular = S_ISREG(st.st_mode);
    status.Folder = S_ISDIR(st.st_mode);
#endif
    // st_size may be narrower on some targets; widening to int64_t keeps the field's one type
    // across both systems.
    status.Size = int64_t(st.st_size);
    return true;
}

ptrdiff_t ReadSome(int fd, void* into, size_t size)
{
    for (;;) {
#ifdef _WIN32
        // The unsigned cast cannot lose bits, since OneCall has already capped the size at
        // INT_MAX.
        const ptrdiff_t got = ::_read(fd, into, unsigned(OneCall(size)));
#else
        const ptrdiff_t got = ::read(fd, into, OneCall(size));
#endif
        // Only an interrupted call is retried. A real error returns -1 with errno untouched for
        // the caller.
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

ptrdiff_t WriteSome(int fd, const void* from, size_t size)
{
    for (;;) {
#ifdef _WIN32
        const ptrdiff_t wrote = ::_write(fd, from, unsigned(OneCall(size)));
#else
        const ptrdiff_t wrote = ::write(fd, from, OneCall(size));
#endif
        if (wrote >= 0 || errno != EINTR)
            return wrote;
    }
}

int FlushToDisk(int fd)
{
#ifdef _WIN32
    // _commit is the Windows counterpart of fsync. Both return 0 on success, so errno is read only
    // after a failure.
    return ::_commit(fd) == 0 ? 0 : errno;
#else
    return ::fsync(fd) == 0 ? 0 : errno;
#endif
}

int CloseFile(int fd)
{
#ifdef _WIN32
    return ::_close(fd) == 0 ? 0 : errno;
#else
    return ::close(fd) == 0 ? 0 : errno;
#endif
}

// The path is taken by value, so only the copy changes. On Windows "obr/3/12.jpg" becomes
// obr\3\12.jpg.
std::string ShownPath(std::string path)
{
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}
