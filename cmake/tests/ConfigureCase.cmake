# cmake -DCASE=kind -DEXPECTED=text -DSOURCE=dir -DBINARY=dir -DMODULES=dir -DCXX=compiler -P
# Configures the throwaway project for one case; with EXPECTED empty it must pass, otherwise
# fail with "core must not link Qt, but EXPECTED".
file(REMOVE_RECURSE "${BINARY}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BINARY}" -DCASE=${CASE}
            "-DSEEDQUIZ_MODULES=${MODULES}" "-DCMAKE_CXX_COMPILER=${CXX}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\n" " " said "${err}")
string(REGEX REPLACE " +" " " said "${said}")
if(EXPECTED STREQUAL "")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "The configuration failed, but it should pass:\n${err}")
    endif()
else()
    if(status EQUAL 0)
        message(FATAL_ERROR "The configuration passed, but it should fail with: ${EXPECTED}")
    endif()
    string(FIND "${said}" "core must not link Qt, but ${EXPECTED}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The configuration failed for another reason:\n${err}")
    endif()
endif()
