#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace pomu {

// Which file an open file is, whatever names lead to it (links included).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    bool operator==(const FileIdentity&) const = default;
};

// A regular file opened through the system's own calls, closed with the object. Opening never
// waits: a FIFO, a socket or a device (or a folder) is refused at once, its type checked on what
// was opened, so that nothing can swap it in between.
class SystemFile {
  public:
    enum class Access {
        kRead,
        kWrite,  // created when missing; an existing file keeps its bytes until Truncate
    };

    static std::optional<SystemFile> OpenRegular(const std::filesystem::path& path, Access access);

    SystemFile(SystemFile&& other) noexcept;
    SystemFile& operator=(SystemFile&& other) noexcept;
    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;
    ~SystemFile();

    FileIdentity Identity() const { return identity_; }
    // Reads up to `size` bytes, fewer only at the end of the file or on an error.
    std::size_t Read(char* buffer, std::size_t size);
    bool Truncate();
    // False when not every byte reached the file.
    bool WriteAll(std::string_view bytes);
    // False when the system reports a failure on closing.
    bool Close();

  private:
    SystemFile(int descriptor, FileIdentity identity)
        : descriptor_(descriptor), identity_(identity) {}
    int descriptor_ = -1;
    FileIdentity identity_;
};

}  // namespace pomu
