#pragma once

#include <filesystem>
#include <system_error>

namespace pomu {

// Appends the name of every entry in `folder` to `names`, each followed by a NUL, in the order
// the system gives them ("." and ".." left out). False when the folder cannot be read, whole or
// in part (a read that fails halfway, as on a network mount that stops answering): `error` then
// gets the system's reason, and what was read before the error stays. Read through the system's
// own calls where there are such, because std::filesystem makes a whole path of every entry,
// which was most of the time of reading a folder of many entries. Each system has a file of its
// own (system_folder_posix.cpp, system_folder_windows.cpp).
bool AppendFolderEntryNames(const std::filesystem::path& folder,
                            std::filesystem::path::string_type& names, std::error_code& error);

}  // namespace pomu
