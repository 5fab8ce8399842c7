# The hardening Debian gives every package it builds for the architecture the programs are for,
# as dpkg-buildflags names it with every feature on: stack protector, _FORTIFY_SOURCE, format
# checks, full RELRO with immediate binding, and what newer dpkg versions add for the
# architecture. Stack-clash and control-flow protection come on top wherever the compiler takes
# them, as newer dpkg versions give them where the architecture has them. Linux programs only.
if(WIN32 OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS OR KUBOLAN_DEB_HOST_ARCH STREQUAL "")
    message(WARNING "dpkg-buildflags is missing (package dpkg-dev): the programs are built without hardening")
    return()
endif()

function(debian_buildflags name out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                        DEB_HOST_ARCH=${KUBOLAN_DEB_HOST_ARCH} ${DPKG_BUILDFLAGS} --get ${name}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # The build type chooses optimisation and debug information; Reproducible.cmake maps paths.
    list(FILTER flags EXCLUDE REGEX "^-O|^-g$|^-ffile-prefix-map=")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

debian_buildflags(CPPFLAGS cppflags)
debian_buildflags(CXXFLAGS cxxflags)
debian_buildflags(LDFLAGS ldflags)
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "KUBOLAN_HAS${flag}" accepted)
    check_cxx_compiler_flag(${flag} ${accepted})
    if(${accepted} AND NOT "${cxxflags}" MATCHES "(^|;)${flag}(=|;|$)")
        list(APPEND cxxflags ${flag})
    endif()
endforeach()
list(JOIN cxxflags " " shown)
message(STATUS "Hardening for ${KUBOLAN_DEB_HOST_ARCH}: ${shown}")
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
