#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace pomu {

// The record to load and the three reports beside it.
struct ReportPaths {
    std::filesystem::path input;      // the record, always with the extension BIN
    std::filesystem::path ability;    // .DAT
    std::filesystem::path equipment;  // .WPN
    std::filesystem::path stock;      // .ZST
};

// The four paths from the chosen file's name alone, without looking at the disk: BIN, DAT, WPN
// and ZST in place of the first three characters of its extension, as below.
ReportPaths DerivePaths(const std::filesystem::path& chosen);
// The first of them only: the record's path.
std::filesystem::path DeriveRecordPath(const std::filesystem::path& chosen);
// Whether DeriveRecordPath gives `chosen` back (its extension starts with BIN): told from its
// text, without making a path, as a batch asks it of every name.
bool NamesItsOwnRecord(const std::filesystem::path& chosen);

// The names of the folders that the letter-case lookup has read, so that a batch of records
// reads each folder at most once, and the window can hand over what its listing knows.
// Safe to use from several threads at once.
class FolderNames {
  public:
    using Name = std::filesystem::path::string_type;

    // The first name in order in `folder` that equals `name` but for ASCII letter case; empty
    // when there is none. Reads the folder the first time it is asked about. When the folder
    // could not be read, whole or in part, a name not found among what was read comes back
    // empty with the system's reason in `error`; the reason stays with the folder.
    Name Find(const std::filesystem::path& folder, const Name& name,
              std::error_code* error = nullptr);
    // Takes the names of a folder read elsewhere, in place of anything known of it.
    void Know(const std::filesystem::path& folder, const std::vector<Name>& names);
    // Whether the folder's names are known, so that Find reads nothing.
    bool Knows(const std::filesystem::path& folder) const;

  private:
    using NameView = std::basic_string_view<Name::value_type>;
    // A folder's names in two buffers, each name ended by a NUL: as they are, and upper-cased.
    // The names of one length are indexed the first time a name of that length is looked for,
    // so that a folder of many entries costs one pass, not a table of all of them.
    struct Folder {
        Name names;
        Name folded;
        std::error_code unread;  // why the folder could not be read whole
        std::unordered_map<std::size_t, std::unordered_map<NameView, NameView>> byLength;
    };
    static Folder Gather(Name namesEndedByNul, std::error_code unread = {});
    mutable std::mutex mutex_;
    std::map<std::filesystem::path, Folder> folders_;
};

// The letter-case lookup: `wanted` when it exists, else the first name in order in its folder
// that equals its name but for ASCII letter case (record07.bin for RECORD07.BIN, found on a
// case-sensitive file system), else an empty path. `known` keeps what was read of the folder;
// `unread` gets the folder's reason when it could not be read.
std::filesystem::path FindIgnoringAsciiCase(const std::filesystem::path& wanted, FolderNames& known,
                                            std::error_code* unread = nullptr);

// The path step: derives the four paths from the chosen file by
// putting BIN, DAT, WPN and ZST in place of the first three characters of its extension.
// The extension's dot is looked for in the file name only. A name without a dot gets the
// extension appended; a shorter extension is replaced whole; characters after the third of a
// longer one stay. When <name>.BIN does not exist but a file whose name differs only in letter
// case does (record01.bin), that file is the record: the chosen file itself when it is one, else
// the first such name in order, found through `known` (a folder is then read once only) or by
// reading the folder. An empty path gives empty paths. When the folder could not be read for
// the lookup, `error` gets the system's reason (else it is cleared).
ReportPaths PrepareFileNames(const std::filesystem::path& chosen, FolderNames* known = nullptr,
                             std::error_code* error = nullptr);

}  // namespace pomu
