#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <vector>

namespace vcl {

// What the file controls show of folders, read by the file system's threads (see TFileSystem),
// never on the window's thread.

// A name in a folder: as it is shown, and as a path takes it (see FromPath).
struct TFolderEntry {
    QString shown;
    QString name;
};
using TFolderEntries = std::vector<TFolderEntry>;

// The entries of a folder that are not hidden, by kind, sorted by their shown names (letter
// case ignored), each read as the file system gives it. `keep` says which names to keep.
// `unreadable` says why the folder could not be opened for listing, if it could not.
TFolderEntries ReadEntries(const std::filesystem::path& folder, bool folders,
                           const std::function<bool(const QString& shown)>& keep,
                           std::error_code& unreadable);

// The files of a folder whose names match `mask` (letter case ignored; "*.*" every file). A
// folder that cannot be read lists nothing: the folder list tells what is wrong.
std::shared_ptr<const TFolderEntries> ListFiles(const QString& folder, const QString& mask);

// A folder as the folder list shows it: its subfolders.
struct TFolderRead {
    QString folder;  // the folder read: the one asked for, or its nearest existing parent
    bool readable = false;
    TFolderEntries subfolders;
};
TFolderRead ReadFolder(const QString& folder, bool orNearestParent);

// Whether the folder is there.
bool FolderExists(const QString& folder);

}  // namespace vcl
