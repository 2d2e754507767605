// The growth view: how each character's ability grew over a record's versions (in the order
// kept) or over the records listed (in list order), as the SVG chart (growth_chart.js) and,
// under it, the same numbers as a table (growth_table.js: a row per character, a column per
// step). The levels come from the core, a step at a time, and the chart is drawn a few lines a
// task, so that a thousand records never freeze the page. A line is highlighted by a click on
// it or on its name in the legend; a point is named on hover and by the keyboard (arrows, Home,
// End; Enter highlights its line).

import { ChartDrawing, LINE_COLOURS } from './growth_chart.js';
import { GrowthTable } from './growth_table.js';
import { yieldToPage } from './folder_listing.js';
import { readAgain } from './read_again.js';

const $ = (id) => document.getElementById(id);

const SLICE_MS = 8;
const LINES_A_TASK = 3;  // of a chart of many steps

export class GrowthView {
    // steps(source, slot) gives the steps to chart, [{ name, label, bytes }], or throws why not;
    // source is 'versions' (the slot's) or 'listed' (the records listed).
    constructor(core, steps) {
        Object.assign(this, { core, steps });
        const { growth } = core.facts;
        this.growth = growth;
        this.dialog = $('growth-view');
        this.chart = $('growth-chart');
        this.drawing = new ChartDrawing(this.chart);
        this.drawings = 0;
        this.table = new GrowthTable($('growth-table-frame'), $('growth-table-space'), $('growth-table'));
        this.data = [];  // per step { name, label, levels: [character][ability] }
        this.highlighted = -1;
        this.point = null;
        this.reading = 0;
        this.busyCount = 0;
        this.readAgain = readAgain(() => this.read());  // a version kept meanwhile

        this.showTexts();
        $('growth-source').addEventListener('change', () => this.read());
        const ability = $('growth-ability');
        ability.replaceChildren(...growth.abilities.map((name, k) => new Option(name, String(k))));
        ability.addEventListener('change', async () => {
            this.busy(+1);
            await this.show().finally(() => this.busy(-1));
        });
        $('growth-legend').replaceChildren(...growth.characters.map((name, k) => {
            const button = document.createElement('button');
            button.type = 'button';
            button.setAttribute('aria-pressed', 'false');
            button.style.setProperty('--line', LINE_COLOURS[k % LINE_COLOURS.length]);
            button.textContent = name;
            button.addEventListener('click', () => this.highlight(k));
            return button;
        }));
        $('growth-close').addEventListener('click', () => this.dialog.close());
        this.chart.addEventListener('click', (event) => {
            const line = event.target.closest('[data-line]');
            if (line) this.highlight(Number(line.dataset.line));
        });
        this.chart.addEventListener('pointermove', (event) => this.pointAt(event));
        this.chart.addEventListener('keydown', (event) => this.keyPressed(event));
        // Drawn again at a new size only: opening the dialog reports the size it was drawn at.
        new ResizeObserver(() => {
            const { width, height } = this.chart.getBoundingClientRect();
            if (this.dialog.open && (width !== this.drawn?.width || height !== this.drawn?.height)) this.draw();
        }).observe(this.chart);
    }

    // Its words, in the page's language (again when it changes).
    showTexts() {
        const { history, words } = this.core.facts;
        this.words = history;
        $('growth-title').textContent = history.growthTitle;
        $('growth-close').textContent = words.close;
        const source = $('growth-source');
        source.options[0].textContent = history.ofVersions;
        source.options[1].textContent = history.ofFolder;
    }

    // Opens the chart of the record kept as slot: its versions, or the records listed.
    async open(slot, source = 'versions') {
        this.slot = slot;
        $('growth-source').value = source;
        if (!this.dialog.open) {
            this.data = [];  // not the last chart's, drawn once more for nothing
            await this.show('');
            this.dialog.showModal();
        }
        await this.read();
    }

    async changed(slot) {
        const ofSlot = $('growth-source').value === 'versions' && (slot === null || slot === this.slot);
        if (!this.dialog.open || !ofSlot) return;
        await this.readAgain();
    }

    async read() {
        const number = ++this.reading;
        const wanted = () => number === this.reading && this.dialog.open;
        this.busy(+1);
        try {
            let steps;
            try {
                steps = await this.steps($('growth-source').value, this.slot);
            } catch (error) {
                if (!wanted()) return;
                this.data = [];
                await this.show(`${this.words.unavailable}${error?.message ?? error}`);
                return;
            }
            const data = [];
            let sliceStart = performance.now();
            for (const { name, label, bytes } of steps) {
                if (!wanted()) return;
                data.push({ name, label, levels: this.core.growthStep(bytes) });
                if (performance.now() - sliceStart > SLICE_MS) {
                    await yieldToPage();
                    sliceStart = performance.now();
                }
            }
            await yieldToPage();  // the chart is drawn in a task of its own
            if (!wanted()) return;
            this.data = data;
            this.point = null;
            await this.show(data.length === 0 ? this.words.nothingToChart : '');
        } finally {
            this.busy(-1);
        }
    }

