#include "record/record_file.h"

#include <algorithm>
#include <string_view>
#include <system_error>

namespace pomu {

std::optional<std::ifstream> OpenRecord(const std::filesystem::path& path) {
    if (path.empty()) return std::nullopt;
    // Some systems open a folder for reading; it is never a record.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return std::nullopt;
    std::ifstream in;
    // Unbuffered, so that reading the image asks the system for its 9285 bytes and no more,
    // however long the file is.
    in.rdbuf()->pubsetbuf(nullptr, 0);
    in.open(path, std::ios::in | std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    return in;
}

RecordImage ReadRecordImage(std::istream& in) {
    // One bulk read of at most 9285 bytes gives what 9285 single-byte reads would give:
    // the bytes up to the end of the file (or a read error), then -1.
    char buffer[kRecordSize];
    in.read(buffer, kRecordSize);
    const auto got = std::max<std::streamsize>(in.gcount(), 0);
    return ImageFromBytes(std::string_view(buffer, static_cast<std::size_t>(got)));
}

std::optional<RecordImage> LoadRecord(const std::filesystem::path& path) {
    auto in = OpenRecord(path);
    if (!in) return std::nullopt;
    return ReadRecordImage(*in);
}

}  // namespace pomu
