#include <dirent.h>

#include <cerrno>
#include <cstring>

#include "record/system_folder.h"

namespace pomu {

namespace {

// The next entry, or nothing at the end of the folder or on an error, which `error` then
// holds. readdir gives nothing in both cases and tells them apart only by errno. A read that a
// signal interrupted is made again.
const dirent* NextEntry(DIR* entries, int& error) {
    const dirent* entry = nullptr;
    do {
        errno = 0;
        entry = ::readdir(entries);
    } while (entry == nullptr && errno == EINTR);
    error = entry == nullptr ? errno : 0;
    return entry;
}

}  // namespace

bool AppendFolderEntryNames(const std::filesystem::path& folder, std::string& names,
                            std::error_code& error) {
    error.clear();
    DIR* const entries = ::opendir(folder.c_str());
    if (entries == nullptr) {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    int failure = 0;
    while (const dirent* entry = NextEntry(entries, failure)) {
        const char* const name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        names.append(name, std::strlen(name) + 1);  // with its NUL
    }
    ::closedir(entries);
    if (failure != 0) error = std::error_code(failure, std::generic_category());
    return failure == 0;
}

// std::filesystem's reading, whose entries know their kind from the folder itself where the
// system tells it (a look at the entry only for links and the like).
FolderRead ForEachFolderEntry(
    const std::filesystem::path& folder,
    const std::function<void(const std::filesystem::path& name, EntryKind kind)>& each,
    std::error_code& error) {
    namespace fs = std::filesystem;
    fs::directory_iterator it(folder, error);
    if (error) return FolderRead::kNotOpened;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        std::error_code unknown;  // of a link that leads nowhere: no file and no folder
        const EntryKind kind = it->is_directory(unknown)      ? EntryKind::kFolder
                               : it->is_regular_file(unknown) ? EntryKind::kFile
                                                              : EntryKind::kOther;
        each(it->path().filename(), kind);
    }
    return error ? FolderRead::kPartly : FolderRead::kWhole;
}

}  // namespace pomu
