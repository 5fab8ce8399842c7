# The Debian architecture the programs are built for, as KUBOLAN_DEB_HOST_ARCH: that of the
# compiler's target, which a cross build names, as dpkg-architecture calls it. Empty for Windows
# and where dpkg-architecture is missing.
set(KUBOLAN_DEB_HOST_ARCH "")
find_program(DPKG_ARCHITECTURE dpkg-architecture)
if(NOT WIN32 AND DPKG_ARCHITECTURE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
                    OUTPUT_VARIABLE target OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    # It warns that the triplet is not that of the build machine's compiler, which a cross build means.
    execute_process(COMMAND ${DPKG_ARCHITECTURE} -t${target} -qDEB_HOST_ARCH
                    OUTPUT_VARIABLE KUBOLAN_DEB_HOST_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
