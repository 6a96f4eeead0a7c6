# seedquiz_add_test(NAME SOURCES... LIBRARIES... [WIDGETS] [XVFB] [ENVIRONMENT ...]
#                   [LAUNCHER command...])
# One test executable, registered with CTest. WIDGETS runs it on the offscreen platform;
# XVFB marks tests of the real programs, which start their own X server; LAUNCHER runs the
# executable through a command, e.g. inside a session bus of its own.
function(seedquiz_add_test name)
    cmake_parse_arguments(ARG "WIDGETS;XVFB" "TIMEOUT" "SOURCES;LIBRARIES;ENVIRONMENT;LAUNCHER" ${ARGN})
    set(not_on_windows)
    if(ARG_XVFB OR "testsupport_x" IN_LIST ARG_LIBRARIES)
        # on Windows the programs are run under Wine from outside instead
        set(not_on_windows "drives X11 windows, not on Windows")
    elseif(name STREQUAL "tst_toolsonteachersfiles")
        set(not_on_windows "runs the tools in Linux locales through iconv, not on Windows")
    endif()
    if(WIN32 AND not_on_windows)
        # The target stays, so what other folders set on it still applies.
        add_executable(${name} ${PROJECT_SOURCE_DIR}/cmake/NotOnWindows.cpp)
        add_test(NAME "${name} ${not_on_windows}" COMMAND ${name})
        set_tests_properties("${name} ${not_on_windows}" PROPERTIES SKIP_RETURN_CODE 77)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    if(WIN32)
        # the QT_* variables Wine drops, passed on under another name by the emulator
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/WineEnvironment.cpp)
    endif()
    if(CMAKE_CROSSCOMPILING AND NOT ARG_LAUNCHER)
        # named as a target, so CTest runs it through CMAKE_CROSSCOMPILING_EMULATOR
        add_test(NAME ${name} COMMAND ${name})
    else()
        add_test(NAME ${name} COMMAND ${ARG_LAUNCHER} $<TARGET_FILE:${name}>)
    endif()
    set(env ${ARG_ENVIRONMENT})
    # Windows' offscreen platform knows no fonts: there the windows go to Wine's X display.
    if(ARG_WIDGETS AND NOT WIN32)
        list(APPEND env QT_QPA_PLATFORM=offscreen)
    endif()
    if(ARG_WIDGETS AND WIN32)
        # Under Wine the windows of all tests share one desktop, where one program at a time is
        # in the foreground and the others' windows are not activated: these take turns.
        set_property(TEST ${name} APPEND PROPERTY RESOURCE_LOCK wine_desktop)
    endif()
    if(ARG_XVFB)
        set_property(TEST ${name} APPEND PROPERTY LABELS xvfb)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${env}"
        TIMEOUT ${ARG_TIMEOUT}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# Fails the configuration when anything a target links, directly or through the libraries it
# links (their LINK_LIBRARIES and INTERFACE_LINK_LIBRARIES, all the way down), is Qt: the quiz
# core and the plain C++ beside it (the fitting rules, the picture places) stay free of Qt.
# Checked at the end of the configuration, so links added later, from any folder, count too.
function(seedquiz_require_no_qt target)
    # A deferred call expands its arguments when it runs, so the name is written in now.
    cmake_language(EVAL CODE
        "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _seedquiz_check_no_qt [[${target}]])")
endfunction()

function(_seedquiz_check_no_qt target)
    set(pending ${target})
    set(seen ${target})
    string(MAKE_C_IDENTIFIER "${target}" key)
    set(chain_${key} "${target}")
    while(pending)
        list(POP_FRONT pending item)
        string(MAKE_C_IDENTIFIER "${item}" key)
        set(chain "${chain_${key}}")
        get_target_property(aliased ${item} ALIASED_TARGET)
        if(aliased)
            set(libs ${aliased})
        else()
            get_target_property(own ${item} LINK_LIBRARIES)
            get_target_property(passed ${item} INTERFACE_LINK_LIBRARIES)
            set(libs "")
            foreach(list own passed)
                if(${list})
                    list(APPEND libs ${${list}})
                endif()
            endforeach()
        endif()
        foreach(lib IN LISTS libs)
            # A static library's private links come as $<LINK_ONLY:...> and are linked all the
            # same; Qt named inside any other generator expression counts too.
            if(lib MATCHES "^\\$<LINK_ONLY:(.*)>$")
                set(lib "${CMAKE_MATCH_1}")
            endif()
            if(lib MATCHES "(^|[/:$<]|-l)(lib)?Qt[0-9]*(::|[A-Z])")
                message(FATAL_ERROR "${target} must not link Qt, but ${chain} links ${lib}")
            endif()
            # Links made from another folder leave ::@ markers; files and flags are no targets.
            if(lib MATCHES "^::@" OR lib IN_LIST seen OR NOT TARGET "${lib}")
                continue()
            endif()
            list(APPEND seen "${lib}")
            list(APPEND pending "${lib}")
            string(MAKE_C_IDENTIFIER "${lib}" key)
            set(chain_${key} "${chain} -> ${lib}")
        endforeach()
    endwhile()
endfunction()
