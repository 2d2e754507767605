#pragma once

// A slot's history as the history window lists it, and a version written out as a file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "history/history_store.h"

namespace pomu {

struct ListedVersion {
    int number = 0;  // from 1, the oldest, as pomu-report --history numbers them
    HistoryVersion version;
    std::string bytes;  // when asked for
};

// The slot's versions, oldest first, with their bytes when `withBytes`.
Expected<std::vector<ListedVersion>> ListVersions(HistoryStore& store, const HistorySlot& slot,
                                                  bool withBytes);

// Writes a version's bytes to `out`: as a new file (refused when one is there), or, with
// `replace`, through a temporary beside it that takes its place when whole. A failure leaves
// nothing of the new bytes.
Expected<void> WriteVersionFile(const std::filesystem::path& out, std::string_view bytes,
                                bool replace);

}  // namespace pomu
