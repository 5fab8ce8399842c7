# Cross-builds for another Linux architecture with Debian's cross compilers and that
# architecture's multiarch libraries (qt6-base-dev:arm64 and the rest). Name its GNU triplet,
# such as aarch64-linux-gnu, as KUBOLAN_CROSS_TRIPLET, and give the build machine's Qt tools as
# QT_HOST_PATH and QT_HOST_PATH_CMAKE_DIR. Programs built here run under qemu-user.
if(NOT KUBOLAN_CROSS_TRIPLET)
    set(KUBOLAN_CROSS_TRIPLET $ENV{KUBOLAN_CROSS_TRIPLET})
endif()
if(NOT KUBOLAN_CROSS_TRIPLET)
    message(FATAL_ERROR "Name the target's GNU triplet, such as aarch64-linux-gnu, as KUBOLAN_CROSS_TRIPLET")
endif()
# Checks of the compiler configure projects of their own, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KUBOLAN_CROSS_TRIPLET)

set(CMAKE_SYSTEM_NAME Linux)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR ${KUBOLAN_CROSS_TRIPLET})
set(CMAKE_C_COMPILER ${KUBOLAN_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${KUBOLAN_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${KUBOLAN_CROSS_TRIPLET})
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${KUBOLAN_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)

# qemu-user names its emulators by processor, every 32-bit ARM one as arm; the target's own
# loader and libraries are the multiarch ones under /.
set(qemu_processor ${CMAKE_SYSTEM_PROCESSOR})
if(qemu_processor MATCHES "^arm")
    set(qemu_processor arm)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${qemu_processor}-static -L /)

# Both machines' files share one tree: the target's libraries, headers and CMake packages are
# found in its multiarch folders through CMAKE_LIBRARY_ARCHITECTURE, programs such as Qt's tools
# are the build machine's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
