// The history view: a record's versions as the page kept them, newest first, in a dialog. One
// chosen shows its view as the page shows a record; two chosen are compared, older to newer, in
// the compare view; the one shown last is downloaded as a record ("RECORD01-3.BIN"). Every word
// comes from the core. The list is read again when a version of its record is kept meanwhile.

import { makeGrid } from './grid.js';
import { filled } from './page_language.js';
import { readAgain } from './read_again.js';
import { deliver } from './reports.js';

const $ = (id) => document.getElementById(id);

// A time as the window shows it: local, "2026-12-18 09:30:05".
export function seenText(milliseconds) {
    const at = new Date(milliseconds);
    const two = (number) => String(number).padStart(2, '0');
    return `${at.getFullYear()}-${two(at.getMonth() + 1)}-${two(at.getDate())} ` +
        `${two(at.getHours())}:${two(at.getMinutes())}:${two(at.getSeconds())}`;
}

// A version's file as offered for download: its record's name with the version's number.
function versionFileName(recordName, number) {
    const dot = recordName.lastIndexOf('.');
    return dot > 0 ? `${recordName.slice(0, dot)}-${number}${recordName.slice(dot)}`
        : `${recordName}-${number}`;
}

export class HistoryView {
    // history: { store, why }, the store or null and why it is not there; actions open the other
    // views: compare(older, newer), growth(slot, name), forget(slot, name).
    constructor(core, history, actions) {
        Object.assign(this, { core, history, actions });
        this.dialog = $('history-view');
        this.rows = $('history-versions').tBodies[0];
        this.cells = makeGrid($('history-grid'), core.facts);
        this.slot = null;
        this.versions = [];
        this.chosen = [];  // ids, the last chosen last
        this.reading = 0;
        this.readAgain = readAgain(() => this.read());  // a version kept meanwhile

        this.showTexts();
        $('history-compare').addEventListener('click', () => this.compareChosen());
        $('history-export').addEventListener('click', () => this.exportShown());
        $('history-growth').addEventListener('click', () => this.actions.growth(this.slot, this.name));
        $('history-forget').addEventListener('click', () => this.actions.forget(this.slot, this.name));
        $('history-close').addEventListener('click', () => this.dialog.close());
        this.rows.addEventListener('click', (event) => this.rowClicked(event));
        this.dialog.addEventListener('close', () => { this.slot = null; });
    }

    // Its words, in the page's language (again when it changes).
    showTexts() {
        const { history: words, words: compareWords } = this.core.facts;
        this.words = words;
        $('history-title').textContent = words.title;
        $('history-compare').textContent = words.compareTwo;
        $('history-export').textContent = words.exportVersion;
        $('history-growth').textContent = words.showGrowth;
        $('history-forget').textContent = words.forget;
        $('history-close').textContent = compareWords.close;
        const headings = $('history-versions').tHead.rows[0].cells;
        [words.numberColumn, words.seenColumn, compareWords.turn, compareWords.operation,
            words.changedColumn].forEach((word, k) => { headings[k + 1].textContent = word; });
    }

    // Opens the history of the record kept as slot (shown as name).
    async open(slot, name) {
        Object.assign(this, { slot, name, chosen: [] });
        $('history-slot').textContent = slot;
        if (!this.dialog.open) this.dialog.showModal();
        await this.read();
    }

    // A version of slot was kept or forgotten: the list is read again if it shows slot.
    async changed(slot) {
        if (!(this.dialog.open && (slot === null || slot === this.slot))) return;
        await this.readAgain();
    }

    async read() {
        const number = ++this.reading;
        this.dialog.setAttribute('aria-busy', 'true');
        try {
            const { store } = this.history;
            const versions = store ? await store.versions(this.slot).catch((error) => error) : null;
            if (number !== this.reading) return;
            if (versions === null || versions instanceof Error) {
                this.versions = [];
                this.say(`${this.words.unavailable}${versions?.message ?? this.history.why}`);
            } else {
                this.versions = versions;
                this.say(versions.length === 0 ? this.words.noVersions
                    : filled(this.words.versionsKept, versions.length));
            }
            const ids = new Set(this.versions.map((version) => version.id));
            this.chosen = this.chosen.filter((id) => ids.has(id));
            this.list();
            await this.showChosen();
        } finally {
            if (number === this.reading) this.dialog.setAttribute('aria-busy', 'false');
        }
    }

