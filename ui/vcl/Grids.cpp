#include "ui/vcl/Grids.h"

#include <QAccessible>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>

namespace vcl {

TStringGridCells::TStringGridCells(int colCount, int rowCount)
    : cols_(colCount), rows_(rowCount), cells_(static_cast<std::size_t>(colCount) * rowCount) {}

int TStringGridCells::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TStringGridCells::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant TStringGridCells::data(const QModelIndex& index, int role) const {
    // Only the text; cells have no tooltips of their own, so the grid's hint shows.
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return Cell(index.column(), index.row());
}

QVariant TStringGridCells::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return section < cols_ ? Cell(section, 0) : QVariant();
    return section < rows_ ? Cell(0, section) : QVariant();
}

Qt::ItemFlags TStringGridCells::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TStringGridCells::AllChanged() {
    emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1), {Qt::DisplayRole});
}

TStringGrid::TStringGrid(QWidget* parent, int colCount, int rowCount)
    : QTableView(parent), cells_(colCount, rowCount) {
    setModel(&cells_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(Scaled(64));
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

void TStringGrid::FitCellsToTexts() {
    // As the item delegate lays a text out: a margin each side, and the grid line.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QFontMetrics metrics(font());
    for (int col = 0; col < ColCount(); ++col) {
        int widest = 0;
        for (int row = 0; row < RowCount(); ++row) {
            // Trailing spaces fill the texts to their widths in bytes and show nothing.
            static const QRegularExpression trailingSpaces(QStringLiteral(" +$"));
            const QString shown = QString(Cell(col, row)).remove(trailingSpaces);
            widest = std::max(widest, metrics.horizontalAdvance(shown));
        }
        setColumnWidth(col, std::max(Scaled(64), widest + 2 * margin + 1));
    }
    const int above = style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, this) + 1;
    verticalHeader()->setDefaultSectionSize(std::max(Scaled(24), metrics.height() + 2 * above + 1));
}

namespace {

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
    TellAssistiveTechnology(this, QAccessible::SelectionAdd, selected.indexes().value(0));
    TellAssistiveTechnology(this, QAccessible::SelectionRemove, deselected.indexes().value(0));
    QAbstractItemView::selectionChanged(selected, deselected);
}

void TStringGrid::SetCell(int col, int row, std::string_view shiftJis) {
    cells_.SetCell(col, row, FromShiftJis(shiftJis));
    if (repaintPending_) return;
    // One repaint for all the cells an event sets: marking each cell on its own costs more
    // than setting its text.
    repaintPending_ = true;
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
