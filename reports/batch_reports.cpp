#include "reports/batch_reports.h"

namespace pomu {

void BatchReports::Begin(const std::filesystem::path& path, const FileIdentity& record) {
    const auto [number, added] = numbers_.try_emplace(record, records_.size());
    if (added) records_.push_back(path);
    current_ = number->second;
    refused_ = false;
}

bool BatchReports::Take(const FileIdentity& report) {
    const auto [writer, added] = writers_.try_emplace(report, current_);
    if (added || writer->second == current_) return true;
    kept_ = writer->second;
    refused_ = true;
    return false;
}

}  // namespace pomu
