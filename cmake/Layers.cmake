# Each folder of the program is a subsystem, a namespace and a static library that links only the
# folders below it. `tamore_layer(folder LINKS below...)` makes the library `tamore_<folder>` and
# remembers which folders its sources may include; `tamore_check_layers()` turns that into a
# step of every build that fails on an include of a folder above.
define_property(GLOBAL PROPERTY TAMORE_LAYERS BRIEF_DOCS "folders in build order")

function(tamore_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "LINKS;SOURCES")
    set(target tamore_${folder})
    add_library(${target} STATIC ${layer_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}
                                                ${PROJECT_BINARY_DIR}/generated)
    set(reachable ${folder})
    foreach(below ${layer_LINKS})
        target_link_libraries(${target} PUBLIC tamore_${below})
        get_property(below_reachable GLOBAL PROPERTY TAMORE_REACHES_${below})
        list(APPEND reachable ${below_reachable})
    endforeach()
    list(REMOVE_DUPLICATES reachable)
    set_property(GLOBAL PROPERTY TAMORE_REACHES_${folder} ${reachable})
    set_property(GLOBAL APPEND PROPERTY TAMORE_LAYERS ${folder})
endfunction()

# A build step that reads every source of every layer: an include of a folder that the layer
# does not link, or of Qt outside the shell, fails the build with the file and the line.
function(tamore_check_layers)
    get_property(layers GLOBAL PROPERTY TAMORE_LAYERS)
    set(arguments)
    set(sources)
    foreach(folder ${layers})
        get_property(reachable GLOBAL PROPERTY TAMORE_REACHES_${folder})
        string(REPLACE ";" "," reachable "${reachable}")
        list(APPEND arguments "${folder}=${reachable}")
        file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
             ${PROJECT_SOURCE_DIR}/${folder}/*.in)
        list(APPEND sources ${folder_sources})
    endforeach()
    string(REPLACE ";" " " arguments "${arguments}")
    set(stamp ${PROJECT_BINARY_DIR}/layers.checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} "-DLAYERS=${arguments}"
                -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
        DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
        COMMENT "Checking that every folder includes only the folders below it"
        VERBATIM)
    add_custom_target(check_layers ALL DEPENDS ${stamp})
endfunction()
