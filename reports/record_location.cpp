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

std::vector<fs::path> RecordsIn(const fs::path& folder, std::error_code& error) {
    std::vector<fs::path> records;
    ForEachFolderEntry(
        folder,
        [&](const fs::path& name, EntryKind kind) {
            if (IsRecordName(name) && kind != EntryKind::kFolder) records.push_back(folder / name);
        },
        error);
    std::sort(records.begin(), records.end());
    return records;
}

ChosenRecord OpenChosenRecord(const fs::path& chosen, FolderNames* known) {
    ChosenRecord record{DerivePaths(chosen), std::nullopt, {}};
    record.file = OpenRecord(record.paths.input, &record.reason);
    if (record.file || record.reason != std::errc::no_such_file_or_directory) return record;
    std::error_code unread;  // the folder's, when it could not be looked through
    ReportPaths found = PrepareFileNames(chosen, known, &unread);
    if (found.input != record.paths.input) {
        record.paths = std::move(found);
        record.file = OpenRecord(record.paths.input, &record.reason);
        if (record.file) return record;
    }
    if (unread) record.reason = unread;
    return record;
}

}  // namespace pomu
