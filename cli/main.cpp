// pomu-report: writes the three reports of each record named on the command line, or prints
// what the window would show of it (--view).

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "record/record_file.h"
#include "reports/record_view.h"
#include "reports/report_paths.h"
#include "reports/report_run.h"
#include "text/cp932.h"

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

struct Options {
    bool view = false;
    std::vector<std::string> files;
};

enum class Parse { kRun, kHelp, kVersion, kUsageError };

Parse ParseArguments(int argc, char** argv, Options& options) {
    bool onlyFiles = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!onlyFiles && arg == "--") {
            onlyFiles = true;
        } else if (!onlyFiles && arg == "--view") {
            options.view = true;
        } else if (!onlyFiles && (arg == "--help" || arg == "-h")) {
            return Parse::kHelp;
        } else if (!onlyFiles && arg == "--version") {
            return Parse::kVersion;
        } else if (!onlyFiles && arg.size() > 1 && arg.front() == '-') {
            std::cerr << "pomu-report: unknown option " << arg << "\n";
            return Parse::kUsageError;
        } else {
            options.files.emplace_back(arg);
        }
    }
    if (options.files.empty()) {
        std::cerr << "pomu-report: no record given\n";
        return Parse::kUsageError;
    }
    return Parse::kRun;
}

void PrintView(const pomu::RecordViewTexts& view, std::string& out) {
    out += pomu::Cp932ToUtf8(view.operationName) + '\n';
    out += pomu::Cp932ToUtf8(view.turnOrFormation) + '\n';
    out += pomu::Cp932ToUtf8(view.comment) + '\n';
    for (const auto& row : view.cells) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) out += '\t';
            out += pomu::Cp932ToUtf8(row[column]);
        }
        out += '\n';
    }
}

// Runs the path step and then the report run or the view for one file; true on success.
bool Process(const std::string& file, bool view, bool& printedView) {
    const pomu::ReportPaths paths = pomu::PrepareFileNames(std::filesystem::path(file));
    pomu::Outcome outcome = pomu::Outcome::kRecordNotFound;
    if (!view) {
        outcome = pomu::WriteReports(paths);
    } else if (const auto image = pomu::LoadRecord(paths.input)) {
        std::string out = printedView ? "\n" : "";
        PrintView(pomu::BuildRecordView(*image), out);
        std::cout << out;
        printedView = true;
        outcome = pomu::Outcome::kSuccess;
    }
    if (outcome == pomu::Outcome::kSuccess) return true;
    std::cerr << file << ": " << pomu::Cp932ToUtf8(pomu::StatusText(outcome)) << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The view is UTF-8 with "\n" line ends on every platform.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    Options options;
    switch (ParseArguments(argc, argv, options)) {
        case Parse::kHelp:
            std::cout << kUsage;
            return 0;
        case Parse::kVersion:
            std::cout << "pomu-report " POMU_VERSION "\n";
            return 0;
        case Parse::kUsageError:
            std::cerr << kUsage;
            return 2;
        case Parse::kRun:
            break;
    }
    bool allSucceeded = true;
    bool printedView = false;
    for (const std::string& file : options.files) {
        allSucceeded = Process(file, options.view, printedView) && allSucceeded;
    }
    std::cout.flush();
    return allSucceeded ? 0 : 1;
}
