/*
 * Offers every mounted volume that Qt reports as a drive, keyed by its root path, and compares
 * names case-sensitively.
 */
#include <QDir>
#include <QStorageInfo>

#include "ui/vcl/Drives.h"

namespace vcl {

QList<TDrive> ListDrives() {
    QList<TDrive> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        drives.append({volume.rootPath(), QDir::toNativeSeparators(volume.rootPath())});
    }
    return drives;
}

Qt::CaseSensitivity FileNameCase() { return Qt::CaseSensitive; }

}  // namespace vcl
