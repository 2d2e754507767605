/*
 * Copies u8string() unit by unit, since std::u8string does not convert to std::string.
 */
#include "text/path_text.h"

namespace pomu {

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace pomu
