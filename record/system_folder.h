#pragma once

#include <filesystem>

namespace pomu {

// Appends the name of every entry in `folder` to `names`, each followed by a NUL, in the order
// the system gives them ("." and ".." left out). False when the folder cannot be read; what was
// read before an error stays. Read through the system's own calls where there are such, because
// std::filesystem makes a whole path of every entry, which was most of the time of reading a
// folder of many entries.
bool AppendFolderEntryNames(const std::filesystem::path& folder,
                            std::filesystem::path::string_type& names);

}  // namespace pomu
