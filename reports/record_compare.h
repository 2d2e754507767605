#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "record/record_image.h"
#include "reports/record_view.h"
#include "reports/stock_report.h"

namespace pomu {

// The words of the compare view, as Shift-JIS bytes: the window and the page both show these.
namespace compare_text {
// 古い記録 / 新しい記録: the two records' headings.
inline constexpr std::string_view kOlder = "\x8C\xC3\x82\xA2\x8B\x4C\x98\x5E";
inline constexpr std::string_view kNewer = "\x90\x56\x82\xB5\x82\xA2\x8B\x4C\x98\x5E";
// 品目 / 古い / 新しい / 差: the stock table's column headings.
inline constexpr std::string_view kItem = "\x95\x69\x96\xDA";
inline constexpr std::string_view kOldColumn = "\x8C\xC3\x82\xA2";
inline constexpr std::string_view kNewColumn = "\x90\x56\x82\xB5\x82\xA2";
inline constexpr std::string_view kDifference = "\x8D\xB7";
// 新旧を入れ替える: swaps which record is the older.
inline constexpr std::string_view kSwap =
    "\x90\x56\x8B\x8C\x82\xF0\x93\xFC\x82\xEA\x91\xD6\x82\xA6\x82\xE9";
// この記録と比べる: the file list's action; 比べる: the page's action on a list item.
inline constexpr std::string_view kCompareWith =
    "\x82\xB1\x82\xCC\x8B\x4C\x98\x5E\x82\xC6\x94\xE4\x82\xD7\x82\xE9";
inline constexpr std::string_view kCompare = "\x94\xE4\x82\xD7\x82\xE9";
// 記録の比較: the compare view's title.
inline constexpr std::string_view kTitle = "\x8B\x4C\x98\x5E\x82\xCC\x94\xE4\x8A\x72";
// 作戦名 / ターン / コメント: the three boxes' labels; 閉じる closes the view.
inline constexpr std::string_view kOperationLabel = "\x8D\xEC\x90\xED\x96\xBC";
inline constexpr std::string_view kTurnLabel = "\x83\x5E\x81\x5B\x83\x93";
inline constexpr std::string_view kCommentLabel = "\x83\x52\x83\x81\x83\x93\x83\x67";
inline constexpr std::string_view kClose = "\x95\xC2\x82\xB6\x82\xE9";
// ≠ between a box's old and new text when they differ, ＝ when they do not: a sign beside the
// colour.
inline constexpr std::string_view kDiffers = "\x81\x82";
inline constexpr std::string_view kEqual = "\x81\x81";
// " 項目が変わりました" after the number of changed items; 同じ内容です when there is none.
inline constexpr std::string_view kChangedItems =
    " \x8D\x80\x96\xDA\x82\xAA\x95\xCF\x82\xED\x82\xE8\x82\xDC\x82\xB5\x82\xBD";
inline constexpr std::string_view kSame = "\x93\xAF\x82\xB6\x93\xE0\x97\x65\x82\xC5\x82\xB7";
// " → " between an old and a new value.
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
    // "N 項目が変わりました", or "同じ内容です" when nothing changed (Shift-JIS).
    std::string summary;
};

RecordCompare CompareRecords(const RecordImage& older, const RecordImage& newer);

// A table text without the spaces that fill it to its width.
std::string_view Trimmed(std::string_view text);

// A difference as the compare view and --diff show it: "+3", "-2", "0".
std::string SignedNumber(std::int32_t value);

}  // namespace pomu
