#pragma once

// Where a record is: which names are records, the records of a folder, and the record a chosen
// name stands for. The command line, the window and the page all ask here.

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "record/system_file.h"
#include "record/system_folder.h"
#include "reports/outcome.h"
#include "reports/report_paths.h"

namespace pomu {

// The names of save records as a glob, for file dialogs, the window's file filter and the
// desktop's file type (data/org.pomu.Pomu.xml): letter case is ignored wherever it is used.
inline constexpr std::string_view kRecordNameGlob = "RECORD*.BIN";

// Whether a file name (without its folder) matches kRecordNameGlob, ASCII letter case ignored.
// The bytes are taken as they come (UTF-8 or Shift-JIS alike): only the ASCII ends count.
bool IsRecordName(std::string_view name);
bool IsRecordName(const std::filesystem::path& name);

// Whether an entry of a folder is a record: a file, or a link to a file, with a record's name.
// A folder, a FIFO, a device or a link that leads nowhere is none, whatever its name.
bool IsRecordEntry(const std::filesystem::path& name, EntryKind kind);

// Whether a name comes before another in a list of records or files: ASCII letter case ignored,
// then the names as they are (see ListedBefore in name_case.h).
bool ListedBefore(const std::filesystem::path& a, const std::filesystem::path& b);

// Files of a folder, by name (without the folder), in list order. A folder that cannot be read,
// whole or in part, is a record not found, for the system's reason; what was read before stays.
struct FolderFiles {
    std::vector<std::filesystem::path> names;
    FolderRead read = FolderRead::kWhole;
    Result result;
};

// The records of a folder: the entries that IsRecordEntry takes, in list order. The command
// line, the window and the page all list a folder's records through it.
FolderFiles RecordsIn(const std::filesystem::path& folder);

// The files of a folder (and links to files) whose names `keep` takes, in list order: the
// window's "every file" choice.
FolderFiles FilesIn(const std::filesystem::path& folder,
                    const std::function<bool(const std::filesystem::path& name)>& keep);

// The record a chosen file stands for, opened for reading.
struct ChosenRecord {
    ReportPaths paths;          // paths.input: the record, in the letter case found
    Expected<SystemFile> file;  // none when it does not open
    Result result;              // else a record not found, for the system's reason
};

// The path step, the letter-case lookup and the opening in one: the record is first taken as
// DerivePaths names it; other letter cases are looked for (through `known`, when given, so that
// each folder is read at most once) only when no file of that name exists, so that a record
// found as named costs no look at the disk before it is opened. When the folder could not be
// read for the lookup, its reason is the record's.
ChosenRecord OpenChosenRecord(const std::filesystem::path& chosen, FolderNames* known = nullptr);

}  // namespace pomu
