/*
 * Builds whole reads, whole writes and an owning file object from the single calls in
 * system_calls. A SystemFile comes from OpenRegular, which keeps a descriptor only if it belongs
 * to a regular file; Read and WriteAll work on it until Close or the destructor gives it back.
 * Failures are taken from errno straight after the failing call, before another call can change
 * it. A descriptor of -1 means that the object owns nothing.
 */
#include "record/system_file.h"

#include <cerrno>
#include <utility>

#include "record/system_calls.h"

namespace pomu {

namespace {

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

}  // namespace

namespace system_calls {

Expected<std::size_t> ReadFully(int descriptor, char* buffer, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        // One call may give fewer bytes than asked, so the next goes on where it stopped: with 10
        // wanted and 4 got, it asks for 6 at buffer + 4.
        const std::ptrdiff_t n = ReadSome(descriptor, buffer + got, size - got);
        if (n < 0) return LastError();  // never taken for the end: the bytes would be wrong
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

bool WriteFully(int descriptor, std::string_view bytes, std::error_code& error) {
    while (!bytes.empty()) {
        const std::ptrdiff_t n = WriteSome(descriptor, bytes.data(), bytes.size());
        // Zero sets no errno, and trying again might never end, so it is reported as a full
        // device.
        if (n <= 0) {
            error = n < 0 ? LastError() : std::make_error_code(std::errc::no_space_on_device);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace system_calls

Expected<void> ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (system_calls::Replace(from, to)) return {};
    return LastError();
}

void RemoveFile(const std::filesystem::path& path) { system_calls::Remove(path); }

void TellOfFileSizeLimits() { system_calls::IgnoreFileSizeSignal(); }

Expected<std::string> ReadWholeFile(const std::filesystem::path& path) {
    const int descriptor = system_calls::OpenToRead(path);
    if (descriptor < 0) return LastError();
    std::string bytes;
    constexpr std::size_t kChunk = 8192;
    for (;;) {
        const std::size_t had = bytes.size();
        bytes.resize(had + kChunk);
        const Expected<std::size_t> got =
            system_calls::ReadFully(descriptor, bytes.data() + had, kChunk);
        if (!got) {
            system_calls::Close(descriptor);
            return got.error();
        }
        bytes.resize(had + *got);
        // ReadFully comes back short only at the end: 10000 bytes arrive as 8192 and 1808, while
        // exactly 8192 need a second round that gets 0.
        if (*got < kChunk) break;
    }
    system_calls::Close(descriptor);
    return bytes;
}

Expected<SystemFile> SystemFile::OpenRegular(const std::filesystem::path& path, Access access) {
    if (path.empty()) return std::error_code();
    const int descriptor = system_calls::Open(path, access);
    if (descriptor < 0) return LastError();
    const std::optional<system_calls::RegularFileFacts> regular =
        system_calls::RegularFile(descriptor);
    if (!regular) {
        system_calls::Close(descriptor);
        return std::error_code();
    }
    return SystemFile(descriptor, regular->identity, regular->links);
}

// The source is left with -1, so its destructor does not close the descriptor that moved here.
SystemFile::SystemFile(SystemFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      identity_(other.identity_),
      links_(other.links_) {}

SystemFile& SystemFile::operator=(SystemFile&& other) noexcept {
    if (this != &other) {
        Close();
        descriptor_ = std::exchange(other.descriptor_, -1);
        identity_ = other.identity_;
        links_ = other.links_;
    }
    return *this;
}

SystemFile::~SystemFile() { Close(); }

Expected<std::size_t> SystemFile::Read(char* buffer, std::size_t size) {
    return system_calls::ReadFully(descriptor_, buffer, size);
}

bool SystemFile::WriteAll(std::string_view bytes) {
    return system_calls::WriteFully(descriptor_, bytes, error_);
}

bool SystemFile::Close() {
    if (descriptor_ < 0) return true;
    // The member becomes -1 before the result is known: even after a failure, a second Close or
    // the destructor cannot close a number that the system may have reused.
    if (system_calls::Close(std::exchange(descriptor_, -1)) == 0) return true;
    error_ = LastError();
    return false;
}

}  // namespace pomu
