# Read by CPack once for each package it makes.

# Archives carry the time of the sources' commit, not the time they were made.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_KUBOLAN_SOURCE_DATE_EPOCH)
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_KUBOLAN_SOURCE_DATE_EPOCH}")
endif()

# The package's dependencies are those of its own architecture's libraries, in a cross build too.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    set(ENV{DEB_HOST_ARCH} "${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}")
endif()

# The installer is told apart from the ZIP by its name.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
