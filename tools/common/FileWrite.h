#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>

class QFileDevice;

// Whether a file written may take the place of one already there.
enum TWriteMode { wmNewOnly, wmReplace };

// Writes `size` bytes as the whole file and flushes them to the disk; 0 when done, else the
// system's reason (errno). An empty path is a name the locale's character set cannot spell.
int WriteWholeFile(const std::string& path, const void* data, size_t size, TWriteMode mode);

// Why a file could not be written, in the tools' language and in a few words of our own
// ("the disk is full"), for the system's reason (errno).
QString WriteFailureText(int error);
// The same for a file Qt failed to write at `path`: Qt's own error text is English and never
// shown.
QString WriteFailureText(const QFileDevice& file, const QString& path);
