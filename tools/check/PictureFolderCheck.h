#pragma once

#include "SeedCatalogue.h"

#include <string>
#include <vector>

// Checks the picture folder in the working directory the way the quiz will read it: every
// named file must load and decode; near-misses of a name and files never read are pointed out.

enum class TFindingKind {
    Missing,      // a named file is not there
    Unreadable,   // it is there but cannot be read (a folder, no permission)
    NotJpeg,      // it reads but does not decode
    TooLarge,     // its header claims more pixels than the quiz will allocate
    Misnamed,     // a file or folder whose name differs from a named one only in case or extension
    Extra,        // a file the quiz never reads
};

struct TFinding {
    TFindingKind Kind;
    std::string Path;      // as found, relative to the working directory
    std::string Message;   // the quiz's own message, or the name it expects
};

struct TFolderReport {
    std::vector<TFinding> Findings;   // named files in catalogue order, then the rest by name
    int Named = 0;                    // distinct files the catalogue names
    int Good = 0;                     // of those, how many decode
    bool FolderMissing = false;       // no obr at all: its files are not listed one by one

    // Only named files that fail count: misnamed and extra files are notes.
    bool Passed() const { return Good == Named; }
};

TFolderReport CheckPictureFolder(const TSeedCatalogue& catalogue);

// One line per finding, then the summary line.
std::string FormatFinding(const TFinding& finding);
std::string FormatSummary(const TFolderReport& report);
