// The page in headless Chromium through Playwright, against pomu-report on the same records: what
// only Chromium has (the folder mode, through folders of the origin-private file system), drops,
// big folders, installability and the accessibility tree. engines.test.mjs has what every browser
// shares.
// Environment: that of support.mjs, and CHROMIUM (default /usr/bin/chromium).

import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';
import { startServer } from './server.mjs';
import {
    STATUS, compareSummary, expectedDiff, expectedReports, expectedView, makeWork, mixedFolder, mutatedRecord, pageFolder,
    recordNames, screenshots, shownCompareScript, shownViewScript,
} from './support.mjs';

let server;
let browser;
let context;
let page;
let work;
const requests = [];
const failedResponses = [];

async function settled() {
    await page.waitForSelector('#record[aria-busy="false"]', { state: 'attached' });
}

const shownView = () => page.evaluate(shownViewScript);
const status = () => page.textContent('#status');
const option = (list, name) => page.locator(`#${list}`).getByRole('option', { name, exact: true });
const listed = (list) => page.$$eval(`#${list} [role="option"]:not([hidden])`,
    (options) => options.map((o) => o.textContent));

async function select(name) {
    await option('files', name).click();
    await settled();
}

async function listedFolder() {
    await page.waitForSelector('#selectors[aria-busy="false"]', { state: 'attached' });
}

// --- Fixtures -------------------------------------------------------------------------------

before(async () => {
    work = makeWork();
    server = await startServer(pageFolder);
    browser = await chromium.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
    // The texts these tests check are Japanese.
    context = await browser.newContext({ viewport: { width: 1280, height: 800 }, locale: 'ja-JP' });
    context.on('request', (request) => requests.push(request.url()));
    context.on('response', (response) => {
        if (response.status() >= 400) failedResponses.push(`${response.status()} ${response.url()}`);
    });
    page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error));
    await page.goto(`${server.origin}/pomu/`);
    await page.waitForSelector('body[data-ready="true"]');
    assert.deepEqual(errors, []);
});

after(async () => {
    await browser?.close();
    await server?.close();
    if (work) rmSync(work, { recursive: true, force: true });
});

const recordFile = (name) => join(work, 'records', name);

// --- Drops ------------------------------------------------------------------------------------

test('a dropped file is listed and shown', async () => {
    const bytes = [...readFileSync(recordFile('RECORD03.BIN'))];
    await page.evaluate((content) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([new Uint8Array(content)], 'RECORD07.BIN'));
        document.getElementById('grid').dispatchEvent(
            new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, bytes);
    await settled();
    assert.deepEqual(await page.$$eval('#files [aria-selected="true"]', (rows) => rows.map((row) => row.textContent)),
        ['RECORD07.BIN']);
    assert.equal(await shownView(), expectedView(recordFile('RECORD03.BIN')));
});

test('a ZIP the browser does not take says so instead of done', async () => {
    await page.setInputFiles('#file-input', recordNames.map(recordFile));
    await select('RECORD02.BIN');
    await page.evaluate(() => {
        window.realCreateObjectURL = URL.createObjectURL;
        URL.createObjectURL = () => { throw new DOMException('no memory', 'NotReadableError'); };
    });
    try {
        await page.click('#save');
        await settled();
        assert.equal(await status(), STATUS.cannotCreate);
    } finally {
        await page.evaluate(() => { URL.createObjectURL = window.realCreateObjectURL; });
    }
});

// --- Folder mode, through a folder of the origin-private file system -------------------------

async function makeFolder(files, folders) {
    await page.evaluate(async ({ files, folders }) => {
        const root = await navigator.storage.getDirectory();
        await root.removeEntry('saves', { recursive: true }).catch(() => {});
        const saves = await root.getDirectoryHandle('saves', { create: true });
        for (const path of folders) {
            let folder = saves;
            for (const part of path.split('/')) folder = await folder.getDirectoryHandle(part, { create: true });
        }
        for (const [path, content] of Object.entries(files)) {
            const parts = path.split('/');
            let folder = saves;
            for (const part of parts.slice(0, -1)) folder = await folder.getDirectoryHandle(part);
            const file = await folder.getFileHandle(parts.at(-1), { create: true });
            const writable = await file.createWritable();
            await writable.write(new Uint8Array(content));
            await writable.close();
        }
        await window.pomu.openFolder(saves);
    }, { files, folders });
}

async function readFromFolder(name) {
    const bytes = await page.evaluate(async (name) => {
        const saves = await (await navigator.storage.getDirectory()).getDirectoryHandle('saves');
        const file = await (await saves.getFileHandle(name)).getFile();
        return [...new Uint8Array(await file.arrayBuffer())];
    }, name);
    return Buffer.from(bytes);
}

