/*
 * Gathers a folder's entry names into one string, through std::filesystem on Windows and the
 * directory stream calls elsewhere.
 */
#include "record/system_folder.h"

#include <system_error>

#ifndef _WIN32
#include <dirent.h>

#include <cstring>
#endif

namespace pomu {

#ifdef _WIN32
bool AppendFolderEntryNames(const std::filesystem::path& folder,
                            std::filesystem::path::string_type& names) {
    std::error_code error;
    // A failed increment also makes the iterator equal to the end, so only `error` tells a broken
    // read from a finished one.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        names += it->path().filename().native();
        names += L'\0';
    }
    return !error;
}
#else
bool AppendFolderEntryNames(const std::filesystem::path& folder, std::string& names) {
    DIR* const entries = ::opendir(folder.c_str());
    if (entries == nullptr) return false;
    while (const dirent* entry = ::readdir(entries)) {
        // This points into storage that the next readdir may overwrite, so the name is copied
        // within the same round.
        const char* const name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        names.append(name, std::strlen(name) + 1);  // with its NUL
    }
    ::closedir(entries);
    return true;
}
#endif

}  // namespace pomu
