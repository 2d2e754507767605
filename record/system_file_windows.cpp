// SystemFile's calls on Windows, through the C runtime's descriptors. No signal interrupts a
// read or a write there, so no call is made again.

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>

#include "record/system_calls.h"

namespace pomu::system_calls {

namespace {

// The C runtime's error for the system's last error.
void SetErrnoFromLastError() {
    switch (GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            errno = ENOENT;
            break;
        case ERROR_ACCESS_DENIED:
            errno = EACCES;
            break;
        case ERROR_SHARING_VIOLATION:
            errno = EBUSY;
            break;
        case ERROR_DISK_FULL:
            errno = ENOSPC;
            break;
        default:
            errno = EIO;
    }
}

// A file opened to read, sharing it whole: the game may write, rename or remove the record
// while pomu reads it, as it may on POSIX systems (the C runtime's open keeps it from being
// removed or renamed over meanwhile, and the game's save would fail).
int OpenSharedToRead(const std::filesystem::path& path) {
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        SetErrnoFromLastError();
        return -1;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY);
    if (descriptor < 0) CloseHandle(handle);
    return descriptor;
}

}  // namespace

int Open(const std::filesystem::path& path, SystemFile::Access access) {
    if (access == SystemFile::Access::kRead) return OpenSharedToRead(path);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        errno = ELOOP;  // a symbolic link or a junction: never written through
        return -1;
    }
    const int flags = access == SystemFile::Access::kWrite ? _O_WRONLY
                                                           : _O_WRONLY | _O_CREAT | _O_EXCL;
    return _wopen(path.c_str(), flags | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

int OpenToRead(const std::filesystem::path& path) { return OpenSharedToRead(path); }

// Regular files are disk files on Windows; consoles, pipes and devices are not.
std::optional<RegularFileFacts> RegularFile(int descriptor) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::nullopt;
    }
    return RegularFileFacts{{info.dwVolumeSerialNumber,
                             (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow},
                            info.nNumberOfLinks};
}

std::ptrdiff_t ReadSome(int descriptor, char* buffer, std::size_t size) {
    return _read(descriptor, buffer, static_cast<unsigned>(size));
}

std::ptrdiff_t WriteSome(int descriptor, const char* bytes, std::size_t size) {
    return _write(descriptor, bytes, static_cast<unsigned>(size));
}

// MoveFileEx as ReplaceFile's semantics ask: the new file takes the old one's place at once.
bool Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    SetErrnoFromLastError();
    return false;
}

void Remove(const std::filesystem::path& path) { _wunlink(path.c_str()); }

void IgnoreFileSizeSignal() {}  // no such signal: the write fails

int Close(int descriptor) { return _close(descriptor); }

}  // namespace pomu::system_calls
