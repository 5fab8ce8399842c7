# Where every target compiles as one unit, and so no build checks that each file includes what it
# uses, Qt's headers are parsed once for the whole build rather than once for each target: a
# library of no code of its own precompiles those most files include, and every target that
# compiles with Qt's Widgets reuses them. A target whose flags differ where the headers read them
# gets GCC's warning of a precompiled header it cannot use (-Winvalid-pch), an error where
# warnings are.

set(KUBOLAN_QT_PRECOMPILED <QApplication> <QEvent> <QHeaderView> <QLabel> <QList> <QMetaProperty> <QObject>
    <QPainter> <QPointer> <QPushButton> <QScrollArea> <QScrollBar> <QString> <QTableView> <QTimer> <QWidget>)

# Whether a target compiles with Qt's Widgets: links it, or a target that passes it on to what
# links it.
function(kubolan_compiles_with_widgets target out)
    get_target_property(linked ${target} LINK_LIBRARIES)
    set(found NO)
    set(seen)
    set(queue ${linked})
    while(queue AND NOT found)
        list(POP_FRONT queue library)
        if(library IN_LIST seen OR NOT TARGET ${library})
            continue()
        endif()
        list(APPEND seen ${library})
        get_target_property(aliased ${library} ALIASED_TARGET)
        if(aliased)
            set(library ${aliased})
        endif()
        if(library STREQUAL "Qt6::Widgets")
            set(found YES)
        else()
            # What it passes on; what it links alone ($<LINK_ONLY:...>) brings no definitions.
            get_target_property(passed ${library} INTERFACE_LINK_LIBRARIES)
            if(passed)
                list(APPEND queue ${passed})
            endif()
        endif()
    endwhile()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# The targets of a folder and of those below it.
function(kubolan_targets_below folder out)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder ${below})
        kubolan_targets_below(${subfolder} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives every target of the build that compiles with Qt's Widgets the precompiled headers, in a
# sanitizer build whose targets compile as one unit each, unless KUBOLAN_PRECOMPILED_QT is off;
# called once every target is made. Only there: the debugging data GCC writes from a precompiled
# header differs from build to build (a program's build id did, in one pair of two), and the
# other builds' packages are compared byte for byte.
function(kubolan_precompile_qt)
    if(NOT CMAKE_UNITY_BUILD OR NOT KUBOLAN_SANITIZE OR NOT KUBOLAN_PRECOMPILED_QT)
        return()
    endif()
    # Once as position-independent code and once as the compiler's default, whose headers GCC 14
    # reads apart where Qt passes on no -fPIC of its own (Qt 6.8).
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/kubolan_qt_precompiled.cpp CONTENT "// Qt's headers, precompiled.\n")
    foreach(donor kubolan_qt_precompiled kubolan_qt_precompiled_pic)
        add_library(${donor} STATIC EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/kubolan_qt_precompiled.cpp)
        target_link_libraries(${donor} PRIVATE Qt6::Widgets)
        target_precompile_headers(${donor} PRIVATE ${KUBOLAN_QT_PRECOMPILED})
    endforeach()
    set_target_properties(kubolan_qt_precompiled_pic PROPERTIES POSITION_INDEPENDENT_CODE ON)
    kubolan_targets_below(${PROJECT_SOURCE_DIR} targets)
    list(REMOVE_ITEM targets kubolan_qt_precompiled kubolan_qt_precompiled_pic)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        # A Windows program's entry point (Qt's qMain) changes how Qt's headers read.
        get_target_property(windows_program ${target} WIN32_EXECUTABLE)
        kubolan_compiles_with_widgets(${target} widgets)
        if(NOT widgets OR windows_program)
            continue()
        endif()
        get_target_property(pic ${target} POSITION_INDEPENDENT_CODE)
        set(donor kubolan_qt_precompiled)
        if(pic OR type MATCHES "^(SHARED|MODULE)_LIBRARY$")
            set(donor kubolan_qt_precompiled_pic)
        endif()
        target_precompile_headers(${target} REUSE_FROM ${donor})
    endforeach()
endfunction()
