if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
        "g++ ${CMAKE_CXX_COMPILER_VERSION} frees the temporaries of a co_await expression twice. "
        "Use Clang 19 (cmake --preset dev) or g++ 13 or later.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
    -Wno-missing-field-initializers)

# This shortens a player's first build, but would hide a missing include from a developer.
option(RERUDAR_PRECOMPILE "Precompile the headers that nearly every source uses" OFF)

# A development build carries the testers' tools, such as the debug panel; what players get has none.
option(RERUDAR_DEVELOPMENT "Build with the testers' tools" OFF)

option(RERUDAR_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(RERUDAR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
