#include "ui/vcl/MarkedGrid.h"

#include <QHeaderView>
#include <algorithm>
#include <utility>

namespace vcl {

QColor MarkColour() { return QColor(0xFF, 0xD8, 0x66); }

TMarkedGrid::TMarkedGrid(QWidget* parent, int colCount, int rowCount)
    : QTableWidget(rowCount, colCount, parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(Scaled(40));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(
        std::max(Scaled(24), fontMetrics().height() + Scaled(6)));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < colCount; ++col) setItem(row, col, new QTableWidgetItem);
    }
}

void TMarkedGrid::SetCell(int col, int row, const QString& text, bool marked, const QString& tip) {
    QTableWidgetItem* cell = item(row, col);
    cell->setText(text);
    if (marked == Marked(col, row) && cell->toolTip() == tip) return;
    cell->setToolTip(tip);
    cell->setData(Qt::UserRole, marked);
    cell->setBackground(marked ? QBrush(MarkColour()) : QBrush());
    cell->setForeground(marked ? QBrush(Qt::black) : QBrush());
}

QString TMarkedGrid::Cell(int col, int row) const { return item(row, col)->text(); }

bool TMarkedGrid::Marked(int col, int row) const {
    return item(row, col)->data(Qt::UserRole).toBool();
}

void TMarkedGrid::SetTitleRow(int row, const QString& text) {
    if (columnSpan(row, 0) != columnCount()) setSpan(row, 0, 1, columnCount());
    QTableWidgetItem* cell = item(row, 0);
    cell->setText(text);
    QFont bold = font();
    bold.setBold(true);
    cell->setFont(bold);
}

void TMarkedGrid::BeginUpdate() { model()->blockSignals(true); }

void TMarkedGrid::EndUpdate() {
    model()->blockSignals(false);
    if (std::exchange(repaintPending_, true)) return;
    // Once the event that set the cells has been handled, as the record view's grid does.
    QMetaObject::invokeMethod(
        this,
        [this] {
            repaintPending_ = false;
            FitColumns();
            emit model()->dataChanged(model()->index(0, 0),
                                      model()->index(rowCount() - 1, columnCount() - 1));
        },
        Qt::QueuedConnection);
}

void TMarkedGrid::FitColumns() {
    // A title spanning the row would widen its first column: only the other cells count.
    const QFontMetrics metrics(font());
    const int margin = Scaled(12);
    for (int col = 0; col < columnCount(); ++col) {
        int widest = 0;
        for (int row = 0; row < rowCount(); ++row) {
            if (columnSpan(row, 0) > 1) continue;
            widest = std::max(widest, metrics.horizontalAdvance(item(row, col)->text().trimmed()));
        }
        setColumnWidth(col, std::max(Scaled(40), widest + margin));
    }
}

}  // namespace vcl
