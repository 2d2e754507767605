/*
 * Runs the program from its arguments to its exit status. RunReport has the arguments parsed,
 * settles the language and calls RunParsed, which answers help, version and usage errors itself,
 * sends --diff and the history modes to functions of their own, and leaves the other modes to a
 * Batch. There a name goes through Name, then Process or Folder, then Run, which does the mode's
 * work. A record that fails clears allSucceeded_ and the run goes on with the next name. Finish
 * has to come before AllSucceeded is asked, as it writes the last records kept and can fail too.
 */
#include "cli/batch.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "cli/history.h"
#include "export/record_export.h"
#include "export/view_utf8.h"
#include "l10n/catalogue.h"
#include "record/record_file.h"
#include "record/system_file.h"
#include "reports/name_case.h"
#include "reports/record_diff.h"
#include "reports/record_location.h"
#include "reports/record_view.h"
#include "reports/report_run.h"
#include "text/cp932.h"
#include "text/path_text.h"

namespace pomu::cli {

namespace fs = std::filesystem;

std::string Shown(const fs::path& name) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string shown;
    for (const char c : Utf8(name)) {
        // Unsigned, because a plain char may be negative for bytes from 0x80 up: these would then
        // pass the test for control characters below. As it is, the bytes of a multi-byte UTF-8
        // character are copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            // The high half of the byte picks the first digit, the low half the second: 0x1B gives
            // digits 1 and 11, so \x1b.
            shown += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 15]};
        } else {
            shown += c;
        }
    }
    return shown;
}

void Say(const Write& write, std::string_view message) {
    write(Stream::kErr, "pomu-report: " + std::string(message) + "\n");
}

void Say(const Write& write, l10n::Language language, l10n::Text message,
         std::initializer_list<std::string_view> values) {
    Say(write, l10n::Translate(language, message, values));
}

namespace {

// "pomu-report: FILE: message (reason)", the message in the window's words; when the record
// looked for is another file than the one named (mysave stands for mysave.BIN; not merely
// another letter case), "FILE: no record RECORD (reason)", so that the reason is not taken for
// the named file's.
void Fail(const Write& write, l10n::Language language, const fs::path& file, Result result,
          const fs::path& lookedFor = {}) {
    using Name = std::basic_string_view<fs::path::value_type>;
    // Both paths are compared in their native form, whole: mysave against mysave.BIN differs and
    // names the record, record01.bin against RECORD01.BIN does not and takes the plain form.
    std::string message =
        result.outcome == Outcome::kRecordNotFound && !lookedFor.empty() &&
                !EqualIgnoringAsciiCase(Name(lookedFor.native()), Name(file.native()))
            ? l10n::Translate(language, POMU_TR("pomu-report", "%1: no record %2"),
                              {Shown(file), Shown(lookedFor)})
            : Shown(file) + ": " +
                  std::string(l10n::Translate(language, StatusText(result.outcome)));
    // An error code of zero converts to false, so an outcome without a system reason gets no
    // brackets.
    if (result.reason) message += " (" + result.reason.message() + ")";
    Say(write, message);
}

}  // namespace

// The options are held by reference and must outlive the Batch. The body writes through write_, as
// the parameter has been moved from by then. CSV headers go out here, once and ahead of any
// record, so a run in which every record fails still prints its header.
Batch::Batch(const Options& options, Write write) : options_(options), write_(std::move(write)) {
    if (options.mode == Mode::kCsv) write_(Stream::kOut, CsvHeader());
    if (options.mode == Mode::kSeries && options.csv) write_(Stream::kOut, GrowthCsvHeader());
    if (options.mode == Mode::kRemember) {
        history_ = OpenHistory(write_, options.language);
        // Without an open batch the store is dropped, which makes Ready() false and keeps Run from
        // reaching Remember.
        if (history_ && !history_->BeginBatch()) history_.reset();
    }
}

