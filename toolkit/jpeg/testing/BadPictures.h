#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Broken picture files, made in place of a good one, for tests of how they are reported.
enum TBadPicture {
    bpMissing,      // no file at all
    bpUnreadable,   // a folder where the file should be (a file without read rights would be
                    // readable to root, as tests often run)
    bpEmpty,        // zero bytes
    bpTruncated,    // a textured picture cut off in its entropy data
    bpGarbage,      // bytes that are no JPEG
    bpPng,          // a PNG signature and header under a .jpg name
    bpHugeHeader,   // a valid picture whose frame header announces 65 500 x 65 500
    bpOversized,    // a valid picture at the start of a sparse 3 GiB file: over the size limit,
                    // yet it takes no room on disk
};

// Replaces whatever is at `path` by the broken file.
void MakeBadPicture(const std::string& path, TBadPicture kind);

// JPEG files as real cameras, copies and other programs leave them, each made from a textured
// width x height picture, each with what djpeg says of it.
enum TJpegOddity {
    joStrayBytes,    // 5 bytes between two header segments ("5 extraneous bytes before marker
                     // 0xdb"): the picture decodes whole
    joCutShort,      // the last two fifths missing ("Premature end of JPEG file")
    joCorruptData,   // entropy data overwritten in the upper part: the decoder loses its place
                     // ("extraneous bytes before marker 0xd9")
    joTwelveBit,     // a frame header of 12 bits per sample ("Unsupported JPEG data precision 12")
    joLossless,      // a lossless frame header, SOF3 ("Unsupported JPEG process: SOF type 0xc3")
    joJpegLs,        // a JPEG-LS frame header, SOF55 ("Unsupported marker type 0xf7")
    joStrayAfterScan,   // restart markers, 3 stray bytes before one of them ("3 extraneous
                        // bytes before marker 0xd1"): the picture decodes whole
    joDnl,              // a valid picture whose frame header leaves the height 0 and gives it
                        // in a DNL marker after the scan ("Empty JPEG image (DNL not supported)")
    joHugeSides,        // a frame header of 65535 x 65535, past libjpeg's limit of 65500 a side
                        // ("Maximum supported image dimension is 65500 pixels")
};

std::vector<uint8_t> OddJpeg(TJpegOddity kind, int width = 320, int height = 240);

// The first bytes of an AVIF file: enough for anything that tells formats apart by their start.
std::vector<uint8_t> AvifStart();
