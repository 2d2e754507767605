# pomu_add_manifest(TARGET): gives a Windows program the application manifest (long paths, the
# UTF-8 code page). pomu_use_wmain(TARGET): its entry point is wmain,
# with UTF-16 arguments. pomu_add_window_resources(TARGET): the window's manifest, icon and
# version information. The resource compiler's inputs are named as dependencies, as CMake does not
# see what a resource script includes.
set(POMU_RESOURCE_INPUTS ${PROJECT_SOURCE_DIR}/windows/pomu.manifest ${PROJECT_SOURCE_DIR}/windows/pomu.ico)

function(pomu_add_manifest target)
    if(WIN32)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/windows/manifest.rc)
        set_source_files_properties(${PROJECT_SOURCE_DIR}/windows/manifest.rc TARGET_DIRECTORY ${target}
                                    PROPERTIES OBJECT_DEPENDS "${POMU_RESOURCE_INPUTS}")
    endif()
endfunction()

function(pomu_use_wmain target)
    pomu_add_manifest(${target})
    if(MINGW)
        target_link_options(${target} PRIVATE -municode)
    endif()
endfunction()

function(pomu_add_window_resources target)
    if(WIN32)
        configure_file(${PROJECT_SOURCE_DIR}/windows/window.rc.in
                       ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
        target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}.rc
                                    PROPERTIES OBJECT_DEPENDS "${POMU_RESOURCE_INPUTS}")
    endif()
endfunction()
