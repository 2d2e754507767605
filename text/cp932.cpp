#include "cp932.h"

#include <cstdint>

#include "cp932_table.h"

namespace pomu {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int LeadIndex(unsigned char b) {
    if (b >= 0x81 && b <= 0x9F) return b - 0x81;
    if (b >= 0xE0 && b <= 0xFC) return b - 0xE0 + 31;
    return -1;
}

bool IsTrail(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else if (b >= 0xA1 && b <= 0xDF) {  // half-width katakana
            AppendUtf8(out, 0xFF61 + (b - 0xA1));
        } else if (const int lead = LeadIndex(b); lead >= 0) {
            const auto trail = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
            if (!IsTrail(trail)) {  // the next byte starts afresh
                AppendUtf8(out, kReplacement);
                continue;
            }
            const std::uint16_t cp = cp932::kDoubleByte[lead][trail - 0x40];
            AppendUtf8(out, cp != 0 ? cp : kReplacement);
            ++i;
        } else {  // 0x80, 0xA0, 0xFD..0xFF name no character
            AppendUtf8(out, kReplacement);
        }
    }
    return out;
}

}  // namespace pomu
