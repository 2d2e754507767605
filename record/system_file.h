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
        kWrite,  // created when missing; an existing file keeps its bytes until Truncate; a
                 // symbolic link is refused (ELOOP), never written through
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
    bool Truncate();
    // False when not every byte reached the file; Error() then says why. Writes that a signal
    // interrupts go on.
    bool WriteAll(std::string_view bytes);
    // False when the system reports a failure on closing; Error() then says why.
    bool Close();
    std::error_code Error() const { return error_; }

  private:
    SystemFile(int descriptor, FileIdentity identity, std::uint64_t links, bool empty)
        : descriptor_(descriptor), identity_(identity), links_(links), empty_(empty) {}
    int descriptor_ = -1;
    FileIdentity identity_;
    std::uint64_t links_ = 1;
    bool empty_ = false;  // when opened: a new file has nothing to truncate
    std::error_code error_;
};

}  // namespace pomu