test('folder mode lists only the records, shows the folder and writes the reports into it', async () => {
    const record = (name) => [...readFileSync(recordFile(name))];
    await makeFolder({
        'RECORD02.BIN': record('RECORD02.BIN'),
        'record06.bin': record('RECORD01.BIN'),
        'RECORD01.DAT': [...Buffer.from('an old report')],
        'notes.txt': [...Buffer.from('not a record')],
        'older/RECORD02.BIN': record('RECORD03.BIN'),
    }, ['older']);
    assert.deepEqual(await listed('files'), ['RECORD02.BIN', 'record06.bin']);
    assert.deepEqual(await listed('folders'), ['older']);
    assert.equal(await page.textContent('#folder-path'), 'saves');

    await select('RECORD02.BIN');
    assert.equal(await shownView(), expectedView(recordFile('RECORD02.BIN')));
    await page.press('#files', 'Enter');
    await settled();
    assert.equal(await status(), STATUS.done);
    const expected = expectedReports(work, recordFile('RECORD02.BIN'), 'RECORD02.BIN');
    for (const [name, bytes] of Object.entries(expected)) {
        assert.ok((await readFromFolder(name)).equals(bytes), name);
    }
    await option('files', 'record06.bin').dblclick();
    await settled();
    assert.ok((await readFromFolder('record06.DAT'))
        .equals(expectedReports(work, recordFile('RECORD01.BIN'), 'record06.bin')['record06.DAT']));

    // Into the sub-folder with the keyboard and back with a double click. Its RECORD02.BIN is
    // another record: the one selected here is not selected there.
    await select('RECORD02.BIN');
    await option('folders', 'older').click();
    await page.press('#folders', 'Enter');
    await listedFolder();
    assert.deepEqual(await listed('folders'), ['..']);
    assert.deepEqual(await listed('files'), ['RECORD02.BIN']);
    assert.equal(await page.textContent('#folder-path'), 'saves / older');
    assert.equal(await page.$('#files [aria-selected="true"]'), null);
    await page.press('#files', 'Enter');  // as in the window: a save of no record
    await settled();
    assert.equal(await status(), STATUS.notFound);
    await select('RECORD02.BIN');
    assert.equal(await shownView(), expectedView(recordFile('RECORD03.BIN')));
    await option('folders', '..').dblclick();
    await listedFolder();
    assert.deepEqual(await listed('folders'), ['older']);
    assert.equal(await page.textContent('#folder-path'), 'saves');
});

test('the folder is read again when the page gets the focus back', async () => {
    await makeFolder({ 'RECORD01.BIN': [...readFileSync(recordFile('RECORD01.BIN'))] }, []);
    await select('RECORD01.BIN');
    await page.evaluate(async (content) => {  // the game saves while the page is in the background
        const saves = await (await navigator.storage.getDirectory()).getDirectoryHandle('saves');
        const writable = await (await saves.getFileHandle('RECORD02.BIN', { create: true })).createWritable();
        await writable.write(new Uint8Array(content));
        await writable.close();
        window.dispatchEvent(new FocusEvent('focus'));
    }, [...readFileSync(recordFile('RECORD02.BIN'))]);
    await page.waitForFunction(() => document.querySelectorAll('#files [role="option"]:not([hidden])').length === 2);
    await listedFolder();
    assert.deepEqual(await listed('files'), ['RECORD01.BIN', 'RECORD02.BIN']);
    assert.deepEqual(await page.$$eval('#files [aria-selected="true"]', (rows) => rows.map((row) => row.textContent)),
        ['RECORD01.BIN']);  // the selection stays
    assert.equal(await status(), '');
});

// The history as the window keeps it of a folder shown: a record the game writes while the page
// shows the folder is kept when the page reads the folder again, without a click; one that did
// not change is not read.
test('records the game writes in the folder shown are kept when it is read again', async () => {
    const content = (name) => [...readFileSync(recordFile(name))];
    await makeFolder({ 'RECORD01.BIN': content('RECORD01.BIN'), 'RECORD03.BIN': content('RECORD03.BIN') }, []);
    await listedFolder();
    await option('files', 'RECORD01.BIN').click({ button: 'right' });
    await page.click('#forget-history');
    await page.click('#forget-all');
    await page.evaluate(async ({ first, second }) => {  // the game saves while the page is in the background
        const saves = await (await navigator.storage.getDirectory()).getDirectoryHandle('saves');
        for (const [name, bytes] of [['RECORD01.BIN', first], ['RECORD02.BIN', second]]) {
            const writable = await (await saves.getFileHandle(name, { create: true })).createWritable();
            await writable.write(new Uint8Array(bytes));
            await writable.close();
        }
        window.dispatchEvent(new FocusEvent('focus'));
    }, { first: content('RECORD02.BIN'), second: content('RECORD03.BIN') });
    await page.waitForFunction(() => document.querySelectorAll('#files [role="option"]:not([hidden])').length === 3);
    await listedFolder();
    const versions = async (name) => {
        await option('files', name).click({ button: 'right' });
        await page.click('#show-history');
        await page.waitForSelector('#history-view[open][aria-busy="false"]');
        const rows = await page.$$eval('#history-versions tbody tr', (found) => found.map((row) => row.cells[3].textContent));
        await page.click('#history-close');
        return rows;
    };
    const turn = (name) => expectedView(recordFile(name)).split('\n')[1];
    await page.waitForFunction(async () => {  // kept in the background
        const opening = indexedDB.open('pomu-history');
        const db = await new Promise((resolve) => { opening.onsuccess = () => resolve(opening.result); });
        const count = db.transaction('versions').objectStore('versions').count();
        return new Promise((resolve) => { count.onsuccess = () => { db.close(); resolve(count.result === 2); }; });
    });
    assert.deepEqual(await versions('RECORD01.BIN'), [turn('RECORD02.BIN')]);
    assert.deepEqual(await versions('RECORD02.BIN'), [turn('RECORD03.BIN')]);
    assert.equal(await page.textContent('#history-slot'), 'saves/RECORD02.BIN');
    assert.deepEqual(await versions('RECORD03.BIN'), []);
});

