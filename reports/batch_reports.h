#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "record/system_file.h"

namespace pomu {

// The report files that the runs of one batch have written, told apart by the file opened
// whatever names lead to it, each with the record it was written for. A run in the batch never
// replaces a report of another record of the batch: two records' reports sent into one folder
// under one name, a name in another letter case where the file system ignores letter case, and
// a link to an earlier report all lead to one file. Kept small: a batch may run over millions
// of records.
class BatchReports {
  public:
    // A run begins: the reports it writes are those of `record`, opened at `path`.
    void Begin(const std::filesystem::path& path, const FileIdentity& record);
    // Whether the run may replace the report file `report`: yes, unless a run of the batch for
    // another record wrote it; Kept() then names that record.
    bool MayReplace(const FileIdentity& report);
    // The run wrote the report file `report` (the file now at the report's name).
    void Wrote(const FileIdentity& report);
    const std::filesystem::path& Kept() const { return runs_.at(kept_).path; }

  private:
    struct Run {
        FileIdentity record;
        std::filesystem::path path;
    };
    struct Hash {
        std::size_t operator()(const FileIdentity& file) const {
            return std::hash<std::uint64_t>()(file.file ^ (file.device * 0x9E3779B97F4A7C15u));
        }
    };
    std::vector<Run> runs_;
    std::unordered_map<FileIdentity, std::uint32_t, Hash> writers_;  // the run of each report
    std::uint32_t kept_ = 0;
};

}  // namespace pomu
