#include "reports/record_location.h"

#include <algorithm>

#include "record/record_file.h"
#include "record/system_folder.h"

namespace pomu {

namespace fs = std::filesystem;

namespace {

// The glob's two ends: what a record's name starts and ends with.
constexpr std::size_t kStar = kRecordNameGlob.find('*');
constexpr std::string_view kPrefix = kRecordNameGlob.substr(0, kStar);
constexpr std::string_view kSuffix = kRecordNameGlob.substr(kStar + 1);

template <class Char>
bool EqualsIgnoringAsciiCase(std::basic_string_view<Char> text, std::string_view upper) {
    const auto fold = [](Char c) {
        return c >= Char('a') && c <= Char('z') ? Char(c - 'a' + 'A') : c;
    };
    return std::equal(text.begin(), text.end(), upper.begin(), upper.end(),
                      [&fold](Char c, char u) { return fold(c) == Char(u); });
}

template <class Char>
bool MatchesGlob(std::basic_string_view<Char> name) {
    return name.size() >= kPrefix.size() + kSuffix.size() &&
           EqualsIgnoringAsciiCase(name.substr(0, kPrefix.size()), kPrefix) &&
           EqualsIgnoringAsciiCase(name.substr(name.size() - kSuffix.size()), kSuffix);
}

}  // namespace

bool IsRecordName(std::string_view name) { return MatchesGlob(name); }

bool IsRecordName(const fs::path& name) {
    return MatchesGlob(std::basic_string_view<fs::path::value_type>(name.native()));
}

FolderRecords RecordsIn(const fs::path& folder) {
    FolderRecords found;
    std::error_code unread;
    ForEachFolderEntry(
        folder,
        [&](const fs::path& name, EntryKind kind) {
            if (IsRecordName(name) && kind != EntryKind::kFolder) found.records.push_back(folder / name);
        },
        unread);
    std::sort(found.records.begin(), found.records.end());
    if (unread) found.result = {Outcome::kRecordNotFound, unread};
    return found;
}

ChosenRecord OpenChosenRecord(const fs::path& chosen, FolderNames* known) {
    ChosenRecord record{DerivePaths(chosen), std::nullopt, {}};
    std::error_code reason;
    record.file = OpenRecord(record.paths.input, &reason);
    if (!record.file && reason == std::errc::no_such_file_or_directory) {
        std::error_code unread;  // the folder's, when it could not be looked through
        ReportPaths found = PrepareFileNames(chosen, known, &unread);
        if (found.input != record.paths.input) {
            record.paths = std::move(found);
            record.file = OpenRecord(record.paths.input, &reason);
        }
        if (!record.file && unread) reason = unread;
    }
    if (!record.file) record.result = {Outcome::kRecordNotFound, reason};
    return record;
}

}  // namespace pomu
