// What the page's tests in every browser share: the records they use, what pomu-report makes of
// them, and the reports inside a ZIP the page delivered.
// Environment: POMU_WEB_PAGE (the built page), POMU_REPORT (pomu-report), POMU_MAKE_EXAMPLES,
// POMU_SCREENSHOT_DIR (where the screenshots go).

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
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

// The text of the record view as pomu-report --view prints it, from the page's boxes and grid.
export function shownViewScript() {
    const value = (id) => document.getElementById(id).value;
    const rows = [...document.querySelectorAll('#grid tr')].map(
        (row) => [...row.cells].map((cell) => cell.textContent).join('\t'));
    return [value('operation'), value('turn'), value('comment'), ...rows].join('\n') + '\n';
}
