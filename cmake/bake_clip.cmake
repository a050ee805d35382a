# Bakes one score (.abc) or one synthesis recipe (.sox) into <clip>.flac, and its seconds into <clip>.length.
#     cmake -DSOURCE=<file> -DCLIP=<clip> -DABC2MIDI=.. -DFLUIDSYNTH=.. -DSOX=.. -DSOUND_FONT=.. -P bake_clip.cmake
# A bar of the wrong length, a clipped sample or any other warning of the tools fails the bake.
cmake_minimum_required(VERSION 3.25)

set(sample_rate 44100)
set(midi "${CLIP}.mid")
set(raw "${CLIP}.wav")
# Cuts the tail where it can no longer be heard, and ends it on a short fade.
set(trim_tail reverse silence 1 1s -58d fade h 0.01 reverse)

# Leaves what the tool printed in `printed`.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
    if(failed OR printed MATCHES "Error|Warning|WARN")
        message(FATAL_ERROR "${SOURCE}:\n${printed}")
    endif()
    set(printed "${printed}" PARENT_SCOPE)
endfunction()

file(STRINGS "${SOURCE}" loudness REGEX "^[%#] loudness: -[0-9.]+$")
if(NOT loudness MATCHES "-[0-9.]+")
    message(FATAL_ERROR "${SOURCE}: a comment line such as \"loudness: -23\" must give the mean level in decibels")
endif()
set(loudness "${CMAKE_MATCH_0}")

cmake_path(GET CLIP PARENT_PATH folder)
file(MAKE_DIRECTORY "${folder}")

if(SOURCE MATCHES "\\.abc$")
    run("${ABC2MIDI}" "${SOURCE}" -o "${midi}")
    run("${FLUIDSYNTH}" -niq -g 0.5 -r ${sample_rate} -O s32 -o synth.chorus.active=0 -o synth.reverb.room-size=0.55
        -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 -F "${raw}" "${SOUND_FONT}" "${midi}")
else()
    file(STRINGS "${SOURCE}" recipe REGEX "^[^#]")
    string(REPLACE " " ";" recipe "${recipe}")
    run("${SOX}" -R -r ${sample_rate} -n "${raw}" ${recipe} channels 2)
endif()

# Both gains are one correction: down by the level wanted, then up by the level measured.
run("${SOX}" "${raw}" -n ${trim_tail} stats)
string(REGEX MATCH "RMS lev dB +-([0-9.]+)" _ "${printed}")
run("${SOX}" -R -D "${raw}" -b 16 -C 3 "${CLIP}.flac" ${trim_tail} gain ${loudness} gain ${CMAKE_MATCH_1})

run("${SOX}" --info -D "${CLIP}.flac")
file(WRITE "${CLIP}.length" "${printed}")
file(REMOVE "${midi}" "${raw}")
