#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

// What the tools' tests share: picture files described in a few words, a picture folder the
// quiz shows well, and the tools run as a teacher runs them.

// The bytes of a file described as "KIND WxH" (or just "KIND"):
//   jpeg, camera     a JPEG, red in the top half as stored and blue below
//   phone            the same with an Exif orientation of 6 (lying on its side)
//   png, tiff        the same picture in another format
//   stray            a textured JPEG with 5 stray bytes between header segments
//   cut, truncated   a JPEG whose copy stopped part of the way
//   corrupt          a textured JPEG whose entropy data was overwritten
//   12-bit, lossless, jpeg-ls   frame headers libjpeg cannot decode
//   huge             a JPEG whose header claims 60000 × 60000 pixels
//   header           a JPEG whose header claims WxH pixels
//   header-cut       a JPEG that stops before its picture data
//   no-table         a JPEG whose scan asks for a Huffman table it lacks: nothing decodes
//   stray-after-scan a JPEG with 3 stray bytes before a restart marker: it decodes whole
//   restarts         the jpeg picture with a restart marker every 4 blocks
//   padded-restarts  the same with 40 zero bytes before each restart marker: it decodes whole
//   heic-as-TYPE     a HEIC whose picture is marked as coded in another codec by its item type
//                    (j2k1, avc1, vvc1, jpeg), one this computer has no decoder for
//   dnl              a whole JPEG that gives its height in a DNL marker
//   sides-65535      a JPEG whose header claims 65535 × 65535, past libjpeg's limit
//   png-phone, webp-phone, tiff-phone, heic-phone, avif-phone
//                    the camera's picture in that format, marked as lying on its side (6)
//   heic-damaged     the first half of a HEIC
//   avif-sequence    an AVIF file of moving pictures with no still picture
//   avif             the start of an AVIF file
//   broken-png       a PNG that stops in its first chunk
//   empty, text      no bytes; a line of text
QByteArray PictureFile(const QString& description);

// Writes the bytes, making the folders on the way.
bool WriteFile(const QString& file, const QByteArray& bytes);

// Every picture the catalogue names, once, each a good fit for the slots it serves.
bool WriteGoodFolder(const QTemporaryDir& dir);

struct TToolRun {
    int ExitCode = -1;              // -1 when it did not end normally within a minute
    QByteArray Out, Err;            // as written, in the locale's character set
    QStringList OutLines() const;   // read as UTF-8
    QStringList ErrLines() const;
};

// Runs `program` with `arguments` (bytes, as the shell would pass them) in `folder`, with the
// language variables cleared and `environment` ("NAME=value") set. `asNobody` runs it as the
// user nobody when the test runs as root, so permissions hold as for a teacher.
TToolRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const QString& folder, const QStringList& environment = {"LANG=C.UTF-8"},
                    bool asNobody = false);
