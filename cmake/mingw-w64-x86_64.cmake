# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_AR x86_64-w64-mingw32-ar)
set(CMAKE_RANLIB x86_64-w64-mingw32-ranlib)

# The cross-built libraries live in one prefix, given by the build script. Without it every
# library would be looked for on the build machine and missed with a message about that one.
# A run without it leaves it empty in the cache; the next run takes it from the environment.
if(NOT SEEDQUIZ_WINDOWS_PREFIX)
    set(SEEDQUIZ_WINDOWS_PREFIX "$ENV{SEEDQUIZ_WINDOWS_PREFIX}" CACHE PATH
        "Cross-built Windows libraries" FORCE)
endif()
if(NOT SEEDQUIZ_WINDOWS_PREFIX OR NOT IS_DIRECTORY "${SEEDQUIZ_WINDOWS_PREFIX}")
    message(FATAL_ERROR "scripts/windows.sh builds the Windows libraries this needs and "
        "configures this build; SEEDQUIZ_WINDOWS_PREFIX (\"${SEEDQUIZ_WINDOWS_PREFIX}\") "
        "names no folder of them. By hand, set it to what scripts/windows-libs.sh prints.")
endif()
# the trial builds CMake makes read this file again
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SEEDQUIZ_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${SEEDQUIZ_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
