#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "record/record_image.h"
#include "record/system_file.h"
#include "reports/batch_reports.h"
#include "reports/line_end.h"
#include "reports/outcome.h"

namespace pomu {

// One counter of the stock: its label in the report, filled to 8 columns, and its offset.
struct StockItem {
    std::string_view label;
    int offset;
};

// A titled group of the stock report: weapons, loaders, aircraft.
struct StockGroup {
    std::string_view title;  // Shift-JIS
    std::string_view key;    // its name in data for programs (JSON)
    std::span<const StockItem> items;
};

// The report's own labels: they differ from the weapon table in places (M144, MK20, MK50), and
// TX48 is read from 8978, out of offset order.
inline constexpr std::size_t kStockGroupCount = 3;
extern const std::array<StockGroup, kStockGroupCount> kStockGroups;

// The stock report's 44 lines: three titled groups of weapons, loaders and aircraft, each item
// label filled to 8 columns and followed by its counter.
std::string StockReportText(const RecordImage& image, LineEnd lineEnd = LineEnd::kLf);

// Writes the stock report to `path` (CR LF line ends): success, or the failure to create or
// close it. A `path` that leads to the record itself (a link to it) cannot be created, nor in
// a batch one that leads to another record's report.
Result WriteStockReport(const RecordImage& image, const std::filesystem::path& path,
                        const FileIdentity& record, BatchReports* batch = nullptr);

}  // namespace pomu
