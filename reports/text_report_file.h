#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "record/system_file.h"
#include "reports/batch_reports.h"
#include "reports/outcome.h"

namespace pomu {

// Converts "\n" line ends to CR LF, the line ends of the report format on every platform.
// Every 0x0A becomes CR LF, also one taken from a record text; other bytes pass unchanged.
std::string ToCrLf(std::string_view text);

// A report file written anew: its lines go to a temporary file beside it as they are given (their
// line ends CR LF, LineEnd::kCrLf), nothing added after the last line, and the temporary takes
// the report's place only when it is whole. An old report is kept or replaced whole, never left
// half-written; a report that is not closed (a run that failed first) leaves no trace.
class TextReportFile {
  public:
    TextReportFile() = default;
    TextReportFile(const TextReportFile&) = delete;
    TextReportFile& operator=(const TextReportFile&) = delete;
    ~TextReportFile();

    // Fails when the file cannot be written (a folder of that name, no permission, ...), when it
    // is no regular file (a FIFO, a device), when it is the record itself, a symbolic link or a
    // file of more than one name (a hard link, which may be a record), or when the temporary
    // cannot be made beside it, as kCannotCreate; in a batch, a report of an earlier record
    // fails as kReplacesReports. A report never overwrites a record or those reports, and
    // nothing is written then.
    Result Create(const std::filesystem::path& path, const FileIdentity& record,
                  BatchReports* batch = nullptr);
    void Write(std::string_view text);
    // Puts the report in place. Fails as kCannotClose when anything written did not reach the
    // temporary, closing it failed or it could not take the report's place; the old report then
    // stays as it was.
    Result Close();
    // Leaves the old report as it was: for a run that failed after the report was created.
    void Discard();

  private:
    std::filesystem::path path_, temporary_;
    BatchReports* batch_ = nullptr;
    std::optional<SystemFile> file_;
    bool written_ = true;        // every byte so far reached the file
    std::error_code unwritten_;  // else why the first write that failed did not
};

// The temporary file that a report is written to before it takes the report's place: hidden
// beside it, named after it with `attempt` to make it unique, never a record's name nor a
// report's.
std::filesystem::path TemporaryReportPath(const std::filesystem::path& report, unsigned attempt);

}  // namespace pomu
