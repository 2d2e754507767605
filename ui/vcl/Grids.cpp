/*
 * Backs a table view with one flat vector of cells and keeps the columns fitted to their texts.
 * The setters for single cells write straight into the model, then queue one pass that measures
 * the texts, sizes columns and rows and tells the view that the cells changed. A new number of
 * rows or columns goes through a model reset first. A title's text and flag sit in column 0 of its
 * row, while its span is held by the view, so the two have to be changed together. Moves of the
 * current cell and the selection are reported to assistive technology by child number.
 */
#include "ui/vcl/Grids.h"

#include <QAccessible>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <utility>

namespace vcl {

QColor MarkColour() { return QColor(0xFF, 0xD8, 0x66); }

TStringGridCells::TStringGridCells(int colCount, int rowCount)
    : cols_(colCount), rows_(rowCount), cells_(static_cast<std::size_t>(colCount) * rowCount) {}

int TStringGridCells::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children: anything but 0 here would describe a
    // tree.
    return parent.isValid() ? 0 : rows_;
}

int TStringGridCells::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant TStringGridCells::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Cell& cell = At(index.column(), index.row());
    switch (role) {
        case Qt::DisplayRole:
            return cell.text;
        case Qt::ToolTipRole:
            // None of its own: the grid's hint shows.
            return cell.tip.isEmpty() ? QVariant() : QVariant(cell.tip);
        case Qt::BackgroundRole:
            return cell.marked ? QVariant(MarkColour()) : QVariant();
        case Qt::ForegroundRole:
            return cell.marked ? QVariant(QColor(Qt::black)) : QVariant();
        case Qt::FontRole: {
            if (!cell.title) return {};
            QFont bold;  // the grid's font, made bold
            // Only the weight is set on this font, so the item delegate still takes family and
            // size from the view's font.
            bold.setBold(true);
            return bold;
        }
        default:
            return {};
    }
}

QVariant TStringGridCells::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return section < cols_ ? At(section, 0).text : QVariant();
    return section < rows_ ? At(0, section).text : QVariant();
}

Qt::ItemFlags TStringGridCells::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TStringGridCells::SetRowCount(int rows) {
    beginResetModel();
    rows_ = rows;
    // The cells are stored row by row, so a change in rows touches only the end of the vector:
    // with 3 columns, column 1 of row 2 is slot 7 however many rows there are.
    cells_.resize(static_cast<std::size_t>(cols_) * rows);
    endResetModel();
}

void TStringGridCells::SetColCount(int cols) {
    beginResetModel();
    cols_ = cols;
    // Another column count gives the slots other meanings (slot 7 is column 1 of row 2 with 3
    // columns, but column 3 of row 1 with 4), so texts, marks and title flags all go.
    cells_.assign(static_cast<std::size_t>(cols) * rows_, Cell());
    endResetModel();
}

void TStringGridCells::AllChanged() { emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1)); }

