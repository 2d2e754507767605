/*
 * Blocks in an ownerless error box until the user dismisses it.
 */
#include <windows.h>

#include "ui/Desktop.h"

namespace desktop {

void ShowFatalError(const QString& message) {
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(message.utf16()), L"pomu",
                MB_OK | MB_ICONERROR);
}

}  // namespace desktop
