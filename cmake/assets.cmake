# The asset build: the target `content` turns content/ into what the programs load from beside themselves.
find_package(Threads REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_path(COMFORTAA_DIR Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa /usr/share/fonts/TTF REQUIRED)

set(RERUDAR_CONTENT_DIR "${PROJECT_BINARY_DIR}/content")

file(GLOB bake_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/bake/*.cpp")
add_executable(bake ${bake_sources} "${PROJECT_SOURCE_DIR}/src/engine/graphics/atlas_file.cpp")
target_include_directories(bake PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tools")
target_link_libraries(bake PRIVATE PkgConfig::LZ4 PNG::PNG Threads::Threads)
# It walks millions of pixels while someone waits for a build, so it is optimised in every preset.
target_compile_options(bake PRIVATE -O2 -fno-sanitize=all)
target_link_options(bake PRIVATE -fno-sanitize=all)

# Bakes the folder `source` into `output` whenever the target is built. The tool itself finds out what changed.
function(rerudar_content target source output)
    set(cache "${PROJECT_BINARY_DIR}/baked/${target}")
    add_custom_command(
        OUTPUT "${cache}.stamp"
        COMMAND "${CMAKE_COMMAND}" -E rm -rf "${cache}/recipes"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${cache}"
        COMMAND "${CMAKE_COMMAND}" -E touch "${cache}.stamp"
        DEPENDS bake
        COMMENT "Forgetting the atlases of an older bake tool"
        VERBATIM)
    add_custom_target(${target} ALL
        COMMAND bake "${source}" "${output}" "${cache}"
            "${COMFORTAA_DIR}/Comfortaa-Bold.ttf" "${COMFORTAA_DIR}/Comfortaa-Regular.ttf"
        DEPENDS "${cache}.stamp"
        COMMENT "Baking ${target}"
        VERBATIM)
endfunction()

rerudar_content(content "${PROJECT_SOURCE_DIR}/content" "${RERUDAR_CONTENT_DIR}")
