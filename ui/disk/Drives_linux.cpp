/*
 * Lists the drives on Linux from the kernel's mount table. MountPoints drops the pseudo file
 * systems and system folders and decodes the remaining paths with Unescaped; ListDrives offers
 * each path as both root and shown name.
 */
#include <QDir>
#include <QFile>

#include "ui/disk/Drives.h"

namespace disk {

namespace {

// "\040" and the like in /proc/self/mounts stand for the bytes of the mount point.
QByteArray Unescaped(const QByteArray& field) {
    // Octal 040 is 32, a space: "/media/My\040Disk" becomes "/media/My Disk". A backslash without
    // three octal digits after it is kept as it stands.
    QByteArray bytes;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int value = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                bytes += static_cast<char>(value);
                i += 3;
                continue;
            }
        }
        bytes += field[i];
    }
    return bytes;
}

// The mount points, read from the kernel's own list: nothing is asked of the mounts themselves.
QStringList MountPoints() {
    static const QStringList kPseudo = {
        "proc",       "sysfs",     "devtmpfs",  "devpts",      "cgroup",   "cgroup2",
        "securityfs", "pstore",    "debugfs",   "tracefs",     "configfs", "fusectl",
        "mqueue",     "hugetlbfs", "bpf",       "binfmt_misc", "autofs",   "rpc_pipefs",
        "nsfs",       "efivarfs",  "selinuxfs", "ramfs",
    };
    QStringList roots;
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly)) return {QStringLiteral("/")};
    for (const QByteArray& line : mounts.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The fields used are the second, the mount point, and the third, the type. The empty
        // piece after the last line break has too few and is skipped.
        if (fields.size() < 3 || kPseudo.contains(QString::fromLatin1(fields[2]))) continue;
        // Decoded only after the split, as a decoded space would break the fields apart.
        const QString root = QFile::decodeName(Unescaped(fields[1]));
        if (root.startsWith(QStringLiteral("/proc/")) || root.startsWith(QStringLiteral("/sys/")) ||
            root.startsWith(QStringLiteral("/dev/")) || root == QStringLiteral("/dev")) {
            continue;
        }
        roots << root;
    }
    return roots;
}

}  // namespace

QList<vcl::TDrive> ListDrives() {
    QList<vcl::TDrive> drives;
    for (const QString& root : MountPoints()) drives.append({root, root});
    return drives;
}

Qt::CaseSensitivity FileNameCase() { return Qt::CaseSensitive; }

}  // namespace disk
