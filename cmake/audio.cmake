# Bakes every score and recipe under content/audio into a clip, as a part of the target `content`.
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)
find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

block()
    set(root "${PROJECT_SOURCE_DIR}/content")
    set(baker "${CMAKE_CURRENT_LIST_DIR}/bake_clip.cmake")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${root}" "${root}/audio/*.abc" "${root}/audio/*.sox")

    foreach(source IN LISTS sources)
        cmake_path(REMOVE_EXTENSION source LAST_ONLY OUTPUT_VARIABLE address)
        set(clip "${RERUDAR_CONTENT_DIR}/${address}")
        add_custom_command(
            OUTPUT "${clip}.flac" "${clip}.length"
            COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${root}/${source}" "-DCLIP=${clip}" "-DABC2MIDI=${ABC2MIDI}"
                "-DFLUIDSYNTH=${FLUIDSYNTH}" "-DSOX=${SOX}" "-DSOUND_FONT=${SOUND_FONT}" -P "${baker}"
            DEPENDS "${root}/${source}" "${baker}"
            COMMENT "Baking ${address}"
            VERBATIM)
        list(APPEND clips "${clip}.flac" "${clip}.length")
    endforeach()

    # Deleting a source makes the build configure again, and so takes its clip away.
    file(GLOB_RECURSE stale "${RERUDAR_CONTENT_DIR}/audio/*.flac" "${RERUDAR_CONTENT_DIR}/audio/*.length")
    list(REMOVE_ITEM stale ${clips})
    if(stale)
        file(REMOVE ${stale})
    endif()

    add_custom_target(audio DEPENDS ${clips})
    add_dependencies(content audio)
endblock()
