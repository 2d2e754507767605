#include "support/console.h"

#include <cerrno>
#include <cstdio>

#include "support/console_failure.h"

namespace pomu {

namespace {

// Standard output is one per process, and so is what became of it.
std::error_code& FirstFailure() {
    static std::error_code failure;
    return failure;
}

std::error_code LastError() {
    return errno != 0 ? std::error_code(errno, std::generic_category())
                      : std::make_error_code(std::errc::io_error);
}

}  // namespace

void NoteStandardOutputFailure() {
    if (!FirstFailure()) FirstFailure() = LastError();
}

std::error_code StandardOutputFailure() {
    errno = 0;
    if (std::fflush(stdout) != 0) NoteStandardOutputFailure();
    if (!FirstFailure() && std::ferror(stdout) != 0) FirstFailure() = LastError();
    return FirstFailure();
}

}  // namespace pomu
