# The `check` target: builds what a plain build builds, then runs the build's tests with ctest
# (`cmake --build --preset core --target check`). Called once every folder has been added.

# The targets a plain build makes, in `dir` and the folders below it.
function(pomu_default_targets dir out)
    set(found)
    get_property(excluded DIRECTORY ${dir} PROPERTY EXCLUDE_FROM_ALL)
    if(NOT excluded)
        get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
            if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT excluded)
                list(APPEND found ${target})
            endif()
        endforeach()
    endif()
    get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(folder IN LISTS folders)
        pomu_default_targets(${folder} below)
        list(APPEND found ${below})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

function(pomu_add_check)
    pomu_default_targets(${PROJECT_SOURCE_DIR} targets)
    add_custom_target(check
        COMMAND ${CMAKE_CTEST_COMMAND} --output-on-failure --timeout 600 -C $<CONFIG>
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR} USES_TERMINAL VERBATIM)
    add_dependencies(check ${targets})
endfunction()
