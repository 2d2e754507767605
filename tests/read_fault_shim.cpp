// Preloaded into a program under test (LD_PRELOAD), makes the reads of one file fail as a
// failing disk or a FUSE mount would: POMU_FAIL_READS_OF names the file, POMU_FAIL_READS_WITH
// the error ("EIO": every read fails; "EAGAIN": every read of the file opened without waiting
// fails, as FUSE passes the flag on). Every other read goes through. With
// POMU_INTERRUPT_FOLDER_READS set, every other read of a folder's entries is interrupted by a
// signal (EINTR) before it reads anything, as on a slow network mount.

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using ReadCall = ssize_t (*)(int, void*, size_t);
using FolderReadCall = dirent* (*)(DIR*);
using FolderRead64Call = dirent64* (*)(DIR*);

// Whether this read of a folder's entries is one to interrupt: every other one, when asked.
bool Interrupted() {
    static bool last = false;
    if (std::getenv("POMU_INTERRUPT_FOLDER_READS") == nullptr) return false;
    last = !last;
    if (last) errno = EINTR;
    return last;
}

bool IsTheFailingFile(int descriptor) {
    const char* failing = std::getenv("POMU_FAIL_READS_OF");
    if (failing == nullptr) return false;
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
    return length > 0 && std::string(target, static_cast<std::size_t>(length)) == failing;
}

}  // namespace

extern "C" ssize_t read(int descriptor, void* buffer, size_t size) {
    static const auto next = reinterpret_cast<ReadCall>(::dlsym(RTLD_NEXT, "read"));
    if (IsTheFailingFile(descriptor)) {
        const char* with = std::getenv("POMU_FAIL_READS_WITH");
        if (with != nullptr && std::strcmp(with, "EAGAIN") == 0) {
            if ((::fcntl(descriptor, F_GETFL) & O_NONBLOCK) != 0) {
                errno = EAGAIN;
                return -1;
            }
        } else {
            errno = EIO;
            return -1;
        }
    }
    return next(descriptor, buffer, size);
}

extern "C" dirent* readdir(DIR* folder) {
    static const auto next = reinterpret_cast<FolderReadCall>(::dlsym(RTLD_NEXT, "readdir"));
    return Interrupted() ? nullptr : next(folder);
}

extern "C" dirent64* readdir64(DIR* folder) {
    static const auto next = reinterpret_cast<FolderRead64Call>(::dlsym(RTLD_NEXT, "readdir64"));
    return Interrupted() ? nullptr : next(folder);
}
