#include <windows.h>

#include <QDir>

#include "ui/disk/Drives.h"

namespace disk {

namespace {

// A fixed disk answers at once, so its label is shown ("c: [Windows]"), as drive selectors
// do; removable, optical and network drives are shown by their letter alone, never asked.
QString ShownDrive(const std::wstring& root) {
    QString shown = QString::fromStdWString(root.substr(0, 2)).toLower();
    const UINT type = GetDriveTypeW(root.c_str());
    if (type != DRIVE_FIXED && type != DRIVE_RAMDISK) return shown;
    wchar_t label[MAX_PATH + 1] = {};
    if (GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr,
                              0) &&
        label[0] != L'\0') {
        shown += QStringLiteral(" [%1]").arg(QString::fromWCharArray(label));
    }
    return shown;
}

}  // namespace

QList<vcl::TDrive> ListDrives() {
    QList<vcl::TDrive> drives;
    const DWORD letters = GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter) {
        if ((letters & (1u << letter)) == 0) continue;
        const std::wstring root{static_cast<wchar_t>(L'A' + letter), L':', L'\\'};
        drives.append(
            {QDir::fromNativeSeparators(QString::fromStdWString(root)), ShownDrive(root)});
    }
    return drives;
}

QList<vcl::TDrive> WineDrives() { return {}; }

Qt::CaseSensitivity FileNameCase() { return Qt::CaseInsensitive; }

}  // namespace disk
