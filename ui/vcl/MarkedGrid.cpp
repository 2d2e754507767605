/*
 * Shows a grid whose size is fixed at construction and whose cells take text, mark and tooltip in
 * one call. SetCell replaces the whole cell in the model and queues one pass for the cells set
 * together, which refits the columns and then has the view redraw. Title rows are recorded twice:
 * titleRows_ serves the fitting and the span, and the flag in the cell serves the bold font.
 */
#include "ui/vcl/MarkedGrid.h"

#include <QFont>
#include <QHeaderView>
#include <algorithm>
#include <utility>

namespace vcl {

QColor MarkColour() { return QColor(0xFF, 0xD8, 0x66); }

TMarkedCells::TMarkedCells(int colCount, int rowCount)
    : cols_(colCount), rows_(rowCount), cells_(static_cast<std::size_t>(colCount) * rowCount) {}

int TMarkedCells::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TMarkedCells::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant TMarkedCells::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Cell& cell = At(index.column(), index.row());
    switch (role) {
        case Qt::DisplayRole:
            return cell.text;
        case Qt::ToolTipRole:
            return cell.tip.isEmpty() ? QVariant() : QVariant(cell.tip);
        case Qt::BackgroundRole:
            return cell.marked ? QVariant(MarkColour()) : QVariant();
        case Qt::ForegroundRole:
            return cell.marked ? QVariant(QColor(Qt::black)) : QVariant();
        case Qt::FontRole: {
            if (!cell.title) return {};
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        default:
            return {};
    }
}

Qt::ItemFlags TMarkedCells::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TMarkedCells::AllChanged() { emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1)); }

TMarkedGrid::TMarkedGrid(QWidget* parent, int colCount, int rowCount)
    : QTableView(parent), cells_(colCount, rowCount), titleRows_(rowCount, false) {
    setModel(&cells_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(Scaled(40));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Set once, from the font at construction. At a scale of 1 a font 20 high gives rows of 26,
    // while one of 16 needs 22 and gets 24.
    verticalHeader()->setDefaultSectionSize(
        std::max(Scaled(24), fontMetrics().height() + Scaled(6)));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
}

void TMarkedGrid::SetCell(int col, int row, const QString& text, bool marked, const QString& tip) {
    // Assigns the whole cell: a mark or tooltip not passed again is removed, and the title flag
    // goes back to false.
    cells_.At(col, row) = {text, tip, marked};
    if (std::exchange(repaintPending_, true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work, so that a cell set from here on queues a new pass.
            repaintPending_ = false;
            FitColumns();
            cells_.AllChanged();
        },
        Qt::QueuedConnection);
}

void TMarkedGrid::SetTitleRow(int row, const QString& text) {
    if (!titleRows_[row]) {
        titleRows_[row] = true;
        setSpan(row, 0, 1, cells_.columnCount());
    }
    SetCell(0, row, text);
    // Has to follow SetCell, which resets the flag. The queued pass cannot run in between, so the
    // title is bold from its first repaint. Change a title's text through this method, as SetCell
    // alone would take the bold off.
    cells_.At(0, row).title = true;
}

void TMarkedGrid::FitColumns() {
    // A title spanning its row would widen the first column: only the other cells count.
    const QFontMetrics metrics(font());
    const int margin = Scaled(12);
    for (int col = 0; col < cells_.columnCount(); ++col) {
        int widest = 0;
        for (int row = 0; row < cells_.rowCount(); ++row) {
            if (titleRows_[row]) continue;
            widest = std::max(widest, metrics.horizontalAdvance(Cell(col, row).trimmed()));
        }
        // At a scale of 1, a widest text of 60 gives a column of 72, while one of 25 needs 37 and
        // gets 40.
        setColumnWidth(col, std::max(Scaled(40), widest + margin));
    }
}

}  // namespace vcl
