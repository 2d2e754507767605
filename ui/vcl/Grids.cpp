#include "Grids.h"

#include <QHeaderView>

namespace vcl {

TStringGrid::TStringGrid(QWidget* parent, int colCount, int rowCount)
    : QTableWidget(rowCount, colCount, parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(Scaled(64));
    verticalHeader()->setDefaultSectionSize(Scaled(24));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setShowGrid(true);
    // Every cell has its item from the start, so that setting a text only changes that cell.
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < colCount; ++col) setItem(row, col, new QTableWidgetItem());
    }
}

void TStringGrid::SetCell(int col, int row, std::string_view shiftJis) {
    item(row, col)->setText(FromShiftJis(shiftJis));
}

QString TStringGrid::Cell(int col, int row) const { return item(row, col)->text(); }

}  // namespace vcl
