#pragma once

#include <filesystem>

namespace pomu {

// The record to load and the three reports beside it.
struct ReportPaths {
    std::filesystem::path input;      // the record, always with the extension BIN
    std::filesystem::path ability;    // .DAT
    std::filesystem::path equipment;  // .WPN
    std::filesystem::path stock;      // .ZST
};

// The four paths from the chosen file's name alone, without looking at the disk: BIN, DAT, WPN
// and ZST in place of the first three characters of its extension, as below.
ReportPaths DerivePaths(const std::filesystem::path& chosen);

// The path step: derives the four paths from the chosen file by
// putting BIN, DAT, WPN and ZST in place of the first three characters of its extension.
// The extension's dot is looked for in the file name only. A name without a dot gets the
// extension appended; a shorter extension is replaced whole; characters after the third of a
// longer one stay. When <name>.BIN does not exist but a file whose name differs only in letter
// case does (record01.bin), that file is the record. An empty path gives empty paths.
ReportPaths PrepareFileNames(const std::filesystem::path& chosen);

}  // namespace pomu
