#include "record_image.h"

#include <algorithm>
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

RecordImage ImageFromBytes(std::string_view bytes) {
    RecordImage image;
    const std::size_t present = std::min<std::size_t>(bytes.size(), kRecordSize);
    for (std::size_t k = 0; k < present; ++k) {
        image[k] = static_cast<unsigned char>(bytes[k]);
    }
    std::fill(image.begin() + present, image.end(), -1);
    return image;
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

std::string TextField(const RecordImage& image, int offset, int size) {
    std::string text;
    for (int k = offset; k < offset + size; ++k) {
        const char byte = static_cast<char>(image[k] & 0xFF);
        if (byte == '\0') break;
        text.push_back(byte);
    }
    return text;
}

}  // namespace pomu
