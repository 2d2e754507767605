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
class TextReportFile {
  public:
    // Fails when the file cannot be created (a folder of that name, no permission, ...), when it
    // is no regular file (a FIFO, a device), when it is the record itself, a symbolic link or a
    // file of more than one name (a hard link, which may be a record), as kCannotCreate; in a
    // batch, a report of an earlier record fails as kReplacesReports. A report never overwrites
    // a record or those reports, and nothing is written then.
    Result Create(const std::filesystem::path& path, const FileIdentity& record,
                  BatchReports* batch = nullptr);
    void Write(std::string_view text);
    // Fails as kCannotClose when anything written did not reach the file or the close itself
    // failed.
    Result Close();

  private:
    std::optional<SystemFile> file_;
    bool written_ = true;        // every byte so far reached the file
    std::error_code unwritten_;  // else why the first write that failed did not
};

}  // namespace pomu
