/*
 * Lists the differences of two records by decoding both the same way and comparing them field by
 * field, adding to one vector as it goes. Nothing is sorted afterwards, so the order of the calls
 * in DiffRecords is the order of the result. Characters are paired by roster index and stock
 * counters by their offset in kStockGroups.
 */
#include "reports/record_diff.h"

#include "record/character_sheet.h"
#include "record/tables.h"
#include "reports/equipment_text.h"
#include "reports/record_view.h"
#include "reports/stock_report.h"

namespace pomu {

namespace {

using Kind = RecordChange::Kind;

void CompareTexts(std::vector<RecordChange>& changes, Kind kind, const std::string& older,
                  const std::string& newer) {
    if (older != newer) changes.push_back({kind, -1, -1, older, newer});
}

void CompareCharacter(std::vector<RecordChange>& changes, int character,
                      const CharacterSheet& older, const CharacterSheet& newer) {
    for (int a = 0; a < kAbilityCount; ++a) {
        const Ability& was = older.abilities[a];
        const Ability& is = newer.abilities[a];
        // Level and points are separate entries with the same slot, level first: going from level
        // 2 with 10 points to level 3 with 12 gives two. CompareRecords depends on that order, as
        // MarkCell keeps the first change of a cell.
        if (was.level != is.level) {
            changes.push_back({Kind::kLevel, character, a, {}, {}, was.level, is.level});
        }
        if (was.points != is.points) {
            changes.push_back({Kind::kPoints, character, a, {}, {}, was.points, is.points});
        }
    }
    if (older.loader != newer.loader) {
        changes.push_back({Kind::kLoader, character, -1, LoaderText(older.loader),
                           LoaderText(newer.loader), older.loader, newer.loader});
    }
    for (int slot = 0; slot < kWeaponSlotCount; ++slot) {
        const WeaponSlot& was = older.weapons[slot];
        const WeaponSlot& is = newer.weapons[slot];
        // A count that changes alone still makes an entry, with equal texts and indexes on both
        // sides; Hidden in the compare view then shows the counts.
        if (was != is) {
            changes.push_back({Kind::kWeapon, character, slot, WeaponText(was.index),
                               WeaponText(is.index), was.index, is.index, was.count, is.count});
        }
    }
}

}  // namespace

std::vector<RecordChange> DiffRecords(const RecordImage& older, const RecordImage& newer) {
    std::vector<RecordChange> changes;
    CompareTexts(changes, Kind::kOperation, OperationName(older), OperationName(newer));
    CompareTexts(changes, Kind::kTurn, TurnOrFormation(older), TurnOrFormation(newer));
    CompareTexts(changes, Kind::kComment, RecordComment(older), RecordComment(newer));
    const auto olderSheets = DecodeCharacterSheets(older);
    const auto newerSheets = DecodeCharacterSheets(newer);
    for (int character = 0; character < kCharacterCount; ++character) {
        CompareCharacter(changes, character, olderSheets[character], newerSheets[character]);
    }
    for (const StockGroup& group : kStockGroups) {
        for (const StockItem& item : group.items) {
            const std::int32_t before = StockCounter(older, item.offset);
            const std::int32_t after = StockCounter(newer, item.offset);
            if (before != after) {
                // The offset goes into `slot`, where MarkStock looks for it to find the counter's
                // row.
                changes.push_back({Kind::kStock, -1, item.offset, {}, {}, before, after});
            }
        }
    }
    return changes;
}

}  // namespace pomu
