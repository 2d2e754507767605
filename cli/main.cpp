// pomu-report: writes the three reports of each record named on the command line, or prints
// what the window would show of it (--view), or the records as JSON Lines or CSV, or what
// changed between two records (--diff).

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "export/record_export.h"
#include "record/record_file.h"
#include "reports/batch_reports.h"
#include "reports/record_diff.h"
#include "reports/record_location.h"
#include "reports/record_view.h"
#include "reports/report_paths.h"
#include "reports/report_run.h"
#include "support/console.h"
#include "support/program.h"
#include "text/cp932.h"
#include "export/view_utf8.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage =
    "Usage: pomu-report [--view | --json | --csv] [--output-dir DIR] [--files-from FILE [-0]]\n"
    "                   [FILE | FOLDER]...\n"
    "       pomu-report --diff OLD NEW [--json]\n"
    "\n"
    "Writes the ability (.DAT), equipment (.WPN) and stock (.ZST) reports of each save record\n"
    "FILE beside it. FILE may be any file of the record's name: RECORD01.BIN is read for\n"
    "RECORD01.DAT too. A FOLDER stands for the records in it (RECORD*.BIN, letter case ignored,\n"
    "in name order). A record named more than once is processed once.\n"
    "\n"
    "  --view             write nothing; print each record's operation name, turn or formation,\n"
    "                     comment and character grid (cells separated by TAB) as UTF-8\n"
    "  --json             write nothing; print each record as one line of JSON (JSON Lines)\n"
    "  --csv              write nothing; print one CSV row per character of each record\n"
    "                     (UTF-8 with a byte-order mark, for spreadsheet programs)\n"
    "  --diff OLD NEW     print what changed from record OLD to record NEW (with --json, as\n"
    "                     JSON); exit status 0 when they are the same, 1 when they differ\n"
    "  --output-dir DIR   write the reports into the folder DIR instead of beside the record\n"
    "  --files-from FILE  also take the records named in FILE, one a line ('-': standard input)\n"
    "  -0                 the names in the --files-from FILE are separated by NUL bytes\n"
    "  --help             show this help\n"
    "  --version          show the version\n"
    "\n"
    "Exit status: 0 when every file succeeded, 1 when any failed, 2 on a usage error.\n";

enum class Mode { kReports, kView, kJson, kCsv, kDiff };

struct Options {
    Mode mode = Mode::kReports;
    bool json = false;  // with --diff
    std::optional<fs::path> outputDir;
    std::optional<fs::path> filesFrom;
    bool nulSeparated = false;
    std::vector<fs::path> files;
};

enum class Parse { kRun, kHelp, kVersion, kUsageError };

void Say(std::string_view message) {
    pomu::WriteText(pomu::Stream::kErr, "pomu-report: " + std::string(message) + "\n");
}

Parse UsageError(std::string_view message) {
    Say(message);
    pomu::WriteText(pomu::Stream::kErr, "Try 'pomu-report --help' for more information.\n");
    return Parse::kUsageError;
}

