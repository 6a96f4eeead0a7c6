#pragma once

#include <string>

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