    say(text) { $('history-summary').textContent = text; }

    list() {
        const rows = [...this.versions].reverse().map((version) => {
            const row = document.createElement('tr');
            row.dataset.id = version.id;
            const choose = document.createElement('input');
            choose.type = 'checkbox';
            choose.setAttribute('aria-label', `${this.words.version}${version.number}`);
            const box = document.createElement('td');
            box.append(choose);
            row.append(box);
            const changed = version.changedItems === null ? this.words.firstVersion : String(version.changedItems);
            for (const text of [String(version.number), seenText(version.firstSeen),
                this.core.shownTurn(version.turnOrFormation), version.operationName, changed]) {
                const cell = document.createElement('td');
                cell.textContent = text;
                row.append(cell);
            }
            return row;
        });
        this.rows.replaceChildren(...rows);
        this.markChosen();
    }

    // A click on a row's box adds it to the chosen (two at most, the earliest chosen giving way)
    // or takes it out; a click elsewhere on a row chooses that row alone.
    rowClicked(event) {
        const row = event.target.closest('tr');
        if (!row) return;
        const id = Number(row.dataset.id);
        if (event.target instanceof HTMLInputElement) {
            this.chosen = this.chosen.includes(id) ? this.chosen.filter((other) => other !== id)
                : [...this.chosen, id].slice(-2);
        } else {
            this.chosen = [id];
        }
        this.markChosen();
        this.showChosen();
    }

    markChosen() {
        for (const row of this.rows.rows) {
            const chosen = this.chosen.includes(Number(row.dataset.id));
            row.classList.toggle('chosen', chosen);
            row.cells[0].firstChild.checked = chosen;
        }
        $('history-compare').disabled = this.chosen.length !== 2;
        $('history-export').disabled = this.chosen.length === 0;
    }

    versionOf(id) { return this.versions.find((version) => version.id === id); }

    async bytesOf(version) {
        return version.bytes ?? (version.bytes = await this.history.store?.bytes(version.id));
    }

    // The view of the version chosen last; empty when none is.
    async showChosen() {
        const version = this.versionOf(this.chosen.at(-1));
        const bytes = version ? await this.bytesOf(version) : null;
        const view = bytes ? this.core.view(bytes) : null;
        $('history-operation').value = view?.operationName ?? '';
        $('history-turn').value = view?.turnOrFormation ?? '';
        $('history-comment').value = view?.comment ?? '';
        this.cells.forEach((row, r) => row.forEach((cell, c) => {
            cell.textContent = view?.cells[r][c] ?? '';
        }));
    }

    // Its name in the compare view: the record's, the number and the time.
    titleOf(version) { return `${this.name}  ${version.number}: ${seenText(version.firstSeen)}`; }

    async compareChosen() {
        const [older, newer] = this.chosen.map((id) => this.versionOf(id))
            .sort((a, b) => a.number - b.number);
        const [olderBytes, newerBytes] = await Promise.all([older, newer].map((v) => this.bytesOf(v)));
        if (!olderBytes || !newerBytes) return;
        this.actions.compare({ name: this.titleOf(older), bytes: olderBytes },
            { name: this.titleOf(newer), bytes: newerBytes });
    }

    async exportShown() {
        const version = this.versionOf(this.chosen.at(-1));
        const bytes = version ? await this.bytesOf(version) : null;
        if (!bytes) return;
        const name = versionFileName(this.name, version.number);
        deliver(name, new Blob([bytes], { type: 'application/octet-stream' }));
        this.say(`${this.words.exported}${name}`);
    }
}
