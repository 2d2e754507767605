#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <vector>

#include "record/system_file.h"

namespace pomu {

// The report files that the runs of one batch have written, told apart by the file opened
// whatever names lead to it, each with the record it was written for. A run in the batch never
// replaces a report of another record of the batch: two records' reports sent into one folder
// under one name, a name in another letter case where the file system ignores letter case, and
// a link to an earlier report all lead to one file.
class BatchReports {
  public:
    // A run begins: the reports it writes are those of `record`, opened at `path`.
    void Begin(const std::filesystem::path& path, const FileIdentity& record);
    // Whether the run may write the report file `report`: yes, and the file becomes the
    // record's, unless a run of the batch for another record wrote it.
    bool Take(const FileIdentity& report);
    // Whether the run was refused a report; Kept() then names the record that report is of.
    bool Refused() const { return refused_; }
    const std::filesystem::path& Kept() const { return records_.at(kept_); }

  private:
    std::vector<std::filesystem::path> records_;   // where each record was opened
    std::map<FileIdentity, std::size_t> numbers_;  // each record's number: into records_
    std::map<FileIdentity, std::size_t> writers_;  // the record of each report
    std::size_t current_ = 0;
    std::size_t kept_ = 0;
    bool refused_ = false;
};

}  // namespace pomu
