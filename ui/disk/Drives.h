#pragma once

// The drives of this system as the drive selector lists them. One file per system family
// (Drives_windows.cpp, Drives_linux.cpp, Drives_other.cpp), chosen by the build.

#include <QList>
#include <QString>

#include "ui/vcl/FolderSource.h"

namespace disk {

// The drives, without asking any of them anything that could wait on a medium or a network:
// a drive that does not answer holds up nothing until it is chosen.
QList<vcl::TDrive> ListDrives();

// The drives of the Wine prefixes in the user's home folder and in WINEPREFIX ("C: (Wine)"),
// where the game's records lie on a system that runs it under Wine: each drive's root is the
// folder its dosdevices link leads to. This reads the home folder, which may be a network mount:
// never on the window's thread. None on Windows (WineDrives.cpp elsewhere).
QList<vcl::TDrive> WineDrives();

// Whether file names on this system's drives tell letter case apart.
Qt::CaseSensitivity FileNameCase();

}  // namespace disk
