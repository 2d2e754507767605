/*
 * Describes the status line and the string grid to assistive technology, and gives controls their
 * accessible names and descriptions. InstallAccessibleInterfaces registers InterfaceFor, through
 * which Qt gets the interface of either control when it is asked for one. The grid's interface
 * makes an object for a cell on demand and remembers its id; a cell finds its table again by
 * asking Qt for the grid's interface. Grid rows count the titles as row 0 while table rows start
 * below them, so each crossing between the two adds or subtracts one.
 */
#include "ui/vcl/Accessibility.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMap>

#include "ui/vcl/Grids.h"
#include "ui/vcl/StdCtrls.h"

namespace vcl {

namespace {

// --- The status line -------------------------------------------------------------------------

// A status bar whose text is the line's text. The line itself tells of each change of its text
// (Qt's line edit sends the text events), which reach assistive technology through the text
// interface given here.
class StatusLineAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit StatusLineAccessible(TStatusLine* line)
        : QAccessibleWidget(line, QAccessible::StatusBar) {}

    // The line is a line edit underneath; readOnly tells a screen reader that its text cannot be
    // typed into.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Line()->text() : QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: with two base classes the text interface lies at another address than
        // `this`, and the void* returned cannot be adjusted by the caller. The grid and its cells
        // do the same.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text interface, read from the line.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A line edit has at most one selection, number 0. Any other index, or no selection, gives
        // the empty range 0 to 0.
        if (index == 0 && Line()->hasSelectedText()) {
            *start = Line()->selectionStart();
            *end = *start + Line()->selectionLength();
        }
    }
    int selectionCount() const override { return Line()->hasSelectedText() ? 1 : 0; }
    // There is no second selection to add, so this replaces the present one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { Line()->deselect(); }
    void setSelection(int, int start, int end) override {
        // The interface gives an end that is not included, while the line wants a length: 3 to 8
        // selects 5 characters.
        Line()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Line()->cursorPosition(); }
    void setCursorPosition(int position) override { Line()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        return Line()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Line()->text().size()); }
    QRect characterRect(int offset) const override {
        // Measured from the start of the text: the line shows its text from its start.
        const QFontMetrics metrics = Line()->fontMetrics();
        const QString text = Line()->text();
        const QRect contents = Line()->contentsRect();
        const int x = contents.left() + metrics.horizontalAdvance(text.left(offset));
        // The offset just past the last character is allowed, as the cursor can stand there. It
        // gets a width of 0, which also avoids reading beyond the text.
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 0;
        const QRect local(x, contents.center().y() - metrics.height() / 2, width, metrics.height());
        // Interfaces speak in screen coordinates, so the rectangle is moved from the line's own;
        // offsetAtPoint goes the other way.
        return QRect(Line()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Line()->cursorPositionAt(Line()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // Reports the whole text as a single run without attributes: for 12 characters, 0 to 12 and an
    // empty string.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

  private:
    // The static_cast holds because the constructor takes nothing but a TStatusLine.
    TStatusLine* Line() const { return static_cast<TStatusLine*>(widget()); }
};

// --- The string grid -------------------------------------------------------------------------

class GridCellAccessible;

// The grid as a table: its children are its cells, row by row, the titles first (see
// TStringGrid::AccessibleChild); the table's rows are the grid's rows below the titles.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit GridAccessible(TStringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridAccessible() override {
        // The cells have no QObject whose end would remove them from Qt's cache, so the ones made
        // by ChildAt are deleted here by id.
        for (const QAccessible::Id id : std::as_const(cells_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    // The cell in that column and row, made when first asked for.
    QAccessibleInterface* ChildAt(int col, int row) const;

    // Counts the title row, unlike rowCount: 5 columns and 4 grid rows give 20 children but 3
    // table rows.
    int childCount() const override { return Grid()->ColCount() * Grid()->RowCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0) return nullptr;
        // Must undo TStringGrid::AccessibleChild, which gives the keys of cells_. With 5 columns,
        // index 7 is column 2 of grid row 1.
        return ChildAt(index % Grid()->ColCount(), index / Grid()->ColCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Searches only the cells made so far, which is enough: a caller can hold no other cell of
        // this grid.
        for (auto it = cells_.constBegin(); it != cells_.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // indexAt wants viewport coordinates, which differ from the grid's own by its frame and
        // headers.
        const QModelIndex index = Grid()->indexAt(Grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? ChildAt(index.column(), index.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = Grid()->currentIndex();
        // The current cell remains when the focus goes elsewhere, so both are checked before a
        // cell is said to have the focus.
        if (!Grid()->hasFocus() || !current.isValid()) return nullptr;
        return ChildAt(current.column(), current.row());
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The table below the titles.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Table row 0 is grid row 1, the first below the titles.
        return ChildAt(column, row + 1);
    }
    QString columnDescription(int column) const override { return Grid()->Cell(column, 0); }
    // A row is described by the text of its first column, the same cell that rowHeaderCells gives
    // as its header.
    QString rowDescription(int row) const override { return Grid()->Cell(0, row + 1); }
    int columnCount() const override { return Grid()->ColCount(); }
    int rowCount() const override { return Grid()->RowCount() - 1; }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : Grid()->selectionModel()->selectedIndexes()) {
            // A selected title is left out because it is no cell of the table; selectedCellCount
            // counts this list and so leaves it out as well.
            if (index.row() > 0) cells << ChildAt(index.column(), index.row());
        }
        return cells;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // One cell at a time is selected, never a whole row or column.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The grid's rows and columns never change in number: nothing to follow.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    TStringGrid* Grid() const { return static_cast<TStringGrid*>(widget()); }

    // Ids by child index, mutable because the const ChildAt fills it in. The index depends on the
    // number of columns, so a change in that number would make the keys point to the wrong cells.
    mutable QMap<int, QAccessible::Id> cells_;
};

// One cell of the grid: in row 0 a column header (the column's title), else a cell of the table.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    GridCellAccessible(TStringGrid* grid, int col, int row) : grid_(grid), col_(col), row_(row) {}

    // The QPointer turns null when the grid is destroyed, so a client still holding the cell can
    // learn that it is dead.
    bool isValid() const override { return !grid_.isNull(); }
    // A cell has no QObject of its own, which is why ChildAt has to register it with Qt by hand.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Table()->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return Table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // A marked cell's tooltip, the text before the change, is its description.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return grid_->Cell(col_, row_);
        if (t == QAccessible::Description) return grid_->Tip(col_, row_);
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect local = grid_->visualRect(Index());
        // visualRect is relative to the viewport, so it is the viewport and not the grid that maps
        // it to the screen.
        return QRect(grid_->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override {
        return row_ == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        state.focused = grid_->hasFocus() && grid_->currentIndex() == Index();
        state.invisible = !grid_->isVisible();
        // A cell scrolled out of view is offscreen but not invisible; invisible follows the whole
        // grid.
        state.offscreen = !grid_->viewport()->rect().intersects(grid_->visualRect(Index()));
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // A title in row 0 is no cell of the table and gets no cell interface; its rowIndex would
        // be -1.
        if (t == QAccessible::TableCellInterface && row_ > 0) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    // A cell's place in the table of the rows below the titles.
    bool isSelected() const override { return grid_->selectionModel()->isSelected(Index()); }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return {Table()->ChildAt(col_, 0)};
    }
    // The first column (the characters' names, the stock's items) heads its row.
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        // The first column is itself the header of its row, so it names none.
        if (col_ == 0) return {};
        return {Table()->ChildAt(0, row_)};
    }
    int columnIndex() const override { return col_; }
    // The reverse of cellAt: grid row 3 is table row 2.
    int rowIndex() const override { return row_ - 1; }
    // A title row is one cell across the table.
    int columnExtent() const override {
        // Only the first cell of a title row spans the table: with 6 columns it reports 6, and the
        // cells after it still report 1.
        return col_ == 0 && grid_->TitleRow(row_) ? grid_->ColCount() : 1;
    }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return Table(); }

    int Col() const { return col_; }
    int Row() const { return row_; }

  private:
    GridAccessible* Table() const;
    // Made anew for each use, since a QModelIndex is not meant to be stored.
    QModelIndex Index() const { return grid_->model()->index(row_, col_); }

    QPointer<TStringGrid> grid_;
    int col_;
    int row_;
};

// The one place where cells are made. The same column and row give the same object each time,
// which indexOfChild relies on when it compares pointers. Places outside the grid give null.
QAccessibleInterface* GridAccessible::ChildAt(int col, int row) const {
    if (col < 0 || row < 0 || col >= Grid()->ColCount() || row >= Grid()->RowCount()) {
        return nullptr;
    }
    const int index = TStringGrid::AccessibleChild(col, row, Grid()->ColCount());
    if (const auto found = cells_.constFind(index); found != cells_.constEnd()) {
        return QAccessible::accessibleInterface(*found);
    }
    auto* cell = new GridCellAccessible(Grid(), col, row);
    // Registering hands the cell to Qt's cache, which owns it from then on; only the id is kept
    // here, for the destructor.
    cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

GridAccessible* GridCellAccessible::Table() const {
    // Qt returns the interface it has for the grid or makes one through InterfaceFor. The cast
    // relies on that factory giving a GridAccessible for every TStringGrid.
    return static_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid_.data()));
}

QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
    if (auto* line = dynamic_cast<TStatusLine*>(object)) return new StatusLineAccessible(line);
    if (auto* grid = dynamic_cast<TStringGrid*>(object)) return new GridAccessible(grid);
    // Null tells Qt that this factory has nothing for the object, so other widgets keep their
    // usual interfaces.
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    // A local static is initialized once, so calling this again does not install the factory a
    // second time.
    static const bool installed = [] {
        QAccessible::installFactory(InterfaceFor);
        return true;
    }();
    (void)installed;
}

void SetAccessibleText(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
    // From here on it concerns combo boxes with a parent; for other controls the two texts above
    // are all.
    if (qobject_cast<QComboBox*>(control) == nullptr || control->parentWidget() == nullptr) return;
    // The parent owns the label and deletes it. It is tied to the combo box as its buddy and stays
    // hidden, so the form looks the same; for a box called "Box" it is named "BoxLabel".
    auto* label = new QLabel(name, control->parentWidget());
    label->setObjectName(control->objectName() + QStringLiteral("Label"));
    label->setBuddy(control);
    label->setAccessibleDescription(description);
    label->hide();
}

void SetAccessibleTexts(QWidget* form, std::span<const TAccessibleText> texts) {
    for (const TAccessibleText& text : texts) {
        // Each text must name a direct child of the form: deeper controls are not searched, and
        // SetAccessibleText uses the result without checking for null.
        auto* control = form->findChild<QWidget*>(QString::fromLatin1(text.control),
                                                  Qt::FindDirectChildrenOnly);
        // A null name is allowed and gives an empty accessible name; the description is looked up
        // in every case.
        SetAccessibleText(control, text.name == nullptr ? QString() : FormText(form, text.name),
                          FormText(form, text.description));
    }
}

}  // namespace vcl
