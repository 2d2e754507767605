#pragma once

#include <filesystem>
#include <string>

#include "record/expected.h"
#include "record/record_image.h"
#include "record/system_file.h"

namespace pomu {

// Opens a record for reading as raw bytes. A failure when the path is empty or names anything
// but a regular file (a folder, a FIFO, a socket, a device), or it cannot be opened; opening
// never waits. The record is never opened for writing.
Expected<SystemFile> OpenRecord(const std::filesystem::path& path);

// Reads exactly the first 9285 bytes of the file; nothing past offset 9284 is read. A short
// file leaves -1 from there on; a read that fails gives the system's reason, never a record
// that looks whole.
Expected<RecordImage> ReadRecordImage(SystemFile& record);

// The same into an image that exists already (a batch's, made once): nothing when read.
Expected<void> ReadRecordImageInto(SystemFile& record, RecordImage& image);

// The same bytes as they are (at most 9285: a short file's are fewer), as the history keeps a
// version of a record.
Expected<std::string> ReadRecordBytes(SystemFile& record);

// OpenRecord and ReadRecordImage in one call; the file is closed again before it returns.
Expected<RecordImage> LoadRecord(const std::filesystem::path& path);

}  // namespace pomu
