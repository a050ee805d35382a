# Makes the folder src/<name> a target of that name. It is linked whole, because component and asset types register
# themselves and nothing else refers to their object files. Building it checks its includes (check_includes.cmake).
function(rerudar_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "PUBLIC;PRIVATE")
    set(root "${PROJECT_SOURCE_DIR}/src")
    set(checker "${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${root}/${name}/*.cpp" "${root}/${name}/*.hpp")

    add_custom_command(
        OUTPUT ${name}_includes.stamp
        COMMAND "${CMAKE_COMMAND}" -DROOT=${root} -DLAYER=${name} -P "${checker}"
        COMMAND "${CMAKE_COMMAND}" -E touch ${name}_includes.stamp
        DEPENDS ${sources} "${checker}"
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    add_library(${name}_objects OBJECT ${sources} ${name}_includes.stamp)
    target_include_directories(${name}_objects PUBLIC "${root}")
    target_link_libraries(${name}_objects PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
    if(RERUDAR_PRECOMPILE)
        target_precompile_headers(${name}_objects PRIVATE
            <algorithm> <cmath> "${root}/engine/prelude.hpp" "${root}/engine/scene/component_type.hpp")
    endif()

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()
