# Language level, warnings, sanitizers and the tools that keep builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# A file compiles without waiting for the libraries of the layers below it.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Aggregates are filled with designated initializers that name only the members that matter.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# Money must not depend on whether the processor fuses a multiplication with an addition.
add_compile_options(-ffp-contract=off)
if(VORTA_WERROR)
    add_compile_options(-Werror)
endif()

if(VORTA_SANITIZE)
    # Firebird's interface objects are C structures that only look like C++ classes, hence no vptr check.
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without the inode cache, every compilation would hash the whole precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