test('a folder that cannot be opened or read says so, and why', async () => {
    // The picker refused: Chromium gives an AbortError both when the folder is not chosen and
    // when its permission is refused.
    const refusals = [
        ['AbortError', 'フォルダを開けませんでした: フォルダが選ばれなかったか、その読み書きが許可されませんでした'],
        ['NotAllowedError', 'フォルダを開けませんでした: フォルダの読み書きが許可されませんでした'],
        ['SecurityError', 'フォルダを開けませんでした: ブラウザがこのフォルダを開くことを認めていません'],
    ];
    for (const [name, said] of refusals) {
        await page.evaluate((name) => {
            window.showDirectoryPicker = async () => { throw new DOMException('refused', name); };
        }, name);
        await page.click('#open-folder');
        await page.waitForFunction((said) => document.getElementById('status').textContent === said, said);
    }
    // A folder removed after it was opened, read again.
    await makeFolder({ 'RECORD01.BIN': [...readFileSync(recordFile('RECORD01.BIN'))] }, []);
    await page.evaluate(async () => {
        await (await navigator.storage.getDirectory()).removeEntry('saves', { recursive: true });
        window.dispatchEvent(new FocusEvent('focus'));
    });
    await page.waitForFunction(() =>
        document.getElementById('status').textContent === 'フォルダを開けませんでした: フォルダが見つかりません');
    assert.deepEqual([await listed('files'), await listed('folders')], [[], []]);  // nothing stale to click
});

test('a report that cannot be written gives the window\'s message', async () => {
    await makeFolder({ 'RECORD03.BIN': [...readFileSync(recordFile('RECORD03.BIN'))] }, ['RECORD03.WPN']);
    await select('RECORD03.BIN');
    await page.click('#save');
    await settled();
    assert.equal(await status(), STATUS.cannotCreate);
    assert.equal((await readFromFolder('RECORD03.DAT')).length, 0);  // left empty, as on the desktop
    await select('RECORD03.BIN');
    assert.equal(await status(), '');
});

test('a record that cannot be read says so, and the page goes on', async () => {
    await makeFolder({
        'RECORD01.BIN': [...readFileSync(recordFile('RECORD01.BIN'))],
        'RECORD02.BIN': [...readFileSync(recordFile('RECORD02.BIN'))],
    }, []);
    await page.evaluate(async () => {  // gone after the folder was listed
        const saves = await (await navigator.storage.getDirectory()).getDirectoryHandle('saves');
        await saves.removeEntry('RECORD01.BIN');
    });
    await select('RECORD01.BIN');
    assert.equal(await status(), STATUS.notFound);
    await select('RECORD02.BIN');
    assert.equal(await status(), '');
    assert.equal(await shownView(), expectedView(recordFile('RECORD02.BIN')));
    await select('RECORD01.BIN');
    await page.click('#save');
    await settled();
    assert.equal(await status(), STATUS.notFound);
    assert.equal(await shownView(), expectedView(recordFile('RECORD02.BIN')));  // the view stays
});

// --- Big folders -------------------------------------------------------------------------------

// A folder handle of the page's own making: 'big' lists 20,000 records, waiting for the test's
// word halfway; 'small' lists two. window.bigFolder counts what was read of 'big'.
async function openMadeUpFolders() {
    await page.evaluate(async () => {
        const file = (name) => ({ kind: 'file', name, getFile: async () => new File([], name) });
        const folder = (name, entries) => ({ kind: 'directory', name, entries });
        let release;
        window.bigFolder = { read: 0, release: () => release(), gate: new Promise((resolve) => { release = resolve; }) };
        const big = folder('big', async function* bigEntries() {
            for (let k = 19999; k >= 0; --k) {  // backwards, so that the page has to sort
                if (k === 9999) await window.bigFolder.gate;  // after 10,000 entries
                ++window.bigFolder.read;
                const name = `RECORD${String(k).padStart(5, '0')}.BIN`;
                yield [name, file(name)];
            }
        });
        const small = folder('small', async function* smallEntries() {
            yield ['RECORD2.BIN', file('RECORD2.BIN')];
            yield ['record1.bin', file('record1.bin')];
        });
        const root = folder('made-up', async function* rootEntries() {
            yield ['big', big];
            yield ['small', small];
        });
        await window.pomu.openFolder(root);
    });
}

test('a folder of 20,000 records is listed whole and in order, and scrolls to its end', async () => {
    await openMadeUpFolders();
    await option('folders', 'big').dblclick();
    await page.waitForFunction(() => window.bigFolder.read === 10000);
    await page.evaluate(() => window.bigFolder.release());
    await listedFolder();
    const shown = await page.$$eval('#files [role="option"]:not([hidden])', (rows) =>
        rows.map((row) => [row.textContent, row.getAttribute('aria-posinset'), row.getAttribute('aria-setsize')]));
    assert.deepEqual(shown[0], ['RECORD00000.BIN', '1', '20000']);
    assert.ok(shown.length < 100, `only the rows in sight exist (${shown.length})`);
    await option('files', 'RECORD00001.BIN').click();
    await page.press('#files', 'End');
    await settled();
    assert.deepEqual(await page.$$eval('#files [aria-selected="true"]', (rows) => rows.map((row) => row.textContent)),
        ['RECORD19999.BIN']);
    assert.ok(await page.$eval('#files [aria-selected="true"]', (row) => {
        const list = row.closest('.list').getBoundingClientRect();
        const box = row.getBoundingClientRect();
        return box.top >= list.top && box.bottom <= list.bottom;
    }), 'the selected record is in sight');
});

test('moving to another folder abandons the listing of the one before', async () => {
    await openMadeUpFolders();
    await option('folders', 'big').dblclick();
    await page.waitForFunction(() => window.bigFolder.read === 10000);  // waiting halfway
    await option('folders', '..').dblclick();
    await listedFolder();
    await option('folders', 'small').dblclick();
    await listedFolder();
    await page.evaluate(() => window.bigFolder.release());
    await page.waitForTimeout(200);  // time for the old listing to show anything, if it would
    assert.deepEqual(await listed('files'), ['record1.bin', 'RECORD2.BIN']);
    assert.deepEqual(await listed('folders'), ['..']);
    assert.equal(await page.textContent('#folder-path'), 'made-up / small');
    // The entry asked for before the move arrives; none is asked for after it.
    assert.equal(await page.evaluate(() => window.bigFolder.read), 10001);

    // Files chosen while a folder is read: the folder's listing stops, and the lists are not busy.
    await openMadeUpFolders();
    await option('folders', 'big').dblclick();
    await page.waitForFunction(() => window.bigFolder.read === 10000);
    await page.setInputFiles('#file-input', [recordFile('RECORD01.BIN')]);
    assert.equal(await page.getAttribute('#selectors', 'aria-busy'), 'false');
    await page.evaluate(() => window.bigFolder.release());
    await page.waitForTimeout(200);
    assert.deepEqual(await listed('files'), ['RECORD01.BIN']);
    assert.equal(await page.isHidden('#folders'), true);
});

