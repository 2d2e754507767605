#include <QCoreApplication>

#include "ui/Arguments.h"

namespace desktop {

// `argv` is in the ANSI code page, which loses what it cannot hold; Qt reads the UTF-16 command
// line itself.
QStringList ProgramArguments(int, char**) { return QCoreApplication::arguments(); }

}  // namespace desktop
