#pragma once

// pomu-report and the history of records: --remember keeps versions as the window does,
// --history lists a slot's versions, --history-export writes one of them out.

#include <filesystem>
#include <optional>
#include <string>

#include "cli/batch.h"
#include "export/growth_export.h"
#include "history/history_store.h"

namespace pomu::cli {

// Opens the history of records, saying why when it cannot be.
std::optional<HistoryStore> OpenHistory(const Write& write, l10n::Language language);

// --history RECORD: exit status 0, or 1 when the history cannot be read.
int ListHistory(const Options& options, const Write& write);
// --series --history RECORD: the growth chart's numbers of each version, oldest first; exit
// status 0, or 1 when the history cannot be read.
int HistorySeries(const Options& options, const Write& write);
// A step's lines of --series in the format asked for.
std::string GrowthLines(const Options& options, const GrowthSource& source, const GrowthStep& step);
// --history-export RECORD N OUT: exit status 0, 1 when it cannot be done, 2 for an N that is
// no number.
int ExportVersion(const Options& options, const Write& write);

}  // namespace pomu::cli
