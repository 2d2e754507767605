// What the page's tests in every browser share: the records they use, what pomu-report makes of
// them, and the reports inside a ZIP the page delivered.
// Environment: POMU_WEB_PAGE (the built page), POMU_REPORT (pomu-report), POMU_MAKE_EXAMPLES,
// POMU_SCREENSHOT_DIR (where the screenshots go).

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const pageFolder = process.env.POMU_WEB_PAGE;
export const screenshots = process.env.POMU_SCREENSHOT_DIR ?? tmpdir();
const pomuReport = process.env.POMU_REPORT;

export const STATUS = {
    done: 'ファイル作成完了',
    notFound: 'シナリオファイルが見つかりません',
    cannotCreate: '結果ファイルが作成できません',
};

export const recordNames = ['RECORD01.BIN', 'RECORD02.BIN', 'RECORD03.BIN', 'RECORD04.BIN',
    'RECORD05.BIN', 'RECORD06.BIN'];

// A work folder with records/: the generated records, an empty one (04), a short one (05) and
// one followed by a megabyte (06), of which only the record's bytes are read.
export function makeWork() {
    assert.ok(pageFolder && pomuReport, 'POMU_WEB_PAGE and POMU_REPORT must be set');
    const work = mkdtempSync(join(tmpdir(), 'pomu-web-'));
    const records = join(work, 'records');
    mkdirSync(records);
    execFileSync(process.env.POMU_MAKE_EXAMPLES, [records]);
    writeFileSync(join(records, 'RECORD04.BIN'), Buffer.alloc(0));
    writeFileSync(join(records, 'RECORD05.BIN'), readFileSync(join(records, 'RECORD02.BIN')).subarray(0, 5000));
    writeFileSync(join(records, 'RECORD06.BIN'),
        Buffer.concat([readFileSync(join(records, 'RECORD03.BIN')), Buffer.alloc(1 << 20, 7)]));
    return work;
}

// A folder of records whose names test the rule of which entries are records and their order,
// beside a FIFO and a link that leads nowhere with records' names, and a file that is no record.
// Gives the folder, its files' names (in no particular order) and the records in the order
// pomu-report takes them.
export function mixedFolder(work) {
    const folder = join(work, 'mixed');
    mkdirSync(folder);
    const files = ['RECORDB.BIN', 'notes.txt', 'RECORD_a.BIN', 'record0.bin'];
    for (const name of files) copyFileSync(join(work, 'records', 'RECORD01.BIN'), join(folder, name));
    execFileSync('mkfifo', [join(folder, 'RECORD08.BIN')]);
    symlinkSync('nowhere', join(folder, 'RECORD09.BIN'));
    const rows = execFileSync(pomuReport, ['--csv', folder], { encoding: 'utf8' }).split('\r\n').slice(1, -1);
    const records = [...new Set(rows.map((row) => row.split(',')[0].slice(folder.length + 1)))];
    return { folder, files, records };
}

// What pomu-report --series --json gives of the files in turn: per step, per character, each
// ability's level as the chart draws it, by the ability's name (null: a gap).
export function expectedSeries(files) {
    const lines = execFileSync(pomuReport, ['--series', '--json', ...files], { encoding: 'utf8' })
        .split('\n').filter((line) => line !== '').map((line) => JSON.parse(line));
    const steps = [];
    for (const { step, character, abilities } of lines) {
        (steps[step - 1] ??= [])[character] =
            Object.fromEntries(Object.entries(abilities).map(([name, { level }]) => [name, level]));
    }
    return steps;
}

export function expectedView(file) {
    return execFileSync(pomuReport, ['--view', file], { encoding: 'utf8' });
}

// pomu-report's three reports of a record, by report name for a record named `name`.
export function expectedReports(work, file, name = 'RECORD.BIN') {
    const folder = mkdtempSync(join(work, 'expected-'));
    copyFileSync(file, join(folder, name));
    execFileSync(pomuReport, [join(folder, name)]);
    const stem = name.replace(/\.[^.]*$/, '');
    return Object.fromEntries(['DAT', 'WPN', 'ZST'].map((extension) =>
        [`${stem}.${extension}`, readFileSync(join(folder, `${stem}.${extension}`))]));
}