Parse ParseArguments(const std::vector<fs::path>& arguments, Options& options) {
    bool onlyFiles = false;
    bool json = false;
    std::optional<Mode> mode;
    const auto setMode = [&mode](Mode chosen) {
        const bool clash = mode && *mode != chosen;
        mode = chosen;
        return !clash;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string arg = pomu::Utf8(arguments[i]);
        const auto value = [&]() -> std::optional<fs::path> {
            if (i + 1 >= arguments.size()) return std::nullopt;
            return arguments[++i];
        };
        if (onlyFiles || arg.size() < 2 || arg.front() != '-') {
            options.files.push_back(arguments[i]);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--help" || arg == "-h") {
            return Parse::kHelp;
        } else if (arg == "--version") {
            return Parse::kVersion;
        } else if (arg == "--view" || arg == "--csv" || arg == "--diff") {
            if (!setMode(arg == "--view"  ? Mode::kView
                         : arg == "--csv" ? Mode::kCsv
                                          : Mode::kDiff)) {
                return UsageError("choose one of --view, --json, --csv and --diff");
            }
        } else if (arg == "--json") {
            json = true;
        } else if (arg == "--output-dir") {
            options.outputDir = value();
            if (!options.outputDir) return UsageError("--output-dir needs a folder");
        } else if (arg == "--files-from") {
            options.filesFrom = value();
            if (!options.filesFrom) return UsageError("--files-from needs a file");
        } else if (arg == "-0") {
            options.nulSeparated = true;
        } else {
            return UsageError("unknown option " + arg);
        }
    }
    if (json && mode == Mode::kDiff) {
        options.json = true;
    } else if (json && !setMode(Mode::kJson)) {
        return UsageError("choose one of --view, --json, --csv and --diff");
    }
    options.mode = mode.value_or(Mode::kReports);
    if (options.nulSeparated && !options.filesFrom) return UsageError("-0 goes with --files-from");
    if (options.mode == Mode::kDiff) {
        if (options.files.size() != 2 || options.filesFrom) {
            return UsageError("--diff takes two records, OLD and NEW");
        }
        if (options.outputDir) return UsageError("--output-dir goes with writing reports");
    } else if (options.files.empty() && !options.filesFrom) {
        return UsageError("no record given");
    }
    if (options.outputDir && options.mode != Mode::kReports) {
        return UsageError("--output-dir goes with writing reports");
    }
    return Parse::kRun;
}

// "pomu-report: FILE: message (reason)", the message in the window's words.
void Fail(const fs::path& file, pomu::Outcome outcome, std::error_code reason = {}) {
    std::string message = pomu::Utf8(file) + ": " + pomu::Cp932ToUtf8(pomu::StatusText(outcome));
    if (reason) message += " (" + reason.message() + ")";
    Say(message);
}

// Runs one mode over every record named, each once, as the names come.
class Batch {
  public:
    explicit Batch(const Options& options) : options_(options) {
        if (options.mode == Mode::kCsv) pomu::WriteText(pomu::Stream::kOut, pomu::CsvHeader());
    }

    // A name given: a folder stands for its records.
    void Name(const fs::path& name) {
        // A name that is already its record's can only be a folder when that record does not
        // open: it is asked then, which spares every record named as such a look at the disk.
        const bool itsOwnRecord = pomu::DerivePaths(name).input == name;
        std::error_code error;
        if (!itsOwnRecord && fs::is_directory(name, error)) return Folder(name);
        Process(name, itsOwnRecord);
    }

    bool AllSucceeded() const { return allSucceeded_; }

  private:
    void Folder(const fs::path& folder) {
        std::error_code unread;
        const std::vector<fs::path> records = pomu::RecordsIn(folder, unread);
        if (unread) Failed(folder, pomu::Outcome::kRecordNotFound, unread);
        for (const fs::path& record : records) Process(record, false);
    }

    void Process(const fs::path& file, bool mayBeFolder) {
        pomu::ChosenRecord chosen = pomu::OpenChosenRecord(file, &known_);
        if (chosen.file) return Run(file, std::move(*chosen.file), std::move(chosen.paths));
        std::error_code error;
        if (mayBeFolder && fs::is_directory(file, error)) return Folder(file);
        Failed(file, pomu::Outcome::kRecordNotFound, chosen.reason);
    }

