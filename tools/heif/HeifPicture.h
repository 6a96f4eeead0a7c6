#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// HEIC and AVIF photographs, as phones save them, read through libheif: the primary image,
// turned and mirrored as the file says (its irot and imir boxes), never its thumbnails.

// The format named by the file's first bytes: "HEIC" or "AVIF"; empty for anything else.
QString HeifFormatOf(const uint8_t* data, size_t size);

// "HEIC" and "AVIF", each where libheif has a decoder for it on this computer.
QStringList HeifFormatsReadHere();

struct THeifPicture {
    QImage Image;          // upright, Format_RGB32; null when it could not be read
    QSize StoredSize;      // the coded picture's size, before turning
    bool Turned = false;   // turned or mirrored upright as the file marks it
    QString Error;         // why it could not be read, in the tools' language, naming `name`
};

// Decodes the photograph held in `bytes`; `name` stands for the file in messages. Pictures
// wider or taller than maxSide are refused before they are decoded.
THeifPicture ReadHeif(const std::vector<uint8_t>& bytes, const QString& name, int maxSide = 30000);
