#pragma once

// Letter case in file names, as pomu takes it: ASCII letters only, so that a name's bytes
// (UTF-8, Shift-JIS or UTF-16 alike) are never read as anything but what they are.

#include <algorithm>
#include <string_view>
#include <type_traits>

namespace pomu {

template <class Char>
constexpr Char FoldAsciiCase(Char c) {
    return c >= Char('a') && c <= Char('z') ? Char(c - 'a' + 'A') : c;
}

template <class Char>
constexpr Char LowerAsciiCase(Char c) {
    return c >= Char('A') && c <= Char('Z') ? Char(c - 'A' + 'a') : c;
}

// Whether two names are the same but for ASCII letter case.
template <class Char>
constexpr bool EqualIgnoringAsciiCase(std::basic_string_view<Char> a,
                                      std::basic_string_view<Char> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](Char x, Char y) { return FoldAsciiCase(x) == FoldAsciiCase(y); });
}

// The order of names in a list: ASCII letter case ignored (letters taken as lower case, so that
// "RECORD_a.BIN" comes before "RECORDB.BIN"), then the names as they are; each character is
// compared as an unsigned code unit (a byte, or a UTF-16 unit on Windows).
template <class Char>
constexpr bool ListedBefore(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
    using Unit = std::make_unsigned_t<Char>;
    const auto folded = [](Char x, Char y) {
        return Unit(LowerAsciiCase(x)) < Unit(LowerAsciiCase(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded)) return false;
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](Char x, Char y) { return Unit(x) < Unit(y); });
}

}  // namespace pomu