// A folder of the browser's own is read by a worker, in batches; each listing's worker ends when
// the listing does, read whole or left.
test('a folder of many entries is read by a worker, whole and in order, and left at once', async () => {
    const record = [...readFileSync(recordFile('RECORD02.BIN'))];
    await page.evaluate(async ({ count, record }) => {
        window.workers = { started: 0, ended: 0 };
        window.Worker = class extends window.Worker {
            constructor(...args) { super(...args); ++window.workers.started; }
            terminate() { ++window.workers.ended; super.terminate(); }
        };
        const root = await navigator.storage.getDirectory();
        for (const name of ['many', 'few']) await root.removeEntry(name, { recursive: true }).catch(() => {});
        const many = await root.getDirectoryHandle('many', { create: true });
        await many.getDirectoryHandle('Sub', { create: true });
        await many.getFileHandle('notes.txt', { create: true });
        for (let k = 0; k < count; k += 500) {
            await Promise.all(Array.from({ length: 500 }, (_, j) =>
                many.getFileHandle(`RECORD${String(count - 1 - k - j).padStart(5, '0')}.BIN`, { create: true })));
        }
        const writable = await (await many.getFileHandle('RECORD01500.BIN')).createWritable();
        await writable.write(new Uint8Array(record));
        await writable.close();
        const few = await root.getDirectoryHandle('few', { create: true });
        await few.getFileHandle('record1.bin', { create: true });
        window.pomu.openFolder(many);  // left at once
        await window.pomu.openFolder(few);
    }, { count: 3000, record });
    await listedFolder();
    await page.waitForTimeout(200);  // time for the left listing to show anything, if it would
    assert.deepEqual(await listed('files'), ['record1.bin']);
    assert.equal(await page.textContent('#folder-path'), 'few');

    await page.evaluate(async () => {
        await window.pomu.openFolder(await (await navigator.storage.getDirectory()).getDirectoryHandle('many'));
    });
    await listedFolder();
    assert.deepEqual(await listed('folders'), ['Sub']);
    const first = await page.$eval('#files [role="option"]', (row) => [row.textContent, row.getAttribute('aria-setsize')]);
    assert.deepEqual(first, ['RECORD00000.BIN', '3000']);
    await page.locator('#files').focus();
    await page.press('#files', 'End');
    assert.deepEqual(await page.$$eval('#files [aria-selected="true"]', (rows) => rows.map((row) => row.textContent)),
        ['RECORD02999.BIN']);
    await page.keyboard.type('RECORD01500');  // a typed name selects its record
    await settled();
    assert.equal(await shownView(), expectedView(recordFile('RECORD02.BIN')));  // read by its name
    const { started, ended } = await page.evaluate(() => window.workers);
    assert.ok(started >= 3 && ended === started, `every listing's worker ended (${ended} of ${started})`);
});

// A folder's records are those pomu-report finds in a folder of the same names, in its order.
// Browsers without the folder picker (Firefox) choose a folder through the file chooser: the
// same input, given a folder here.
test('a folder chosen through the file chooser lists its records in order; reports come as a ZIP', async () => {
    const chosen = join(work, 'chosen');
    mkdirSync(join(chosen, 'older'), { recursive: true });
    for (const name of ['RECORDB.BIN', 'notes.txt', 'RECORD_a.BIN', 'record0.bin', 'older/RECORD01.BIN']) {
        writeFileSync(join(chosen, name), readFileSync(recordFile('RECORD02.BIN')));
    }
    await page.setInputFiles('#folder-input', chosen);
    await page.waitForFunction(() => document.querySelectorAll('#files [role="option"]:not([hidden])').length === 3);
    assert.deepEqual(await listed('files'), ['record0.bin', 'RECORD_a.BIN', 'RECORDB.BIN']);
    assert.equal(await page.textContent('#folder-path'), 'chosen（このブラウザではレポートはダウンロードで届きます）');
    await select('RECORD_a.BIN');
    assert.equal(await shownView(), expectedView(recordFile('RECORD02.BIN')));
    const download = page.waitForEvent('download');
    await page.click('#save');
    assert.equal((await download).suggestedFilename(), 'RECORD_a.zip');
    await settled();
    assert.equal(await status(), STATUS.done);
});

test('a folder lists the records pomu-report finds, in its order', async () => {
    const { files, records } = mixedFolder(work);
    await page.evaluate(async (names) => {
        const root = await navigator.storage.getDirectory();
        await root.removeEntry('mixed', { recursive: true }).catch(() => {});
        const mixed = await root.getDirectoryHandle('mixed', { create: true });
        for (const name of names) await mixed.getFileHandle(name, { create: true });
        await mixed.getDirectoryHandle('RECORD10.BIN', { create: true });  // a folder, not a record
        await window.pomu.openFolder(mixed);
    }, files);
    await listedFolder();
    assert.deepEqual(await listed('files'), records);
    assert.deepEqual(await listed('folders'), ['RECORD10.BIN']);
});

// --- The compare view ----------------------------------------------------------------------------

