#include "ui/Desktop.h"

namespace desktop {

void ShowFatalError(const QString&) {}  // standard error says it

}  // namespace desktop
