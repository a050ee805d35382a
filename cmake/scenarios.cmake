# Makes a test of every playtest script under a folder. A script runs once with the default options, or else once for
# each of its lines "# run: OPTIONS". It starts in the build's folder scenarios/, where its screenshots end up. The
# folder after --content lies beside the script.
function(rerudar_scenarios folder)
    set(workplace "${PROJECT_BINARY_DIR}/scenarios")
    file(MAKE_DIRECTORY "${workplace}")
    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/*.playtest")
    foreach(script IN LISTS scripts)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${folder}/${script}")
        file(STRINGS "${folder}/${script}" runs REGEX "^# run:")
        if(NOT runs)
            set(runs "# run:")
        endif()
        foreach(run IN LISTS runs)
            string(REGEX REPLACE "^# run:" "" options "${run}")
            string(REGEX REPLACE "\\.playtest$" "${options}" name "${script}")
            string(REGEX REPLACE "[ /]+-*" "." name "${name}")
            separate_arguments(options UNIX_COMMAND "${options}")
            cmake_path(GET script PARENT_PATH beside)
            string(REPLACE "--content;" "--content;${folder}/${beside}/" options "${options}")
            add_test(NAME scenario.${name} COMMAND playtest ${options} "${folder}/${script}"
                WORKING_DIRECTORY "${workplace}")
            # A script that needs a development build's tools skips itself in any other build.
            set_tests_properties(scenario.${name} PROPERTIES SKIP_RETURN_CODE 77)
        endforeach()
    endforeach()
endfunction()
