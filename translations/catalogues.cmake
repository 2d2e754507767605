# The catalogues of pomu's texts, one for each language, and where lupdate reads the texts: the
# window's tr() and QT_TRANSLATE_NOOP, and the core's POMU_TR (l10n/translatable.h).
set(POMU_CATALOGUES ${CMAKE_CURRENT_LIST_DIR}/pomu_ja.ts ${CMAKE_CURRENT_LIST_DIR}/pomu_en.ts)
set(POMU_TRANSLATED_FOLDERS ui cli reports history export)
set(POMU_LUPDATE_OPTIONS -locations none -tr-function-alias QT_TRANSLATE_NOOP+=POMU_TR)
set(POMU_TRANSLATED_SOURCES "")
foreach(folder IN LISTS POMU_TRANSLATED_FOLDERS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_LIST_DIR}/../${folder}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/../${folder}/*.h)
    list(APPEND POMU_TRANSLATED_SOURCES ${sources})
endforeach()
