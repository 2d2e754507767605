// The compare view: two records side by side in a dialog, as the core compares them. Every word
// and every mark comes from the core; this script only places them. Signs that do not rely on
// colour show each change: ≠ between a box's two texts, "old → new" in a cell (the old text also
// in its tooltip), and the difference beside a stock row. Esc closes the dialog (the browser's
// own).

import { makeGrid } from './grid.js';

const $ = (id) => document.getElementById(id);

export class CompareView {
    constructor(core) {
        this.core = core;
        this.dialog = $('compare-view');
        this.cells = makeGrid($('compare-grid'), core.facts);
        this.records = [];
        this.boxRows = [...$('compare-records').tBodies[0].rows];
        this.showTexts();
        $('compare-swap').addEventListener('click', () => this.swap());
        $('compare-close').addEventListener('click', () => this.dialog.close());
    }

    // Its words, in the page's language (again when it changes).
    showTexts() {
        this.words = this.core.facts.words;
        $('compare-title').textContent = this.words.title;
        $('compare-swap').textContent = this.words.swap;
        $('compare-close').textContent = this.words.close;
        [this.words.operation, this.words.turn, this.words.comment]
            .forEach((word, k) => { this.boxRows[k].cells[0].textContent = word; });
        const headings = $('compare-stock').tHead.rows[0].cells;
        [this.words.item, this.words.oldColumn, this.words.newColumn, this.words.difference]
            .forEach((word, k) => { headings[k].textContent = word; });
    }

    // Shows older against newer (each { name, bytes }), opening the dialog if it is closed.
    open(older, newer) {
        this.records = [older, newer];
        this.show();
        if (!this.dialog.open) this.dialog.showModal();
    }

    swap() {
        this.records.reverse();
        this.show();
    }

    show() {
        const [older, newer] = this.records;
        const compared = this.core.compare(older.bytes, newer.bytes);
        $('compare-summary').textContent = compared.summary;
        $('compare-older-name').textContent = `${this.words.older}: ${older.name}`;
        $('compare-newer-name').textContent = `${this.words.newer}: ${newer.name}`;
        compared.boxes.forEach((box, k) => {
            const [, olderText, sign, newerText] = this.boxRows[k].cells;
            olderText.textContent = box.older;
            sign.textContent = box.changed ? this.words.differs : this.words.equal;
            newerText.textContent = box.newer;
            this.boxRows[k].classList.toggle('changed', box.changed);
        });
        compared.cells.forEach((row, r) => row.forEach((cell, c) => {
            const element = this.cells[r][c];
            element.textContent = cell.shown;
            element.classList.toggle('changed', cell.changed);
            if (cell.changed) {
                element.title = `${this.words.oldColumn}: ${cell.older}`;
            } else {
                element.removeAttribute('title');
            }
        }));
        this.showStock(compared.stock);
    }

    // The stock groups, each a heading row and a row per counter: old, new and the difference.
    showStock(groups) {
        const rows = [];
        for (const group of groups) {
            const heading = document.createElement('tr');
            heading.className = 'stock-group';
            const title = document.createElement('th');
            title.colSpan = 4;
            title.scope = 'colgroup';
            title.textContent = group.title;
            heading.append(title);
            rows.push(heading);
            for (const stock of group.rows) {
                const row = document.createElement('tr');
                row.className = stock.changed ? 'changed' : '';
                const label = document.createElement('th');
                label.scope = 'row';
                label.textContent = stock.label;
                row.append(label);
                for (const value of [stock.older, stock.newer, stock.difference]) {
                    const cell = document.createElement('td');
                    cell.textContent = value;
                    row.append(cell);
                }
                rows.push(row);
            }
        }
        $('compare-stock').tBodies[0].replaceChildren(...rows);
    }
}
