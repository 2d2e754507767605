/*
 * Lists the drives from the mounted volumes Qt reports, showing each root path with the system's
 * own separators.
 */
#include <QDir>
#include <QStorageInfo>

#include "ui/disk/Drives.h"

namespace disk {

QList<vcl::TDrive> ListDrives() {
    QList<vcl::TDrive> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        drives.append({volume.rootPath(), QDir::toNativeSeparators(volume.rootPath())});
    }
    return drives;
}

Qt::CaseSensitivity FileNameCase() { return Qt::CaseSensitive; }

}  // namespace disk
