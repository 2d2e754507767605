#pragma once

// The system's own calls behind SystemFile, on a descriptor (the C runtime's on Windows). Each
// system has a file of its own (system_file_posix.cpp, system_file_windows.cpp) chosen in
// record/CMakeLists.txt; the loops over them are shared (system_file.cpp). The reads and writes
// take any descriptor, so that the tests can run them on a pipe and interrupt them.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "record/expected.h"
#include "record/system_file.h"

namespace pomu::system_calls {

// A new descriptor for `path`, or -1 (errno says why). Opening never waits on a FIFO; opened
// for writing, a symbolic link is refused with ELOOP.
int Open(const std::filesystem::path& path, SystemFile::Access access);

// A new descriptor for reading `path` whatever it is, waiting for it as any program would (a
// FIFO until its writer comes), or -1 (errno says why): for a list of names.
int OpenToRead(const std::filesystem::path& path);

// What a descriptor is, when it is a regular file.
struct RegularFileFacts {
    FileIdentity identity;
    std::uint64_t links = 1;  // its names (hard links)
};
std::optional<RegularFileFacts> RegularFile(int descriptor);
// One read or write of up to `size` bytes: the count, 0 at the end of the file, -1 on an error
// (errno says which). A call that a signal interrupted before it moved a byte is made again:
// an interruption is neither the end nor an error. A read of a file opened without waiting
// that a slow file system (FUSE) answers with "try again" (EAGAIN) waits for its bytes.
std::ptrdiff_t ReadSome(int descriptor, char* buffer, std::size_t size);
std::ptrdiff_t WriteSome(int descriptor, const char* bytes, std::size_t size);
// Renames `from` to `to`, replacing whatever `to` is in one step: false when that fails (errno
// says why).
bool Replace(const std::filesystem::path& from, const std::filesystem::path& to);
// Removes a file, if it can; nothing is said either way.
void Remove(const std::filesystem::path& path);
// Makes a write past the file size limit an error (EFBIG) rather than a signal that ends the
// program, where the system has such a signal.
void IgnoreFileSizeSignal();
// Not made again after an interruption: the descriptor is gone either way.
int Close(int descriptor);

// Reads up to `size` bytes, fewer only at the end of the file; a read that fails gives the
// system's reason.
Expected<std::size_t> ReadFully(int descriptor, char* buffer, std::size_t size);
// Writes every byte: false when that fails, with the reason in `error`.
bool WriteFully(int descriptor, std::string_view bytes, std::error_code& error);

}  // namespace pomu::system_calls
