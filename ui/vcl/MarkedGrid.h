#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

#include "ui/vcl/Controls.h"

namespace vcl {

// The cells of a marked grid: each a text, whether it is marked, and its tooltip.
class TMarkedCells : public QAbstractTableModel {
  public:
    struct Cell {
        QString text;
        QString tip;
        bool marked = false;
        bool title = false;  // shown bold
    };
    TMarkedCells(int colCount, int rowCount);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    Cell& At(int col, int row) { return cells_[static_cast<std::size_t>(row) * cols_ + col]; }
    const Cell& At(int col, int row) const {
        return cells_[static_cast<std::size_t>(row) * cols_ + col];
    }
    // Tells the views that every cell may have changed.
    void AllChanged();

  private:
    int cols_;
    int rows_;
    std::vector<Cell> cells_;
};

// A read-only grid of text cells, each of which can be marked: a marked cell has a coloured
// background and its own tooltip (the text carries the sign of the mark, so that it does not
// rest on colour alone). No headers; Tab and Shift+Tab move the focus to the next or the
// previous control, the arrow keys between cells. The columns are as wide as their texts.
class TMarkedGrid : public QTableView {
  public:
    TMarkedGrid(QWidget* parent, int colCount, int rowCount);
    // Sets a cell's text; `tip` shows on hover (none when empty). The cells set while one event
    // is handled are repainted together, and the columns widened to their texts, once it has
    // been handled: a signal and a repaint per cell would cost far more than setting it.
    void SetCell(int col, int row, const QString& text, bool marked = false,
                 const QString& tip = QString());
    QString Cell(int col, int row) const { return cells_.At(col, row).text; }
    bool Marked(int col, int row) const { return cells_.At(col, row).marked; }
    QString Tip(int col, int row) const { return cells_.At(col, row).tip; }
    // Makes a cell span a whole row, for a title, shown bold.
    void SetTitleRow(int row, const QString& text);

  private:
    void FitColumns();

    TMarkedCells cells_;
    std::vector<bool> titleRows_;
    bool repaintPending_ = false;
};

// The background of a marked cell: light amber, readable with black text in light and dark
// themes, which keep their own text colour elsewhere.
QColor MarkColour();

}  // namespace vcl
