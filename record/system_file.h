#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "record/expected.h"

namespace pomu {

// Which file an open file is, whatever names lead to it (links included).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    auto operator<=>(const FileIdentity&) const = default;
};

// Puts the file `from` in the place of `to` in one step, whatever `to` was (a link is replaced,
// never followed): false with errno's reason when it cannot.
Expected<void> ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// For a program's start: a write past the file size limit (ulimit -f) fails as an error (EFBIG)
// that the program can tell of, instead of ending the program without a word (SIGXFSZ).
void TellOfFileSizeLimits();

// Removes a file, if it can; nothing is said either way.
void RemoveFile(const std::filesystem::path& path);

// A file read whole, whatever it is (a FIFO too, whose writer is waited for), or the system's
// reason why it cannot be: for a list of names.
Expected<std::string> ReadWholeFile(const std::filesystem::path& path);

// A regular file opened through the system's own calls, closed with the object. Opening never
// waits: a FIFO, a socket or a device (or a folder) is refused at once, its type checked on what
// was opened, so that nothing can swap it in between.
class SystemFile {
  public:
    enum class Access {
        kRead,
        kWrite,      // a file that exists, never created; a symbolic link is refused (ELOOP)
        kCreateNew,  // a file made anew: a name that exists is refused (EEXIST), links too
    };

    // The system's reason when the file cannot be opened (none for an empty path or a file that
    // opened but is not a regular file).
    static Expected<SystemFile> OpenRegular(const std::filesystem::path& path, Access access);

    SystemFile(SystemFile&& other) noexcept;
    SystemFile& operator=(SystemFile&& other) noexcept;
    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;
    ~SystemFile();

    FileIdentity Identity() const { return identity_; }
    // How many names the file has (hard links), when it was opened.
    std::uint64_t Links() const { return links_; }
    // Reads up to `size` bytes, fewer only at the end of the file; a read that fails gives the
    // system's reason instead. A signal that interrupts the read (on NFS, FUSE) is neither: the
    // read goes on, and a file system that has no bytes yet is waited for.
    Expected<std::size_t> Read(char* buffer, std::size_t size);
    // False when not every byte reached the file; Error() then says why. Writes that a signal
    // interrupts go on.
    bool WriteAll(std::string_view bytes);
    // False when the system reports a failure on closing; Error() then says why.
    bool Close();
    std::error_code Error() const { return error_; }

  private:
    SystemFile(int descriptor, FileIdentity identity, std::uint64_t links)
        : descriptor_(descriptor), identity_(identity), links_(links) {}
    int descriptor_ = -1;
    FileIdentity identity_;
    std::uint64_t links_ = 1;
    std::error_code error_;
};

}  // namespace pomu
