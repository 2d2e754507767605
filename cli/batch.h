#pragma once

// pomu-report's work: a mode run over every record named, each once, and --diff.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <istream>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

#include "cli/options.h"
#include "history/history_store.h"
#include "l10n/language.h"
#include "l10n/translatable.h"
#include "record/system_file.h"
#include "reports/batch_reports.h"
#include "reports/outcome.h"
#include "reports/report_paths.h"
#include "support/console.h"

namespace pomu::cli {

// Where the program's text goes: the console in the program, strings in the tests.
using Write = std::function<void(Stream, std::string_view utf8)>;

// Whether what was written to standard output failed to reach it, and the system's reason.
using OutputFailure = std::function<std::error_code()>;

// A name as the messages show it: UTF-8, its control characters escaped (\n, \t, \r, \xNN) so
// that a message stays one line; reports and JSON keep the name as given.
std::string Shown(const std::filesystem::path& name);

// Says a message as "pomu-report: message" on standard error.
void Say(const Write& write, std::string_view message);
// The same in `language`, with values[0] in place of %1, values[1] of %2 and so on.
void Say(const Write& write, l10n::Language language, l10n::Text message,
         std::initializer_list<std::string_view> values = {});

// Runs one mode over every record named, each once, as the names come; failures are said on
// standard error as they happen.
class Batch {
  public:
    Batch(const Options& options, Write write);

    // A name given: a folder stands for its records.
    void Name(const std::filesystem::path& name);
    // The names in the --files-from list, handed over one at a time as they are read from the
    // file, or from `standardInput` for "-": false when the list cannot be read.
    bool NamesFrom(std::istream& standardInput);

    // Ends the run: with --remember, what is kept is written for good.
    void Finish();
    bool AllSucceeded() const { return allSucceeded_; }
    // With --remember: false when the history cannot be opened (said so), and nothing is done.
    bool Ready() const { return options_.mode != Mode::kRemember || history_.has_value(); }

  private:
    void Folder(const std::filesystem::path& folder);
    void Process(const std::filesystem::path& file, bool mayBeFolder);
    void Run(const std::filesystem::path& file, SystemFile record, ReportPaths paths);
    void Remember(const std::filesystem::path& file, SystemFile& record,
                  const std::filesystem::path& recordPath);
    // `lookedFor`: the record that `file` stands for, when it was looked for.
    void Failed(const std::filesystem::path& file, Result result,
                const std::filesystem::path& lookedFor = {});

    const Options& options_;
    Write write_;
    FolderNames known_;  // each folder is read at most once for the letter-case lookup
    std::set<FileIdentity> done_;
    BatchReports reports_;  // so that no record's reports replace another's
    std::optional<HistoryStore> history_;  // with --remember
    int keptInBatch_ = 0;                  // records kept since the store's batch began
    int steps_ = 0;                        // with --series: the records printed
    bool printed_ = false;
    bool allSucceeded_ = true;
};

// --diff: what changed from options.files[0] to options.files[1]. The exit status: 0 when they
// are the same, 1 when they differ, 2 when one does not open.
int Diff(const Options& options, const Write& write);

// The whole program over its arguments: its exit status. When outputFailure, asked at the end,
// gives a reason, it is said ("pomu-report: standard output: REASON") and the run fails (exit 1,
// 2 for --diff), as the output is not whole.
// Its messages and help are in `userLanguage` unless --lang asks for another.
int RunReport(const std::vector<std::filesystem::path>& arguments, l10n::Language userLanguage,
              const Write& write, std::istream& standardInput,
              const OutputFailure& outputFailure = {});

}  // namespace pomu::cli
