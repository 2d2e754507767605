// pomu-report: writes the three reports of each record named on the command line, or prints
// what the window would show of it (--view).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cli/console.h"
#include "cli/program.h"
#include "record/record_file.h"
#include "reports/record_view.h"
#include "reports/report_paths.h"
#include "reports/report_run.h"
#include "text/cp932.h"
#include "text/view_utf8.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: pomu-report [--view] FILE...\n"
    "\n"
    "Writes the ability (.DAT), equipment (.WPN) and stock (.ZST) reports of each save record\n"
    "FILE beside it. FILE may be any file of the record's name: RECORD01.BIN is read for\n"
    "RECORD01.DAT too.\n"
    "\n"
    "  --view     write nothing; print each record's operation name, turn or formation,\n"
    "             comment and character grid (cells separated by TAB) as UTF-8\n"
    "  --help     show this help\n"
    "  --version  show the version\n"
    "\n"
    "Exit status: 0 when every file succeeded, 1 when any failed, 2 on a usage error.\n";

namespace fs = std::filesystem;

struct Options {
    bool view = false;
    std::vector<fs::path> files;
};

enum class Parse { kRun, kHelp, kVersion, kUsageError };

void UsageError(std::string_view message) {
    pomu::WriteText(pomu::Stream::kErr, "pomu-report: " + std::string(message) + "\n");
}

Parse ParseArguments(const std::vector<fs::path>& arguments, Options& options) {
    bool onlyFiles = false;
    for (const fs::path& argument : arguments) {
        const std::string arg = pomu::Utf8(argument);
        if (!onlyFiles && arg == "--") {
            onlyFiles = true;
        } else if (!onlyFiles && arg == "--view") {
            options.view = true;
        } else if (!onlyFiles && (arg == "--help" || arg == "-h")) {
            return Parse::kHelp;
        } else if (!onlyFiles && arg == "--version") {
            return Parse::kVersion;
        } else if (!onlyFiles && arg.size() > 1 && arg.front() == '-') {
            UsageError("unknown option " + arg);
            return Parse::kUsageError;
        } else {
            options.files.push_back(argument);
        }
    }
    if (options.files.empty()) {
        UsageError("no record given");
        return Parse::kUsageError;
    }
    return Parse::kRun;
}

// Runs the path step and then the report run or the view for one file; true on success.
bool Process(const fs::path& file, bool view, bool& printedView, pomu::FolderNames& known) {
    const pomu::ReportPaths paths = pomu::PrepareFileNames(file, &known);
    pomu::Outcome outcome = pomu::Outcome::kRecordNotFound;
    if (!view) {
        outcome = pomu::WriteReports(paths);
    } else if (const auto image = pomu::LoadRecord(paths.input)) {
        std::string out = printedView ? "\n" : "";
        out += pomu::ViewAsUtf8(pomu::BuildRecordView(*image), pomu::kViewLines);
        pomu::WriteText(pomu::Stream::kOut, out);
        printedView = true;
        outcome = pomu::Outcome::kSuccess;
    }
    if (outcome == pomu::Outcome::kSuccess) return true;
    pomu::WriteText(pomu::Stream::kErr,
                    pomu::Utf8(file) + ": " + pomu::Cp932ToUtf8(pomu::StatusText(outcome)) + "\n");
    return false;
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
            pomu::WriteText(pomu::Stream::kErr, kUsage);
            return 2;
        case Parse::kRun:
            break;
    }
    bool allSucceeded = true;
    bool printedView = false;
    pomu::FolderNames known;  // each folder is read at most once for the letter-case lookup
    for (const fs::path& file : options.files) {
        allSucceeded = Process(file, options.view, printedView, known) && allSucceeded;
    }
    return allSucceeded ? 0 : 1;
}
