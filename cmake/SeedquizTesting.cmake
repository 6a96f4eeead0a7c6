# seedquiz_add_test(NAME SOURCES... LIBRARIES... [WIDGETS] [XVFB] [ENVIRONMENT ...])
# One test executable, registered with CTest. WIDGETS runs it on the offscreen platform;
# XVFB marks tests of the real programs, which start their own X server.
function(seedquiz_add_test name)
    cmake_parse_arguments(ARG "WIDGETS;XVFB" "TIMEOUT" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    set(env ${ARG_ENVIRONMENT})
    if(ARG_WIDGETS)
        list(APPEND env QT_QPA_PLATFORM=offscreen)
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

# Fails the configuration when a target's link line names Qt: the quiz core stays window-free.
function(seedquiz_require_no_qt target)
    foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(libs ${target} ${prop})
        if(libs AND "${libs}" MATCHES "Qt")
            message(FATAL_ERROR "${target} must not link Qt, but ${prop} is: ${libs}")
        endif()
    endforeach()
endfunction()
