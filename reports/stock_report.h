#pragma once

#include <filesystem>
#include <string>

#include "record_image.h"
#include "status_line.h"

namespace pomu {

// The stock report's 44 lines, with "\n" line ends: three titled groups of weapons, loaders
// and aircraft, each item label filled to 8 columns and followed by its counter.
std::string StockReportText(const RecordImage& image);

// Writes the stock report to `path` (CR LF line ends). 0 on success; 1 after a failure to
// create or close it, whose message then stands in the status line. A `path` that names the
// record itself (a link to it) cannot be created.
int WriteStockReport(const RecordImage& image, const std::filesystem::path& path,
                     const StatusLine& status, const std::filesystem::path& record);

}  // namespace pomu
