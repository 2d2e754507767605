#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "record/system_file.h"
#include "reports/batch_reports.h"
#include "reports/outcome.h"

namespace pomu {

// Converts "\n" line ends to CR LF, the line ends of the report format on every platform.
// Every 0x0A becomes CR LF, also one taken from a record text; other bytes pass unchanged.
std::string ToCrLf(std::string_view text);

// A report file written in text mode: created anew (an existing file is truncated), each
// line end reaching the file as CR LF, nothing added after the last line.
// What a report that could not be created comes to: kReplacesReports when the batch refused
// it, else kCannotCreate.
inline Outcome CreateFailure(const BatchReports* batch) {
    return batch != nullptr && batch->Refused() ? Outcome::kReplacesReports
                                                : Outcome::kCannotCreate;
}

class TextReportFile {
  public:
    // False when the file cannot be created (a folder of that name, no permission, ...), when
    // it is no regular file (a FIFO, a device), or when it is the record itself (a link to it),
    // or in a batch a report of an earlier record (batch->Refused() then): a report never
    // overwrites the record or those reports, and nothing is written then.
    bool Create(const std::filesystem::path& path, const FileIdentity& record,
                BatchReports* batch = nullptr);
    void Write(std::string_view text);
    // False when anything written did not reach the file or the close itself failed.
    bool Close();
    // Why creating or closing failed, where the system said.
    std::error_code Error() const { return error_; }

  private:
    std::optional<SystemFile> file_;
    bool written_ = true;
    std::error_code error_;
};

}  // namespace pomu
