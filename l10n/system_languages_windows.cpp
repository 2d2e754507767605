/*
 * Asks Windows for the user's display languages and returns them as narrow tags, falling back on
 * the default locale's name.
 */
#include <windows.h>

#include <cwchar>
#include <string>

#include "l10n/language.h"

namespace pomu::l10n {

namespace {

std::string Narrow(const wchar_t* tag) {
    std::string narrow;
    for (; *tag != L'\0'; ++tag) narrow += *tag < 0x80 ? static_cast<char>(*tag) : '?';
    return narrow;
}

}  // namespace

std::vector<std::string> SystemLanguages() {
    // The user's display languages, most preferred first: "ja-JP\0en-US\0\0".
    ULONG count = 0;
    ULONG size = 0;
    std::vector<std::string> languages;
    // With no buffer and a size of 0, the first call only reports the length needed, closing nulls
    // included.
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
        std::wstring tags(size, L'\0');
        if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, tags.data(), &size)) {
            // Steps over a tag and its null; the second null in a row then reads as an empty tag
            // and ends the loop.
            for (const wchar_t* tag = tags.c_str(); *tag != L'\0'; tag += wcslen(tag) + 1) {
                languages.push_back(Narrow(tag));
            }
        }
    }
    if (languages.empty()) {
        wchar_t tag[LOCALE_NAME_MAX_LENGTH] = {};
        if (GetUserDefaultLocaleName(tag, LOCALE_NAME_MAX_LENGTH) > 0)
            languages.push_back(Narrow(tag));
    }
    return languages;
}

}  // namespace pomu::l10n
