#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "l10n/translatable.h"
#include "record/record_image.h"
#include "reports/record_view.h"
#include "reports/stock_report.h"

namespace pomu {

// The words of the compare view: the window and the page both show these, in the user's language.
namespace compare_text {
// The two records' headings.
inline constexpr l10n::Text kOlder = POMU_TR("compare", "古い記録");
inline constexpr l10n::Text kNewer = POMU_TR("compare", "新しい記録");
// The stock table's column headings.
inline constexpr l10n::Text kItem = POMU_TR("compare", "品目");
inline constexpr l10n::Text kOldColumn = POMU_TR("compare", "古い");
inline constexpr l10n::Text kNewColumn = POMU_TR("compare", "新しい");
inline constexpr l10n::Text kDifference = POMU_TR("compare", "差");
// Swaps which record is the older.
inline constexpr l10n::Text kSwap = POMU_TR("compare", "新旧を入れ替える");
// The file list's action; the page's action on a list item.
inline constexpr l10n::Text kCompareWith = POMU_TR("compare", "この記録と比べる");
inline constexpr l10n::Text kCompare = POMU_TR("compare", "比べる");
// The compare view's title.
inline constexpr l10n::Text kTitle = POMU_TR("compare", "記録の比較");
// The three boxes' labels; kClose closes the view.
inline constexpr l10n::Text kOperationLabel = POMU_TR("compare", "作戦名");
inline constexpr l10n::Text kTurnLabel = POMU_TR("compare", "ターン");
inline constexpr l10n::Text kCommentLabel = POMU_TR("compare", "コメント");
inline constexpr l10n::Text kClose = POMU_TR("compare", "閉じる");
// The number of changed items in place of %1; kSame when there is none.
inline constexpr l10n::Text kChangedItems = POMU_TR("compare", "%1 項目が変わりました");
inline constexpr l10n::Text kSame = POMU_TR("compare", "同じ内容です");
// Signs, the same in every language: ≠ between a box's old and new text when they differ, ＝
// when they do not (a sign beside the colour); " → " between an old and a new value (Shift-JIS,
// as it joins the records' own texts).
inline constexpr std::string_view kDiffers = "≠";
inline constexpr std::string_view kEqual = "＝";
inline constexpr std::string_view kArrow = " \x81\xA8 ";
}  // namespace compare_text

// One of the three boxes in both records.
struct ComparedText {
    std::string older, newer;  // Shift-JIS
    bool changed = false;
};

// One cell of the 12 x 22 grid in both records.
struct ComparedCell {
    std::string older, newer;  // the record view's texts, Shift-JIS
    bool changed = false;
    // What the compare grid shows: the new text, or for a changed cell "old → new" (table texts
    // without their filling spaces). A cell whose text stayed but whose hidden value changed (an
    // ability's points, a weapon's count) adds them: "3 (pt 10 → 12)", "M51 (x3 → x5)".
    std::string shown;
};

// One stock counter in both records.
struct ComparedStock {
    std::string_view label;  // the stock report's label without its filling spaces
    int offset = 0;
    std::int32_t older = 0, newer = 0;
    bool changed = false;
};

struct ComparedStockGroup {
    std::string_view title;  // Shift-JIS, as the stock report heads it
    std::vector<ComparedStock> rows;
};

// What the compare view shows of an older and a newer record. The marks follow DiffRecords, so
// the window, the page and `pomu-report --diff` agree on what changed.
struct RecordCompare {
    ComparedText operationName, turnOrFormation, comment;
    std::array<std::array<ComparedCell, kGridColumns>, kGridRows> cells;  // [row][column]
    std::array<ComparedStockGroup, kStockGroupCount> stock;  // weapons, loaders, aircraft
    // The changed items: changed boxes + changed cells + changed stock counters. An ability
    // whose level and points both changed is one cell, so one item, where --diff has two lines.
    int changedItems = 0;
};

// What the compare says of itself: compare_text::kSame when nothing changed, else
// compare_text::kChangedItems, whose %1 stands for the number of changed items.
constexpr l10n::Text SummaryText(int changedItems) {
    return changedItems == 0 ? compare_text::kSame : compare_text::kChangedItems;
}

RecordCompare CompareRecords(const RecordImage& older, const RecordImage& newer);

// A table text without the spaces that fill it to its width.
std::string_view Trimmed(std::string_view text);

// A difference as the compare view and --diff show it: "+3", "-2", "0".
std::string SignedNumber(std::int32_t value);

}  // namespace pomu
