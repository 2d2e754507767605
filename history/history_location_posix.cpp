/*
 * Builds the path from environment variables read anew on each call, without touching the disk.
 */
#include <cstdlib>

#include "history/history_location.h"

namespace pomu {

std::filesystem::path HistoryFile() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable set but empty counts as unset: with XDG_DATA_HOME empty, HOME=/home/a gives
        // /home/a/.local/share/pomu/history.sqlite.
        return value != nullptr && *value != '\0' ? value : nullptr;
    };
    if (const char* chosen = set("POMU_HISTORY")) return chosen;
    std::filesystem::path data;
    if (const char* xdg = set("XDG_DATA_HOME")) {
        data = xdg;
    } else if (const char* home = set("HOME")) {
        data = std::filesystem::path(home) / ".local" / "share";
    } else {
        return {};
    }
    return data / "pomu" / "history.sqlite";
}

}  // namespace pomu
