# How a layer's library is declared.

# One precompiled header per kind of code; every target of that kind reuses it.
function(vorta_precompiled_header name)
    cmake_parse_arguments(arg "" "" "HEADERS;LINK" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(VORTA_STANDARD_HEADERS <algorithm> <array> <functional> <map> <memory> <optional> <span> <variant> <vector>)
vorta_precompiled_header(pch_core LINK Qt6::Core
    HEADERS ${VORTA_STANDARD_HEADERS} <QDate> <QDir> <QFile> <QHash> <QString> <QStringList>)
vorta_precompiled_header(pch_widgets LINK Qt6::Widgets HEADERS ${VORTA_STANDARD_HEADERS} <QtWidgets>)

# vorta_library(<name> [WIDGETS] [SOURCES <glob>...] [TREES <folder>...] [LINK <library>...] [PRIVATE_LINK <library>...])
#
# SOURCES are patterns relative to the current folder; TREES are folders taken with everything below them.
function(vorta_library name)
    cmake_parse_arguments(arg "WIDGETS" "" "SOURCES;TREES;LINK;PRIVATE_LINK" ${ARGN})
    set(sources)
    if(arg_SOURCES)
        file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
    endif()
    foreach(tree IN LISTS arg_TREES)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${tree}/*.cpp)
        list(APPEND sources ${found})
    endforeach()

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Core ${arg_LINK} PRIVATE ${arg_PRIVATE_LINK})
    if(arg_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM pch_widgets)
    else()
        target_precompile_headers(${name} REUSE_FROM pch_core)
    endif()
endfunction()

# The build lays out a complete program folder; installing copies it. The target `program` fills it.
set(VORTA_PROGRAM_DIR ${PROJECT_BINARY_DIR}/program)
add_custom_target(program ALL)

# vorta_program_files(<target> <source folder> <folder below the program folder> <glob>...)
function(vorta_program_files name source destination)
    list(TRANSFORM ARGN PREPEND ${source}/ OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${patterns})
    list(TRANSFORM files PREPEND ${VORTA_PROGRAM_DIR}/${destination}/ OUTPUT_VARIABLE copies)
    foreach(file copy IN ZIP_LISTS files copies)
        add_custom_command(OUTPUT ${copy} DEPENDS ${source}/${file} COMMAND ${CMAKE_COMMAND} -E copy ${source}/${file} ${copy})
    endforeach()
    add_custom_target(${name} DEPENDS ${copies})
    add_dependencies(program ${name})
    set_target_properties(${name} PROPERTIES VORTA_FILES "${copies}")
endfunction()
