/*
 * Decides which file names are records, lists a folder's files in display order and opens a chosen
 * record. The name tests match the two ends of kRecordNameGlob, and the listings pass folder
 * entries through such a test, or a caller's own, before sorting. Opening tries the path as given
 * and turns to the folder's names only when no such file exists.
 */
#include "reports/record_location.h"

#include <algorithm>

#include "record/record_file.h"
#include "record/system_folder.h"
#include "reports/name_case.h"

namespace pomu {

namespace fs = std::filesystem;

namespace {

// The glob's two ends: what a record's name starts and ends with.
constexpr std::size_t kStar = kRecordNameGlob.find('*');
constexpr std::string_view kPrefix = kRecordNameGlob.substr(0, kStar);
constexpr std::string_view kSuffix = kRecordNameGlob.substr(kStar + 1);

// Whether a part of a name is `ascii` (upper case) but for letter case.
template <class Char>
bool MatchesIgnoringAsciiCase(std::basic_string_view<Char> part, std::string_view ascii) {
    const std::basic_string<Char> wide(ascii.begin(), ascii.end());
    return EqualIgnoringAsciiCase(part, std::basic_string_view<Char>(wide));
}

template <class Char>
bool MatchesGlob(std::basic_string_view<Char> name) {
    // The length test comes first: it keeps both substr calls within the name and stops the two
    // ends from sharing characters. With ends "AB" and "BC", "ABC" has 3 characters, fewer than 4,
    // and is refused; "ABBC" passes, the star standing for nothing.
    return name.size() >= kPrefix.size() + kSuffix.size() &&
           MatchesIgnoringAsciiCase(name.substr(0, kPrefix.size()), kPrefix) &&
           MatchesIgnoringAsciiCase(name.substr(name.size() - kSuffix.size()), kSuffix);
}

}  // namespace

bool IsRecordName(std::string_view name) { return MatchesGlob(name); }

bool IsRecordName(const fs::path& name) {
    return MatchesGlob(std::basic_string_view<fs::path::value_type>(name.native()));
}

bool IsRecordEntry(const fs::path& name, EntryKind kind) {
    return kind == EntryKind::kFile && IsRecordName(name);
}

bool ListedBefore(const fs::path& a, const fs::path& b) {
    using View = std::basic_string_view<fs::path::value_type>;
    // The views select the template in name_case.h; plain native() strings would convert back to
    // paths and make this function call itself.
    return ListedBefore(View(a.native()), View(b.native()));
}

namespace {

FolderFiles EntriesIn(const fs::path& folder,
                      const std::function<bool(const fs::path& name, EntryKind kind)>& keep) {
    FolderFiles found;
    std::error_code unread;
    found.read = ForEachFolderEntry(
        folder,
        [&](const fs::path& name, EntryKind kind) {
            if (keep(name, kind)) found.names.push_back(name);
        },
        unread);
    std::sort(found.names.begin(), found.names.end(),
              [](const fs::path& a, const fs::path& b) { return ListedBefore(a, b); });
    // Names gathered before the failure stay in the list beside the error.
    if (unread) found.result = {Outcome::kRecordNotFound, unread};
    return found;
}

}  // namespace

FolderFiles RecordsIn(const fs::path& folder) { return EntriesIn(folder, IsRecordEntry); }

FolderFiles FilesIn(const fs::path& folder, const std::function<bool(const fs::path& name)>& keep) {
    return EntriesIn(folder, [&keep](const fs::path& name, EntryKind kind) {
        return kind == EntryKind::kFile && keep(name);
    });
}

ChosenRecord OpenChosenRecord(const fs::path& chosen, FolderNames* known) {
    ChosenRecord record{DerivePaths(chosen), std::error_code(), {}};
    record.file = OpenRecord(record.paths.input);
    std::error_code reason = record.file.error();
    if (!record.file && reason == std::errc::no_such_file_or_directory) {
        std::error_code unread;  // the folder's, when it could not be looked through
        ReportPaths found = PrepareFileNames(chosen, known, &unread);
        // Only a different path is worth a second open; the paths are replaced as a whole, so that
        // they keep belonging to one record.
        if (found.input != record.paths.input) {
            record.paths = std::move(found);
            record.file = OpenRecord(record.paths.input);
            reason = record.file.error();
        }
        // When the folder could not be looked through, its error is reported in place of the
        // missing file's.
        if (!record.file && unread) reason = unread;
    }
    if (!record.file) record.result = {Outcome::kRecordNotFound, reason};
    return record;
}

}  // namespace pomu