    // The dialog is busy (aria-busy) while a chart is read or drawn.
    busy(change) {
        this.busyCount += change;
        this.dialog.setAttribute('aria-busy', String(this.busyCount > 0));
    }

    ability() { return Number($('growth-ability').value); }

    // The characters' lines of the ability chosen.
    lines() {
        const ability = this.ability();
        return this.growth.characters.map((name, character) => ({
            name, values: this.data.map((step) => step.levels[character][ability]),
        }));
    }

    // The chart, then, in a task of its own, the table.
    async show(summary) {
        if (summary !== undefined) $('growth-summary').textContent = summary;
        const { data } = this;
        await this.draw();
        if (data.length > 0) await yieldToPage();
        if (data !== this.data) return;  // another chart meanwhile
        this.table.set({
            nameColumn: this.growth.nameColumn,
            steps: this.data.map(({ name, label }) => ({ name, label })),
            rows: this.lines(),
        });
    }

    // Draws the chart whole: a chart of many steps a few lines a task; a drawing begun after
    // this one stops it.
    async draw() {
        const drawing = ++this.drawings;
        this.drawn = this.chart.getBoundingClientRect();
        const lines = this.lines();
        this.geometry = this.drawing.begin(this.drawn, { lines, labels: this.data.map((step) => step.label) });
        this.chart.setAttribute('aria-label',
            `${this.words.growthTitle} ${this.growth.abilities[this.ability()]}`);
        const many = this.data.length > 200;
        for (let first = 0; first < lines.length; first += many ? LINES_A_TASK : lines.length) {
            if (first > 0) await yieldToPage();
            if (drawing !== this.drawings) return;
            this.drawing.drawLines(first, first + (many ? LINES_A_TASK : lines.length));
        }
        this.mark();
    }

    mark() {
        this.drawing.mark(this.highlighted, this.point);
        [...$('growth-legend').children].forEach((button, k) => {
            button.setAttribute('aria-pressed', String(k === this.highlighted));
        });
    }

    highlight(line) {
        this.highlighted = line === this.highlighted ? -1 : line;
        this.mark();
    }

    level(line, step) { return this.data[step]?.levels[line][this.ability()] ?? null; }

    setPoint(line, step) {
        this.point = { line, step };
        const level = this.level(line, step);
        $('growth-summary').textContent = `${this.growth.characters[line]}  ${this.data[step]?.name ?? ''}  ` +
            `${this.growth.abilities[this.ability()]} ${level === null ? '-' : level}`;
        this.mark();
    }

    // The point under the pointer: the step at its x, of the line nearest it there.
    pointAt(event) {
        if (this.data.length === 0 || !this.geometry) return;
        const box = this.chart.getBoundingClientRect();
        const step = this.geometry.stepAt(event.clientX - box.left);
        const y = event.clientY - box.top;
        let nearest = -1;
        let distance = Infinity;
        this.growth.characters.forEach((_, k) => {
            const level = this.level(k, step);
            if (level === null) return;
            const away = Math.abs(this.geometry.y(level) - y) - (k === this.highlighted ? 4 : 0);
            if (away < distance) [nearest, distance] = [k, away];
        });
        if (nearest >= 0 && (this.point?.line !== nearest || this.point?.step !== step)) this.setPoint(nearest, step);
    }

    keyPressed(event) {
        const steps = this.data.length;
        const count = this.growth.characters.length;
        if (steps === 0) return;
        const line = this.point?.line ?? Math.max(this.highlighted, 0);
        const step = this.point?.step ?? steps - 1;
        const moves = {
            ArrowLeft: [line, Math.max(step - 1, 0)],
            ArrowRight: [line, Math.min(step + 1, steps - 1)],
            Home: [line, 0],
            End: [line, steps - 1],
            ArrowUp: [(line + count - 1) % count, step],
            ArrowDown: [(line + 1) % count, step],
        };
        if (moves[event.key]) {
            this.setPoint(...moves[event.key]);
        } else if (event.key === 'Enter' || event.key === ' ') {
            this.setPoint(line, step);
            this.highlight(line);
        } else {
            return;
        }
        event.preventDefault();
    }
}
