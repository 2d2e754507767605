// The 12 x 22 grid of the record view, in the page's record area and in the compare view.

export const GRID_ROWS = 22;
export const GRID_COLUMNS = 12;

// Fills an empty table with the grid's cells and gives them row by row. The title row and the
// names' column are headers, so that a screen reader reads a cell with its row's and its column's
// names.
export function makeGrid(table) {
    const cells = [];
    const body = table.tBodies[0];
    for (let row = 0; row < GRID_ROWS; ++row) {
        const tr = body.insertRow();
        for (let column = 0; column < GRID_COLUMNS; ++column) {
            const header = row === 0 || column === 0;
            const cell = document.createElement(header ? 'th' : 'td');
            if (header) cell.scope = row === 0 ? 'col' : 'row';
            tr.append(cell);
            cells.push(cell);
        }
    }
    return cells;
}
