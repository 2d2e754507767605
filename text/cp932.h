#pragma once

#include <string>
#include <string_view>

namespace pomu {

// Decodes Shift-JIS bytes (Windows code page 932), handing each character's code point (all in
// the Basic Multilingual Plane) to `sink`. Invalid bytes give U+FFFD as below.
template <typename Sink>
void DecodeCp932(std::string_view bytes, Sink&& sink);

// Decodes Shift-JIS bytes (Windows code page 932) to UTF-8 for display. A byte or pair that
// names no character, and a lead byte without its trail byte, each show as U+FFFD; decoding
// never fails. The bytes themselves stay Shift-JIS everywhere else in the tool.
std::string Cp932ToUtf8(std::string_view bytes);

namespace cp932 {
inline constexpr char16_t kReplacement = 0xFFFD;
// The character of a lead byte (index 0..59) and a trail byte; 0 where the pair names none.
char16_t DoubleByte(int lead, unsigned char trail);
inline int LeadIndex(unsigned char b) {
    if (b >= 0x81 && b <= 0x9F) return b - 0x81;
    if (b >= 0xE0 && b <= 0xFC) return b - 0xE0 + 31;
    return -1;
}
inline bool IsTrail(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }
}  // namespace cp932

template <typename Sink>
void DecodeCp932(std::string_view bytes, Sink&& sink) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            sink(static_cast<char16_t>(b));
        } else if (b >= 0xA1 && b <= 0xDF) {  // half-width katakana
            sink(static_cast<char16_t>(0xFF61 + (b - 0xA1)));
        } else if (const int lead = cp932::LeadIndex(b); lead >= 0) {
            const auto trail = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
            if (!cp932::IsTrail(trail)) {  // the next byte starts afresh
                sink(cp932::kReplacement);
                continue;
            }
            const char16_t cp = cp932::DoubleByte(lead, trail);
            sink(cp != 0 ? cp : cp932::kReplacement);
            ++i;
        } else {  // 0x80, 0xA0, 0xFD..0xFF name no character
            sink(cp932::kReplacement);
        }
    }
}

}  // namespace pomu
