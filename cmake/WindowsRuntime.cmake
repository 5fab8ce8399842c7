# What a Windows program of this build loads beside its .exe: the Qt libraries, the
# plugins for the window system and the native style, and with MinGW its runtime.
# Copies, stripped where the toolchain can, go to bin/ of the build tree, where every
# program of the build is made and runs from; the program's package installs the same.

set(runtime_dir ${CMAKE_BINARY_DIR}/bin)
set(runtime_outputs)

# Copies a file, stripped, into bin/SUBDIR and installs it into SUBDIR of the package.
function(add_runtime_file source subdir install)
    get_filename_component(name ${source} NAME)
    set(output ${runtime_dir}/${subdir}${name})
    if(CMAKE_STRIP)
        set(copy ${CMAKE_STRIP} -o ${output} ${source})
    else()
        set(copy ${CMAKE_COMMAND} -E copy ${source} ${output})
    endif()
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${runtime_dir}/${subdir}
        COMMAND ${copy}
        DEPENDS ${source} VERBATIM)
    set(runtime_outputs ${runtime_outputs} ${output} PARENT_SCOPE)
    if(install)
        # The folder in the package, as CMake 3.31 writes it without being asked: "." or platforms.
        string(REGEX REPLACE "/$" "" destination "${subdir}")
        if(destination STREQUAL "")
            set(destination .)
        endif()
        install(FILES ${output} DESTINATION ${destination})
    endif()
endfunction()

function(imported_file target out)
    get_target_property(location ${target} IMPORTED_LOCATION_RELEASE)
    if(NOT location)
        get_target_property(location ${target} IMPORTED_LOCATION)
    endif()
    set(${out} ${location} PARENT_SCOPE)
endfunction()

foreach(library Qt6::Core Qt6::Gui Qt6::Widgets)
    imported_file(${library} source)
    add_runtime_file(${source} "" YES)
endforeach()
imported_file(Qt6::QWindowsIntegrationPlugin source)
add_runtime_file(${source} platforms/ YES)
# The native styles, of Windows 10 and of Windows 11, which Qt picks by the system's version.
if(NOT TARGET Qt6::QModernWindowsStylePlugin)
    message(FATAL_ERROR "The Qt kit in ${Qt6_DIR} has no Windows 11 style (Qt6::QModernWindowsStylePlugin): "
        "the Windows build takes a Qt 6.8 kit for MinGW-w64")
endif()
imported_file(Qt6::QModernWindowsStylePlugin source)
add_runtime_file(${source} styles/ YES)

set(mingw_runtime)
if(MINGW)
    set(mingw_runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
endif()
foreach(name ${mingw_runtime})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name} OUTPUT_VARIABLE source
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${source}" OR NOT EXISTS "${source}")
        message(FATAL_ERROR "The compiler ${CMAKE_CXX_COMPILER} does not know where its runtime ${name} is")
    endif()
    add_runtime_file(${source} "" YES)
endforeach()

# The tests load Qt Test, and Qt's own form builder as the one their descriptions are compared with.
if(BUILD_TESTING)
    find_package(Qt6 REQUIRED COMPONENTS Test UiTools)
    foreach(library Qt6::Test Qt6::UiTools)
        imported_file(${library} source)
        add_runtime_file(${source} "" NO)
    endforeach()
endif()

add_custom_target(windows_runtime ALL DEPENDS ${runtime_outputs})
