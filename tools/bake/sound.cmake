# Target baked-sound: every recipe and score becomes a file below baked/sound, named as the game asks for it.
set(BAKED_SOUND ${CMAKE_BINARY_DIR}/baked/sound)

# bake_sounds(SCRIPT SOURCE_PATTERN OUTPUT_FOLDER OUTPUT_EXTENSION) adds the outputs to BAKED_SOUND_FILES.
function(bake_sounds script pattern folder extension)
    set(scripts ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/${pattern})
    foreach(source ${sources})
        cmake_path(GET source STEM name)
        set(output ${folder}/${name}.${extension})
        add_custom_command(
            OUTPUT ${output}
            COMMAND ${scripts}/${script} ${source} ${output} $<TARGET_FILE:quillbrook-loudness>
            DEPENDS ${source} ${scripts}/${script} ${scripts}/levels.sh quillbrook-loudness
            COMMENT "Baking ${name}.${extension}"
            VERBATIM)
        list(APPEND BAKED_SOUND_FILES ${output})
    endforeach()
    set(BAKED_SOUND_FILES ${BAKED_SOUND_FILES} PARENT_SCOPE)
endfunction()

bake_sounds(effect.sh sound/*.recipe ${BAKED_SOUND} wav)
bake_sounds(music.sh music/*.abc ${BAKED_SOUND}/Music ogg)
add_custom_target(baked-sound ALL DEPENDS ${BAKED_SOUND_FILES})
