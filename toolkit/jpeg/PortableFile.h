#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The few file calls the programs make below the C++ library, in one form for POSIX and Windows.
// Paths are the system's bytes on POSIX and UTF-8 on Windows; descriptors are never inherited by
// programs started later, and Windows never translates their bytes (no text mode).

// Opens for reading only; non-blocking on POSIX, so a FIFO or device does not stall the open;
// shared for reading on Windows, so others may read it meanwhile but nobody write. -1 and errno
// on failure (EISDIR for a folder on Windows, which opens none; POSIX opens it).
int OpenForReading(const std::string& path);
// Creates the file for writing (0644 on POSIX); `newOnly` fails with EEXIST when it is there
// already, else it is emptied. -1 and errno on failure.
int OpenForWriting(const std::string& path, bool newOnly);

struct TFileStatus {
    bool Regular = false;
    bool Folder = false;
    int64_t Size = 0;
};
// false and errno on failure
bool StatusOf(int fd, TFileStatus& status);

// Bytes read or written, 0 at the end of a file, -1 and errno on failure; EINTR is retried.
ptrdiff_t ReadSome(int fd, void* into, size_t size);
ptrdiff_t WriteSome(int fd, const void* from, size_t size);
// Flushes what was written to the disk; 0 or errno.
int FlushToDisk(int fd);
// 0 or errno
int CloseFile(int fd);

// The device that takes what is written and keeps nothing.
extern const char* const NullDevice;

// A path as the user reads it in a message: with the system's directory separator.
std::string ShownPath(std::string path);
