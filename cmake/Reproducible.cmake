# The same sources give the same programs and packages wherever and whenever they are
# built: paths inside the objects are named relative to the source and build trees, Windows
# programs carry no link time, and every time stamp is the time of the sources' commit
# (SOURCE_DATE_EPOCH, where the environment gives none), which the build's own tools, Qt's
# resource compiler among them, and CPack's archives take.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()
if(MINGW)
    add_link_options(-Wl,--no-insert-timestamp)
endif()

set(KUBOLAN_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
find_package(Git QUIET)
if(KUBOLAN_SOURCE_DATE_EPOCH STREQUAL "" AND GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE KUBOLAN_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT KUBOLAN_SOURCE_DATE_EPOCH STREQUAL "")
    set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
        "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KUBOLAN_SOURCE_DATE_EPOCH}")
    set(CPACK_KUBOLAN_SOURCE_DATE_EPOCH ${KUBOLAN_SOURCE_DATE_EPOCH})
endif()