TStringGrid::TStringGrid(QWidget* parent, int colCount, int rowCount)
    : QTableView(parent), cells_(colCount, rowCount) {
    // The view does not take ownership of its model, which is a member here.
    setModel(&cells_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A header's minimum is the smallest section it allows; at 1 it leaves the sizes to
    // FitCellsToTexts.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control instead of walking the cells.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setShowGrid(true);
    FitCellsToTexts();
}

void TStringGrid::SetDefaultCellSize(int width, int height) {
    // Kept unscaled, as FitCellsToTexts scales both on each pass; SetTextRoom stores its sizes
    // already scaled.
    defaultColWidth_ = width;
    defaultRowHeight_ = height;
    FitCellsToTexts();
}

void TStringGrid::SetTextRoom(int width, int height) {
    textRoom_ = QSize(Scaled(width), Scaled(height));
    FitCellsToTexts();
}

// A column gets the larger of the scaled default width and its widest text plus the room. With a
// margin of 3 the room is 7, so at a scale of 1 a text 80 wide gives 87, while one of 50 needs 57
// and leaves the column at 64.
void TStringGrid::FitCellsToTexts() {
    // As the item delegate lays a text out: a margin each side, and the grid line.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int above = style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, this) + 1;
    const QSize room = textRoom_.value_or(QSize(2 * margin + 1, 2 * above + 1));
    const int least = Scaled(defaultColWidth_);
    const QFontMetrics metrics(font());
    // Has to come before the loop: a new default size is applied to the existing columns too and
    // would undo the widths set there.
    horizontalHeader()->setDefaultSectionSize(least);
    // A long list repeats its texts (turns, names): each is measured once.
    QHash<QString, int> widths;
    for (int col = 0; col < ColCount(); ++col) {
        int widest = 0;
        for (int row = 0; row < RowCount(); ++row) {
            if (TitleRow(row)) continue;  // it spans the columns
            // Trailing spaces fill the texts to their widths in bytes and show nothing.
            const QString& text = cells_.At(col, row).text;
            // Only spaces at the end are dropped; leading ones shift the text and need their
            // width.
            qsizetype shown = text.size();
            while (shown > 0 && text[shown - 1] == QLatin1Char(' ')) --shown;
            const QString trimmed = text.left(shown);
            auto width = widths.find(trimmed);
            if (width == widths.end()) width = widths.insert(trimmed, metrics.horizontalAdvance(trimmed));
            widest = std::max(widest, *width);
        }
        setColumnWidth(col, std::max(least, widest + room.width()));
    }
    verticalHeader()->setDefaultSectionSize(
        std::max(Scaled(defaultRowHeight_), metrics.height() + room.height()));
}

namespace {

// Does nothing when no assistive technology is active or the index is invalid. The child number
// counts along the rows: with 5 columns, column 2 of row 3 is 17.
void TellAssistiveTechnology(TStringGrid* grid, QAccessible::Event what, const QModelIndex& cell) {
    if (!QAccessible::isActive() || !cell.isValid()) return;
    QAccessibleEvent event(grid, what);
    event.setChild(TStringGrid::AccessibleChild(cell.column(), cell.row(), grid->ColCount()));
    QAccessible::updateAccessibility(&event);
}

}  // namespace

// Qt's table view would tell the places its own table interface gives the cells.
void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    if (hasFocus()) TellAssistiveTechnology(this, QAccessible::Focus, current);
}

void TStringGrid::selectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
    // value(0) gives an invalid index when the list is empty, as on a first selection with nothing
    // deselected, and the helper ignores it.
    TellAssistiveTechnology(this, QAccessible::SelectionAdd, selected.indexes().value(0));
    TellAssistiveTechnology(this, QAccessible::SelectionRemove, deselected.indexes().value(0));
    QAbstractItemView::selectionChanged(selected, deselected);
}

void TStringGrid::SetCell(int col, int row, std::string_view shiftJis) {
    SetShownCell(col, row, FromShiftJis(shiftJis));
}

void TStringGrid::SetRowCount(int rows) {
    cells_.SetRowCount(rows);
    RepaintSoon();
}

void TStringGrid::SetColCount(int cols) {
    // The spans outlive a model reset. Left in place, a former title row would still show as one
    // cell after its flag is gone.
    clearSpans();
    cells_.SetColCount(cols);
    RepaintSoon();
}

void TStringGrid::SetShownCell(int col, int row, const QString& text) {
    // Mark, tooltip and title flag stay as they were; SetMarked has to be called as well when the
    // new text changes the mark.
    cells_.At(col, row).text = text;
    RepaintSoon();
}

void TStringGrid::SetMarked(int col, int row, bool marked, const QString& tip) {
    TStringGridCells::Cell& cell = cells_.At(col, row);
    cell.marked = marked;
    // The model shows whatever tip is not empty, so one left on an unmarked cell would go on
    // hiding the grid's hint.
    cell.tip = marked ? tip : QString();
    RepaintSoon();
}

void TStringGrid::SetTitleRow(int row, std::string_view shiftJis) {
    // The flag lets a repeated call for the same row replace the text without setting the span
    // again.
    if (!TitleRow(row)) {
        cells_.At(0, row).title = true;
        setSpan(row, 0, 1, ColCount());
    }
    SetCell(0, row, shiftJis);
}

void TStringGrid::RepaintSoon() {
    // One repaint for all the cells an event sets: marking each cell on its own costs more
    // than setting its text.
    if (std::exchange(repaintPending_, true)) return;
    // The first call finds the flag false and queues the pass; later ones return until it has run.
    // Until then Cell already gives the new texts, but the columns keep their old widths. With the
    // grid as context, Qt drops the call if the grid is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            repaintPending_ = false;
            FitCellsToTexts();
            cells_.AllChanged();
        },
        Qt::QueuedConnection);
}

}  // namespace vcl
