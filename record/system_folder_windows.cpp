#include <windows.h>

#include "record/system_folder.h"

namespace pomu {

namespace fs = std::filesystem;

namespace {

// The folder as the system's extended-length form ("\\?\C:\..." or "\\?\UNC\server\..."),
// which takes paths of any length, but only whole ones, with backslashes and without "." or
// "..": the full path the system makes of it gives that.
std::wstring ExtendedLength(const fs::path& folder) {
    std::error_code unknown;  // an empty path: the search below then finds nothing
    std::wstring full = fs::absolute(folder, unknown).make_preferred().native();
    if (full.starts_with(LR"(\\?\)")) return full;
    if (full.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + full.substr(2);
    return LR"(\\?\)" + full;
}

// The reasons a folder read fails as the C runtime's reading gave them, so that the messages
// read as on every other system; any other as the system's own.
std::error_code Reason(DWORD failure) {
    switch (failure) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return std::make_error_code(std::errc::no_such_file_or_directory);
        case ERROR_DIRECTORY:
            return std::make_error_code(std::errc::not_a_directory);
        case ERROR_ACCESS_DENIED:
            return std::make_error_code(std::errc::permission_denied);
        default:
            return {static_cast<int>(failure), std::system_category()};
    }
}

// A link (a reparse point) is what it leads to; one that leads nowhere is neither.
EntryKind KindOf(const WIN32_FIND_DATAW& found, const std::wstring& folder) {
    DWORD attributes = found.dwFileAttributes;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        attributes = GetFileAttributesW((folder + found.cFileName).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::kOther;
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::kFolder : EntryKind::kFile;
}

bool IsDotOrDotDot(const wchar_t* name) {
    return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

}  // namespace

FolderRead ForEachFolderEntry(const fs::path& folder,
                              const std::function<void(const fs::path& name, EntryKind kind)>& each,
                              std::error_code& error) {
    error.clear();
    std::wstring prefix = ExtendedLength(folder);
    if (!prefix.ends_with(L'\\')) prefix += L'\\';
    WIN32_FIND_DATAW found;
    const HANDLE search =
        FindFirstFileExW((prefix + L'*').c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                         nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD failure = GetLastError();
        if (failure == ERROR_FILE_NOT_FOUND) return FolderRead::kWhole;  // a drive with nothing
        error = Reason(failure);
        return FolderRead::kNotOpened;
    }
    do {
        if (!IsDotOrDotDot(found.cFileName)) each(fs::path(found.cFileName), KindOf(found, prefix));
    } while (FindNextFileW(search, &found));
    const DWORD failure = GetLastError();
    FindClose(search);
    if (failure == ERROR_NO_MORE_FILES) return FolderRead::kWhole;
    error = Reason(failure);
    return FolderRead::kPartly;
}

bool AppendFolderEntryNames(const fs::path& folder, std::wstring& names, std::error_code& error) {
    const FolderRead read = ForEachFolderEntry(
        folder,
        [&names](const fs::path& name, EntryKind) {
            names += name.native();
            names += L'\0';
        },
        error);
    return read == FolderRead::kWhole;
}

}  // namespace pomu
