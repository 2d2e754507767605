#include "ui/disk/FolderReads.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "record/system_folder.h"
#include "reports/record_location.h"
#include "ui/path/PathText.h"

namespace disk {

using paths::FolderEntries;
using paths::FromPath;
using paths::ShownName;
using paths::ToPath;

namespace {

bool IsHidden(const std::filesystem::path& name) {
    return name.native().starts_with(std::filesystem::path::value_type('.'));
}

// The entries as the lists show them, in the order the core lists them.
FolderEntries Shown(const std::vector<std::filesystem::path>& names) {
    FolderEntries entries;
    entries.reserve(names.size());
    for (const std::filesystem::path& name : names) {
        if (!IsHidden(name)) entries.push_back({ShownName(name), FromPath(name)});
    }
    return entries;
}

}  // namespace

std::shared_ptr<const FolderEntries> ListFiles(const QString& folder, const QString& mask) {
    const std::filesystem::path path = ToPath(folder);
    if (mask.compare(QString::fromLatin1(pomu::kRecordNameGlob.data(),
                                         static_cast<qsizetype>(pomu::kRecordNameGlob.size())),
                     Qt::CaseInsensitive) == 0) {
        return std::make_shared<const FolderEntries>(Shown(pomu::RecordsIn(path).names));
    }
    const QRegularExpression pattern(
        QRegularExpression::wildcardToRegularExpression(
            mask == QStringLiteral("*.*") ? QStringLiteral("*") : mask),
        QRegularExpression::CaseInsensitiveOption);
    return std::make_shared<const FolderEntries>(
        Shown(pomu::FilesIn(path, [&pattern](const std::filesystem::path& name) {
                  return pattern.match(ShownName(name)).hasMatch();
              }).names));
}

vcl::TFolderRead ReadFolder(const QString& folder, bool orNearestParent) {
    vcl::TFolderRead read{folder, false, {}};
    std::error_code error;
    while (orNearestParent && !std::filesystem::exists(ToPath(read.folder), error)) {
        const QString parent = QFileInfo(read.folder).path();
        if (parent == read.folder) break;
        read.folder = parent;
    }
    // An empty name (the process's current folder when it was removed) is no folder to read.
    // A folder that can be entered but not listed is not readable either.
    if (read.folder.isEmpty()) return read;
    std::vector<std::filesystem::path> names;
    std::error_code unread;  // later in the listing: what was read so far counts
    const pomu::FolderRead extent = pomu::ForEachFolderEntry(
        ToPath(read.folder),
        [&names](const std::filesystem::path& name, pomu::EntryKind kind) {
            if (kind == pomu::EntryKind::kFolder) names.push_back(name);
        },
        unread);
    std::sort(names.begin(), names.end(),
              [](const auto& a, const auto& b) { return pomu::ListedBefore(a, b); });
    read.subfolders = Shown(names);
    read.readable = extent != pomu::FolderRead::kNotOpened;
    return read;
}

bool FolderExists(const QString& folder) {
    std::error_code error;
    return std::filesystem::is_directory(ToPath(folder), error);
}

}  // namespace disk
