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
    # A build tree reused after HEAD moves is configured again, and so dated by the new commit:
    # HEAD names the branch, whose commit is in its loose ref or in the packed ones, and every
    # move of HEAD is logged.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${GIT_EXECUTABLE} symbolic-ref -q HEAD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE head_ref OUTPUT_STRIP_TRAILING_WHITESPACE)
    foreach(file HEAD ${head_ref} packed-refs logs/HEAD)
        if(EXISTS ${git_dir}/${file})
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/${file})
        endif()
    endforeach()
endif()
if(KUBOLAN_SOURCE_DATE_EPOCH STREQUAL "")
    message(WARNING "Neither SOURCE_DATE_EPOCH nor the sources' commit gives the build a date, so its programs and "
                    "packages are dated when they are built and differ from build to build: build from a git clone "
                    "with git installed, or set SOURCE_DATE_EPOCH")
else()
    set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
        "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KUBOLAN_SOURCE_DATE_EPOCH}")
    set(CPACK_KUBOLAN_SOURCE_DATE_EPOCH ${KUBOLAN_SOURCE_DATE_EPOCH})
endif()
# The resource compiler's output depends on the date, of which its rules know nothing: where the
# date has changed since the tree was last configured, what it compiled is compiled again.
if(NOT "${KUBOLAN_SOURCE_DATE_EPOCH}" STREQUAL "${KUBOLAN_COMPILED_EPOCH}")
    file(GLOB_RECURSE compiled_resources ${PROJECT_BINARY_DIR}/*/.rcc/qrc_*.cpp)
    if(compiled_resources)
        file(REMOVE ${compiled_resources})
    endif()
    set(KUBOLAN_COMPILED_EPOCH "${KUBOLAN_SOURCE_DATE_EPOCH}" CACHE INTERNAL "The date the resources are compiled with")
endif()
