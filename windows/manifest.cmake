# pomu_add_manifest(TARGET): gives a Windows program the application manifest (long paths, the
# UTF-8 code page, per-monitor DPI awareness). pomu_use_wmain(TARGET): its entry point is wmain,
# with UTF-16 arguments. pomu_add_window_resources(TARGET): the window's manifest, icon and
# version information.
function(pomu_add_manifest target)
    if(WIN32)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/windows/manifest.rc)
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
    endif()
endfunction()
