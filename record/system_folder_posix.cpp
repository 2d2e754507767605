#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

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

// The folder's entries opened for reading; an opening that a signal interrupted is made again.
DIR* OpenEntries(const std::filesystem::path& folder) {
    DIR* entries = nullptr;
    do {
        entries = ::opendir(folder.c_str());
    } while (entries == nullptr && errno == EINTR);
    return entries;
}

}  // namespace

bool AppendFolderEntryNames(const std::filesystem::path& folder, std::string& names,
                            std::error_code& error) {
    error.clear();
    DIR* const entries = OpenEntries(folder);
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

namespace {

// An entry's kind from the folder itself where the system tells it; a link and an entry of
// unknown kind are looked at (a link that leads nowhere is neither file nor folder).
EntryKind KindOf(int folder, const dirent& entry) {
    if (entry.d_type == DT_DIR) return EntryKind::kFolder;
    if (entry.d_type == DT_REG) return EntryKind::kFile;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return EntryKind::kOther;
    struct stat status;
    if (::fstatat(folder, entry.d_name, &status, 0) != 0) return EntryKind::kOther;
    return S_ISDIR(status.st_mode)   ? EntryKind::kFolder
           : S_ISREG(status.st_mode) ? EntryKind::kFile
                                     : EntryKind::kOther;
}

}  // namespace

// Read as AppendFolderEntryNames reads, so that a read a signal interrupted is made again
// (std::filesystem's reading takes it for the end of the folder's entries).
FolderRead ForEachFolderEntry(
    const std::filesystem::path& folder,
    const std::function<void(const std::filesystem::path& name, EntryKind kind)>& each,
    std::error_code& error) {
    error.clear();
    DIR* const entries = OpenEntries(folder);
    if (entries == nullptr) {
        error = std::error_code(errno, std::generic_category());
        return FolderRead::kNotOpened;
    }
    int failure = 0;
    while (const dirent* entry = NextEntry(entries, failure)) {
        const char* const name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        each(std::filesystem::path(name), KindOf(::dirfd(entries), *entry));
    }
    ::closedir(entries);
    if (failure == 0) return FolderRead::kWhole;
    error = std::error_code(failure, std::generic_category());
    return FolderRead::kPartly;
}

}  // namespace pomu
