#pragma once

#include <string>

#include "record/record_image.h"
#include "record/system_file.h"
#include "reports/batch_reports.h"
#include "reports/line_end.h"
#include "reports/outcome.h"
#include "reports/report_paths.h"

namespace pomu {

// The ability report (.DAT, 26 lines) and the equipment report (.WPN, 23 lines) of a record.
struct CharacterReports {
    std::string ability;
    std::string equipment;
};

CharacterReports BuildCharacterReports(const RecordImage& image, LineEnd lineEnd = LineEnd::kLf);

// The report run: loads the record at paths.input and writes the ability, equipment and stock
// reports. Success when all three were written and closed; otherwise the first failure:
//   record cannot be opened        -> no report is touched
//   ability report not creatable   -> the other reports are not touched
//   equipment report not creatable -> an empty ability report is left
//   ability/equipment close fails  -> the stock report is not touched
// A record that is no regular file (a FIFO, a socket, a device) cannot be opened, and a report
// path that is none, or that leads to the record itself (a link to it), is not creatable: the
// run never waits on such a file, and the record is never written.
// A failure comes with the system's reason where it gave one.
Result WriteReports(const ReportPaths& paths);
// The same with the record already opened from paths.input (by OpenRecord), for a caller that
// asks which file it is before its reports are written. In a `batch`, a report that leads to
// one that an earlier run of the batch wrote is refused like one that cannot be created, as
// kReplacesReports (in the usual case, the same name in one folder, the first report: then no
// report is touched).
Result WriteReports(SystemFile record, const ReportPaths& paths, BatchReports* batch = nullptr);

}  // namespace pomu
