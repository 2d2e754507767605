#pragma once

#include <filesystem>
#include <string>

#include "record/record_image.h"
#include "record/system_file.h"
#include "reports/outcome.h"

namespace pomu {

// The stock report's 44 lines, with "\n" line ends: three titled groups of weapons, loaders
// and aircraft, each item label filled to 8 columns and followed by its counter.
std::string StockReportText(const RecordImage& image);

// Writes the stock report to `path` (CR LF line ends): success, or the failure to create or
// close it. A `path` that leads to the record itself (a link to it) cannot be created.
Outcome WriteStockReport(const RecordImage& image, const std::filesystem::path& path,
                         const FileIdentity& record);

}  // namespace pomu
