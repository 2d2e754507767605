#include <QDir>
#include <algorithm>
#include <filesystem>
#include <set>

#include "ui/disk/Drives.h"
#include "ui/path/PathText.h"

namespace disk {

using paths::FromPath;
using paths::ShownName;
using paths::ToPath;

namespace {

namespace fs = std::filesystem;

// The folders Wine prefixes are kept in: WINEPREFIX, Wine's own default, and the folders of
// winetricks, PlayOnLinux and Bottles, each holding one prefix per folder.
std::vector<fs::path> PrefixesOf(const fs::path& home) {
    std::vector<fs::path> prefixes;
    if (const QString given = qEnvironmentVariable("WINEPREFIX"); !given.isEmpty()) {
        prefixes.push_back(ToPath(given));
    }
    prefixes.push_back(home / ".wine");
    for (const char* holder :
         {".local/share/wineprefixes", ".PlayOnLinux/wineprefix", ".local/share/bottles/bottles"}) {
        std::error_code error;
        for (fs::directory_iterator it(home / holder, error), end; !error && it != end;
             it.increment(error)) {
            prefixes.push_back(it->path());
        }
    }
    return prefixes;
}

// A drive of a prefix: its link in dosdevices, "c:" to "z:", that leads to a folder.
bool IsDriveLink(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    std::error_code error;
    return name.size() == 2 && name[0] >= 'a' && name[0] <= 'z' && name[1] == ':' &&
           fs::is_directory(entry.path(), error);
}

}  // namespace

QList<vcl::TDrive> WineDrives() {
    const fs::path home = ToPath(QDir::homePath());
    std::set<fs::path> seen;
    QList<vcl::TDrive> drives;
    for (const fs::path& prefix : PrefixesOf(home)) {
        std::error_code error;
        const fs::path real = fs::canonical(prefix / "dosdevices", error);
        if (error || !seen.insert(real).second) continue;
        // "C: (Wine)" for Wine's own prefix, else with the prefix's name: "C: (Wine game)".
        const QString tag = prefix == home / ".wine"
                                ? QStringLiteral("Wine")
                                : QStringLiteral("Wine ") + ShownName(prefix.filename());
        std::vector<fs::directory_entry> links;
        for (fs::directory_iterator it(real, error), end; !error && it != end;
             it.increment(error)) {
            if (IsDriveLink(*it)) links.push_back(*it);
        }
        std::sort(links.begin(), links.end());
        for (const fs::directory_entry& link : links) {
            const fs::path root = fs::canonical(link.path(), error);
            if (error) continue;
            const QString letter =
                QString::fromStdString(link.path().filename().string()).toUpper();
            drives.append({FromPath(root), QStringLiteral("%1 (%2)").arg(letter, tag)});
        }
    }
    return drives;
}

}  // namespace disk
