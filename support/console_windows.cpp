#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "support/console.h"
#include "support/console_failure.h"

namespace pomu {

namespace {

// A window program started from a console has no standard handles: it writes to the console
// of the program that started it, if there is one.
HANDLE ParentConsole() {
    static const HANDLE console = [] {
        if (!AttachConsole(ATTACH_PARENT_PROCESS)) return HANDLE{nullptr};
        const HANDLE output =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        return output == INVALID_HANDLE_VALUE ? HANDLE{nullptr} : output;
    }();
    return console;
}

// The console behind a stream, or nothing when the stream is redirected.
HANDLE ConsoleOf(Stream stream) {
    const HANDLE handle =
        GetStdHandle(stream == Stream::kOut ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return ParentConsole();
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) ? handle : nullptr;
}

bool WriteToConsole(HANDLE console, std::string_view utf8) {
    if (utf8.empty()) return true;
    const int size = static_cast<int>(utf8.size());
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size);
    DWORD written = 0;
    return length > 0 &&
           WriteConsoleW(console, wide.data(), static_cast<DWORD>(length), &written, nullptr);
}

}  // namespace

void WriteText(Stream stream, std::string_view utf8) {
    std::FILE* file = stream == Stream::kOut ? stdout : stderr;
    if (const HANDLE console = ConsoleOf(stream)) {
        std::fflush(file);
        if (WriteToConsole(console, utf8)) return;
    }
    // Redirected: the same bytes as elsewhere, no CR added before LF.
    _setmode(_fileno(file), _O_BINARY);
    errno = 0;
    if (std::fwrite(utf8.data(), 1, utf8.size(), file) < utf8.size() && file == stdout) {
        NoteStandardOutputFailure();
    }
}

}  // namespace pomu
