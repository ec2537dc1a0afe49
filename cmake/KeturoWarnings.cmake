# One place for the warning and sanitizer flags every Keturo target uses.
add_library(keturo_options INTERFACE)
target_compile_options(keturo_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                                -Wno-sign-conversion)
if(KETURO_WERROR)
    target_compile_options(keturo_options INTERFACE -Werror)
endif()
if(KETURO_SANITIZE)
    target_compile_options(keturo_options INTERFACE -fsanitize=address,undefined
                                                    -fno-sanitize-recover=undefined
                                                    -fno-omit-frame-pointer)
    target_link_options(keturo_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(keturo_options INTERFACE
    KETURO_VERSION="${PROJECT_VERSION}")
