#pragma once

#include <string_view>
#include <system_error>

namespace pomu {

enum class Stream { kOut, kErr };

// Writes UTF-8 text to standard output or standard error. On a Windows console it is written as
// UTF-16, so that any console code page shows it; a redirected stream gets the UTF-8 bytes as
// they are, with "\n" line ends, as on every other platform.
void WriteText(Stream stream, std::string_view utf8);

// Whether anything written to standard output did not reach it (a full disk, a closed pipe):
// the system's reason, after the last bytes were handed on.
std::error_code StandardOutputFailure();

}  // namespace pomu
