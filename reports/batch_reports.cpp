#include "reports/batch_reports.h"

namespace pomu {

void BatchReports::Begin(const std::filesystem::path& path, const FileIdentity& record) {
    runs_.push_back({record, path});
}

bool BatchReports::Take(const FileIdentity& report) {
    const auto run = static_cast<std::uint32_t>(runs_.size() - 1);
    const auto [writer, added] = writers_.try_emplace(report, run);
    // A record run again in the batch may write its own reports anew.
    if (added || runs_[writer->second].record == runs_[run].record) return true;
    kept_ = writer->second;
    return false;
}

}  // namespace pomu
