#pragma once

// pomu-report's command line: what it asks for, read from its arguments.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "l10n/language.h"
#include "l10n/translatable.h"

namespace pomu::cli {

extern const l10n::Text kUsage;

enum class Mode {
    kReports,
    kView,
    kJson,
    kCsv,
    kDiff,
    kRemember,
    kHistory,
    kHistoryExport,
    kSeries
};

struct Options {
    Mode mode = Mode::kReports;
    bool json = false;       // with --diff, --history and --series
    bool csv = false;        // with --history and --series
    bool ofHistory = false;  // --series --history: the versions of a record
    bool force = false;      // with --history-export: replace the file OUT
    std::optional<std::filesystem::path> outputDir;
    std::optional<std::filesystem::path> filesFrom;
    bool nulSeparated = false;
    std::vector<std::filesystem::path> files;
    std::optional<l10n::Language> asked;  // --lang
    // The language of the messages and the help: --lang's, else the user's.
    l10n::Language language = l10n::Language::kEnglish;
};

enum class Parse { kRun, kHelp, kVersion, kUsageError };

// The arguments read: what to do, the options when it is to run, the message on a usage error
// (with errorValue in place of its %1).
struct ParsedArguments {
    Parse parse = Parse::kRun;
    Options options;
    l10n::Text error;
    std::string errorValue;
};

// Reads the arguments (without the program's name) in order. The first one that cannot be taken,
// or --help or --version, ends the reading.
ParsedArguments ParseArguments(const std::vector<std::filesystem::path>& arguments);

}  // namespace pomu::cli
