# The layers are held apart by the build: a library's include folder holds its own headers and
# nothing else of src/, so an include of a layer it does not link is "file not found" instead of a
# dependency nobody sees. Below src/ a folder's subfolders are layers above it (play/record links
# play), so a library cannot expose its source folder as it stands: its include folder holds one
# small header per header of its own folder, which includes the real one, under the same path as
# in src/ ("play/seat_turn.h"). Forwarding headers rather than links, as Windows makes links only
# for some users.

# vandrel_own_headers(target): the target, and whatever links it, include the headers of the
# calling folder, and only these, as "<folder below src>/<name>.h". A header added to the folder
# is found at the next build.
function(vandrel_own_headers target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(forwards)
    foreach(header IN LISTS headers)
        get_filename_component(name ${header} NAME)
        set(forward ${root}/${folder}/${name})
        # Written only when it changes, so that a new configure rebuilds nothing.
        file(CONFIGURE OUTPUT ${forward} CONTENT "#include \"${header}\"\n")
        list(APPEND forwards ${forward})
    endforeach()
    # A header removed from the folder is not found any more.
    file(GLOB stale ${root}/${folder}/*)
    if(forwards)
        list(REMOVE_ITEM stale ${forwards})
    endif()
    if(stale)
        file(REMOVE ${stale})
    endif()

    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
