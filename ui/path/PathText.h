#pragma once

// File names between the file system and Qt: a thin adapter over text/path_text.h, which says
// how names become text and back. FromPath and ToPath undo each other.

#include <QString>
#include <filesystem>

namespace paths {

QString FromPath(const std::filesystem::path& path);
std::filesystem::path ToPath(const QString& path);
// A name as it is shown: as it is when it is UTF-8, else read as Shift-JIS.
QString ShownName(const std::filesystem::path& name);
// A path as it is shown: each of its names as ShownName shows it.
QString ShownPath(const std::filesystem::path& path);

}  // namespace paths