const shownCompare = () => page.evaluate(shownCompareScript);
const focusedId = () => page.evaluate(() => document.activeElement?.id ?? '');

async function compareOpened() {
    await page.waitForSelector('#compare-view[open][aria-busy="false"]');
    await settled();
}

// The compare view against pomu-report --diff of the same two files: the same things marked, the
// stock rows' numbers, and the summary counting what is marked.
function assertAgrees(shown, older, newer) {
    const expected = expectedDiff(older, newer);
    assert.deepEqual(shown.marked, expected.marked);
    assert.deepEqual(shown.stock, expected.stock);
    assert.equal(shown.summary, compareSummary(shown.marked.length));
    assert.equal(expected.same, shown.marked.length === 0);
}

test('compare by mouse: mark, compare, the changes marked, swap, Esc', async () => {
    await page.setInputFiles('#file-input', recordNames.map(recordFile));
    await select('RECORD02.BIN');
    await page.click('#compare');
    await settled();
    assert.equal(await page.getAttribute('#compare', 'aria-pressed'), 'true');
    assert.match(await page.textContent('#compare-hint'), /^RECORD02\.BIN と比べます/);
    assert.equal(await page.$eval('#files [aria-selected="true"]', (row) => row.classList.contains('marked')), true);
    assert.equal(await page.isVisible('#compare-view'), false);

    await select('RECORD03.BIN');
    await page.click('#compare');
    await compareOpened();
    assert.equal(await page.getAttribute('#compare', 'aria-pressed'), 'false');
    assert.equal(await page.isHidden('#compare-hint'), true);
    let shown = await shownCompare();
    assert.equal(shown.older, '古い記録: RECORD02.BIN');
    assert.equal(shown.newer, '新しい記録: RECORD03.BIN');
    assertAgrees(shown, recordFile('RECORD02.BIN'), recordFile('RECORD03.BIN'));
    // A changed level, with the old one in its tooltip; a changed stock counter.
    assert.deepEqual(shown.cells['ﾍﾞﾙﾅｶ AP'], ['3 → 9', '古い: 3']);
    assert.deepEqual(shown.stock.DSG10, ['33', '37', '+4']);
    assert.equal(await page.$eval('#compare-grid td.changed', (cell) => getComputedStyle(cell).backgroundColor),
        'rgb(255, 242, 176)');
    assert.equal(await page.textContent('#compare-stock thead'), '品目古い新しい差');
    // The boxes side by side, each with ≠ (or ＝) between its two texts.
    const boxes = await page.$$eval('#compare-records tbody tr', (rows) =>
        rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
    const [olderView, newerView] = ['RECORD02.BIN', 'RECORD03.BIN'].map((name) =>
        expectedView(recordFile(name)).split('\n'));
    assert.deepEqual(boxes, ['作戦名', 'ターン', 'コメント'].map((label, k) => [label, olderView[k], '≠', newerView[k]]));

    await page.click('#compare-swap');
    shown = await shownCompare();
    assert.equal(shown.older, '古い記録: RECORD03.BIN');
    assert.equal(shown.newer, '新しい記録: RECORD02.BIN');
    assert.deepEqual(shown.cells['ﾍﾞﾙﾅｶ AP'], ['9 → 3', '古い: 9']);
    assert.deepEqual(shown.stock.DSG10, ['37', '33', '-4']);
    assertAgrees(shown, recordFile('RECORD03.BIN'), recordFile('RECORD02.BIN'));

    await page.keyboard.press('Escape');
    await page.waitForSelector('#compare-view', { state: 'hidden' });
    assert.equal(await focusedId(), 'compare');  // back where the compare was opened
    assert.equal(await shownView(), expectedView(recordFile('RECORD03.BIN')));  // the page as it was

    // "比べる" pressed twice on one record takes its mark away; with none selected, the window's
    // "not found".
    await page.click('#compare');
    await page.click('#compare');
    await settled();
    assert.equal(await page.getAttribute('#compare', 'aria-pressed'), 'false');
    assert.equal(await page.$('#files .marked:not([hidden])'), null);
    await page.setInputFiles('#file-input', [recordFile('RECORD01.BIN')]);
    await page.click('#compare');
    await settled();
    assert.equal(await status(), STATUS.notFound);
    assert.equal(await page.isVisible('#compare-view'), false);
});

test('compare by keyboard alone, every part of the view reached by Tab', async () => {
    await page.setInputFiles('#file-input', recordNames.map(recordFile));
    await page.focus('#files');
    await page.keyboard.press('ArrowDown');  // RECORD01.BIN
    await settled();
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(), 'compare');
    await page.keyboard.press('Enter');
    await settled();
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focusedId(), 'files');
    await page.keyboard.press('ArrowDown');  // RECORD02.BIN
    await settled();
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.press(' ');
    await compareOpened();
    const shown = await shownCompare();
    assert.equal(shown.older, '古い記録: RECORD01.BIN');
    assertAgrees(shown, recordFile('RECORD01.BIN'), recordFile('RECORD02.BIN'));

    const order = [await focusedId()];
    for (let k = 0; k < 3; ++k) {
        await page.keyboard.press('Tab');
        order.push(await focusedId());
    }
    assert.deepEqual(order, ['compare-swap', 'compare-close', 'compare-grid-frame', 'compare-stock-frame']);
    for (let k = 0; k < 3; ++k) await page.keyboard.press('Shift+Tab');
    assert.equal(await focusedId(), 'compare-swap');
    await page.keyboard.press('Enter');
    assert.equal((await shownCompare()).older, '古い記録: RECORD02.BIN');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');  // the close button
    await page.waitForSelector('#compare-view', { state: 'hidden' });
    assert.equal(await focusedId(), 'compare');
});

