#include "reports/batch_reports.h"

namespace pomu {

void BatchReports::Begin(const std::filesystem::path& path, const FileIdentity& record) {
    runs_.push_back({record, path});
}

bool BatchReports::MayReplace(const FileIdentity& report) {
    const auto writer = writers_.find(report);
    // A record run again in the batch may write its own reports anew.
    if (writer == writers_.end() || runs_[writer->second].record == runs_.back().record) {
        return true;
    }
    kept_ = writer->second;
    return false;
}

// The file a report took the place of may be gone and its number given to a file made later:
// the number is the latest writer's.
void BatchReports::Wrote(const FileIdentity& report) {
    writers_.insert_or_assign(report, static_cast<std::uint32_t>(runs_.size() - 1));
}

}  // namespace pomu
