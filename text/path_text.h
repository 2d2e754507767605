#pragma once

// File names as text, without any window library: what a window shows of a name and how the
// name goes back to the file system unchanged. On Windows names are UTF-16 on both sides.
// Elsewhere they are bytes, usually UTF-8: a byte that is not part of UTF-8 (a name from old
// Japanese media, in Shift-JIS) is kept in the text as a lone surrogate U+DC80..U+DCFF, so that
// the name goes back to the file system unchanged. One file per system (path_text_posix.cpp,
// path_text_windows.cpp).

#include <filesystem>
#include <string>
#include <string_view>

namespace pomu {

// The path as UTF-16 text; PathFromText undoes it.
std::u16string PathText(const std::filesystem::path& path);
std::filesystem::path PathFromText(std::u16string_view text);

// A name as it is shown: as it is when it is UTF-8, else read as Shift-JIS.
std::u16string ShownNameText(const std::filesystem::path& name);

// A path as UTF-8 text for messages (the file system's bytes as they are on POSIX systems).
std::string Utf8(const std::filesystem::path& path);

}  // namespace pomu
