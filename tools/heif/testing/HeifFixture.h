#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

// Phone-like HEIC and AVIF files for tests, encoded by libheif.

enum class THeifCodec { Hevc, Av1 };

// The picture stored as it is, marked with the EXIF orientation (1..8) that the file's irot
// and imir boxes then apply; empty when this computer has no encoder for the codec.
std::vector<uint8_t> EncodeHeif(const QImage& stored, int orientation,
                                THeifCodec codec = THeifCodec::Hevc);

// The same file with its coded picture marked as coded in another codec (item type `type`,
// VVC by default), one this libheif has no decoder for: what a photograph in a codec the
// computer lacks looks like to the reader.
std::vector<uint8_t> WithUnknownCodec(std::vector<uint8_t> file, const char* type = "vvc1");

// The same file with its ispe telling a picture `padding` pixels narrower and lower than the
// coded one, as encoders that code whole blocks write it when they give no clean aperture.
std::vector<uint8_t> WithPaddedCoding(std::vector<uint8_t> file, int padding);

// An AVIF sequence as cameras and converters write short moving pictures: a track in a moov box
// and its coded frames, but no still picture for libheif to read.
std::vector<uint8_t> AvifSequence();
