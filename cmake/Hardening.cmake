# The hardening Debian gives every package it builds, as dpkg-buildflags names it with every
# feature on: stack protector, _FORTIFY_SOURCE, format checks, full RELRO with immediate
# binding. Stack-clash protection and control-flow protection come on top, as newer dpkg
# versions give them by default. Linux programs only; the cross build is for Windows.
if(WIN32 OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags is missing (package dpkg-dev): the programs are built without hardening")
    return()
endif()

function(debian_buildflags name out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                        ${DPKG_BUILDFLAGS} --get ${name}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # The build type chooses optimisation and debug information; Reproducible.cmake maps paths.
    list(FILTER flags EXCLUDE REGEX "^-O|^-g$|^-ffile-prefix-map=")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

debian_buildflags(CPPFLAGS cppflags)
debian_buildflags(CXXFLAGS cxxflags)
debian_buildflags(LDFLAGS ldflags)
add_compile_options(${cppflags} ${cxxflags} -fstack-clash-protection -fcf-protection)
add_link_options(${ldflags})
