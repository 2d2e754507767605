/*
 * Derives the record's path and the three report paths from a chosen file, and finds the record on
 * disk when its letter case differs. PrepareFileNames first works on the text alone through
 * DerivePaths, then settles only the input path: as derived, as chosen, or as FolderNames finds
 * it. FolderNames keeps the names of each folder in memory behind one mutex and builds its index
 * by name length as lookups ask for it. Folding touches ASCII letters only, and where several
 * names fold alike the smallest original wins.
 */
#include "reports/report_paths.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "record/system_folder.h"
#include "reports/name_case.h"

namespace pomu {

namespace fs = std::filesystem;

namespace {

using NativeString = fs::path::string_type;
using NativeChar = fs::path::value_type;

// Widens char by char where the native character is wider, which is right for ASCII text only.
NativeString Native(std::string_view ascii) { return NativeString(ascii.begin(), ascii.end()); }

// `chosen` with its extension's first three characters replaced, its file name starting at
// `nameStart` of its text: worked on the text, as a batch does this for every report of
// thousands of records, and a path is taken apart anew whenever it is made or changed.
fs::path WithExtension(const fs::path& chosen, std::size_t nameStart, std::string_view extension) {
    NativeString whole = chosen.native();
    const auto dot = whole.rfind(NativeChar('.'));
    // A dot before the file name belongs to a folder: "old.d/RECORD01" becomes
    // "old.d/RECORD01.BIN", not "old.BIN".
    if (dot == NativeString::npos || dot < nameStart) {
        whole += NativeChar('.');
        whole += Native(extension);
    } else {
        const auto after = dot + 1;
        // The count is capped at what follows the dot. With DAT, "A.BINX" becomes "A.DATX", "A.B"
        // becomes "A.DAT", and "A." replaces nothing and gets the three letters appended.
        whole.replace(after, std::min<std::size_t>(3, whole.size() - after), Native(extension));
    }
    return fs::path(std::move(whole));
}

// Where the path's file name starts in its text.
std::size_t NameStart(const fs::path& path) {
    return path.native().size() - path.filename().native().size();
}

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

NativeString FoldedName(NativeString name) {
    std::transform(name.begin(), name.end(), name.begin(), FoldAsciiCase<NativeChar>);
    return name;
}

// The record whose name differs from `wanted` only in letter case: the chosen file itself when
// it is one, else what FindIgnoringAsciiCase finds, else `wanted`.
fs::path FindRecordIgnoringCase(const fs::path& wanted, const fs::path& chosen, FolderNames& known,
                                std::error_code* unread) {
    // With the error_code form a failed check does not throw; it counts as not existing and the
    // search goes on.
    std::error_code error;
    if (fs::exists(wanted, error)) return wanted;
    // Choosing "record07.bin" derives "record07.BIN". The two match when folded, so the chosen
    // file is taken without reading its folder, even if another spelling comes earlier in order.
    if (EqualIgnoringAsciiCase<NativeChar>(chosen.filename().native(),
                                           wanted.filename().native()) &&
        IsFile(chosen)) {
        return chosen;
    }
    fs::path found = FindIgnoringAsciiCase(wanted, known, unread);
    // Giving back the derived path when nothing matches leaves the caller a name to try to open
    // and report on.
    return found.empty() ? wanted : found;
}

}  // namespace

FolderNames::Folder FolderNames::Gather(Name namesEndedByNul, std::error_code unread) {
    Folder gathered;
    gathered.names = std::move(namesEndedByNul);
    gathered.folded = FoldedName(gathered.names);
    gathered.unread = unread;
    return gathered;
}

FolderNames::Name FolderNames::Find(const fs::path& folder, const Name& name,
                                    std::error_code* error) {
    if (error != nullptr) error->clear();
    Name read;
    std::error_code unread;
    // Outside the lock: reading may take long.
    if (!Knows(folder)) AppendFolderEntryNames(folder, read, unread);
    // Two threads may both have read the same folder; the first to get here stores its names and
    // the other's are dropped. Entries are never erased, so a folder known at the check above is
    // still present now.
    const std::lock_guard lock(mutex_);
    auto entry = folders_.find(folder);
    if (entry == folders_.end()) {
        entry = folders_.emplace(folder, Gather(std::move(read), unread)).first;
    }
    // The index holds views into this entry's two buffers. They stay valid because map nodes do
    // not move and the buffers are not changed once stored, so index only after the folder is in
    // the map.
    Folder& known = entry->second;
    auto [index, unindexed] = known.byLength.try_emplace(name.size());
    if (unindexed) {
        for (std::size_t start = 0; start < known.names.size();) {
            const std::size_t end = known.names.find(NativeChar('\0'), start);
            if (end - start == name.size()) {
                const NameView original(known.names.data() + start, end - start);
                const NameView folded(known.folded.data() + start, end - start);
                // Folding replaces characters one for one, so the same offsets cut the same name
                // from both buffers. "record01.bin" and "Record01.bin" share one key, and the
                // latter is kept since 'R' sorts before 'r'.
                auto [first, added] = index->second.try_emplace(folded, original);
                if (!added && original < first->second) first->second = original;
            }
            start = end + 1;
        }
    }
    const auto found = index->second.find(FoldedName(name));
    // Returned as a copy, because Know may replace the buffers as soon as the lock is released.
    if (found != index->second.end()) return Name(found->second);
    if (error != nullptr) *error = known.unread;
    return Name();
}

void FolderNames::Know(const fs::path& folder, const std::vector<Name>& names) {
    Name namesEndedByNul;
    for (const Name& name : names) {
        namesEndedByNul += name;
        namesEndedByNul += NativeChar('\0');
    }
    Folder gathered = Gather(std::move(namesEndedByNul));
    const std::lock_guard lock(mutex_);
    // Replaces the whole entry, so the old index, whose views point into the old buffers, and any
    // old read error go with it.
    folders_.insert_or_assign(folder, std::move(gathered));
}

bool FolderNames::Knows(const fs::path& folder) const {
    const std::lock_guard lock(mutex_);
    return folders_.contains(folder);
}

fs::path FindIgnoringAsciiCase(const fs::path& wanted, FolderNames& known,
                               std::error_code* unread) {
    std::error_code error;
    if (fs::exists(wanted, error)) return wanted;
    // A bare file name is looked for in ".", but the result below is again a bare name, without
    // "./" in front.
    const fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
    const NativeString found = known.Find(folder, wanted.filename().native(), unread);
    if (found.empty()) return {};
    return wanted.has_parent_path() ? wanted.parent_path() / found : fs::path(found);
}

fs::path DeriveRecordPath(const fs::path& chosen) {
    return chosen.empty() ? fs::path() : WithExtension(chosen, NameStart(chosen), "BIN");
}

bool NamesItsOwnRecord(const fs::path& chosen) {
    if (chosen.empty()) return true;  // its record's path is empty too
    const NativeString& whole = chosen.native();
    const auto dot = whole.rfind(NativeChar('.'));
    // The comparison is exact in letter case: "A.BINX" passes, "A.bin" and "A.BI" do not.
    return dot != NativeString::npos && dot >= NameStart(chosen) &&
           whole.compare(dot + 1, 3, Native("BIN")) == 0;
}

ReportPaths DerivePaths(const fs::path& chosen) {
    if (chosen.empty()) return {};
    const std::size_t nameStart = NameStart(chosen);
    return {
        WithExtension(chosen, nameStart, "BIN"),
        WithExtension(chosen, nameStart, "DAT"),
        WithExtension(chosen, nameStart, "WPN"),
        WithExtension(chosen, nameStart, "ZST"),
    };
}

ReportPaths PrepareFileNames(const fs::path& chosen, FolderNames* known, std::error_code* error) {
    if (error != nullptr) error->clear();
    ReportPaths paths = DerivePaths(chosen);
    if (paths.input.empty()) return paths;
    FolderNames once;
    // Only the record's path takes the letter case found; the reports keep the chosen stem, so
    // "record07.bin" still goes with "record07.DAT".
    paths.input =
        FindRecordIgnoringCase(paths.input, chosen, known != nullptr ? *known : once, error);
    return paths;
}

}  // namespace pomu
