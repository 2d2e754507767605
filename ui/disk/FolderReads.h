#pragma once

#include <QString>
#include <memory>

#include "ui/path/FolderEntry.h"
#include "ui/vcl/FolderSource.h"

namespace disk {

// What the file controls show of folders, read by the file system's threads (see FileSystem),
// never on the window's thread.

// The files of a folder that are not hidden, in the core's list order: its records for the
// records' mask, else those whose names match `mask` (letter case ignored; "*.*" every file). A
// folder that cannot be read lists nothing: the folder list tells what is wrong.
std::shared_ptr<const paths::FolderEntries> ListFiles(const QString& folder, const QString& mask);

// A folder as the folder list shows it, or its nearest existing parent's when it is gone and
// `orNearestParent` is asked for.
vcl::TFolderRead ReadFolder(const QString& folder, bool orNearestParent);

// Whether the folder is there.
bool FolderExists(const QString& folder);

}  // namespace disk