namespace {

// Records kept in one transaction of the history: a run over a folder writes the store a few
// times, not once a record, and a run that is stopped loses at most this many.
constexpr int kRecordsInABatch = 200;

}  // namespace

// Ends the batch that the constructor or Remember began. It does nothing in the modes without a
// history, so RunParsed can call it whatever the mode.
void Batch::Finish() {
    if (!history_) return;
    if (const Expected<void> written = history_->EndBatch(); !written) {
        Say(write_, options_.language, POMU_TR("pomu-report", "history: %1"),
            {written.error().message()});
        allSucceeded_ = false;
    }
}

void Batch::Name(const fs::path& name) {
    // A name that is already its record's can only be a folder when that record does not
    // open: it is asked then, which spares every record named as such a look at the disk.
    const bool itsOwnRecord = NamesItsOwnRecord(name);
    std::error_code error;
    if (!itsOwnRecord && fs::is_directory(name, error)) return Folder(name);
    // The flag tells Process that the folder question is still open: for a name that is its own
    // record's it was not asked above.
    Process(name, itsOwnRecord);
}

namespace {

// The list of records as read whole, or why it cannot be read.
Expected<std::string> ReadList(const fs::path& list, std::istream& standardInput) {
    // Only the exact name "-" means standard input; a file of that name can be given as ./-.
    if (Utf8(list) != "-") return ReadWholeFile(list);
    std::string bytes{std::istreambuf_iterator<char>(standardInput), {}};
    if (standardInput.bad()) return std::make_error_code(std::errc::io_error);
    return bytes;
}

}  // namespace

// The result tells only whether the list could be used. Records that fail while it is worked
// through show in AllSucceeded, so the caller has to check both. Requires options_.filesFrom to be
// set.
bool Batch::NamesFrom(std::istream& standardInput) {
    const std::string list = Shown(*options_.filesFrom);
    const Expected<std::string> names = ReadList(*options_.filesFrom, standardInput);
    if (!names) {
        Say(write_, options_.language,
            POMU_TR("pomu-report", "%1: cannot read the list of records (%2)"),
            {list, names.error().message()});
        return false;
    }
    const char separator = options_.nulSeparated ? '\0' : '\n';
    // Checked before any name is handled: split at line ends, a list separated by NUL bytes would
    // come out as one long name, and part of the work might be done before that showed.
    if (!options_.nulSeparated && names->find('\0') != std::string::npos) {
        Say(write_, options_.language,
            POMU_TR("pomu-report",
                    "%1: a name holds a NUL byte; for names separated by NUL bytes, add -0"),
            {list});
        return false;
    }
    std::istringstream in(*names);
    for (std::string name; std::getline(in, name, separator);) {
        // Lists with CR LF line ends leave a CR on each name. With -0 a CR belongs to the name and
        // stays.
        if (!options_.nulSeparated && name.ends_with('\r')) name.pop_back();
        // Blank lines and doubled separators name nothing. A last name without a separator after
        // it is still taken by getline.
        if (name.empty()) continue;
        const std::u8string utf8(name.begin(), name.end());  // the list is UTF-8 on Windows too
        Name(fs::path(utf8));
    }
    return true;
}

// Handles the records directly in the folder, in the order RecordsIn gives them. Each goes to
// Process with false, so a subfolder that bears a record's name is reported as a failure and not
// entered.
void Batch::Folder(const fs::path& folder) {
    const FolderFiles found = RecordsIn(folder);
    if (!found.result.Succeeded()) {
        Failed(folder, found.result);
    } else if (found.names.empty()) {  // a folder given by mistake is no success
        Say(write_, options_.language, POMU_TR("pomu-report", "%1: no records (%2)"),
            {Shown(folder), kRecordNameGlob});
        allSucceeded_ = false;
    }
    for (const fs::path& record : found.names) Process(folder / record, false);
}

