// The grid of the record view, in the page's record area and in the compare view.

// Fills an empty table with the grid's cells (its size as the core's facts give it) and gives
// them as rows of cells. The title row and the names' column are headers, so that a screen reader
// reads a cell with its row's and its column's names.
export function makeGrid(table, { gridRows, gridColumns }) {
    const cells = [];
    const body = table.tBodies[0];
    for (let row = 0; row < gridRows; ++row) {
        const tr = body.insertRow();
        const rowCells = [];
        cells.push(rowCells);
        for (let column = 0; column < gridColumns; ++column) {
            const header = row === 0 || column === 0;
            const cell = document.createElement(header ? 'th' : 'td');
            if (header) cell.scope = row === 0 ? 'col' : 'row';
            tr.append(cell);
            rowCells.push(cell);
        }
    }
    return cells;
}
