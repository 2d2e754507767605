#pragma once

#include <QTableWidget>

#include "ui/vcl/Controls.h"

namespace vcl {

// A read-only grid of text cells, each of which can be marked: a marked cell has a coloured
// background and its own tooltip (the text carries the sign of the mark, so that it does not
// rest on colour alone). No headers; Tab and Shift+Tab move the focus to the next or the
// previous control, the arrow keys between cells. The columns are as wide as their texts.
class TMarkedGrid : public QTableWidget {
  public:
    TMarkedGrid(QWidget* parent, int colCount, int rowCount);
    // Sets a cell's text; `tip` shows on hover (none when empty).
    void SetCell(int col, int row, const QString& text, bool marked = false,
                 const QString& tip = QString());
    QString Cell(int col, int row) const;
    bool Marked(int col, int row) const;
    // Makes a cell span a whole row, for a title, shown bold.
    void SetTitleRow(int row, const QString& text);
    // Cells set between BeginUpdate and EndUpdate are repainted together, and the columns
    // widened to their texts, once the event that set them has been handled: a signal and a
    // repaint per cell cost far more than setting it.
    void BeginUpdate();
    void EndUpdate();

  private:
    void FitColumns();
    bool repaintPending_ = false;
};

// The background of a marked cell: light amber, readable with black text in light and dark
// themes, which keep their own text colour elsewhere.
QColor MarkColour();

}  // namespace vcl
