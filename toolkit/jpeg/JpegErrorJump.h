#pragma once

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

// libjpeg's fatal errors jump back to the setjmp of the function driving libjpeg, so no C++
// unwinding ever crosses libjpeg's C frames. No message is ever printed: warnings are counted
// by what they mean for the picture and the caller reports errors by their message code.
struct TJpegErrorJump {
    jpeg_error_mgr Manager;   // first, so libjpeg's err pointer is also a pointer to this
    std::jmp_buf Jump;
    long Harmless = 0;        // warnings about data the picture does not need
    bool InHeader = false;    // set by the caller while libjpeg reads up to the first scan
    bool Finishing = false;   // set while libjpeg reads on past the last row, where an error
                              // can no longer spoil the picture
};

// Stray bytes after a scan, before its restart or end marker, that still leave every row whole:
// writers leave a few there; a decoder that lost its place in corrupt data leaves far more.
inline constexpr int JpegMaxStrayBytes = 16;

// Warnings after which the picture still comes out whole and right: an unknown JFIF revision,
// a broken ICC profile (the colours are decoded without it, as the quiz always does), bytes
// between the header's segments that belong to none, any number of bytes a writer left before
// a restart marker (the next interval starts afresh there, in step), and a few stray bytes at
// the end of a scan. Any other warning, and more bytes at the end of a scan, where a decoder
// that lost its place in corrupt data stops, are damage.
inline bool JpegWarningIsHarmless(int code, int count, int marker, bool inHeader)
{
    const bool beforeRestart = marker >= 0xd0 && marker <= 0xd7;
    return code == JWRN_JFIF_MAJOR || code == JWRN_BOGUS_ICC ||
           (code == JWRN_EXTRANEOUS_DATA &&
            (inHeader || beforeRestart || count <= JpegMaxStrayBytes));
}

extern "C" {
inline void JpegJumpOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<TJpegErrorJump*>(info->err)->Jump, 1);
}
inline void JpegDropMessage(j_common_ptr) {}
// Level -1 is a warning: damage goes to num_warnings, as libjpeg's own handler counts it.
inline void JpegCountWarning(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    auto* errors = reinterpret_cast<TJpegErrorJump*>(info->err);
    if (JpegWarningIsHarmless(info->err->msg_code, info->err->msg_parm.i[0],
                              info->err->msg_parm.i[1], errors->InHeader))
        ++errors->Harmless;
    else
        ++info->err->num_warnings;
}
}

// Fills `errors` with libjpeg's defaults and the jumping handlers; the result goes to info.err.
inline jpeg_error_mgr* InstallJpegErrorJump(TJpegErrorJump& errors)
{
    jpeg_std_error(&errors.Manager);
    errors.Manager.error_exit = JpegJumpOnError;
    errors.Manager.output_message = JpegDropMessage;
    errors.Manager.emit_message = JpegCountWarning;
    errors.Harmless = 0;
    errors.InHeader = false;
    errors.Finishing = false;
    return &errors.Manager;
}
