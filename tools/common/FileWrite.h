#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Whether a file written may take the place of one already there.
enum TWriteMode { wmNewOnly, wmReplace };

// Writes `size` bytes as the whole file and flushes them to the disk; 0 when done, else the
// system's reason (errno). An empty path is a name the locale's character set cannot spell.
int WriteWholeFile(const std::string& path, const void* data, size_t size, TWriteMode mode);
