# Bakes assets/ into assets/ of the build folder, where the programs look for it. The target is `assets`.
set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(BAKED_ASSETS ${PROJECT_BINARY_DIR}/assets)

if(QUELORA_BAKED_ASSETS)
    file(CREATE_LINK ${QUELORA_BAKED_ASSETS} ${BAKED_ASSETS} SYMBOLIC)
    add_custom_target(assets)
    return()
endif()

set(bake_notes ${BAKED_ASSETS}/.steps)
set(bake_steps "")

# Adds a run of `quelora-bake <RUN>`, and its list of what it made to `bake_steps`. It is repeated when a file that it
# read has changed, when a file matching LISTS comes or goes, after the steps in AFTER, and when the CODE folders of
# tools/bake change. A mere relink of the program repeats nothing.
function(add_bake_step)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "RUN;LISTS;CODE;AFTER")
    string(REGEX REPLACE "[;/]" "-" step "${arg_RUN}")

    list(TRANSFORM arg_LISTS PREPEND ${ASSET_SOURCES}/)
    file(GLOB_RECURSE listed CONFIGURE_DEPENDS ${arg_LISTS})
    set(listing ${PROJECT_BINARY_DIR}/listings/${step})
    file(CONFIGURE OUTPUT ${listing} CONTENT "${listed}" @ONLY)

    list(APPEND arg_CODE job)
    list(TRANSFORM arg_CODE REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/tools/bake/\\1/*")
    file(GLOB code CONFIGURE_DEPENDS ${arg_CODE})

    add_custom_command(
        OUTPUT ${bake_notes}/${step}.made
        COMMAND quelora-bake --assets ${ASSET_SOURCES} --into ${BAKED_ASSETS} --step ${step} ${arg_RUN}
        DEPENDS ${listing} ${code} ${arg_AFTER}
        DEPFILE ${bake_notes}/${step}.d
        COMMENT "Baking ${step}"
        VERBATIM)
    set(bake_steps ${bake_steps} ${bake_notes}/${step}.made PARENT_SCOPE)
endfunction()

# Sets `result` to the folders directly below assets/<folder> that hold a drawing.
function(folders_of_drawings result folder)
    file(GLOB found CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES}/${folder} ${ASSET_SOURCES}/${folder}/*/*.svg)
    list(TRANSFORM found REPLACE "/.*" "")
    list(REMOVE_DUPLICATES found)
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# A step whose source is gone never runs again, so what it made is removed here.
function(remove_what_former_steps_made)
    file(GLOB former ${bake_notes}/*.made)
    list(REMOVE_ITEM former ${bake_steps})
    foreach(note IN LISTS former)
        file(STRINGS ${note} made ENCODING UTF-8)
        list(TRANSFORM made PREPEND ${BAKED_ASSETS}/)
        cmake_path(REMOVE_EXTENSION note LAST_ONLY OUTPUT_VARIABLE stem)
        file(REMOVE ${made} ${note} ${stem}.needs ${stem}.d)
    endforeach()
endfunction()

add_bake_step(RUN templates LISTS ui/*.yaml templates/*.yaml data/*.yaml CODE data)
add_bake_step(RUN languages LISTS languages/*.yaml CODE data)
add_bake_step(RUN rigs LISTS rigs/*.yaml CODE objects)

folders_of_drawings(sets pictures)
foreach(set IN LISTS sets)
    add_bake_step(RUN pictures ${set} LISTS pictures/${set}/*.svg objects/*.css CODE pictures)
endforeach()

folders_of_drawings(periods objects)
foreach(period IN LISTS periods)
    add_bake_step(RUN objects ${period} LISTS objects/${period}/* CODE objects pictures)
endforeach()

set(map_code maps objects pictures ../../src/maps/records ../../src/finding/records)
set(steps_before_maps ${bake_steps})
file(GLOB_RECURSE maps CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES}/maps ${ASSET_SOURCES}/maps/*.yaml)
list(TRANSFORM maps REPLACE "\\.yaml$" "")
foreach(map IN LISTS maps)
    add_bake_step(RUN map ${map} LISTS objects/*.css CODE ${map_code})
endforeach()
set(map_steps ${bake_steps})
list(REMOVE_ITEM map_steps ${steps_before_maps})
add_bake_step(RUN dioramas LISTS maps/*.yaml objects/*.css CODE ${map_code})
add_bake_step(RUN stories LISTS stories/*.yaml CODE maps AFTER ${map_steps})

get_property(baked_sounds GLOBAL PROPERTY QUELORA_BAKED_SOUNDS)
add_bake_step(RUN references LISTS sound/* CODE data AFTER ${bake_steps} ${baked_sounds})
remove_what_former_steps_made()

add_custom_target(assets ALL DEPENDS ${bake_steps})
add_dependencies(assets sounds)

# Apart from `assets`, because it needs the whole game and an artist should not have to wait for that.
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/assets-checked
    COMMAND quelora-check-assets ${BAKED_ASSETS}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/assets-checked
    DEPENDS quelora-check-assets ${bake_notes}/references.made
    COMMENT "Checking the assets against the game"
    VERBATIM)
add_custom_target(check-assets ALL DEPENDS ${PROJECT_BINARY_DIR}/assets-checked)
add_dependencies(check-assets assets)
