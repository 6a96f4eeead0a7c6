#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

// libjpeg's fatal errors jump back to the setjmp of the function driving libjpeg, so no C++
// unwinding ever crosses libjpeg's C frames. Messages are dropped: warnings about damaged data
// are only counted and the caller reports errors by their message code.
struct TJpegErrorJump {
    jpeg_error_mgr Manager;   // first, so libjpeg's err pointer is also a pointer to this
    std::jmp_buf Jump;
};

extern "C" {
inline void JpegJumpOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<TJpegErrorJump*>(info->err)->Jump, 1);
}
inline void JpegDropMessage(j_common_ptr) {}
// Level -1 is a warning about damaged data; it is counted, as libjpeg's own handler does.
inline void JpegDropWarning(j_common_ptr info, int level) {
    if (level < 0)
        ++info->err->num_warnings;
}
}

// Fills `errors` with libjpeg's defaults and the jumping handlers; the result goes to info.err.
inline jpeg_error_mgr* InstallJpegErrorJump(TJpegErrorJump& errors) {
    jpeg_std_error(&errors.Manager);
    errors.Manager.error_exit = JpegJumpOnError;
    errors.Manager.output_message = JpegDropMessage;
    errors.Manager.emit_message = JpegDropWarning;
    return &errors.Manager;
}
