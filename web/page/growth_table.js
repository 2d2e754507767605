// The growth chart's table: a row per character (its name a row header that stays at the left),
// a column per step. Only the columns in sight exist, as only the rows in sight exist in the
// lists: a browser lays out a table of 21 × 1,000 cells in half a second, each time anything in
// its dialog changes. The table sits in a space as wide as all its columns, at the place of its
// first column in sight; aria-colcount and aria-colindex tell a screen reader where it is.

const EXTRA_COLUMNS = 2;  // beyond those in sight, so that a quick scroll shows no gap

export class GrowthTable {
    // frame: the scrolling element, holding space (an element) holding table.
    constructor(frame, space, table) {
        Object.assign(this, { frame, space, table });
        this.steps = [];   // { label, name } per column
        this.rows = [];    // { name, values } per row
        this.nameColumn = '';
        this.shown = null;  // the first and last column shown
        this.known = null;  // the columns' widths, once the style sheet gave them
        // The frame's width and scroll as last told, so that setting a table asks the browser
        // for no layout of the dialog half changed.
        this.frameWidth = 0;
        this.scrolled = 0;
        frame.addEventListener('scroll', () => {
            this.scrolled = frame.scrollLeft;
            this.render();
        }, { passive: true });
        new ResizeObserver(([entry]) => {
            this.frameWidth = entry.contentRect.width;
            this.render();
        }).observe(frame);
    }

    set({ nameColumn, steps, rows }) {
        Object.assign(this, { nameColumn, steps, rows, shown: null, scrolled: 0 });
        this.frame.scrollLeft = 0;
        this.table.setAttribute('aria-colcount', String(steps.length + 1));
        this.table.setAttribute('aria-rowcount', String(rows.length + 1));
        this.render();
    }

    // The widths of the names' column and a step's, as the style sheet sets them: asked once,
    // since asking makes the browser work out the style of a dialog that may be half changed.
    widths() {
        if (this.known) return this.known;
        const style = getComputedStyle(this.table);
        const width = (name) => parseFloat(style.getPropertyValue(name)) * parseFloat(style.fontSize);
        const widths = { name: width('--name-width'), step: width('--step-width') };
        if (widths.step > 0) this.known = widths;
        return widths;
    }

    render() {
        const width = this.widths();
        const count = this.steps.length;
        this.space.style.width = `${width.name + count * width.step}px`;
        const first = Math.min(Math.floor(this.scrolled / width.step), Math.max(count - 1, 0));
        const last = Math.min(count, first + Math.ceil(this.frameWidth / width.step) + EXTRA_COLUMNS);
        if (this.shown && this.shown.first === first && this.shown.last === last) return;
        this.shown = { first, last };
        this.table.style.left = `${first * width.step}px`;
        this.table.tHead.replaceChildren(this.row(this.nameColumn, 'col', (k) => this.steps[k].label,
            (cell, k) => { cell.title = this.steps[k].name; }));
        this.table.tBodies[0].replaceChildren(...this.rows.map(({ name, values }) =>
            this.row(name, 'row', (k) => (values[k] === null ? '-' : String(values[k])))));
    }

    // A row of the columns shown: its header, then a cell per step (th, a column's header, in the
    // heading row); dress(cell, step) adds to a step's cell.
    row(header, scope, text, dress = () => {}) {
        const row = document.createElement('tr');
        const head = document.createElement('th');
        head.scope = scope;
        head.textContent = header;
        head.setAttribute('aria-colindex', '1');
        row.append(head);
        for (let k = this.shown.first; k < this.shown.last; ++k) {
            const cell = document.createElement(scope === 'col' ? 'th' : 'td');
            if (scope === 'col') cell.scope = 'col';
            cell.textContent = text(k);
            cell.setAttribute('aria-colindex', String(k + 2));
            dress(cell, k);
            row.append(cell);
        }
        return row;
    }
}
