# Fails when a layer includes what it must not know: run by the tests as
#   cmake -DSOURCE_DIR=... -P cmake/check_layers.cmake
# Each rule: a folder, and the includes none of its files may have.
set(rules
    # The widgets: no disk work, no threads, no record or report code.
    "ui/vcl|\"ui/disk/|\"record/|\"reports/|\"export/|<QThread|<thread>|<future>|<QtConcurrent|<QFileSystemWatcher>|<QStorageInfo>"
    # Paths as text: no widgets, no disk work.
    "ui/path|\"ui/vcl/|\"ui/disk/|<QWidget|<QThread|<thread>"
    # The disk work: no widgets (only the controls' interface it serves, below).
    "ui/disk|\"ui/Unit|<QWidget|<QtWidgets|\"ui/vcl/"
    # The core: no Qt at all.
    "text|<Q|\"ui/|\"record/|\"reports/|\"export/"
    # The texts in the user's language: nothing but themselves.
    "l10n|<Q|\"ui/|\"text/|\"record/|\"reports/|\"export/|\"history/|\"cli/"
    "record|<Q|\"ui/|\"reports/|\"export/"
    "reports|<Q|\"ui/|\"export/|\"history/"
    "history|<Q|\"ui/|\"export/"
    "export|<Q|\"ui/")
# What the file controls ask of the disk, and the tickets of their requests: the interface that
# the disk work serves, which knows neither widgets nor disk.
set(interface "#include \"ui/vcl/(FolderSource|Ticket)\\.h\"")
set(failures "")
foreach(rule IN LISTS rules)
    string(REPLACE "|" ";" parts "${rule}")
    list(POP_FRONT parts folder)
    list(JOIN parts "|" forbidden)
    file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^#include")
        foreach(line IN LISTS includes)
            if(line MATCHES "#include[ ]+(${forbidden})" AND NOT line MATCHES "${interface}")
                file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
                string(APPEND failures "${name}: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "Includes across the layers:\n${failures}")
endif()
message(STATUS "Every layer includes only what it may.")
