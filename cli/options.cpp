/*
 * Turns the argument list into ParsedArguments. ParseArguments looks each option up in kOptions
 * and calls its handler, which changes the shared Reading; a handler that returns false ends the
 * reading, with the reason already stored by Stop. What depends on several options waits until all
 * are read: TakeFormats decides what --json and --csv mean, then the mode is fixed, then Conflict
 * checks the combination. Nothing is printed here; the caller says the error.
 */
#include "cli/options.h"

#include "support/console.h"
#include "text/path_text.h"

namespace pomu::cli {

namespace fs = std::filesystem;

// Kept untranslated here and translated when printed, so the text has to match its catalogue entry
// exactly.
const l10n::Text kUsage = POMU_TR(
    "pomu-report",
    "Usage: pomu-report [--view | --json | --csv] [--output-dir DIR] [--files-from FILE [-0]]\n"
    "                   [FILE | FOLDER]...\n"
    "       pomu-report --diff OLD NEW [--json]\n"
    "       pomu-report --remember [FILE | FOLDER]...\n"
    "       pomu-report --history RECORD [--json | --csv]\n"
    "       pomu-report --history-export RECORD N OUT [--force]\n"
    "       pomu-report --series [--json | --csv] [FILE | FOLDER]...\n"
    "       pomu-report --series --history RECORD [--json | --csv]\n"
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
    "  --remember         write no reports; keep each record as it is now in the history of\n"
    "                     records, as the window does (a version once, however often seen)\n"
    "  --history RECORD   list the versions of RECORD kept, numbered from 1 for the oldest: the\n"
    "                     time first seen (UTC), turn or formation, operation name and size\n"
    "  --history-export RECORD N OUT\n"
    "                     write version N of RECORD as it was to the file OUT (an existing\n"
    "                     file is replaced only with --force)\n"
    "  --series           write nothing; print the numbers of the growth chart: a line per\n"
    "                     record and character, each ability's level/points/cap, in the\n"
    "                     chart's order (with --history RECORD, a step per version of RECORD)\n"
    "  --output-dir DIR   write the reports into the folder DIR instead of beside the record\n"
    "  --files-from FILE  also take the records named in FILE, one a line ('-': standard input)\n"
    "  -0                 the names in the --files-from FILE are separated by NUL bytes\n"
    "  --lang LANGUAGE    speak LANGUAGE: ja (Japanese) or en (English); else the language\n"
    "                     of POMU_LANG or the system's (reports are the same in both)\n"
    "  --help             show this help\n"
    "  --version          show the version\n"
    "\n"
    "The history of records is the file POMU_HISTORY names, else history.sqlite in the user's\n"
    "data folder (~/.local/share/pomu on Linux, %LOCALAPPDATA%\\pomu on Windows).\n"
    "\n"
    "Exit status: 0 when every file succeeded, 1 when any failed, 2 on a usage error.\n");

namespace {

constexpr l10n::Text kChooseOne = POMU_TR(
    "pomu-report",
    "choose one of --view, --json, --csv, --diff, --remember, --history, --history-export and "
    "--series");

// The state of the reading, which each option's handler changes.
struct Reading {
    // Holds a reference to the caller's list, which has to outlive the Reading.
    explicit Reading(const std::vector<fs::path>& all) : arguments(all) {}

    const std::vector<fs::path>& arguments;
    std::size_t next = 0;  // the argument after the one being read
    ParsedArguments parsed;
    std::optional<Mode> mode;  // as chosen by --view, --diff, --remember, --history...
    bool json = false;
    bool csv = false;
    bool onlyFiles = false;  // after --

