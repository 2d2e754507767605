/*
 * Turns code page 932 bytes into UTF-8 by encoding each code point the decoder hands over.
 */
#include "text/cp932.h"

#include "text/cp932_table.h"

namespace pomu {

char16_t cp932::DoubleByte(int lead, unsigned char trail) {
    // Trail bytes start at 0x40, so that one is column 0.
    return kDoubleByte[lead][trail - 0x40];
}

std::string Cp932ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    DecodeCp932(bytes, [&out](char16_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            // For example, U+FF71 becomes EF BD B1.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    });
    return out;
}

}  // namespace pomu