// Tries to open first and asks about a folder second. Name passes true for a name that is its own
// record's: if that turns out to be a folder, its records are run instead of a failure being said.
void Batch::Process(const fs::path& file, bool mayBeFolder) {
    ChosenRecord chosen = OpenChosenRecord(file, &known_);
    if (chosen.file) return Run(file, std::move(*chosen.file), std::move(chosen.paths));
    std::error_code error;
    if (mayBeFolder && fs::is_directory(file, error)) return Folder(file);
    // paths.input is the record the name stands for, which lets Fail say which file was really
    // looked for.
    Failed(file, chosen.result, chosen.paths.input);
}

// Does the mode's work on the record opened, unless it was done before under any name (its
// report's, another letter case, a link).
void Batch::Run(const fs::path& file, SystemFile record, ReportPaths paths) {
    // The identity is noted before the work is done, so a record that fails is not tried again
    // under a second name. A repeat is passed over silently and counts as no failure.
    if (!done_.insert(record.Identity()).second) return;
    if (options_.mode == Mode::kReports) {
        if (options_.outputDir) {
            // Only the folder changes; the file names stay. Records of the same name from two
            // folders thus end up with the same report paths, which is the case reports_ is there
            // to catch.
            for (fs::path* report : {&paths.ability, &paths.equipment, &paths.stock}) {
                *report = *options_.outputDir / report->filename();
            }
        }
        const Result written = WriteReports(std::move(record), paths, &reports_);
        if (!written.Succeeded()) Failed(file, written);
        return;
    }
    if (options_.mode == Mode::kRemember) return Remember(file, record, paths.input);
    const Expected<RecordImage> read = ReadRecordImage(record);
    if (!read) {
        // The record did open, so no other file is passed as looked for and the message keeps to
        // the name given.
        Failed(file, {Outcome::kRecordNotFound, read.error()});
        return;
    }
    const RecordImage& image = *read;
    std::string out;
    switch (options_.mode) {
        case Mode::kView:
            // A blank line goes between two views, not before the first nor after the last.
            if (printed_) out += '\n';
            out += ViewAsUtf8(BuildRecordView(image), kViewLines);
            break;
        case Mode::kJson:
            out = RecordJson(Utf8(file), image);
            break;
        case Mode::kCsv:
            out = RecordCsv(Utf8(file), image);
            break;
        case Mode::kSeries:
            // The step is counted here, after the image has been read, so a record that cannot be
            // read leaves no gap in the numbers: of three records with the second unreadable, the
            // others are steps 1 and 2.
            out = GrowthLines(options_, {++steps_, Utf8(file)}, GrowthOf(image));
            break;
        // The modes without a case do not get here from RunParsed: kReports and kRemember have
        // returned above, and the rest are sent elsewhere before a Batch is made.
        default:
            break;
    }
    write_(Stream::kOut, out);
    printed_ = true;
}

// Needs history_ to hold a store, which RunParsed ensures by checking Ready() before it hands over
// any name.
void Batch::Remember(const fs::path& file, SystemFile& record, const fs::path& recordPath) {
    const Expected<bool> kept = KeepRecord(*history_, recordPath, record);
    if (!kept) {
        Say(write_, options_.language, POMU_TR("pomu-report", "%1: not kept in the history (%2)"),
            {Shown(file), kept.error().message()});
        allSucceeded_ = false;
    }
    // Counts the records handled and renews the batch at each 200th. With 450 records, batches end
    // after the 200th and the 400th, and the last 50 are written by the Finish call in RunParsed.
    if (++keptInBatch_ < kRecordsInABatch) return;
    keptInBatch_ = 0;
    Finish();
    if (!history_->BeginBatch()) allSucceeded_ = false;
}

// Central place for a record's failure: it picks the message and marks the run as failed, without
// stopping it.
void Batch::Failed(const fs::path& file, Result result, const fs::path& lookedFor) {
    if (result.outcome == Outcome::kReplacesReports) {
        Say(write_, options_.language,
            POMU_TR("pomu-report", "%1: its reports would replace those of %2"),
            {Shown(file), Shown(reports_.Kept())});
    } else {
        Fail(write_, options_.language, file, result, lookedFor);
    }
    allSucceeded_ = false;
}

