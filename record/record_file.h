#pragma once

#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>

#include "record/record_image.h"

namespace pomu {

// Opens a record for reading as raw bytes. Nothing when the path is empty, names a folder
// or cannot be opened. The record is never opened for writing.
std::optional<std::ifstream> OpenRecord(const std::filesystem::path& path);

// Reads exactly the first 9285 bytes of the stream from its start; nothing past offset 9284
// is read. A short file (or a read error, which counts as the end) leaves -1 from there on.
RecordImage ReadRecordImage(std::istream& in);

// OpenRecord and ReadRecordImage in one call; the file is closed again before it returns.
std::optional<RecordImage> LoadRecord(const std::filesystem::path& path);

}  // namespace pomu
