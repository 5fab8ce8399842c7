# The same sources give the same programs wherever and whenever they are built: paths
# inside the objects are named relative to the source and build trees, and Windows
# programs carry no link time.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()
if(MINGW)
    add_link_options(-Wl,--no-insert-timestamp)
endif()
