// SystemFile's calls on POSIX systems. A signal can interrupt a call on a slow file system (NFS,
// FUSE) or a pipe; the call is then made again, as the signal says nothing about the file.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "record/system_calls.h"

namespace pomu::system_calls {

namespace {

// Calls `call` again for as long as a signal interrupts it.
template <typename Call>
auto Uninterrupted(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
}

}  // namespace

int Open(const std::filesystem::path& path, SystemFile::Access access) {
    // O_NONBLOCK: opening a FIFO without a writer (or without a reader) must not wait. Only
    // regular files are kept, and a read that the flag makes fail takes it off (ReadSome).
    const int flags = access == SystemFile::Access::kRead    ? O_RDONLY
                      : access == SystemFile::Access::kWrite ? O_WRONLY | O_NOFOLLOW
                                                             : O_WRONLY | O_CREAT | O_EXCL;
    return Uninterrupted(
        [&] { return ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666); });
}

int OpenToRead(const std::filesystem::path& path) {
    return Uninterrupted([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY); });
}

std::optional<RegularFileFacts> RegularFile(int descriptor) {
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return RegularFileFacts{
        {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)},
        static_cast<std::uint64_t>(status.st_nlink)};
}

namespace {

// Makes the reads of a descriptor opened without waiting wait for their bytes: false when it
// was not opened so, or the flag cannot be taken off.
bool WaitForReads(int descriptor) {
    const int flags = ::fcntl(descriptor, F_GETFL);
    return flags != -1 && (flags & O_NONBLOCK) != 0 &&
           ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != -1;
}

}  // namespace

std::ptrdiff_t ReadSome(int descriptor, char* buffer, std::size_t size) {
    const auto read = [&] {
        return Uninterrupted([&] { return ::read(descriptor, buffer, size); });
    };
    const std::ptrdiff_t got = read();
    // A regular file opened without waiting (see Open) may answer "try again" on a slow file
    // system (FUSE passes the flag on): its reads wait from then on. Taking the flag off only
    // then spares the read of every record on a local disk two calls.
    if (got != -1 || errno != EAGAIN) return got;
    if (!WaitForReads(descriptor)) {
        errno = EAGAIN;
        return -1;
    }
    return read();
}

std::ptrdiff_t WriteSome(int descriptor, const char* bytes, std::size_t size) {
    return Uninterrupted([&] { return ::write(descriptor, bytes, size); });
}

bool Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void Remove(const std::filesystem::path& path) { ::unlink(path.c_str()); }

void IgnoreFileSizeSignal() { ::signal(SIGXFSZ, SIG_IGN); }

int Close(int descriptor) { return ::close(descriptor); }

}  // namespace pomu::system_calls
