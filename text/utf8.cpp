/*
 * Decodes one UTF-8 sequence strictly, and checks a whole text by stepping from sequence to
 * sequence until a length of 0.
 */
#include "text/utf8.h"

namespace pomu {

namespace {

unsigned char Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

}  // namespace

// `at` must lie inside `bytes`, as the lead byte is read before any check.
DecodedUtf8 DecodeUtf8(std::string_view bytes, std::size_t at) {
    const unsigned char lead = Byte(bytes, at);
    if (lead < 0x80) return {lead, 1};
    // 0x80..0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms, and 0xF5
    // and up would pass U+10FFFF.
    const std::size_t length = lead >= 0xC2 && lead < 0xE0   ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || at + length > bytes.size()) return {};
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = Byte(bytes, at + k);
        if ((next & 0xC0) != 0x80) return {};
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Indexed by length: E0 80 80 decodes to 0, below the 0x800 that three bytes need, and is
    // refused as overlong.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kLeast[length] || codePoint > 0x10FFFF) return {};
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return {};
    return {codePoint, length};
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = DecodeUtf8(bytes, at).length;
        if (length == 0) return false;
        at += length;
    }
    return true;
}

}  // namespace pomu