test('the list\'s context menu compares an item with the record on show, as in the window', async () => {
    await page.setInputFiles('#file-input', recordNames.map(recordFile));
    await select('RECORD02.BIN');
    // A right click: the item stays unselected, the record on show stays.
    await option('files', 'RECORD03.BIN').click({ button: 'right' });
    await page.waitForSelector('#item-menu:not([hidden])');
    assert.equal(await focusedId(), 'compare-with');
    assert.equal(await page.textContent('#compare-with'), 'この記録と比べる');
    assert.deepEqual(await page.$$eval('#files [aria-selected="true"]', (rows) => rows.map((row) => row.textContent)),
        ['RECORD02.BIN']);
    await page.keyboard.press('Escape');
    assert.equal(await page.isHidden('#item-menu'), true);
    assert.equal(await focusedId(), 'files');
    await option('files', 'RECORD03.BIN').click({ button: 'right' });
    await page.click('#compare-with');
    await compareOpened();
    let shown = await shownCompare();
    assert.deepEqual([shown.older, shown.newer], ['古い記録: RECORD02.BIN', '新しい記録: RECORD03.BIN']);
    assertAgrees(shown, recordFile('RECORD02.BIN'), recordFile('RECORD03.BIN'));
    await page.keyboard.press('Escape');
    await page.waitForSelector('#compare-view', { state: 'hidden' });

    // By keyboard, on the record on show: compared with the one shown before it.
    await page.focus('#files');
    await page.keyboard.press('ArrowDown');  // RECORD03.BIN
    await settled();
    for (const keys of ['Shift+F10', 'ContextMenu']) {
        await page.keyboard.press(keys);
        await page.waitForSelector('#item-menu:not([hidden])');
        assert.equal(await focusedId(), 'compare-with', keys);
        await page.keyboard.press('Escape');
        assert.equal(await focusedId(), 'files', keys);
    }
    await page.keyboard.press('Shift+F10');
    await page.keyboard.press('Enter');
    await compareOpened();
    shown = await shownCompare();
    assert.deepEqual([shown.older, shown.newer], ['古い記録: RECORD02.BIN', '新しい記録: RECORD03.BIN']);
    await page.keyboard.press('Escape');
    await page.waitForSelector('#compare-view', { state: 'hidden' });

    // With nothing shown before, nothing to compare the record on show with.
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    await page.setInputFiles('#file-input', [recordFile('RECORD01.BIN')]);
    await select('RECORD01.BIN');
    await option('files', 'RECORD01.BIN').click({ button: 'right' });
    assert.equal(await page.getAttribute('#compare-with', 'aria-disabled'), 'true');
    await page.click('#compare-with', { force: true });  // a real click, on what Playwright calls disabled
    assert.equal(await page.isVisible('#compare-view'), false);
    await page.click('h1');  // a click elsewhere closes the menu
    assert.equal(await page.isHidden('#item-menu'), true);
});

test('compare in file mode: two chosen files, and a file chosen after the first was marked', async () => {
    const second = join(work, 'second');
    mkdirSync(second, { recursive: true });
    writeFileSync(join(second, 'RECORD09.BIN'), mutatedRecord(readFileSync(recordFile('RECORD03.BIN')), 7, 60));
    await page.setInputFiles('#file-input', [recordFile('RECORD01.BIN'), recordFile('RECORD03.BIN')]);
    await select('RECORD03.BIN');
    await page.click('#compare');
    await page.setInputFiles('#file-input', [join(second, 'RECORD09.BIN')]);
    assert.equal(await page.getAttribute('#compare', 'aria-pressed'), 'true');  // the mark stays
    await select('RECORD09.BIN');
    await page.click('#compare');
    await compareOpened();
    const shown = await shownCompare();
    assert.equal(shown.older, '古い記録: RECORD03.BIN');
    assert.equal(shown.newer, '新しい記録: RECORD09.BIN');
    assertAgrees(shown, recordFile('RECORD03.BIN'), join(second, 'RECORD09.BIN'));
    await page.click('#compare-close');
    await page.waitForSelector('#compare-view', { state: 'hidden' });
});

test('the compare view agrees with pomu-report --diff on generated pairs', async () => {
    const pairs = join(work, 'pairs');
    mkdirSync(pairs, { recursive: true });
    const base = readFileSync(recordFile('RECORD02.BIN'));
    for (const [seed, count] of [[1, 3], [2, 20], [3, 200], [4, 2000]]) {
        writeFileSync(join(pairs, `RECORD2${seed}.BIN`), mutatedRecord(base, seed, count));
    }
    writeFileSync(join(pairs, 'RECORD02.BIN'), base);
    const files = [...recordNames.map(recordFile), ...['RECORD02', 'RECORD21', 'RECORD22', 'RECORD23', 'RECORD24']
        .map((name) => join(pairs, `${name}.BIN`))];
    // Each pair: the older's and the newer's place in files.
    const cases = [[0, 1], [2, 0], [1, 1], [3, 1], [4, 2], [5, 0], [6, 7], [6, 8], [9, 6], [10, 6], [1, 6]];
    for (const [older, newer] of cases) {
        await page.setInputFiles('#file-input', [files[older]]);
        await select(files[older].split('/').at(-1));
        await page.click('#compare');
        await page.setInputFiles('#file-input', [files[newer]]);
        await select(files[newer].split('/').at(-1));
        await page.click('#compare');
        await compareOpened();
        assertAgrees(await shownCompare(), files[older], files[newer]);
        await page.keyboard.press('Escape');
        await page.waitForSelector('#compare-view', { state: 'hidden' });
    }
});

