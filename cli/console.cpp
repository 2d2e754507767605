/*
 * Writes UTF-8 text to standard output or standard error and gives paths as UTF-8. On Windows a
 * real console gets the text as UTF-16, while a redirected stream gets the bytes unchanged, as on
 * other systems.
 */
#include "cli/console.h"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace pomu {

#ifdef _WIN32
namespace {

// The console handle behind a stream, or nothing when the stream is redirected.
HANDLE ConsoleOf(Stream stream) {
    const HANDLE handle =
        GetStdHandle(stream == Stream::kOut ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, which is how a redirected stream is told from a
    // console.
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

bool WriteToConsole(HANDLE console, std::string_view utf8) {
    if (utf8.empty()) return true;
    const int size = static_cast<int>(utf8.size());
    // One UTF-16 unit per byte is always enough: three bytes of kana give one unit, a four-byte
    // character gives two.
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size);
    DWORD written = 0;
    return length > 0 &&
           WriteConsoleW(console, wide.data(), static_cast<DWORD>(length), &written, nullptr);
}

}  // namespace
#endif

void WriteText(Stream stream, std::string_view utf8) {
    std::FILE* file = stream == Stream::kOut ? stdout : stderr;
#ifdef _WIN32
    if (const HANDLE console = ConsoleOf(stream)) {
        // Bytes still in the C stream's buffer must come out first, or text written directly to
        // the console would overtake them.
        std::fflush(file);
        if (WriteToConsole(console, utf8)) return;
    }
    // Redirected: the same bytes as elsewhere, no CR added before LF.
    _setmode(_fileno(file), _O_BINARY);
#endif
    std::fwrite(utf8.data(), 1, utf8.size(), file);
}

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace pomu
