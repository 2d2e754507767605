# pomu_add_manifest(TARGET): gives a Windows program the application manifest (long paths, the
# UTF-8 code page). pomu_use_wmain(TARGET): its entry point is wmain, with UTF-16 arguments.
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
