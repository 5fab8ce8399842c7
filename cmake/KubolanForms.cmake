# What a program on the component layer calls in its CMake file, in the tree and from the installed
# package KubolanForms alike.

# kubolan_add_form(TARGET FILE [CLASS CLASS])
# Compiles the form description FILE into TARGET as the resource :/forms/CLASS.ui, where a form
# of the C++ class CLASS looks for it. CLASS is the class of the description's top widget, which
# a CLASS given must be. Turns on AUTOMOC for TARGET, which compiles the form classes' moc code.
# Fails at configure time where FILE is missing, has no top widget, is of another class than the
# one given, or where TARGET has a description of that class already; a change to FILE configures
# again, so these hold at build time too.
function(kubolan_add_form target file)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "CLASS" "")
    if(arg_UNPARSED_ARGUMENTS OR (DEFINED arg_KEYWORDS_MISSING_VALUES))
        list(JOIN arg_UNPARSED_ARGUMENTS " " unparsed)
        message(FATAL_ERROR "kubolan_add_form(${target} ${file} ${unparsed}${arg_KEYWORDS_MISSING_VALUES}): it takes "
            "the target, the description and, where one is given, CLASS and the form's C++ class")
    endif()
    if(NOT TARGET ${target})
        message(FATAL_ERROR "kubolan_add_form(${target} ${file}): there is no target ${target}: call it after "
            "add_executable(${target} ...) or add_library(${target} ...)")
    endif()
    cmake_path(ABSOLUTE_PATH file NORMALIZE OUTPUT_VARIABLE path)
    if(NOT EXISTS ${path} OR IS_DIRECTORY ${path})
        file(GLOB there RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
        if(there)
            list(JOIN there ", " there)
            set(there "the descriptions in ${CMAKE_CURRENT_SOURCE_DIR} are ${there}")
        else()
            string(CONCAT there "${CMAKE_CURRENT_SOURCE_DIR} has none: make one in Qt Designer, or with the "
                "layer's scripts/designer ${path}, which makes a new form")
        endif()
        message(FATAL_ERROR "kubolan_add_form(${target} ${file}): there is no description ${path}; ${there}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    file(READ ${path} text)
    # The top widget is the first; Designer writes it with its class before its name.
    if(NOT text MATCHES "<widget[ \t\r\n]+class=\"([^\"]*)\"")
        message(FATAL_ERROR "kubolan_add_form(${target} ${file}): ${path} has no top <widget class=\"...\">, so it "
            "describes no form: save it from Qt Designer, or start it with the layer's scripts/designer")
    endif()
    set(described ${CMAKE_MATCH_1})
    if(NOT described MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
        message(FATAL_ERROR "kubolan_add_form(${target} ${file}): the top widget of ${path} is of the class "
            "\"${described}\", which is no C++ class name: give it the form's class, as <widget class=\"TForm2\" ...>")
    endif()
    set(class ${described})
    if(DEFINED arg_CLASS AND NOT arg_CLASS STREQUAL described)
        message(FATAL_ERROR "kubolan_add_form(${target} ${file} CLASS ${arg_CLASS}): ${path} describes a form "
            "of class ${described} (its top <widget class=\"${described}\">), not ${arg_CLASS}: give CLASS ${described}, "
            "or make the top widget's class ${arg_CLASS}")
    endif()
    get_target_property(forms ${target} KUBOLAN_FORMS)
    if(forms AND class IN_LIST forms)
        message(FATAL_ERROR "kubolan_add_form(${target} ${file}): ${target} has a description of the class "
            "${class} already; each form class has one")
    endif()
    set_property(TARGET ${target} APPEND PROPERTY KUBOLAN_FORMS ${class})
    set_property(TARGET ${target} PROPERTY AUTOMOC ON)
    set_source_files_properties(${path} PROPERTIES QT_RESOURCE_ALIAS ${class}.ui)
    qt_add_resources(${target} ${target}_form_${class} PREFIX /forms FILES ${path})
endfunction()

# kubolan_add_designer_plugin(TARGET SOURCES... [LINK LIBRARIES...])
# Makes Qt Designer's plugin TARGET of a registry of components, in the build's plugins/designer/,
# which QT_PLUGIN_PATH names to Designer as the build's plugins/. One of its SOURCES defines
# ComponentRegistry designedComponents(), and LIBRARIES are what that registry's own
# components are linked from; a static library among them is made position-independent, as a
# plugin needs. Where the build has no Qt Designer library it makes nothing and says why in a line.
function(kubolan_add_designer_plugin target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    if(NOT arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "kubolan_add_designer_plugin(${target}): give the sources, one of which defines "
            "ComponentRegistry designedComponents()")
    endif()
    if(NOT TARGET Kubolan::FormsDesigner)
        message(STATUS "No Qt Designer plugin ${target}: this build has no Qt Designer library, which a native "
            "Linux build finds in qt6-tools-dev")
        return()
    endif()
    foreach(library ${arg_LINK})
        if(TARGET ${library})
            get_target_property(type ${library} TYPE)
            get_target_property(imported ${library} IMPORTED)
            if(type STREQUAL "STATIC_LIBRARY" AND NOT imported)
                set_property(TARGET ${library} PROPERTY POSITION_INDEPENDENT_CODE ON)
            endif()
        endif()
    endforeach()
    add_library(${target} MODULE ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${target} PRIVATE Kubolan::FormsDesigner ${arg_LINK})
    set_target_properties(${target} PROPERTIES AUTOMOC ON POSITION_INDEPENDENT_CODE ON
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/plugins/designer)
    # A plugin whose sources define no designedComponents() fails to link, saying so, rather than
    # to load in Designer. GCC links its sanitizers' run times into a plugin too; clang does not.
    target_link_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:LINKER:--no-undefined>)
endfunction()
