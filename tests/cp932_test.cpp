/*
 * Checks Cp932ToUtf8 in two ways: a table of short inputs with their exact UTF-8, and one long
 * string of byte pairs whose output need only be well-formed. Invalid input is expected to give
 * U+FFFD, not an error.
 */
#include "text/cp932.h"

#include <gtest/gtest.h>

namespace pomu {
namespace {

// Byte strings are std::string because one case holds a zero byte, which would end a C string
// early.
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string utf8;
};

TEST(Cp932, DecodesTheWindowsTableAndReplacesWhatIsInvalid) {
    const DecodeCase cases[] = {
        {"ascii and backslash", "A\\~", "A\\~"},
        {"half-width katakana", "\xB1\xDF", "\xEF\xBD\xB1\xEF\xBE\x9F"},
        {"full-width space and kana", "\x81\x40\x82\xA0", "\xE3\x80\x80\xE3\x81\x82"},
        {"full-width backslash", "\x81\x5F", "\xEF\xBC\xBC"},
        {"NEC circled digit", "\x87\x40", "\xE2\x91\xA0"},
        {"IBM extension", "\xFA\x40", "\xE2\x85\xB0"},
        {"user-defined area", "\xF0\x40", "\xEE\x80\x80"},
        {"bytes that name nothing", "\x80\xA0\xFD\xFE\xFF",
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"lead byte before a non-trail byte", "\x81 x", "\xEF\xBF\xBD x"},
        {"lead byte at the end", "ab\x82", "ab\xEF\xBF\xBD"},
        {"unassigned pair", "\x85\x40", "\xEF\xBF\xBD"},
        {"lead byte before 0x7F", "\x81\x7F", "\xEF\xBF\xBD\x7F"},
        {"zero byte passes", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(Cp932ToUtf8(c.bytes), c.utf8) << c.name;
}

TEST(Cp932, EveryByteStringDecodesToValidUtf8) {
    std::string all;
    // The pairs run together, so after 41 81 the lead byte 81 meets the 41 that opens the next
    // pair: pairings across the seam are tried too.
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            all += static_cast<char>(a);
            all += static_cast<char>(b);
        }
    }
    const std::string utf8 = Cp932ToUtf8(all);
    // Every lead byte starts a well-formed 1..3 byte sequence.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // E3 >> 4 is 14, so 3 bytes; a stray continuation byte such as BF fits no case and gives
        // 0. The assertion below must stop there, or i would never advance.
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 0;
        ASSERT_NE(length, 0u) << "at " << i;
        ASSERT_LE(i + length, utf8.size());
        for (std::size_t k = 1; k < length; ++k) {
            ASSERT_EQ(static_cast<unsigned char>(utf8[i + k]) >> 6, 2) << "at " << i;
        }
        i += length;
    }
}

}  // namespace
}  // namespace pomu
