#pragma once

#include "JpegPicture.h"
#include "PicturePlaces.h"
#include "SeedCatalogue.h"

#include <QSize>

#include <functional>
#include <string>
#include <vector>

// Checks the picture folder in the working directory the way the quiz will read and show it:
// every named file must load and decode; what the quiz would show wrongly is pointed out per
// slot and edition; near-misses of a name and files never read are noted.

enum class TFindingKind {
    Missing,       // a named file, or the folder of named files, is not there
    Unreadable,    // it is there but cannot be read (a folder in its place, no permission)
    Empty,         // it has no bytes at all
    NotJpeg,       // it reads but is no JPEG
    Unsupported,   // a JPEG made in a way the quiz cannot decode (12-bit, lossless, ...)
    TooLarge,      // the quiz refuses to load it
    Unchecked,     // the check itself failed on it (out of memory, say)
    Damaged,       // broken or cut-short data: an error, or only part of it shows
    Line,          // so narrow or so low in its slot that the pupil sees a line at most
    CutOff,        // drawn at its own size in a smaller slot
    Small,         // drawn smaller than its slot in both directions
    Rotated,       // an EXIF orientation the quiz does not apply
    Slow,          // so many pixels that every question showing it waits for the decoding
    Misnamed,      // a file or folder the quiz will not find for its spelling: case, leading zeros,
                   // another or a doubled extension
    Extra,         // a file the quiz never reads
};

// Errors are what the quiz answers with an error box; warnings show, but not as they should, or
// a picture meant for the quiz that it will not find; notes concern files the quiz never reads.
enum class TSeverity { Error, Warning, Note };

struct TFinding {
    TFindingKind Kind;
    std::string Path;           // as found, relative to the working directory
    std::string Message = {};   // the quiz's own message, or the name it expects
    TSeverity Severity = TSeverity::Error;
    std::vector<TPictureSlot> Slots = {};     // the slots it concerns; empty: wherever it shows
    std::vector<std::string> Editions = {};   // the editions it concerns; empty: both
    int Width = 0, Height = 0;                // the picture's own size
    int ShownWidth = 0, ShownHeight = 0;      // cut off: the part seen; small: the size drawn
    int SlotWidth = 0, SlotHeight = 0;
    long Number = 0;                 // damaged: decoder warnings; rotated: the orientation;
                                     // a folder: the named pictures in it
    int GreyPercent = 0;             // damaged without an error: the bottom part left grey where
                                     // the data stops, in per cent of the height (at least 1)
    bool Folder = false;             // missing or unreadable: a folder, for all its pictures
    int SystemError = 0;             // unreadable: the system's reason (errno), when known
    bool Middle = false;             // cut off: the middle shows, not the top left corner
    std::string Format = {};         // not a JPEG, or misnamed (or missing with a near-miss)
                                     // and no JPEG: what the file is instead, when known
    bool RenameShows = false;        // misnamed, or missing with a near-miss: the file is a JPEG,
                                     // which the quiz reads once it has the right name
    bool NameTaken = false;          // misnamed: a file already has the name the quiz reads
    std::string NearMiss = {};       // missing: the misnamed file beside it that is its picture
    TJpegVariant Variant = jvNone;   // unsupported: the kind of JPEG
    bool PartShown = false;          // damaged with an error: the top rows show above the error;
                                     // else the slot stays empty
    bool PhotoTakes = false;         // seedquiz-photo would prepare the file as it is
    bool PhotoTurns = false;         // ... and turn it upright as the file marks it
    std::string PhotoRefusal = {};   // not a JPEG or too large: why seedquiz-photo refuses it

    bool Concerns(TPictureSlot slot, const std::string& edition) const;
};

// A picture seen fewer pixels than this across, in either direction, is a line at most.
inline constexpr int LinePixels = 4;

// The part of a w × h picture the quiz shows in the place: its size and whether it is the
// middle rather than the top left corner.
struct TSeenPart {
    int Width = 0, Height = 0;
    bool CutOff = false, Middle = false;
};
TSeenPart SeenPart(int w, int h, const TSlotPlace& place);

// The box the prepared picture fits in whole: slot 3, drawn at the picture's own size, its
// slot; the shrinking slots twice their largest size in any edition, sharp on dense screens.
QSize TargetBox(TPictureSlot slot, const std::vector<TEditionPlaces>& editions);
// The picture's own size when it fits in the box, else the largest size with its proportions
// that does, at least 1 × 1: a photograph is never enlarged.
QSize FittedSize(QSize picture, QSize box);
// Whether the photograph, prepared for the slot, shows as a line at most in some edition.
bool PreparedIsLine(QSize photo, TPictureSlot slot, const std::vector<TEditionPlaces>& editions);

// Pictures with more pixels than this make a question visibly wait: four of them take about
// a tenth of a second to decode on a modest computer.
inline constexpr long long SlowPixels = 4'000'000;

// What seedquiz-photo does with a file, found by the code that does it.
struct TPhotoVerdict {
    bool Takes = false;
    bool Turns = false;         // turns it upright as the file marks it
    std::string Refusal = {};   // why not, in the tools' language (UTF-8)
};
// Asked only of files the quiz cannot show for their format or size, with the slots the file
// serves; without it the check promises nothing of seedquiz-photo for them. May run on any
// thread.
using TPhotoProbe =
    std::function<TPhotoVerdict(const std::string& path, const std::vector<TPictureSlot>& served)>;

// Everything to say about one named file shown in the given slots. `shown` tells whether the
// quiz can show it without an error box. Never throws.
std::vector<TFinding> CheckPictureFile(const std::string& path,
                                       const std::vector<TPictureSlot>& slots,
                                       const std::vector<TEditionPlaces>& editions, bool& shown,
                                       const TPhotoProbe& photo = {});

struct TFolderReport {
    std::vector<TFinding> Findings;   // named files in catalogue order, then the rest by name
    int Named = 0;                    // distinct files the catalogue names
    int Good = 0;                     // of those, how many the quiz shows without an error
    bool FolderMissing = false;       // no obr at all: its files are not listed one by one

    // Only named files that fail count: warnings and notes do not.
    bool Passed() const { return Good == Named; }
    int Count(TSeverity severity) const;
};

// Told while the check goes on, on the calling thread: each finding as soon as it and every
// finding before it are known, in the report's order, and after each named file how many of
// them are done.
struct TCheckListener {
    std::function<void(const TFinding&)> Finding;
    std::function<void(int done, int total)> Progress;
};

// Checks the named files on every core, each on its own; the folder's own findings (missing,
// unreadable, misnamed) and the files never read come in the same order as ever.
TFolderReport CheckPictureFolder(const TSeedCatalogue& catalogue,
                                 const std::vector<TEditionPlaces>& editions,
                                 const TCheckListener& listener = {},
                                 const TPhotoProbe& photo = {});

// The slots each named file serves, in catalogue order of first use.
std::vector<std::pair<std::string, std::vector<TPictureSlot>>>
NamedFiles(const TSeedCatalogue& catalogue);

// What a file that is no JPEG holds instead, from its first bytes ("PNG", "HEIC", "AVIF"...);
// empty when unknown.
std::string PictureFormatOf(const std::vector<uint8_t>& bytes);