test('compare in folder mode: records of two folders', async () => {
    const record = (name) => [...readFileSync(recordFile(name))];
    await makeFolder({
        'RECORD02.BIN': record('RECORD02.BIN'),
        'older/RECORD02.BIN': record('RECORD03.BIN'),
    }, ['older']);
    await select('RECORD02.BIN');
    await page.click('#compare');
    await option('folders', 'older').dblclick();
    await listedFolder();
    assert.equal(await page.$('#files .marked:not([hidden])'), null);  // the marked record is in the folder above
    await select('RECORD02.BIN');
    await page.click('#compare');
    await compareOpened();
    const shown = await shownCompare();
    assert.equal(shown.older, '古い記録: RECORD02.BIN');
    assertAgrees(shown, recordFile('RECORD02.BIN'), recordFile('RECORD03.BIN'));
    await page.keyboard.press('Escape');
    await page.waitForSelector('#compare-view', { state: 'hidden' });

    // Marked, then the folder read again: its new entry for the marked record is marked too.
    await option('folders', '..').dblclick();
    await listedFolder();
    await select('RECORD02.BIN');
    await page.click('#compare');
    await page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
    await listedFolder();
    assert.deepEqual(await page.$$eval('#files .marked:not([hidden])', (rows) => rows.map((row) => row.textContent)),
        ['RECORD02.BIN']);
    await page.click('#compare');  // the mark goes
    assert.equal(await page.$('#files .marked:not([hidden])'), null);
});

// --- As a user and a screen reader see it ------------------------------------------------------

// Where the browser keeps no data for the page (storage turned off, or a store it cannot open),
// the page works as before without history, and the history view says why.
test('without a store the page goes on and the history says why', async () => {
    const other = await context.newPage();
    try {
        await other.addInitScript(() => {
            Object.defineProperty(window, 'indexedDB', { value: undefined });
        });
        await other.goto(`${server.origin}/pomu/`);
        await other.waitForSelector('body[data-ready="true"]');
        await other.setInputFiles('#file-input', [recordFile('RECORD02.BIN')]);
        await other.locator('#files').getByRole('option', { name: 'RECORD02.BIN', exact: true }).click();
        await other.waitForSelector('#record[aria-busy="false"]', { state: 'attached' });
        assert.equal(await other.evaluate(shownViewScript), expectedView(recordFile('RECORD02.BIN')));
        await other.locator('#files').getByRole('option', { name: 'RECORD02.BIN', exact: true }).click({ button: 'right' });
        assert.equal(await other.getAttribute('#forget-history', 'aria-disabled'), 'true');
        await other.click('#show-history');
        await other.waitForSelector('#history-view[open][aria-busy="false"]');
        assert.equal(await other.textContent('#history-summary'), '履歴が使えません: IndexedDB is not available');
        assert.equal(await other.$$eval('#history-versions tbody tr', (rows) => rows.length), 0);
    } finally {
        await other.close();
    }
});

test('the accessibility tree: headers of the grid, a live status line, the lists', async () => {
    await page.setInputFiles('#file-input', recordNames.map(recordFile));
    await select('RECORD02.BIN');
    const grid = await page.locator('#grid').ariaSnapshot();
    assert.match(grid, /- row "NAME AP AG AA CC DEF SCT LD WP1 WP2 WP3 WP4":\n\s+- columnheader "NAME"\n\s+- columnheader "AP"/);
    assert.match(grid, /- row "ﾍﾞﾙﾅｶ 3 4 3 3 5 0 [^"]*":\n\s+- rowheader "ﾍﾞﾙﾅｶ"\n\s+- cell "3"/);
    await page.click('#save');
    await settled();
    assert.equal(await page.locator('#status').ariaSnapshot(), `- status "処理状況": ${STATUS.done}`);
    assert.equal(await page.getAttribute('#status', 'aria-live'), 'polite');
    const list = await page.locator('#files').ariaSnapshot();
    assert.match(list, /^- listbox "記録ファイル":\n\s+- option "RECORD01.BIN"\n\s+- option "RECORD02.BIN" \[selected\]/);
});

test('screenshots at a desktop and at a narrow width', async () => {
    await page.setInputFiles('#file-input', recordNames.map(recordFile));
    await select('RECORD02.BIN');
    mkdirSync(screenshots, { recursive: true });
    await page.screenshot({ path: join(screenshots, 'web_desktop.png') });
    // At 1280 x 800 the grid's frame has the room for all its rows.
    assert.ok(await page.$eval('#grid-frame', (frame) => frame.scrollHeight <= frame.clientHeight),
        'the whole grid in sight');
    await makeFolder({ 'RECORD01.BIN': [...readFileSync(recordFile('RECORD01.BIN'))] }, ['older', 'newer']);
    await select('RECORD01.BIN');
    await page.screenshot({ path: join(screenshots, 'web_folder.png') });
    await page.setViewportSize({ width: 400, height: 900 });
    await page.screenshot({ path: join(screenshots, 'web_narrow.png'), fullPage: true });
    await page.setViewportSize({ width: 1280, height: 800 });
});

