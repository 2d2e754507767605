#pragma once

// UTF-8 as the file system and JSON meet it: which byte sequences are well-formed.

#include <cstddef>
#include <string_view>

namespace pomu {

// The code point of the well-formed UTF-8 sequence at `at` and its length, or a length of 0
// when none starts there (a stray byte, an overlong form, a surrogate, beyond U+10FFFF).
struct DecodedUtf8 {
    char32_t codePoint = 0;
    std::size_t length = 0;
};
DecodedUtf8 DecodeUtf8(std::string_view bytes, std::size_t at);

// Whether all of `bytes` is well-formed UTF-8.
bool IsUtf8(std::string_view bytes);

}  // namespace pomu
