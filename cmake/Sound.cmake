# The target `sounds` bakes assets/sound into build/assets/Sound. A target that has to wait for it, and to run again
# when a sound changes, depends on the files in the global property QUELORA_BAKED_SOUNDS.
set(sound_tool ${PROJECT_SOURCE_DIR}/tools/bake/sound)
file(GLOB sound_tool_files CONFIGURE_DEPENDS ${sound_tool}/*.cpp ${sound_tool}/*.h)
set(sound_library_files ${sound_tool_files})
list(REMOVE_ITEM sound_library_files ${sound_tool}/main.cpp)

add_library(quelora-sound-studio STATIC ${sound_library_files})
target_include_directories(quelora-sound-studio PUBLIC ${PROJECT_SOURCE_DIR}/tools ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quelora-sound-studio PUBLIC quelora-core PRIVATE yaml-cpp)
add_executable(quelora-bake-sound ${sound_tool}/main.cpp)
target_link_libraries(quelora-bake-sound PRIVATE quelora-sound-studio)

find_file(QUELORA_SOUND_BANK TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED
    DOC "The General MIDI sound bank that plays the tunes")

# `result` is the tune's file or the effects' folder; `output` is the file by which the build knows that it is there.
# The step depends on the tool's sources, not on the program, so that a mere relink bakes nothing.
function(bake_sound name result output)
    string(MAKE_C_IDENTIFIER ${name} scratch)
    get_filename_component(folder ${result} DIRECTORY)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND quelora-bake-sound ${QUELORA_SOUND_BANK} ${PROJECT_BINARY_DIR}/sound-bake/${scratch} ${result} ${ARGN}
        COMMAND ${CMAKE_COMMAND} -E touch ${output}
        DEPENDS ${ARGN} ${sound_tool_files}
        COMMENT "Baking Sound/${name}" VERBATIM)
    set_property(GLOBAL APPEND PROPERTY QUELORA_BAKED_SOUNDS ${output})
endfunction()

function(bake_all_sounds sources baked)
    foreach(folder Effects Interface)
        file(GLOB recipes CONFIGURE_DEPENDS ${sources}/${folder}/*.yaml)
        bake_sound(${folder} ${baked}/${folder} ${PROJECT_BINARY_DIR}/sound-bake/${folder}.stamp ${recipes})
    endforeach()

    file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE ${sources} ${sources}/*.abc)
    file(GLOB_RECURSE leftovers ${baked}/*.ogg)
    foreach(score ${scores})
        string(REGEX REPLACE "\\.abc$" "" name ${score})
        bake_sound(${name} ${baked}/${name}.ogg ${baked}/${name}.ogg ${sources}/${score})
        list(REMOVE_ITEM leftovers ${baked}/${name}.ogg)
    endforeach()
    # The game plays whatever it finds in a folder, so a tune has to go when its score does.
    if(leftovers)
        file(REMOVE ${leftovers})
    endif()
endfunction()

if(NOT QUELORA_BAKED_ASSETS)
    bake_all_sounds(${PROJECT_SOURCE_DIR}/assets/sound ${PROJECT_BINARY_DIR}/assets/Sound)
endif()
get_property(baked_sounds GLOBAL PROPERTY QUELORA_BAKED_SOUNDS)
add_custom_target(sounds ALL DEPENDS ${baked_sounds})