    // Does the mode's work on the record opened, unless it was done before under any name (its
    // report's, another letter case, a link).
    void Run(const fs::path& file, pomu::SystemFile record, pomu::ReportPaths paths) {
        if (!done_.insert(record.Identity()).second) return;
        if (options_.mode == Mode::kReports) {
            if (options_.outputDir) {
                for (fs::path* report : {&paths.ability, &paths.equipment, &paths.stock}) {
                    *report = *options_.outputDir / report->filename();
                }
            }
            std::error_code reason;
            const pomu::Outcome outcome =
                pomu::WriteReports(std::move(record), paths, &reason, &reports_);
            if (outcome != pomu::Outcome::kSuccess) Failed(file, outcome, reason);
            return;
        }
        const pomu::RecordImage image = pomu::ReadRecordImage(record);
        std::string out;
        switch (options_.mode) {
            case Mode::kView:
                if (printed_) out += '\n';
                out += pomu::ViewAsUtf8(pomu::BuildRecordView(image), pomu::kViewLines);
                break;
            case Mode::kJson:
                out = pomu::RecordJson(pomu::Utf8(file), image);
                break;
            case Mode::kCsv:
                out = pomu::RecordCsv(pomu::Utf8(file), image);
                break;
            default:
                break;
        }
        pomu::WriteText(pomu::Stream::kOut, out);
        printed_ = true;
    }

    void Failed(const fs::path& file, pomu::Outcome outcome, std::error_code reason) {
        if (outcome == pomu::Outcome::kReplacesReports) {
            Say(pomu::Utf8(file) + ": its reports would replace those of " +
                pomu::Utf8(reports_.Kept()));
        } else {
            Fail(file, outcome, reason);
        }
        allSucceeded_ = false;
    }

    const Options& options_;
    pomu::FolderNames known_;  // each folder is read at most once for the letter-case lookup
    std::set<pomu::FileIdentity> done_;
    pomu::BatchReports reports_;  // so that no record's reports replace another's
    bool printed_ = false;
    bool allSucceeded_ = true;
};

// The names in a --files-from list, handed over one at a time as they are read.
bool ReadNames(const Options& options, Batch& batch) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (pomu::Utf8(*options.filesFrom) != "-") {
        file.open(*options.filesFrom, std::ios::binary);
        if (!file) {
            Say(pomu::Utf8(*options.filesFrom) + ": cannot read the list of records");
            return false;
        }
        in = &file;
    }
    const char separator = options.nulSeparated ? '\0' : '\n';
    for (std::string name; std::getline(*in, name, separator);) {
        if (!options.nulSeparated && name.ends_with('\r')) name.pop_back();
        if (name.empty()) continue;
        const std::u8string utf8(name.begin(), name.end());  // the list is UTF-8 on Windows too
        batch.Name(fs::path(utf8));
    }
    return true;
}

int Diff(const Options& options) {
    std::optional<pomu::RecordImage> images[2];
    for (int k = 0; k < 2; ++k) {
        const fs::path& file = options.files[k];
        pomu::ChosenRecord chosen = pomu::OpenChosenRecord(file);
        if (!chosen.file) {
            Fail(file, pomu::Outcome::kRecordNotFound, chosen.reason);
            return 2;
        }
        images[k] = pomu::ReadRecordImage(*chosen.file);
    }
    const auto changes = pomu::DiffRecords(*images[0], *images[1]);
    pomu::WriteText(pomu::Stream::kOut, options.json
                                            ? pomu::DiffJson(pomu::Utf8(options.files[0]),
                                                             pomu::Utf8(options.files[1]), changes)
                                            : pomu::DiffText(changes));
    return changes.empty() ? 0 : 1;
}

}  // namespace

int RunProgram(const std::vector<fs::path>& arguments) {
    Options options;
    switch (ParseArguments(arguments, options)) {
        case Parse::kHelp:
            pomu::WriteText(pomu::Stream::kOut, kUsage);
            return 0;
        case Parse::kVersion:
            pomu::WriteText(pomu::Stream::kOut, "pomu-report " POMU_VERSION "\n");
            return 0;
        case Parse::kUsageError:
            return 2;
        case Parse::kRun:
            break;
    }
    if (options.mode == Mode::kDiff) return Diff(options);
    Batch batch(options);
    for (const fs::path& name : options.files) batch.Name(name);
    const bool listRead = !options.filesFrom || ReadNames(options, batch);
    return batch.AllSucceeded() && listRead ? 0 : 1;
}
