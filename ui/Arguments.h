#pragma once

#include <QStringList>

#include "ui/path/PathText.h"

namespace desktop {

// The program's arguments as paths take them (see paths::FromPath): a folder name in Shift-JIS
// bytes comes through unchanged, where Qt's own list would have replaced its bytes with U+FFFD.
// One file per system, chosen by the build.
QStringList ProgramArguments(int argc, char** argv);

}  // namespace desktop