// The installed page opened with records from the file manager: Chromium hands their handles to
// the consumer the page gives launchQueue (caught here, since a test cannot launch the app).
test('records opened from the file manager are shown, and read afresh when saved over', async () => {
    const launched = await browser.newContext({ viewport: { width: 1280, height: 800 }, locale: 'ja-JP' });
    await launched.addInitScript(() => {
        Object.defineProperty(window, 'launchQueue', {
            value: { setConsumer: (consumer) => { window.launchConsumer = consumer; } },
        });
    });
    const other = await launched.newPage();
    const writeRecord = (name, bytes) => other.evaluate(async ({ name, bytes }) => {
        const file = await (await navigator.storage.getDirectory()).getFileHandle(name, { create: true });
        const writable = await file.createWritable();
        await writable.write(new Uint8Array(bytes));
        await writable.close();
    }, { name, bytes });
    const view = () => other.evaluate(shownViewScript);
    try {
        await other.goto(`${server.origin}/pomu/`);
        await other.waitForSelector('body[data-ready="true"]');
        const manifest = JSON.parse(await (await other.request.get(`${server.origin}/pomu/manifest.ja.webmanifest`)).text());
        assert.deepEqual(manifest.file_handlers.map((handler) => Object.values(handler.accept).flat()), [['.bin']]);
        await writeRecord('RECORD02.BIN', [...readFileSync(recordFile('RECORD02.BIN'))]);
        await writeRecord('RECORD01.BIN', [...readFileSync(recordFile('RECORD01.BIN'))]);
        await other.evaluate(async () => {
            const root = await navigator.storage.getDirectory();
            window.launchConsumer({ files: [await root.getFileHandle('RECORD02.BIN'), await root.getFileHandle('RECORD01.BIN')] });
        });
        await other.waitForFunction(() => document.querySelectorAll('#files [role="option"]').length === 2);
        await other.waitForSelector('#record[aria-busy="false"]', { state: 'attached' });
        assert.equal(await view(), expectedView(recordFile('RECORD02.BIN')));
        await writeRecord('RECORD02.BIN', [...readFileSync(recordFile('RECORD03.BIN'))]);  // the game saves
        await other.locator('#files').getByRole('option', { name: 'RECORD01.BIN', exact: true }).click();
        await other.locator('#files').getByRole('option', { name: 'RECORD02.BIN', exact: true }).click();
        await other.waitForSelector('#record[aria-busy="false"]', { state: 'attached' });
        assert.equal(await view(), expectedView(recordFile('RECORD03.BIN')));
    } finally {
        await launched.close();
    }
});

// A phone held upright: a touch screen of 390 x 844.
test('on a phone the result of a save is in sight and every button is a finger tall', async () => {
    const phone = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true,
        isMobile: true, locale: 'ja-JP' });
    const other = await phone.newPage();
    try {
        await other.goto(`${server.origin}/pomu/`);
        await other.waitForSelector('body[data-ready="true"]');
        await other.setInputFiles('#file-input', recordNames.map(recordFile));
        await other.locator('#files').getByRole('option', { name: 'RECORD02.BIN', exact: true }).tap();
        await other.waitForSelector('#record[aria-busy="false"]', { state: 'attached' });
        await other.locator('#save').tap();
        await other.waitForFunction((done) => document.getElementById('status').textContent === done, STATUS.done);
        const inSight = await other.$eval('#status', (status) => {
            const box = status.getBoundingClientRect();
            return box.top >= 0 && box.bottom <= window.innerHeight;
        });
        assert.ok(inSight, 'the status line in sight after the save');
        const heights = await other.$$eval('button:not([hidden]), select, #files [role="option"]', (targets) =>
            targets.filter((target) => target.offsetParent !== null)
                .map((target) => [target.id || target.textContent, target.getBoundingClientRect().height]));
        assert.deepEqual(heights.filter(([, height]) => height < 44), []);
        // The grid scrolls inside its frame; the page itself is no wider than the screen.
        assert.ok(await other.$eval('#grid-frame', (frame) => frame.scrollWidth > frame.clientWidth));
        assert.ok(await other.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
        mkdirSync(screenshots, { recursive: true });
        await other.screenshot({ path: join(screenshots, 'web_phone.png') });
    } finally {
        await phone.close();
    }
});

// Two saves of one game a few battles apart: RECORD02.BIN, and RECORD02.BIN with every fifth of
// the bytes in which RECORD03.BIN differs from it (after the texts: levels, points, equipment,
// stock) taken from RECORD03.BIN.
test('screenshots of the compare view at 1x and 2x', async () => {
    const pair = join(work, 'pair');
    mkdirSync(pair, { recursive: true });
    const [before, later] = ['RECORD02.BIN', 'RECORD03.BIN'].map((name) => readFileSync(recordFile(name)));
    const after = Buffer.from(before);
    let differing = 0;
    for (let k = 32; k < 9000; ++k) {
        if (before[k] !== later[k] && differing++ % 5 === 0) after[k] = later[k];
    }
    writeFileSync(join(pair, 'RECORD12.BIN'), after);
    mkdirSync(screenshots, { recursive: true });
    for (const scale of [1, 2]) {
        const sharp = await browser.newContext({ viewport: { width: 1280, height: 800 }, deviceScaleFactor: scale,
            locale: 'ja-JP' });
        const other = await sharp.newPage();
        try {
            await other.goto(`${server.origin}/pomu/`);
            await other.waitForSelector('body[data-ready="true"]');
            await other.setInputFiles('#file-input', [recordFile('RECORD02.BIN'), join(pair, 'RECORD12.BIN')]);
            for (const name of ['RECORD02.BIN', 'RECORD12.BIN']) {
                await other.locator('#files').getByRole('option', { name, exact: true }).click();
                await other.click('#compare');
            }
            await other.waitForSelector('#compare-view[open][aria-busy="false"]');
            await other.screenshot({ path: join(screenshots, `web_compare_${scale}x.png`) });
            // At 1280 x 800 the grid's rows are all in sight.
            assert.ok(await other.$eval('#compare-grid-frame', (frame) => frame.scrollHeight <= frame.clientHeight),
                'the grid in sight');
        } finally {
            await sharp.close();
        }
    }
});

test('the page asks nothing of any other origin, and finds every file it asks for', () => {
    assert.ok(requests.length >= 4, 'the page and its files were requested');
    const elsewhere = requests.filter((url) => !url.startsWith(`${server.origin}/`) && !url.startsWith('blob:'));
    assert.deepEqual(elsewhere, []);
    assert.deepEqual(failedResponses, []);
});
