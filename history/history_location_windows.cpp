/*
 * Picks the path from environment variables alone, an empty one counting as unset.
 */
#include <cstdlib>

#include "history/history_location.h"

namespace pomu {

std::filesystem::path HistoryFile() {
    const auto set = [](const wchar_t* name) {
        // The wide call keeps folder names that the ANSI code page cannot hold.
        const wchar_t* value = _wgetenv(name);
        return value != nullptr && *value != L'\0' ? value : nullptr;
    };
    if (const wchar_t* chosen = set(L"POMU_HISTORY")) return chosen;
    const wchar_t* local = set(L"LOCALAPPDATA");
    if (local == nullptr) return {};
    return std::filesystem::path(local) / L"pomu" / L"history.sqlite";
}

}  // namespace pomu
