/*
 * Hands the bytes to the C stream unchanged, clearing errno first so that a short write to
 * standard output is noted with its own reason.
 */
#include <cerrno>
#include <cstdio>

#include "support/console.h"
#include "support/console_failure.h"

namespace pomu {

void WriteText(Stream stream, std::string_view utf8) {
    std::FILE* file = stream == Stream::kOut ? stdout : stderr;
    errno = 0;
    if (std::fwrite(utf8.data(), 1, utf8.size(), file) < utf8.size() && file == stdout) {
        NoteStandardOutputFailure();
    }
}

}  // namespace pomu
