/*
 * Copies names unit for unit between wchar_t and char16_t, both 16 bits wide on Windows, so even
 * lone surrogates survive both ways.
 */
#include "text/path_text.h"

namespace pomu {

std::u16string PathText(const std::filesystem::path& path) {
    const std::wstring& units = path.native();
    return std::u16string(units.begin(), units.end());
}

std::filesystem::path PathFromText(std::u16string_view text) {
    return std::filesystem::path(std::wstring(text.begin(), text.end()));
}

std::u16string ShownNameText(const std::filesystem::path& name) { return PathText(name); }

}  // namespace pomu
