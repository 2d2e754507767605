/*
 * Builds the comparison of two records in three passes: both records' texts and stock counters are
 * filled in, the changes DiffRecords finds are marked on them, and the marks are counted. The
 * order matters, as marking writes a cell's shown text from the filled texts and finds a stock row
 * by its offset, and the count reads the marks alone. A change goes to a box, a grid cell or a
 * stock row by its kind.
 */
#include "reports/record_compare.h"

#include "reports/record_diff.h"
#include "reports/stock_report.h"

namespace pomu {

namespace {

using Kind = RecordChange::Kind;

// The grid column a character's change shows in; -1 for one the grid does not show.
int ColumnOf(const RecordChange& change) {
    // `slot` is the ability's or the weapon slot's number within the character, so it is added to
    // the first column of its block; stock and text kinds end at -1, which MarkChange tests before
    // it uses the column.
    switch (change.kind) {
        case Kind::kLevel:
        case Kind::kPoints:
            return kFirstAbilityColumn + change.slot;
        case Kind::kLoader:
            return kLoaderColumn;
        case Kind::kWeapon:
            return kFirstWeaponColumn + change.slot;
        default:
            return -1;
    }
}

std::string Arrow(std::string_view older, std::string_view newer) {
    std::string text(older);
    text += compare_text::kArrow;
    text += newer;
    return text;
}

// The hidden values of a change whose cell text stayed the same.
std::string Hidden(const RecordChange& change) {
    if (change.kind == Kind::kPoints) {
        return "pt " + Arrow(std::to_string(change.oldValue), std::to_string(change.newValue));
    }
    // Counts are looked at before indexes, so a weapon whose count changed shows that: 3 and 5
    // give "x3 → x5". Arrow adds no sign of its own, hence the second "x".
    if (change.oldCount != change.newCount) {
        return "x" + Arrow(std::to_string(change.oldCount), "x" + std::to_string(change.newCount));
    }
    // Equal counts leave the index to show: weapons 57 and 58 both have an empty text, so a slot
    // going from one to the other gives "#57 → #58".
    return "#" + Arrow(std::to_string(change.oldValue), "#" + std::to_string(change.newValue));
}

void MarkCell(ComparedCell& cell, const RecordChange& change) {
    // An ability's level change comes before its points' and its arrow says enough.
    if (cell.changed) return;
    cell.changed = true;
    // Compared without the filling spaces, so texts that differ only in those take the bracketed
    // form. Both views point into the cell's own strings, which must stay untouched until `shown`
    // is built.
    const std::string_view older = Trimmed(cell.older), newer = Trimmed(cell.newer);
    cell.shown =
        older != newer ? Arrow(older, newer) : std::string(newer) + " (" + Hidden(change) + ")";
}

ComparedText* BoxOf(RecordCompare& compare, Kind kind) {
    switch (kind) {
        case Kind::kOperation:
            return &compare.operationName;
        case Kind::kTurn:
            return &compare.turnOrFormation;
        case Kind::kComment:
            return &compare.comment;
        default:
            return nullptr;
    }
}

// Both records' boxes and cells as the record view shows them; a cell shows its new text.
void FillTexts(RecordCompare& compare, RecordViewTexts was, RecordViewTexts is) {
    compare.operationName = {std::move(was.operationName), std::move(is.operationName)};
    compare.turnOrFormation = {std::move(was.turnOrFormation), std::move(is.turnOrFormation)};
    compare.comment = {std::move(was.comment), std::move(is.comment)};
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            ComparedCell& cell = compare.cells[row][column];
            cell.older = std::move(was.cells[row][column]);
            cell.newer = std::move(is.cells[row][column]);
            // Copied from the cell, since the view's own string has just been moved from.
            cell.shown = cell.newer;
        }
    }
}

// Both records' stock counters, in the stock report's groups and order.
void FillStock(RecordCompare& compare, const RecordImage& older, const RecordImage& newer) {
    for (std::size_t g = 0; g < kStockGroups.size(); ++g) {
        compare.stock[g].title = kStockGroups[g].title;
        for (const StockItem& item : kStockGroups[g].items) {
            compare.stock[g].rows.push_back({Trimmed(item.label), item.offset,
                                             StockCounter(older, item.offset),
                                             StockCounter(newer, item.offset)});
        }
    }
}

void MarkStock(RecordCompare& compare, int offset) {
    for (ComparedStockGroup& group : compare.stock) {
        // `|=` keeps the mark a row got from an earlier change, as each call visits all the rows.
        for (ComparedStock& row : group.rows) row.changed |= row.offset == offset;
    }
}

// Marks the box, the cell or the stock counter a change shows in.
void MarkChange(RecordCompare& compare, const RecordChange& change) {
    if (ComparedText* box = BoxOf(compare, change.kind)) {
        box->changed = true;
    } else if (const int column = ColumnOf(change); column >= 0) {
        MarkCell(compare.cells[RowOfCharacter(change.character)][column], change);
    } else if (change.kind == Kind::kStock) {
        MarkStock(compare, change.slot);
    }
}

int CountChangedItems(const RecordCompare& compare) {
    int count = 0;
    for (const ComparedText* text :
         {&compare.operationName, &compare.turnOrFormation, &compare.comment}) {
        count += text->changed;
    }
    for (const auto& row : compare.cells) {
        for (const ComparedCell& cell : row) count += cell.changed;
    }
    for (const ComparedStockGroup& group : compare.stock) {
        for (const ComparedStock& row : group.rows) count += row.changed;
    }
    return count;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    // Only spaces at the end go: "M51    " becomes "M51", and a text that is empty or all spaces
    // gives an empty view. The result points into the caller's text and must not outlive it.
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string SignedNumber(std::int32_t value) {
    std::string text = std::to_string(value);
    if (value > 0) text.insert(text.begin(), '+');
    return text;
}

RecordCompare CompareRecords(const RecordImage& older, const RecordImage& newer) {
    RecordCompare compare;
    FillTexts(compare, BuildRecordView(older), BuildRecordView(newer));
    FillStock(compare, older, newer);
    for (const RecordChange& change : DiffRecords(older, newer)) MarkChange(compare, change);
    compare.changedItems = CountChangedItems(compare);
    return compare;
}

}  // namespace pomu