    // Takes the next argument whatever it looks like and moves past it, so the main loop does not
    // see it again: in "--output-dir --view", --view is the folder. Nothing is returned when the
    // arguments have run out.
    std::optional<fs::path> Value() {
        if (next >= arguments.size()) return std::nullopt;
        return arguments[next++];
    }
    // Returns false in every case, so that a handler can store the outcome and end the reading in
    // one return statement.
    bool Stop(Parse parse, l10n::Text error = {}, std::string value = {}) {
        parsed.parse = parse;
        parsed.error = error;
        parsed.errorValue = std::move(value);
        return false;
    }
    // Each mode excludes the others.
    bool Choose(Mode chosen) {
        // Naming the same mode twice is no clash: "--view --view" passes, "--view --diff" does
        // not.
        const bool clash = mode && *mode != chosen;
        mode = chosen;
        return !clash || Stop(Parse::kUsageError, kChooseOne);
    }
};

// An option and what it does: false when the reading ends there.
struct Option {
    std::string_view name;
    bool (*handle)(Reading&);
};

// An empty value is none: "" names no folder and no file (it would be the current folder).
bool TakeValue(Reading& reading, std::optional<fs::path>& into, l10n::Text missing) {
    // A missing value and an empty one lead to the same message.
    into = reading.Value();
    return (into && !into->empty()) || reading.Stop(Parse::kUsageError, missing);
}

// --lang LANGUAGE: ja or en.
bool TakeLanguage(Reading& reading) {
    const std::optional<fs::path> value = reading.Value();
    // LanguageNamed gives nothing for a name it does not know, so a missing value and an unknown
    // one both leave asked empty and end in the error below.
    reading.parsed.options.asked = value ? l10n::LanguageNamed(Utf8(*value)) : std::nullopt;
    return reading.parsed.options.asked.has_value() ||
           reading.Stop(Parse::kUsageError, POMU_TR("pomu-report", "--lang takes ja or en"));
}

// Handlers that merely set a flag return the assignment itself, whose value is true, so the
// reading goes on. Names are compared whole, so a value has to be an argument of its own:
// --output-dir=DIR is an unknown option.
constexpr Option kOptions[] = {
    {"--", [](Reading& r) { return r.onlyFiles = true; }},
    {"--help", [](Reading& r) { return r.Stop(Parse::kHelp); }},
    {"-h", [](Reading& r) { return r.Stop(Parse::kHelp); }},
    {"--version", [](Reading& r) { return r.Stop(Parse::kVersion); }},
    {"--view", [](Reading& r) { return r.Choose(Mode::kView); }},
    {"--csv",  // a format of --history and --series, else a mode of its own
     [](Reading& r) {
         // A mode already chosen that takes no --csv makes this a clash at once. With no mode yet,
         // the flag is noted and TakeFormats decides at the end, which is why "--csv --history R"
         // and "--history R --csv" mean the same.
         if (r.mode && *r.mode != Mode::kHistory && *r.mode != Mode::kSeries) {
             return r.Choose(Mode::kCsv);
         }
         return r.csv = true;
     }},
    {"--diff", [](Reading& r) { return r.Choose(Mode::kDiff); }},
    {"--json", [](Reading& r) { return r.json = true; }},  // and on --diff
    {"--remember", [](Reading& r) { return r.Choose(Mode::kRemember); }},
    {"--history",  // with --series, its steps; else a mode of its own
     [](Reading& r) {
         // --series and --history may come in either order: after --series this adds ofHistory,
         // and the --series handler turns a mode of kHistory into kSeries with ofHistory. Both
         // orders end in the same state.
         if (r.mode != Mode::kSeries) return r.Choose(Mode::kHistory);
         return r.parsed.options.ofHistory = true;
     }},
    {"--series",
     [](Reading& r) {
         if (r.mode != Mode::kHistory) return r.Choose(Mode::kSeries);
         r.mode = Mode::kSeries;
         return r.parsed.options.ofHistory = true;
     }},
    {"--history-export", [](Reading& r) { return r.Choose(Mode::kHistoryExport); }},
    {"--force", [](Reading& r) { return r.parsed.options.force = true; }},
    {"--output-dir",
     [](Reading& r) {
         return TakeValue(r, r.parsed.options.outputDir,
                          POMU_TR("pomu-report", "--output-dir needs a folder"));
     }},
    {"--files-from",
     [](Reading& r) {
         return TakeValue(r, r.parsed.options.filesFrom,
                          POMU_TR("pomu-report", "--files-from needs a file"));
     }},
    {"-0", [](Reading& r) { return r.parsed.options.nulSeparated = true; }},
    {"--lang", TakeLanguage},
};

constexpr l10n::Text kOutputDirAlone =
    POMU_TR("pomu-report", "--output-dir goes with writing reports");

// What cannot be told from one option alone, once all are read: an empty text when the
// options go together.
l10n::Text Conflict(const Options& options) {
    if (options.nulSeparated && !options.filesFrom)
        return POMU_TR("pomu-report", "-0 goes with --files-from");
    if (options.force && options.mode != Mode::kHistoryExport) {
        return POMU_TR("pomu-report", "--force goes with --history-export");
    }
    if (options.mode == Mode::kDiff) {
        if (options.files.size() != 2 || options.filesFrom) {
            return POMU_TR("pomu-report", "--diff takes two records, OLD and NEW");
        }
        if (options.outputDir) return kOutputDirAlone;
    } else if (options.mode == Mode::kHistory || options.ofHistory) {
        if (options.files.size() != 1 || options.filesFrom)
            return POMU_TR("pomu-report", "--history takes one RECORD");
    } else if (options.mode == Mode::kHistoryExport) {
        if (options.files.size() != 3 || options.filesFrom) {
            return POMU_TR("pomu-report", "--history-export takes RECORD, N and OUT");
        }
    } else if (options.files.empty() && !options.filesFrom) {
        return POMU_TR("pomu-report", "no record given");
    }
    if (options.outputDir && options.mode != Mode::kReports) return kOutputDirAlone;
    return {};
}

// --json and --csv: a format of --diff (--json), of --history and of --series, else a mode of
// their own.
bool TakeFormats(Reading& r) {
    // --diff has no CSV form. With --csv it counts as having no formats, so that choosing kCsv
    // below clashes with kDiff and gives the error.
    const bool formats =
        r.mode == Mode::kHistory || r.mode == Mode::kSeries || (r.mode == Mode::kDiff && !r.csv);
    // A flag that is set becomes a mode through Choose, which finds the clashes: --json alone
    // gives kJson, --json with --view fails, and --json with --csv fails at the second choice.
    // With neither set, the mode stays as it was.
    if (!formats) return (!r.json || r.Choose(Mode::kJson)) && (!r.csv || r.Choose(Mode::kCsv));
    // Set only where they are formats. For the modes kJson and kCsv the options' flags are left
    // alone, and the mode itself says what to print.
    r.parsed.options.json = r.json;
    r.parsed.options.csv = r.csv;
    return !(r.json && r.csv) ||
           r.Stop(Parse::kUsageError, POMU_TR("pomu-report", "choose one of --json and --csv"));
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<fs::path>& arguments) {
    Reading r(arguments);
    while (r.next < arguments.size()) {
        const fs::path& argument = arguments[r.next++];
        const std::string arg = Utf8(argument);
        // "-" and the empty text are too short to be options and count as files, as does
        // everything after "--".
        if (r.onlyFiles || arg.size() < 2 || arg.front() != '-') {
            r.parsed.options.files.push_back(argument);
            continue;
        }
        const Option* option = nullptr;
        for (const Option& known : kOptions) {
            if (known.name == arg) option = &known;
        }
        if (option == nullptr)
            r.Stop(Parse::kUsageError, POMU_TR("pomu-report", "unknown option %1"), arg);
        // An unknown option and a handler that returns false both end the reading here, so later
        // arguments are not looked at. The move is written out because parsed is a member of a
        // local object, which a return statement would otherwise copy.
        if (option == nullptr || !option->handle(r)) return std::move(r.parsed);
    }
    Options& options = r.parsed.options;
    // Has to come before the mode is fixed, as it may still choose kJson or kCsv. With no mode
    // chosen at all, reports are written.
    if (!TakeFormats(r)) return std::move(r.parsed);
    options.mode = r.mode.value_or(Mode::kReports);
    // An empty source text is how Conflict says that the options go together.
    if (const l10n::Text conflict = Conflict(options); !conflict.source.empty()) {
        r.Stop(Parse::kUsageError, conflict);
    }
    return std::move(r.parsed);
}

}  // namespace pomu::cli
