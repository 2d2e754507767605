#include "text/path_text.h"

#include <gtest/gtest.h>

namespace pomu {
namespace {

namespace fs = std::filesystem;

struct NameCase {
    const char* label;
    std::string bytes;     // the name as the file system has it (POSIX)
    std::u16string shown;  // as the lists show it
};

// On POSIX systems names are bytes: UTF-8 is taken as it is; anything else is shown as
// Shift-JIS and still goes back to the same bytes.
TEST(PathText, NamesGoBackToTheFileSystemUnchanged) {
#ifdef _WIN32
    const fs::path name(L"RECORD\u8A18\U0001F600.BIN");
    EXPECT_EQ(PathFromText(PathText(name)), name);
    EXPECT_EQ(ShownNameText(name), u"RECORD\u8A18\U0001F600.BIN");
#else
    const NameCase cases[] = {
        {"ASCII", "RECORD01.BIN", u"RECORD01.BIN"},
        {"UTF-8", "\xE8\xA8\x98\xE9\x8C\xB2.BIN", u"\u8A18\u9332.BIN"},
        {"beyond the BMP", "\xF0\x9F\x98\x80.BIN", u"\U0001F600.BIN"},
        {"Shift-JIS", "RECORD\x83\x5A.BIN", u"RECORD\u30BB.BIN"},
        {"an overlong form: not UTF-8", "\xC0\xAF", u"\uFF80\uFF6F"},  // ﾀｯ
        {"a surrogate: not UTF-8", "\xED\xA0\x80", u"\u605D\uFFFD"},
        {"a lone byte", "a\xFF", u"a\uFFFD"},
    };
    for (const NameCase& name : cases) {
        const fs::path path(name.bytes);
        EXPECT_EQ(PathFromText(PathText(path)).native(), name.bytes) << name.label;
        EXPECT_EQ(ShownNameText(path), name.shown) << name.label;
    }
    // Text that stands for no byte (a lone surrogate typed by nobody) becomes U+FFFD.
    EXPECT_EQ(PathFromText(u"a\xD800").native(), "a\xEF\xBF\xBD");
    EXPECT_EQ(Utf8(fs::path("RECORD\x83\x5A.BIN")), "RECORD\x83\x5A.BIN");
#endif
}

}  // namespace
}  // namespace pomu
