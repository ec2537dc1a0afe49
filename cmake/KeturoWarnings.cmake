# One place for the warning, hardening and sanitizer flags every Keturo target uses.
add_library(keturo_options INTERFACE)
target_compile_options(keturo_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                                -Wno-sign-conversion)
# GCC 12 reports std::string copies as overlapping (-Wrestrict) at -O2/-O3 where they are not
# (GCC bug 105651); the warning stays on for other compilers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(keturo_options INTERFACE -Wno-restrict)
endif()
if(KETURO_WERROR)
    target_compile_options(keturo_options INTERFACE -Werror)
endif()
if(KETURO_SANITIZE)
    target_compile_options(keturo_options INTERFACE -fsanitize=address,undefined
                                                    -fno-sanitize-recover=undefined
                                                    -fno-omit-frame-pointer)
    target_link_options(keturo_options INTERFACE -fsanitize=address,undefined)
endif()
# Hardening of the release builds (those that are packaged), as Debian builds its programs:
# checked buffer functions, a stack protector, and the relocations read-only and bound at start.
# The sanitizer and fuzzing builds have their own checks and are left without.
if(NOT KETURO_SANITIZE AND NOT KETURO_FUZZ)
    set(keturo_optimised $<CONFIG:Release,MinSizeRel>)
    target_compile_options(keturo_options INTERFACE
        $<${keturo_optimised}:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong>)
    target_link_options(keturo_options INTERFACE
        $<${keturo_optimised}:LINKER:-z,relro LINKER:-z,now>)
endif()
# The configured name and version of the program: #include "keturo/version.h".
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${PROJECT_BINARY_DIR}/generated/keturo/version.h
               @ONLY)
target_include_directories(keturo_options INTERFACE ${PROJECT_BINARY_DIR}/generated)
