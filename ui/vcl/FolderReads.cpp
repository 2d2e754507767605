/*
 * Turns folders on disk into the sorted name lists the file controls show. ListFiles and
 * ReadFolder both go through ReadEntries, which filters by kind and shown name. No state is kept
 * between calls, and file system errors end up as flags or shorter lists.
 */
#include "ui/vcl/FolderReads.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "record/system_folder.h"
#include "ui/vcl/Controls.h"

namespace vcl {

TFolderEntries ReadEntries(const std::filesystem::path& folder, bool folders,
                           const std::function<bool(const QString& shown)>& keep,
                           std::error_code& unreadable) {
    using pomu::EntryKind;
    TFolderEntries entries;
    const auto add = [&](const std::filesystem::path& name, EntryKind kind) {
        if (name.native().starts_with(std::filesystem::path::value_type('.'))) return;  // hidden
        if (kind != (folders ? EntryKind::kFolder : EntryKind::kFile)) return;
        QString shown = ShownName(name);
        if (keep(shown)) entries.push_back({std::move(shown), FromPath(name)});
    };
    std::error_code error;  // later in the listing: what was read so far counts
    // `unreadable` is written in this case alone and not cleared otherwise, so callers pass a
    // fresh one.
    if (pomu::ForEachFolderEntry(folder, add, error) == pomu::FolderRead::kNotOpened) {
        unreadable = error;
    }
    std::sort(entries.begin(), entries.end(), [](const TFolderEntry& a, const TFolderEntry& b) {
        const int order = a.shown.compare(b.shown, Qt::CaseInsensitive);
        // Names equal but for case, such as "A.txt" and "a.txt", fall back to the exact name, so
        // their order is the same at every reading.
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return entries;
}

std::shared_ptr<const TFolderEntries> ListFiles(const QString& folder, const QString& mask) {
    // The converted wildcard must match the whole name. Taken literally, "*.*" would demand a dot
    // and miss "README".
    const QRegularExpression pattern(
        QRegularExpression::wildcardToRegularExpression(
            mask == QStringLiteral("*.*") ? QStringLiteral("*") : mask),
        QRegularExpression::CaseInsensitiveOption);
    std::error_code unreadable;
    return std::make_shared<const TFolderEntries>(ReadEntries(
        ToPath(folder), false,
        [&pattern](const QString& shown) { return pattern.match(shown).hasMatch(); }, unreadable));
}

TFolderRead ReadFolder(const QString& folder, bool orNearestParent) {
    TFolderRead read{folder, false, {}};
    std::error_code error;
    // With "/a/b/c" and "/a/b" gone this ends at "/a"; a path that is its own parent, such as "/",
    // stops the climb.
    while (orNearestParent && !std::filesystem::exists(ToPath(read.folder), error)) {
        const QString parent = QFileInfo(read.folder).path();
        if (parent == read.folder) break;
        read.folder = parent;
    }
    // An empty name (the process's current folder when it was removed) is no folder to read.
    // A folder that can be entered but not listed is not readable either.
    if (read.folder.isEmpty()) return read;
    std::error_code unreadable;
    read.subfolders = ReadEntries(
        ToPath(read.folder), true, [](const QString&) { return true; }, unreadable);
    // A listing that broke off midway still counts as readable.
    read.readable = !unreadable;
    return read;
}

bool FolderExists(const QString& folder) {
    std::error_code error;
    // With an error_code a failed query gives false instead of throwing.
    return std::filesystem::is_directory(ToPath(folder), error);
}

}  // namespace vcl
