#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record/record_image.h"

namespace pomu {

// One thing that differs between two records.
struct RecordChange {
    enum class Kind {
        kOperation,  // texts: the operation names
        kTurn,       // texts: the turn or formation as the view shows it
        kComment,    // texts: the comments
        kLevel,      // values: an ability's level (-1: absent); `slot` is the ability
        kPoints,     // values: an ability's points; `slot` is the ability
        kLoader,     // values: the loader indexes; texts: as the view shows them
        kWeapon,     // values: the weapon indexes, counts: theirs; `slot` is the slot (0..3)
        kStock,      // values: a stock counter; `slot` is its offset
    };
    Kind kind;
    int character = -1;  // 0..20 for a character's change
    int slot = -1;
    std::string oldText, newText;  // Shift-JIS
    std::int32_t oldValue = 0, newValue = 0;
    std::int32_t oldCount = 0, newCount = 0;
};

// What differs between an older and a newer record, in the order of the record view: operation,
// turn, comment, then character by character their levels, points, loader and weapons, then the
// stock counters in the order of the stock report. Nothing when the two show the same.
std::vector<RecordChange> DiffRecords(const RecordImage& older, const RecordImage& newer);

}  // namespace pomu