// Reads both records fully before comparing and stops at the first that fails. Failure is 2 here,
// not 1, because 1 already means that the records differ.
int Diff(const Options& options, const Write& write) {
    std::optional<RecordImage> images[2];
    for (int k = 0; k < 2; ++k) {
        const fs::path& file = options.files[k];
        ChosenRecord chosen = OpenChosenRecord(file);
        if (!chosen.file) {
            Fail(write, options.language, file, chosen.result, chosen.paths.input);
            return 2;
        }
        Expected<RecordImage> read = ReadRecordImage(*chosen.file);
        if (!read) {
            Fail(write, options.language, file, {Outcome::kRecordNotFound, read.error()});
            return 2;
        }
        images[k] = std::move(*read);
    }
    const auto changes = DiffRecords(*images[0], *images[1]);
    write(Stream::kOut, options.json
                            ? DiffJson(Utf8(options.files[0]), Utf8(options.files[1]), changes)
                            : DiffText(changes));
    return changes.empty() ? 0 : 1;
}

namespace {

int RunParsed(const ParsedArguments& parsed, const Write& write, std::istream& standardInput) {
    const Options& options = parsed.options;
    switch (parsed.parse) {
        case Parse::kHelp:
            write(Stream::kOut, l10n::Translate(options.language, kUsage));
            return 0;
        case Parse::kVersion:
            write(Stream::kOut, "pomu-report " POMU_VERSION "\n");
            return 0;
        case Parse::kUsageError:
            Say(write, options.language, parsed.error, {parsed.errorValue});
            write(Stream::kErr,
                  l10n::Translate(
                      options.language,
                      POMU_TR("pomu-report", "Try 'pomu-report --help' for more information.\n")));
            return 2;
        case Parse::kRun:
            break;
    }
    if (options.mode == Mode::kDiff) return Diff(options, write);
    if (options.mode == Mode::kHistory) return ListHistory(options, write);
    if (options.mode == Mode::kHistoryExport) return ExportVersion(options, write);
    if (options.mode == Mode::kSeries && options.ofHistory) return HistorySeries(options, write);
    Batch batch(options, write);
    if (!batch.Ready()) return 1;
    // Names on the command line come before those of the list. As each record is done once, one
    // named in both places is handled at its command-line position.
    for (const fs::path& name : options.files) batch.Name(name);
    const bool listRead = !options.filesFrom || batch.NamesFrom(standardInput);
    // Runs even when the list could not be read, so that records already kept from the command
    // line are written.
    batch.Finish();
    return batch.AllSucceeded() && listRead ? 0 : 1;
}

}  // namespace

int RunReport(const std::vector<fs::path>& arguments, l10n::Language userLanguage,
              const Write& write, std::istream& standardInput, const OutputFailure& outputFailure) {
    ParsedArguments parsed = ParseArguments(arguments);
    // A language asked for with --lang wins over the user's. It is settled before RunParsed, so
    // that usage errors and help speak it too.
    parsed.options.language = parsed.options.asked.value_or(userLanguage);
    const int exitCode = RunParsed(parsed, write, standardInput);
    // Asked after all printing is done, since a failure may show only then. An empty function
    // means that nobody can tell, and counts as no failure.
    const std::error_code failure = outputFailure ? outputFailure() : std::error_code();
    if (!failure) return exitCode;
    // What was printed is not all there: a failure, never a success nor "the records differ".
    Say(write, parsed.options.language, POMU_TR("pomu-report", "standard output: %1"),
        {failure.message()});
    // The larger status wins: a success becomes 1, a usage error stays 2, and for --diff both 0
    // and 1 become 2.
    return std::max(exitCode, parsed.options.mode == Mode::kDiff ? 2 : 1);
}

}  // namespace pomu::cli
