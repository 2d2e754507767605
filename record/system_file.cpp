#include "record/system_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace pomu {

namespace {

#ifdef _WIN32
int OpenDescriptor(const std::filesystem::path& path, SystemFile::Access access) {
    const int flags = access == SystemFile::Access::kRead ? _O_RDONLY : _O_WRONLY | _O_CREAT;
    return _wopen(path.c_str(), flags | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

// Regular files are disk files on Windows; consoles, pipes and devices are not.
std::optional<FileIdentity> RegularFileIdentity(int descriptor, bool& empty) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::nullopt;
    }
    empty = info.nFileSizeHigh == 0 && info.nFileSizeLow == 0;
    return FileIdentity{info.dwVolumeSerialNumber,
                        (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

int ReadSome(int descriptor, char* buffer, std::size_t size) {
    return _read(descriptor, buffer, static_cast<unsigned>(size));
}
int WriteSome(int descriptor, const char* bytes, std::size_t size) {
    return _write(descriptor, bytes, static_cast<unsigned>(size));
}
bool TruncateDescriptor(int descriptor) { return _chsize_s(descriptor, 0) == 0; }
int CloseDescriptor(int descriptor) { return _close(descriptor); }
#else
int OpenDescriptor(const std::filesystem::path& path, SystemFile::Access access) {
    // O_NONBLOCK: opening a FIFO without a writer (or without a reader) must not wait. Only
    // regular files are kept, whose reads and writes the flag does not change.
    const int flags = access == SystemFile::Access::kRead ? O_RDONLY : O_WRONLY | O_CREAT;
    return ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
}

std::optional<FileIdentity> RegularFileIdentity(int descriptor, bool& empty) {
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    empty = status.st_size == 0;
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino)};
}

ssize_t ReadSome(int descriptor, char* buffer, std::size_t size) {
    return ::read(descriptor, buffer, size);
}
ssize_t WriteSome(int descriptor, const char* bytes, std::size_t size) {
    return ::write(descriptor, bytes, size);
}
bool TruncateDescriptor(int descriptor) { return ::ftruncate(descriptor, 0) == 0; }
int CloseDescriptor(int descriptor) { return ::close(descriptor); }
#endif

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

}  // namespace

std::optional<SystemFile> SystemFile::OpenRegular(const std::filesystem::path& path, Access access,
                                                  std::error_code* error) {
    if (error != nullptr) error->clear();
    if (path.empty()) return std::nullopt;
    const int descriptor = OpenDescriptor(path, access);
    if (descriptor < 0) {
        if (error != nullptr) *error = LastError();
        return std::nullopt;
    }
    bool empty = false;
    const std::optional<FileIdentity> identity = RegularFileIdentity(descriptor, empty);
    if (!identity) {
        CloseDescriptor(descriptor);
        return std::nullopt;
    }
    return SystemFile(descriptor, *identity, empty);
}

SystemFile::SystemFile(SystemFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      identity_(other.identity_),
      empty_(other.empty_) {}

SystemFile& SystemFile::operator=(SystemFile&& other) noexcept {
    if (this != &other) {
        Close();
        descriptor_ = std::exchange(other.descriptor_, -1);
        identity_ = other.identity_;
        empty_ = other.empty_;
    }
    return *this;
}

SystemFile::~SystemFile() { Close(); }

std::size_t SystemFile::Read(char* buffer, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const auto n = ReadSome(descriptor_, buffer + got, size - got);
        if (n <= 0) break;  // the end, or an error, which counts as the end
        got += static_cast<std::size_t>(n);
    }
    return got;
}

bool SystemFile::Truncate() {
    if (empty_ || TruncateDescriptor(descriptor_)) return true;
    error_ = LastError();
    return false;
}

bool SystemFile::WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto n = WriteSome(descriptor_, bytes.data(), bytes.size());
        if (n <= 0) {
            error_ = n < 0 ? LastError() : std::make_error_code(std::errc::no_space_on_device);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool SystemFile::Close() {
    if (descriptor_ < 0) return true;
    if (CloseDescriptor(std::exchange(descriptor_, -1)) == 0) return true;
    error_ = LastError();
    return false;
}

}  // namespace pomu