// The files inside a ZIP, read by Python's zipfile (which also checks the archive's CRCs).
export function zipContents(zipFile) {
    const script = 'import base64, json, sys, zipfile\n' +
        'z = zipfile.ZipFile(sys.argv[1])\n' +
        'assert z.testzip() is None\n' +
        'print(json.dumps({i.filename: base64.b64encode(z.read(i)).decode() for i in z.infolist()}))';
    const listed = JSON.parse(execFileSync('python3', ['-c', script, zipFile], { encoding: 'utf8' }));
    return Object.fromEntries(Object.entries(listed).map(([name, data]) => [name, Buffer.from(data, 'base64')]));
}

// The text of the record view as pomu-report --view prints it, from the page's boxes and grid
// (those of the history view with the prefix 'history-').
export function shownViewScript(prefix = '') {
    const value = (id) => document.getElementById(prefix + id).value;
    const rows = [...document.querySelectorAll(`#${prefix}grid tr`)].map(
        (row) => [...row.cells].map((cell) => cell.textContent).join('\t'));
    return [value('operation'), value('turn'), value('comment'), ...rows].join('\n') + '\n';
}

// What pomu-report --diff says changed from older to newer, as the compare view marks it: the
// boxes by name ("operation", "turn", "comment"), a character's cell by its row and column
// ("ﾍﾞﾙﾅｶ AP", level and points being one cell), a stock counter as "stock LABEL"; and the stock
// counters' old and new values and difference.
export function expectedDiff(older, newer) {
    const run = spawnSync(pomuReport, ['--diff', older, newer], { encoding: 'utf8' });
    assert.ok(run.status === 0 || run.status === 1, run.stderr);
    const marked = new Set();
    const stock = {};
    for (const line of run.stdout.split('\n').filter((text) => text !== '')) {
        let match;
        if ((match = /^(operation|turn|comment): /.exec(line))) {
            marked.add(match[1]);
        } else if ((match = /^stock (.+): (-?\d+) -> (-?\d+) \((.+)\)$/.exec(line))) {
            marked.add(`stock ${match[1]}`);
            stock[match[1]] = [match[2], match[3], match[4]];
        } else if ((match = /^(.+) (AP|AG|AA|CC|DEF|SCT) (?:level|points): /.exec(line)) ||
            (match = /^(.+) (LD|WP[1-4]): /.exec(line))) {
            marked.add(`${match[1]} ${match[2]}`);
        } else {
            assert.fail(`an unknown line of --diff: ${line}`);
        }
    }
    return { marked: [...marked].sort(), stock, same: run.status === 0 };
}

// The compare view as shown: its summary and headings, what it marks (named as expectedDiff
// names them), the changed stock rows' old, new and difference, and the changed cells' texts and
// tooltips by name.
export function shownCompareScript() {
    const text = (element) => element.textContent.trim();
    const boxes = ['operation', 'turn', 'comment'];
    const marked = [];
    document.querySelectorAll('#compare-records tbody tr').forEach((row, k) => {
        if (row.classList.contains('changed')) marked.push(boxes[k]);
    });
    const grid = document.getElementById('compare-grid');
    const columns = [...grid.rows[0].cells].map(text);
    const cells = {};
    for (const row of [...grid.rows].slice(1)) {
        [...row.cells].forEach((cell, column) => {
            if (!cell.classList.contains('changed')) return;
            const name = `${text(row.cells[0])} ${columns[column]}`;
            marked.push(name);
            cells[name] = [cell.textContent, cell.title];
        });
    }
    const stock = {};
    for (const row of document.querySelectorAll('#compare-stock tbody tr.changed')) {
        const [label, ...values] = [...row.cells].map(text);
        marked.push(`stock ${label}`);
        stock[label] = values;
    }
    return {
        summary: text(document.getElementById('compare-summary')),
        older: text(document.getElementById('compare-older-name')),
        newer: text(document.getElementById('compare-newer-name')),
        marked: marked.sort(),
        cells,
        stock,
    };
}

// The summary the compare view gives for this many changed items.
export const compareSummary = (count) => (count === 0 ? '同じ内容です' : `${count} 項目が変わりました`);

// A record made from another by changing `count` bytes at places picked by a seeded generator.
export function mutatedRecord(bytes, seed, count) {
    const copy = Buffer.from(bytes);
    let state = seed;
    const next = () => {
        state = (state * 1103515245 + 12345) % 2147483648;
        return state;
    };
    for (let k = 0; k < count; ++k) copy[next() % Math.min(copy.length, 9285)] = next() % 256;
    return copy;
}
