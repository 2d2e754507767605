#include "record/record_file.h"

#include <string_view>

namespace pomu {

Expected<SystemFile> OpenRecord(const std::filesystem::path& path) {
    return SystemFile::OpenRegular(path, SystemFile::Access::kRead);
}

Expected<void> ReadRecordImageInto(SystemFile& record, RecordImage& image) {
    // One read of at most 9285 bytes gives what 9285 single-byte reads would give: the bytes up
    // to the end of the file, then -1.
    char buffer[kRecordSize];
    const Expected<std::size_t> got = record.Read(buffer, kRecordSize);
    if (!got) return got.error();
    FillImage(image, std::string_view(buffer, *got));
    return {};
}

Expected<RecordImage> ReadRecordImage(SystemFile& record) {
    // Made where it is returned (one object, returned by name), as it is 37 KB.
    Expected<RecordImage> image(std::in_place);
    if (const Expected<void> read = ReadRecordImageInto(record, *image); !read) image = read.error();
    return image;
}

Expected<std::string> ReadRecordBytes(SystemFile& record) {
    std::string bytes(kRecordSize, '\0');
    const Expected<std::size_t> got = record.Read(bytes.data(), kRecordSize);
    if (!got) return got.error();
    bytes.resize(*got);
    return bytes;
}

Expected<RecordImage> LoadRecord(const std::filesystem::path& path) {
    auto record = OpenRecord(path);
    if (!record) return record.error();
    return ReadRecordImage(*record);
}

}  // namespace pomu
