#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <string_view>
#include <vector>

#include "ui/vcl/Controls.h"

namespace vcl {

// The texts of a grid's cells.
class TStringGridCells : public QAbstractTableModel {
  public:
    TStringGridCells(int colCount, int rowCount);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Row 0 and column 0 are the titles: assistive technology reads them as the headers. The
    // header views themselves stay hidden.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const QString& Cell(int col, int row) const { return cells_[Slot(col, row)]; }
    void SetCell(int col, int row, QString text) { cells_[Slot(col, row)] = std::move(text); }
    // Tells the views that every cell may have changed.
    void AllChanged();

  private:
    std::size_t Slot(int col, int row) const { return static_cast<std::size_t>(row) * cols_ + col; }
    int cols_;
    int rows_;
    std::vector<QString> cells_;
};

// A grid of text cells with no fixed rows or columns, cells 64 x 24, grid lines, scroll bars
// where the cells do not fit, no editing. A column is made wider, and the rows higher, where
// the font needs it to show each text whole. Tab and Shift+Tab move the focus to the next or
// the previous control; the arrow keys move between cells.
class TStringGrid : public QTableView {
  public:
    TStringGrid(QWidget* parent, int colCount, int rowCount);
    // The text of one cell, addressed by column, then row (Shift-JIS bytes). The cells set
    // while one event is handled are repainted together once it has been handled.
    void SetCell(int col, int row, std::string_view shiftJis);
    QString Cell(int col, int row) const { return cells_.Cell(col, row); }
    int ColCount() const { return cells_.columnCount(); }
    int RowCount() const { return cells_.rowCount(); }
    // The place of a cell among the grid's children as assistive technology sees them: row by
    // row, the titles (row 0) first.
    static int AccessibleChild(int col, int row, int colCount) { return row * colCount + col; }

  protected:
    // Assistive technology is told of the cell with the keyboard focus while the grid has the
    // focus, and of the cell selected, each by its place among the grid's children.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

  private:
    // Each column as wide as its widest text needs, and no narrower than a cell.
    void FitCellsToTexts();

    TStringGridCells cells_;
    bool repaintPending_ = false;
};

}  // namespace vcl
