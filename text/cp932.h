#pragma once

#include <string>
#include <string_view>

namespace pomu {

// Decodes Shift-JIS bytes (Windows code page 932) to UTF-8 for display. A byte or pair that
// names no character, and a lead byte without its trail byte, each show as U+FFFD; decoding
// never fails. The bytes themselves stay Shift-JIS everywhere else in the tool.
std::string Cp932ToUtf8(std::string_view bytes);

}  // namespace pomu
