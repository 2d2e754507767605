#pragma once

#include <QTableWidget>
#include <string_view>

#include "Controls.h"

namespace vcl {

// A grid of text cells with no fixed rows or columns, cells 64 x 24, grid lines, scroll bars
// where the cells do not fit, no editing.
class TStringGrid : public QTableWidget {
public:
    TStringGrid(QWidget* parent, int colCount, int rowCount);
    // The text of one cell, addressed by column, then row (Shift-JIS bytes).
    void SetCell(int col, int row, std::string_view shiftJis);
    QString Cell(int col, int row) const;
};

}  // namespace vcl
