# Qt Designer's library, as the target KubolanQt::Designer where it is there: Debian's, for the
# machine's own architecture; the Windows kit and a cross build have none. It is taken as it is:
# Qt's CMake package for it asks for every Designer plugin, of which Debian 13 keeps some in a
# package of their own. The tree also takes Designer's private headers, which the layer's plugin
# parts are compiled with, and the library of Designer's form editor, which the tests use; the
# installed package of the layer, which links parts already compiled, sets
# KUBOLAN_QT_DESIGNER_LIBRARY_ONLY and takes the library alone.
if(NOT WIN32 AND NOT CMAKE_CROSSCOMPILING AND NOT TARGET KubolanQt::Designer)
    find_library(KUBOLAN_QT_DESIGNER_LIBRARY Qt6Designer)
    if(KUBOLAN_QT_DESIGNER_LIBRARY)
        # Its headers lie beside QtWidgets' own.
        get_target_property(qt_designer_includes Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
        list(FILTER qt_designer_includes INCLUDE REGEX "/QtWidgets$")
        list(TRANSFORM qt_designer_includes REPLACE "/QtWidgets$" "/QtDesigner")
        add_library(KubolanQt::Designer INTERFACE IMPORTED GLOBAL)
        target_include_directories(KubolanQt::Designer SYSTEM INTERFACE ${qt_designer_includes})
        target_link_libraries(KubolanQt::Designer INTERFACE ${KUBOLAN_QT_DESIGNER_LIBRARY} Qt6::Widgets)
    endif()
    if(KUBOLAN_QT_DESIGNER_LIBRARY AND NOT KUBOLAN_QT_DESIGNER_LIBRARY_ONLY)
        # Its private headers, in a folder of its version, for what extends Designer itself.
        file(GLOB qt_designer_private "${qt_designer_includes}/*/QtDesigner/private/qdesigner_propertysheet_p.h")
        list(TRANSFORM qt_designer_private REPLACE "/QtDesigner/private/[^/]*$" "")
        if(NOT qt_designer_private)
            message(FATAL_ERROR "Qt Designer's private headers are missing: install qt6-tools-private-dev")
        endif()
        set(KUBOLAN_QT_DESIGNER_PRIVATE_INCLUDES ${qt_designer_private})
        # Designer's form editor, its form windows and what they save, for the tests.
        find_library(KUBOLAN_QT_DESIGNER_COMPONENTS_LIBRARY Qt6DesignerComponents REQUIRED)
        add_library(KubolanQt::DesignerComponents INTERFACE IMPORTED GLOBAL)
        target_link_libraries(KubolanQt::DesignerComponents INTERFACE ${KUBOLAN_QT_DESIGNER_COMPONENTS_LIBRARY}
            KubolanQt::Designer)
    endif()
endif()
