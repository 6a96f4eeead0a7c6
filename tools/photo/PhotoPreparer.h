#pragma once

#include "PictureFolderCheck.h"
#include "PicturePlaces.h"
#include "SeedCatalogue.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <string>
#include <vector>

// Turns a teacher's photograph into the picture one slot of one seed reads: upright, at the
// size that slot needs, as a baseline JPEG under the catalogue's name.

// The file the slot of the seed reads, when it is that seed's own; empty when the slot shows a
// placeholder shared with other seeds.
std::string OwnPicturePath(const TSeedCatalogue& catalogue, int seed, TPictureSlot slot);

struct TPhoto {
    QImage Image;          // upright, Format_RGB32; null when it could not be read
    QSize StoredSize;      // as the file holds it, before turning
    int Orientation = 0;   // the EXIF orientation applied to a JPEG, PNG or WebP, 0 or 1 for none
    bool Turned = false;   // turned or mirrored upright as the file marks it, in any format
    QString Error;         // why it could not be read
};

// Reads the photograph at `path` as a plain file (never a resource or a guess at a suffix):
// JPEG with our decoder and its EXIF orientation, anything else through Qt's image readers
// with their own orientation handling. `name` stands for it in the error.
TPhoto ReadPhoto(const std::string& path, const QString& name);

// What seedquiz-photo does with the file at `path` for the slots, as ReadPhoto finds it and
// as LineRefusal judges its shape: for the check's advice, which promises only what
// seedquiz-photo then does.
TPhotoVerdict PhotoVerdictOf(const std::string& path, const std::vector<TPictureSlot>& served,
                             const std::vector<TEditionPlaces>& editions);

// Why a photograph of this size cannot be prepared for the slot: prepared, it would show as a
// line at most; empty when it can. `name` stands for the photograph.
QString LineRefusal(QSize photo, TPictureSlot slot, const std::vector<TEditionPlaces>& editions,
                    const QString& name);

// The photograph at the size that fits the box, opaque over black, as 0xffRRGGBB words.
std::vector<uint32_t> PixelsAt(const QImage& image, QSize size);

// The size the photograph is prepared at for the slot.
QSize PreparedSize(QSize photo, TPictureSlot slot, const std::vector<TEditionPlaces>& editions);

// The photograph at `size` as the file the quiz reads: a baseline JPEG of quality 90.
// Throws std::bad_alloc or std::runtime_error.
std::vector<uint8_t> PreparedJpeg(const QImage& photo, QSize size);
