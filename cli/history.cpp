/*
 * Serves the history options from the store of kept versions. OpenHistory opens the store for
 * --remember and for VersionsOf, which finds the versions of the record named; listing, growth
 * series and export all start from VersionsOf and say their own errors. A version's number is its
 * place in that list counted from 1, so the number shown by --history is the one --history-export
 * takes.
 */
#include "cli/history.h"

#include <charconv>
#include <string>

#include "export/record_export.h"
#include "history/history_location.h"
#include "history/version_list.h"
#include "l10n/catalogue.h"
#include "reports/report_paths.h"
#include "text/path_text.h"

namespace pomu::cli {

namespace fs = std::filesystem;

std::optional<HistoryStore> OpenHistory(const Write& write, l10n::Language language) {
    const fs::path file = HistoryFile();
    if (file.empty()) {
        Say(write, language,
            POMU_TR("pomu-report", "history: no folder for it (set POMU_HISTORY or HOME)"));
        return std::nullopt;
    }
    fs::path aside;
    Expected<HistoryStore> store = HistoryStore::Open(file, &aside);
    // Said before the store is checked, because a file can have been put aside even when opening
    // the new one then fails.
    if (!aside.empty()) {
        Say(write, language,
            POMU_TR("pomu-report",
                    "history: %1 was no history of records; kept as %2, and a new one begun"),
            {Shown(file), Shown(aside)});
    }
    if (!store) {
        Say(write, language, POMU_TR("pomu-report", "history: %1"),
            {Shown(file) + ": " + store.error().message()});
        return std::nullopt;
    }
    return std::move(*store);
}

namespace {

// The versions of the record named, or nothing when they cannot be read (said so).
struct NamedVersions {
    std::optional<HistoryStore> store;
    std::vector<HistoryVersion> versions;
};

std::optional<NamedVersions> VersionsOf(const fs::path& named, const Write& write,
                                        l10n::Language language) {
    // Reading makes no history where there is none: it has no versions.
    std::error_code error;
    const fs::path file = HistoryFile();
    // symlink_status looks at the link itself: a link whose target is gone does not count as an
    // absent history and goes on to OpenHistory. So does an empty path, for which OpenHistory says
    // the message.
    if (!file.empty() && fs::symlink_status(file, error).type() == fs::file_type::not_found) {
        // A result without versions, not nullopt: the callers take nullopt as a failure already
        // said and exit with 1, whereas here --history prints an empty list and exits with 0.
        return NamedVersions{};
    }
    NamedVersions found{OpenHistory(write, language), {}};
    if (!found.store) return std::nullopt;
    // The record the name stands for, as the path step finds it (RECORD01.DAT: RECORD01.BIN).
    const fs::path record = PrepareFileNames(named).input;
    Expected<std::vector<HistoryVersion>> versions = found.store->Versions(HistorySlot::Of(record));
    if (!versions) {
        Say(write, language, POMU_TR("pomu-report", "history: %1"), {versions.error().message()});
        return std::nullopt;
    }
    found.versions = std::move(*versions);
    return found;
}

}  // namespace

int ListHistory(const Options& options, const Write& write) {
    const std::optional<NamedVersions> found =
        VersionsOf(options.files[0], write, options.language);
    if (!found) return 1;
    // The text is gathered and written in one go. With --csv a record without versions still gives
    // the header.
    std::string out = options.csv ? VersionCsvHeader() : std::string();
    int number = 0;
    for (const HistoryVersion& version : found->versions) {
        const VersionLine line{++number, version.firstSeen, version.turnOrFormation,
                               version.operationName, version.size};
        out += options.json  ? VersionJson(line)
               : options.csv ? VersionCsv(line)
                             : VersionText(line);
    }
    write(Stream::kOut, out);
    return 0;
}

std::string GrowthLines(const Options& options, const GrowthSource& source,
                        const GrowthStep& step) {
    // Used by Batch::Run for records and by HistorySeries for versions, so both print the same
    // formats. ParseArguments refuses --json together with --csv, so the order of the tests
    // decides nothing.
    if (options.json) return GrowthJson(source, step);
    return options.csv ? GrowthCsv(source, step) : GrowthText(source, step);
}

int HistorySeries(const Options& options, const Write& write) {
    std::optional<NamedVersions> found = VersionsOf(options.files[0], write, options.language);
    if (!found) return 1;
    const std::string file = Utf8(options.files[0]);
    write(Stream::kOut, options.csv ? GrowthCsvHeader() : std::string());
    int step = 0;
    for (const HistoryVersion& version : found->versions) {
        // Versions are fetched one by one, so a long history does not have to fit in memory at
        // once. If one fails, the steps before it are already printed and the status is 1.
        const Expected<std::string> bytes = found->store->Bytes(version.id);
        if (!bytes) {
            Say(write, options.language, POMU_TR("pomu-report", "history: %1"),
                {bytes.error().message()});
            return 1;
        }
        ++step;
        // The step is given twice, as the position in the series and as the version's number; here
        // the two are the same.
        const GrowthSource source{step, file, step, version.firstSeen};
        write(Stream::kOut, GrowthLines(options, source, GrowthOf(ImageFromBytes(*bytes))));
    }
    return 0;
}

int ExportVersion(const Options& options, const Write& write) {
    const std::string numberText = Utf8(options.files[1]);
    std::size_t number = 0;
    const auto [end, error] =
        std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);
    // The whole text has to be a number: "3x" stops before its end, "-1" and "" do not parse, a
    // number too large for size_t gives an error, and 0 is refused because versions count from 1.
    // This is checked before the history is opened.
    if (error != std::errc() || end != numberText.data() + numberText.size() || number == 0) {
        Say(write, options.language,
            POMU_TR("pomu-report", "--history-export: N is a version's number, from 1: %1"),
            {Shown(options.files[1])});
        return 2;
    }
    std::optional<NamedVersions> found = VersionsOf(options.files[0], write, options.language);
    if (!found) return 1;
    // Also covers a record without versions, where the store may be empty: any number from 1 is
    // then too large, and the store is not touched.
    if (number > found->versions.size()) {
        Say(write, options.language, POMU_TR("pomu-report", "%1: no version %2 (%3 kept)"),
            {Shown(options.files[0]), numberText, std::to_string(found->versions.size())});
        return 1;
    }
    // The number is now between 1 and the count, so with three versions kept, 3 reads index 2.
    const Expected<std::string> bytes = found->store->Bytes(found->versions[number - 1].id);
    const fs::path& out = options.files[2];
    // A failed read is carried over as the error of the writing, so that one check handles both
    // and the output file is not touched.
    const Expected<void> written =
        bytes ? WriteVersionFile(out, *bytes, options.force) : Expected<void>(bytes.error());
    if (!written) {
        const l10n::Text message = written.error() == std::errc::file_exists
                                       ? POMU_TR("pomu-report", "%1: %2 (replace it with --force)")
                                       : POMU_TR("pomu-report", "%1: %2");
        Say(write, options.language, message, {Shown(out), written.error().message()});
        return 1;
    }
    return 0;
}

}  // namespace pomu::cli
