#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QSize>
#include <QTableView>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/vcl/Controls.h"

namespace vcl {

// The cells of a grid: each a text, and whether it is marked, with the tooltip of its mark.
class TStringGridCells : public QAbstractTableModel {
  public:
    struct Cell {
        QString text;
        QString tip;  // a marked cell's own tooltip; none when empty
        bool marked = false;
        bool title = false;  // a title spanning its row, shown bold
    };
    TStringGridCells(int colCount, int rowCount);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Row 0 and column 0 are the titles: assistive technology reads them as the headers. The
    // header views themselves stay hidden.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    Cell& At(int col, int row) { return cells_[Slot(col, row)]; }
    const Cell& At(int col, int row) const { return cells_[Slot(col, row)]; }
    // Tells the views that every cell may have changed.
    void AllChanged();
    // Rows kept keep their cells; new rows are empty.
    void SetRowCount(int rows);
    // Every cell is emptied.
    void SetColCount(int cols);

  private:
    std::size_t Slot(int col, int row) const { return static_cast<std::size_t>(row) * cols_ + col; }
    int cols_;
    int rows_;
    std::vector<Cell> cells_;
};

// A grid of text cells with no fixed rows or columns, cells 64 x 24 unless set otherwise, grid
// lines, scroll bars where the cells do not fit, no editing. A column is made wider, and the
// rows higher, where the font needs it to show each text whole. Tab and Shift+Tab move the
// focus to the next or the previous control; the arrow keys move between cells. Assistive
// technology reads it as a table headed by its titles, row 0 (see Accessibility.h).
//
// A cell can be marked: a marked cell has the mark's colour behind black text and its own
// tooltip (its text carries the sign of the mark, so that it does not rest on colour alone).
class TStringGrid : public QTableView {
  public:
    TStringGrid(QWidget* parent, int colCount, int rowCount);
    // The text of one cell, addressed by column, then row (Shift-JIS bytes). The cells set
    // while one event is handled are repainted together once it has been handled.
    void SetCell(int col, int row, std::string_view shiftJis);
    QString Cell(int col, int row) const { return cells_.At(col, row).text; }
    int ColCount() const { return cells_.columnCount(); }
    int RowCount() const { return cells_.rowCount(); }
    // As many rows as given: the rows kept keep their texts, new rows are empty.
    void SetRowCount(int rows);
    // As many columns as given, every cell emptied.
    void SetColCount(int cols);
    // The text of one cell as it is shown (Unicode text); repainted as SetCell is.
    void SetShownCell(int col, int row, const QString& text);
    // Marks a cell, with `tip` as its tooltip (the grid's hint shows when it is empty), or
    // takes its mark off. Repainted as SetCell is.
    void SetMarked(int col, int row, bool marked, const QString& tip = QString());
    bool Marked(int col, int row) const { return cells_.At(col, row).marked; }
    QString Tip(int col, int row) const { return cells_.At(col, row).tip; }
    // Makes a row one cell, a title shown bold, that leaves the columns' widths to the others.
    void SetTitleRow(int row, std::string_view shiftJis);
    bool TitleRow(int row) const { return cells_.At(0, row).title; }
    // The least width of a column and height of a row, at 120 pixels per inch.
    void SetDefaultCellSize(int width, int height);
    // The room a column keeps beside its widest text, and a row beside the font's height, at 120
    // pixels per inch; unless set, the cells' own margins and the grid line, which show the
    // text whole and no more.
    void SetTextRoom(int width, int height);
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
    // Fits the cells and repaints them once the event being handled has been.
    void RepaintSoon();

    TStringGridCells cells_;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    std::optional<QSize> textRoom_;
    bool repaintPending_ = false;
};

// The background of a marked cell: light amber, readable with black text in light and dark
// themes, which keep their own text colour elsewhere.
QColor MarkColour();

}  // namespace vcl
