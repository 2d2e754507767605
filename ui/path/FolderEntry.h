#pragma once

#include <QString>
#include <vector>

namespace paths {

// A name in a folder: as it is shown, and as a path takes it (see FromPath).
struct FolderEntry {
    QString shown;
    QString name;
};
using FolderEntries = std::vector<FolderEntry>;

}  // namespace paths
