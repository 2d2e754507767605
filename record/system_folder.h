#pragma once

#include <filesystem>
#include <functional>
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

// What an entry of a folder is, as a path through it leads: a link to a file is a file, a link
// that leads nowhere is neither.
enum class EntryKind { kFile, kFolder, kOther };

// How much of a folder was read: all of it; the entries before an error that stopped the read
// partway; or nothing, as the folder could not be opened.
enum class FolderRead { kWhole, kPartly, kNotOpened };

// Calls `each` with the name and kind of every entry of `folder` ("." and ".." left out), in the
// order the system gives them; `error` gets the system's reason when the folder is not read
// whole. Takes folders below paths of any length: on Windows the C runtime's folder reading,
// behind std::filesystem's, opens none longer than 260 characters.
FolderRead ForEachFolderEntry(
    const std::filesystem::path& folder,
    const std::function<void(const std::filesystem::path& name, EntryKind kind)>& each,
    std::error_code& error);

}  // namespace pomu
