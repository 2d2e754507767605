// The page as every browser has it, run in Chromium and in Firefox (POMU_BROWSER: chromium or
// firefox), each driven by puppeteer-core (Firefox through WebDriver BiDi) in a fresh profile with
// the browser's default download settings and a home folder of its own, whose Downloads folder
// receives what the page delivers. Firefox has no folder picker, so the page offers file mode
// there, which these tests take in both browsers.
// Environment: that of support.mjs, and POMU_BROWSER, CHROMIUM, FIREFOX (the browsers' programs).

import assert from 'node:assert/strict';
import { cpSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import puppeteer from 'puppeteer-core';
import { startServer } from './server.mjs';
import {
    STATUS, compareSummary, expectedDiff, expectedReports, expectedSeries, expectedView, makeWork, mixedFolder, pageFolder,
    recordNames, screenshots, shownCompareScript, shownViewScript, zipContents,
} from './support.mjs';

const engine = process.env.POMU_BROWSER ?? 'chromium';
const firefox = engine === 'firefox';

let work;
let home;
let server;
let browser;
let page;

const recordFile = (name) => join(work, 'records', name);
const downloads = () => join(home, 'Downloads');

// This browser with a fresh profile that prefers `languages` (as a user sets them: "ja",
// "fr-FR,en-US").
function launch(languages) {
    return puppeteer.launch({
        browser: firefox ? 'firefox' : 'chrome',
        executablePath: firefox ? process.env.FIREFOX ?? '/usr/bin/firefox-esr'
            : process.env.CHROMIUM ?? '/usr/bin/chromium',
        args: firefox ? [] : ['--no-sandbox', '--disable-gpu', '--disable-quic',
            '--disable-component-update', `--accept-lang=${languages}`],
        extraPrefsFirefox: { 'intl.accept_languages': languages },
        env: { ...process.env, HOME: home },
        defaultViewport: { width: 1280, height: 800 },
    });
}

before(async () => {
    work = makeWork();
    home = join(work, 'home');
    mkdirSync(home);
    server = await startServer(pageFolder);
    browser = await launch('ja');  // the texts these tests check are Japanese
    page = await browser.newPage();
    await load(`${server.origin}/pomu/`);
});

after(async () => {
    await browser?.close();
    await server?.close();
    if (work) rmSync(work, { recursive: true, force: true });
});

async function load(url, into = page) {
    const errors = [];
    const listen = (error) => errors.push(error);
    into.on('pageerror', listen);
    await into.goto(url);
    await into.waitForSelector('body[data-ready="true"]');
    into.off('pageerror', listen);
    assert.deepEqual(errors, []);
}

const status = () => page.$eval('#status', (element) => element.textContent);
const shownView = () => page.evaluate(shownViewScript);
const settled = () => page.waitForSelector('#record[aria-busy="false"]');

// Chooses the records of work/records by name, or files by their paths.
async function choose(names, paths = names.map(recordFile)) {
    const input = await page.$('#file-input');
    await input.uploadFile(...paths);
    await page.waitForFunction((count) =>
        document.querySelectorAll('#files [role="option"]:not([hidden])').length === count, {}, names.length);
}

async function select(name) {
    const option = await page.waitForSelector(`xpath///*[@id="files"]/descendant::*[@role="option" and text()="${name}"]`);
    await option.click();
    await settled();
}

// The ZIPs that arrived in Downloads, once no download is in progress any more.
async function arrivedZips(count) {
    const done = () => (existsSync(downloads()) ? readdirSync(downloads()) : []).filter((f) => f.endsWith('.zip'));
    for (let wait = 0; wait < 100; ++wait) {
        const files = existsSync(downloads()) ? readdirSync(downloads()) : [];
        const partial = files.some((file) => /\.(crdownload|part)$/.test(file) || file.startsWith('.com.'));
        if (!partial && done().length >= count) break;
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    await new Promise((resolve) => setTimeout(resolve, 300));  // one arriving late would show now
    return done().sort();
}

// A file that arrived in Downloads, once whole.
async function arrivedFile(name) {
    const file = join(downloads(), name);
    for (let wait = 0; wait < 100 && !existsSync(file); ++wait) {
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    await arrivedZips(0);  // no download in progress
    return readFileSync(file);
}

function emptyDownloads() {
    rmSync(downloads(), { recursive: true, force: true });
}

// --- File mode ---------------------------------------------------------------------------------

test('a first visit says what to choose until a record is shown', async () => {
    const hint = () => page.$eval('#first-visit', (element) =>
        (element.hidden ? null : [...element.children].map((line) => line.textContent)));
    assert.deepEqual(await hint(), ['ゲームの記録ファイル（RECORD*.BIN、ふつうはゲームのフォルダにあります）を選んでください。',
        '記録はこのページの外へ送られません。']);
    await choose(['RECORD02.BIN']);
    assert.notEqual(await hint(), null);  // until one is shown
    await select('RECORD02.BIN');
    assert.equal(await hint(), null);
});

test('file mode is what this browser offers, with buttons for the file chooser', async () => {
    const shown = await page.evaluate(() => ({
        folder: !document.getElementById('open-folder').hidden,
        files: !document.getElementById('choose-files').hidden,
        folderAsFiles: !document.getElementById('choose-folder').hidden,
    }));
    // Without the folder picker, a folder is chosen through the file chooser.
    assert.deepEqual(shown, { folder: !firefox, files: true, folderAsFiles: firefox });
});

// Chosen records are listed in the order in which the window and pomu-report list a folder.
test('chosen records are listed in the order pomu-report takes them', async () => {
    const { folder, records } = mixedFolder(work);
    assert.deepEqual(records, ['record0.bin', 'RECORD_a.BIN', 'RECORDB.BIN']);
    const input = await page.$('#file-input');
    await input.uploadFile(...[...records].reverse().map((name) => join(folder, name)));
    await page.waitForFunction((count) =>
        document.querySelectorAll('#files [role="option"]:not([hidden])').length === count, {}, records.length);
    assert.deepEqual(await page.$$eval('#files [role="option"]:not([hidden])',
        (options) => options.map((o) => o.textContent)), records);
});

// --- Keyboard ----------------------------------------------------------------------------------

// Tab from the page's title until the element with that id has the focus.
async function tabTo(id) {
    const title = await page.$('h1');
    await title.click();  // where the next Tab starts from
    const order = [];
    for (let k = 0; k < 12 && order.at(-1) !== id; ++k) {
        await page.keyboard.press('Tab');
        order.push(await page.evaluate(() => document.activeElement?.id ?? ''));
    }
    return order;
}

const focused = () => page.evaluate(() => document.activeElement.id);

// Before any download: Firefox's download panel, which opens on each download, takes the Enter
// and Space presses meant for the page until it is closed.
test('a keyboard alone opens records through the chooser (Enter, Space) and saves one', async () => {
    emptyDownloads();
    const order = await tabTo('choose-files');
    assert.deepEqual(order, firefox ? ['choose-files'] : ['open-folder', 'choose-files']);
    for (const [key, names] of [['Enter', ['RECORD01.BIN']], [' ', ['RECORD01.BIN', 'RECORD03.BIN']]]) {
        const opened = page.waitForFileChooser();
        await page.evaluate(() => 0);  // the browser now catches the chooser (asked on the same line)
        await page.keyboard.press(key);
        await (await opened).accept(names.map(recordFile));
        await page.waitForFunction((count) =>
            document.querySelectorAll('#files [role="option"]:not([hidden])').length === count, {}, names.length);
    }
    const next = [];
    while (next.at(-1) !== 'files' && next.length < 3) {
        await page.keyboard.press('Tab');
        next.push(await focused());
    }
    assert.deepEqual(next, firefox ? ['choose-folder', 'files'] : ['files']);
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await settled();
    assert.equal(await shownView(), expectedView(recordFile('RECORD03.BIN')));
    await page.keyboard.press('Enter');
    await settled();
    assert.equal(await status(), STATUS.done);
    assert.deepEqual(await arrivedZips(1), ['RECORD03.zip']);
    // The rest of the page in order: the save and compare buttons, the boxes, the grid's frame.
    const rest = [];
    for (let k = 0; k < 6; ++k) {
        await page.keyboard.press('Tab');
        rest.push(await focused());
    }
    assert.deepEqual(rest, ['save', 'compare', 'operation', 'turn', 'comment', 'grid-frame']);
});

test('chosen records show what pomu-report --view prints', async () => {
    await choose(recordNames);
    const listed = await page.$$eval('#files [role="option"]', (options) => options.map((o) => o.textContent));
    assert.deepEqual(listed, recordNames);
    for (const name of recordNames) {
        await select(name);
        assert.equal(await shownView(), expectedView(recordFile(name)), name);
        assert.equal(await status(), '', name);
    }
});

test('a save delivers one ZIP of the three reports, byte for byte those of pomu-report', async () => {
    await choose(recordNames);
    for (const name of ['RECORD02.BIN', 'RECORD04.BIN']) {
        emptyDownloads();
        await select(name);
        await page.click('#save');
        await settled();
        assert.equal(await status(), STATUS.done);
        const stem = name.replace('.BIN', '');
        assert.deepEqual(await arrivedZips(1), [`${stem}.zip`]);
        assert.deepEqual(zipContents(join(downloads(), `${stem}.zip`)),
            expectedReports(work, recordFile(name), name));
    }
});

test('saves in quick succession each deliver their ZIP', async () => {
    emptyDownloads();
    await choose(['RECORD01.BIN', 'RECORD03.BIN']);
    await select('RECORD03.BIN');
    for (let k = 0; k < 5; ++k) {
        await page.click('#save');
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    await settled();
    assert.equal(await status(), STATUS.done);
    const zips = await arrivedZips(5);
    assert.equal(zips.length, 5, zips.join(' '));
    for (const zip of zips) assert.match(zip, /^RECORD03.*\.zip$/);
});

test('a record named .BIN gives .DAT, .WPN and .ZST inside the ZIP', async () => {
    emptyDownloads();
    const odd = join(work, 'odd');
    mkdirSync(odd, { recursive: true });
    writeFileSync(join(odd, '.BIN'), readFileSync(recordFile('RECORD02.BIN')));
    const input = await page.$('#file-input');
    await input.uploadFile(join(odd, '.BIN'));
    await select('.BIN');
    await page.click('#save');
    await settled();
    assert.deepEqual(await arrivedZips(1), ['BIN.zip']);
    assert.deepEqual(zipContents(join(downloads(), 'BIN.zip')),
        expectedReports(work, recordFile('RECORD02.BIN'), '.BIN'));
});

test('a chosen record removed before it is read is not found, and nothing is delivered', async () => {
    emptyDownloads();
    const gone = join(work, 'gone');
    mkdirSync(gone, { recursive: true });
    for (const name of ['RECORD01.BIN', 'RECORD02.BIN']) {
        writeFileSync(join(gone, name), readFileSync(recordFile(name)));
    }
    const input = await page.$('#file-input');
    await input.uploadFile(join(gone, 'RECORD01.BIN'), join(gone, 'RECORD02.BIN'));
    await select('RECORD02.BIN');
    rmSync(join(gone, 'RECORD01.BIN'));
    await select('RECORD01.BIN');
    assert.equal(await status(), STATUS.notFound);
    assert.equal(await shownView(), expectedView(recordFile('RECORD02.BIN')));  // the view stays
    await page.click('#save');
    await settled();
    assert.equal(await status(), STATUS.notFound);
    assert.deepEqual(await arrivedZips(0), []);
});

// --- The compare view ---------------------------------------------------------------------------

test('two chosen records compared: marks as pomu-report --diff, swap, Esc', async () => {
    await choose(recordNames);
    await select('RECORD01.BIN');
    await page.click('#compare');
    await settled();
    await select('RECORD03.BIN');
    await page.click('#compare');
    await page.waitForSelector('#compare-view[open][aria-busy="false"]');
    await settled();
    for (const [older, newer] of [['RECORD01.BIN', 'RECORD03.BIN'], ['RECORD03.BIN', 'RECORD01.BIN']]) {
        const shown = await page.evaluate(shownCompareScript);
        assert.equal(shown.older, `古い記録: ${older}`);
        const expected = expectedDiff(recordFile(older), recordFile(newer));
        assert.deepEqual(shown.marked, expected.marked);
        assert.deepEqual(shown.stock, expected.stock);
        assert.equal(shown.summary, compareSummary(shown.marked.length));
        await page.click('#compare-swap');
    }
    // The stock table whole beside its scroll bar, differences and all.
    assert.ok(await page.$eval('#compare-stock-frame', (frame) => frame.scrollWidth <= frame.clientWidth),
        'the stock table fits its frame');
    mkdirSync(screenshots, { recursive: true });
    await page.screenshot({ path: join(screenshots, `web_${engine}_compare.png`) });
    await page.keyboard.press('Escape');
    await page.waitForSelector('#compare-view', { hidden: true });
    assert.equal(await focused(), 'compare');
});

// --- The history -----------------------------------------------------------------------------

// Three saves of one slot (RECORD07.BIN: the generated records 01, 02 and 03 in turn), each in
// a folder of its own, as the game writes them over one another.
const saves = () => [1, 2, 3].map((k) => {
    const folder = join(work, `save${k}`);
    mkdirSync(folder, { recursive: true });
    const file = join(folder, 'RECORD07.BIN');
    cpSync(recordFile(`RECORD0${k}.BIN`), file);
    return file;
});

async function chooseSave(file) {
    await choose(['RECORD07.BIN'], [file]);
    await select('RECORD07.BIN');
}

// The files list's context menu on a record, and one of its actions.
async function fromMenu(name, action) {
    const option = await page.waitForSelector(`xpath///*[@id="files"]/descendant::*[@role="option" and text()="${name}"]`);
    await option.click({ button: 'right' });
    await page.waitForSelector('#item-menu:not([hidden])');
    await page.click(`#${action}`);
}

const historyRead = () => page.waitForSelector('#history-view[open][aria-busy="false"]');

async function openHistory(name) {
    await fromMenu(name, 'show-history');
    await historyRead();
}

const versionRows = () => page.$$eval('#history-versions tbody tr',
    (rows) => rows.map((row) => [...row.cells].slice(1).map((cell) => cell.textContent)));
const historySummary = () => page.$eval('#history-summary', (element) => element.textContent);

// Closes the history or the growth view by its button.
async function closeDialog(view) {
    await page.click(`#${view}-close`);
    await page.waitForSelector(`#${view}-view`, { hidden: true });
}

async function forgetAll(name) {
    await fromMenu(name, 'forget-history');
    await page.waitForSelector('#forget-view[open]');
    await page.click('#forget-all');
    await page.waitForSelector('#forget-view', { hidden: true });
}

test('each record read is kept once per slot, and its versions listed newest first', async () => {
    const files = saves();
    await chooseSave(files[0]);
    await forgetAll('RECORD07.BIN');
    for (const file of [files[0], files[0], files[1], files[2]]) await chooseSave(file);  // the first twice
    await page.click('#save');  // a save reads the record again: the same bytes, no new version
    await settled();
    await openHistory('RECORD07.BIN');
    assert.equal(await historySummary(), '3 版を記録しています');
    const lines = (file) => expectedView(file).split('\n');
    const changed = (older, newer) => String(expectedDiff(older, newer).marked.length);
    const expected = [[files[2], changed(files[1], files[2])], [files[1], changed(files[0], files[1])],
        [files[0], '最初の版']].map(([file, items], k) => [String(3 - k), lines(file)[1], lines(file)[0], items]);
    const rows = await versionRows();
    assert.deepEqual(rows.map(([number, , turn, operation, items]) => [number, turn, operation, items]), expected);
    assert.ok(rows.every(([, seen]) => /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/.test(seen)), rows.map((row) => row[1]).join());

    // A version chosen shows as the page shows the record it was.
    await page.click('#history-versions tbody tr:nth-child(3) td:nth-child(3)');
    await page.waitForFunction(() => document.getElementById('history-turn').value !== '');
    assert.equal(await page.evaluate(shownViewScript, 'history-'), expectedView(files[0]));
    await closeDialog('history');

    // Kept between visits.
    await load(page.url());
    await chooseSave(files[1]);
    await openHistory('RECORD07.BIN');
    assert.equal((await versionRows()).length, 3);
    await closeDialog('history');
});

test('two versions compared as pomu-report --diff compares their files; a version downloaded whole', async () => {
    const files = saves();
    for (const file of files) await chooseSave(file);  // kept in this order, here or before
    await openHistory('RECORD07.BIN');
    // The boxes of versions 3 (first row) and 1 (last row).
    await page.click('#history-versions tbody tr:nth-child(1) input');
    await page.click('#history-versions tbody tr:nth-child(3) input');
    await page.click('#history-compare');
    await page.waitForSelector('#compare-view[open]');
    const shown = await page.evaluate(shownCompareScript);
    assert.match(shown.older, /^古い記録: RECORD07\.BIN {2}1: /);
    assert.match(shown.newer, /^新しい記録: RECORD07\.BIN {2}3: /);
    const expected = expectedDiff(files[0], files[2]);
    assert.deepEqual(shown.marked, expected.marked);
    assert.deepEqual(shown.stock, expected.stock);
    await page.keyboard.press('Escape');  // the compare view closes, the history stays
    await page.waitForSelector('#compare-view', { hidden: true });
    assert.equal(await page.$eval('#history-view', (dialog) => dialog.open), true);

    emptyDownloads();
    await page.click('#history-versions tbody tr:nth-child(2) td:nth-child(2)');  // version 2 alone
    assert.equal(await page.$eval('#history-compare', (button) => button.disabled), true);
    await page.click('#history-export');
    assert.equal(await historySummary(), '書き出しました: RECORD07-2.BIN');
    const arrived = await arrivedFile('RECORD07-2.BIN');
    assert.ok(arrived.equals(readFileSync(files[1])), 'the version downloaded is the record it was');
    await closeDialog('history');
});

// The growth view's table as shown: per step (column), per character (row), the levels.
const shownTable = () => page.$$eval('#growth-table tbody tr', (rows) =>
    rows.map((row) => [...row.cells].slice(1).map((cell) => cell.textContent)));

async function assertChartsSeries(files) {
    const series = expectedSeries(files);
    const abilities = await page.$$eval('#growth-ability option', (options) => options.map((o) => o.textContent));
    for (const [k, ability] of abilities.entries()) {
        await page.select('#growth-ability', String(k));
        await page.waitForSelector('#growth-view[aria-busy="false"]');
        const expected = series[0].map((_, character) =>
            series.map((step) => String(step[character][ability] ?? '-')));
        assert.deepEqual(await shownTable(), expected, ability);
        // A line per character, gaps left where the table says "-".
        const drawn = await page.$$eval('#growth-chart [data-line]', (lines) => lines.length);
        assert.equal(drawn, expected.length, ability);
    }
}

test('the growth chart and its table give the numbers of pomu-report --series', async () => {
    const files = saves();
    for (const file of files) await chooseSave(file);  // kept in this order, here or before
    await fromMenu('RECORD07.BIN', 'show-growth');
    await page.waitForSelector('#growth-view[open][aria-busy="false"]');
    assert.equal(await page.$eval('#growth-source', (select) => select.value), 'versions');
    await assertChartsSeries(files);  // the versions, as kept: 01, 02, 03

    await closeDialog('growth');
    await choose(recordNames);
    await fromMenu('RECORD02.BIN', 'show-growth');
    await page.select('#growth-source', 'listed');
    await page.waitForSelector('#growth-view[aria-busy="false"]');
    await assertChartsSeries(recordNames.map(recordFile));  // the records listed, in list order

    // A character highlighted from the legend; a point named by the keyboard.
    await page.click('#growth-legend button:nth-child(2)');
    assert.equal(await page.$eval('#growth-legend button:nth-child(2)', (b) => b.getAttribute('aria-pressed')), 'true');
    assert.equal(await page.$$eval('#growth-chart .highlighted', (lines) => lines.length), 1);
    await page.$eval('#growth-chart', (chart) => chart.focus());
    await page.keyboard.press('Home');
    const summary = await page.$eval('#growth-summary', (element) => element.textContent);
    const name = await page.$eval('#growth-legend button:nth-child(2)', (b) => b.textContent);
    assert.ok(summary.startsWith(`${name}  RECORD01.BIN  `), summary);
    mkdirSync(screenshots, { recursive: true });
    await page.screenshot({ path: join(screenshots, `web_${engine}_growth.png`) });
    await closeDialog('growth');
});

test('forgetting asks once, for the record or all; a history not kept keeps nothing', async () => {
    const files = saves();
    await choose(recordNames);
    await select('RECORD01.BIN');
    await chooseSave(files[0]);
    await fromMenu('RECORD07.BIN', 'forget-history');
    await page.waitForSelector('#forget-view[open]');
    await page.click('#forget-cancel');
    await openHistory('RECORD07.BIN');
    assert.notEqual((await versionRows()).length, 0);
    await closeDialog('history');
    await fromMenu('RECORD07.BIN', 'forget-history');
    await page.click('#forget-this');
    await openHistory('RECORD07.BIN');
    assert.equal(await historySummary(), 'この記録の履歴はありません');
    await closeDialog('history');
    await choose(recordNames);
    await openHistory('RECORD01.BIN');  // another record's history stays
    assert.notEqual((await versionRows()).length, 0);
    await closeDialog('history');

    // Not kept, kept between visits: a record read then is not remembered.
    await fromMenu('RECORD01.BIN', 'keep-history');
    await load(page.url());
    await chooseSave(files[1]);
    await fromMenu('RECORD07.BIN', 'keep-history');  // kept again from here on
    // As the menu showed it when opened: off since before the page was loaded again.
    assert.equal(await page.$eval('#keep-history', (item) => item.getAttribute('aria-checked')), 'false');
    await openHistory('RECORD07.BIN');
    assert.equal(await historySummary(), 'この記録の履歴はありません');
    await closeDialog('history');
    await forgetAll('RECORD07.BIN');
    await choose(recordNames);
    await openHistory('RECORD01.BIN');
    assert.equal(await historySummary(), 'この記録の履歴はありません');
    await closeDialog('history');
});

// What another page of this origin, or a damaged store, may leave: rows of the wrong shape, and
// bytes that are no record's. They are left out; the rest is listed and charted.
test('rows in the store that are not the page\'s own are left out', async () => {
    const files = saves();
    await chooseSave(files[0]);
    await forgetAll('RECORD07.BIN');
    await chooseSave(files[0]);
    await page.evaluate(() => new Promise((resolve, reject) => {
        const opening = indexedDB.open('pomu-history');
        opening.onsuccess = () => {
            const transaction = opening.result.transaction(['versions', 'bytes'], 'readwrite');
            const versions = transaction.objectStore('versions');
            versions.add({ slot: 'RECORD07.BIN', firstSeen: 'yesterday' });
            versions.add({ slot: 'RECORD07.BIN', hash: 1, firstSeen: 1, turnOrFormation: 'x', operationName: 'y',
                changedItems: -4 });
            const added = versions.add({ slot: 'RECORD07.BIN', hash: 2, firstSeen: 2, turnOrFormation: 'no bytes',
                operationName: '', changedItems: 1 });
            added.onsuccess = () => transaction.objectStore('bytes').put('not bytes', added.result);
            transaction.oncomplete = () => { opening.result.close(); resolve(); };
            transaction.onerror = () => reject(transaction.error);
        };
        opening.onerror = () => reject(opening.error);
    }));
    await openHistory('RECORD07.BIN');
    const rows = await versionRows();
    assert.deepEqual(rows.map((row) => row[2]), ['no bytes', expectedView(files[0]).split('\n')[1]]);
    await page.click('#history-growth');  // its chart has the version with bytes only
    await page.waitForSelector('#growth-view[open][aria-busy="false"]');
    assert.equal((await shownTable())[0].length, 1);
    await closeDialog('growth');
    await closeDialog('history');
    await forgetAll('RECORD07.BIN');
});

// --- The language ------------------------------------------------------------------------------

const JAPANESE = /[\u3040-\u30ff\u3400-\u9fff\uff00-\uffef]/;

// Every text the page shows of its own and of the core's, in the page and its dialogs: contents,
// tooltips, accessible names, boxes' values and the title. Left out: the read-me for a page
// opened from disk (in both languages), the language list (each language's name in itself)
// and the chart's legend (the characters' names, the game's own).
function pageTextsScript() {
    const texts = [document.title];
    for (const element of document.body.querySelectorAll('*')) {
        if (element.closest('#from-disk, #language, #growth-legend')) continue;
        for (const node of element.childNodes) {
            if (node.nodeType === Node.TEXT_NODE && node.textContent.trim()) texts.push(node.textContent.trim());
        }
        for (const name of ['title', 'aria-label']) {
            if (element.hasAttribute(name)) texts.push(element.getAttribute(name));
        }
        if (element instanceof HTMLInputElement && element.type !== 'file') texts.push(element.value);
    }
    return texts;
}

// The turn box's text in English for the Japanese one.
const englishTurn = (turn) => (turn.trim() === '編成' ? 'Formation'
    : turn.replace(/^(\d+)\u3000ターン$/, 'Turn $1'));

test('a browser that prefers a language other than Japanese gets the page and its manifest in English', async () => {
    const other = await launch(firefox ? 'fr-FR, en-US, ja' : 'fr-FR,en-US,ja');
    try {
        const english = await other.newPage();
        await load(`${server.origin}/pomu/`, english);
        const texts = await english.evaluate(pageTextsScript);
        assert.deepEqual(texts.filter((text) => JAPANESE.test(text)), []);
        for (const text of ['The thing that reads Tessaline For WIN data', 'Choose files', 'Save to file',
            'Compare', 'Record files', 'Status', 'Compare records', 'Swap older and newer']) {
            assert.ok(texts.includes(text), text);
        }
        assert.deepEqual(await english.evaluate(() => [document.documentElement.lang,
            document.getElementById('language').value]), ['en', 'en']);
        const manifest = await english.evaluate(async () =>
            (await fetch(document.querySelector('link[rel="manifest"]').href)).json());
        assert.equal(manifest.lang, 'en');
        assert.equal(manifest.name, 'The thing that reads Tessaline For WIN data');
        assert.doesNotMatch(`${manifest.short_name} ${manifest.description}`, JAPANESE);

        const input = await english.$('#file-input');
        await input.uploadFile(recordFile('RECORD01.BIN'), recordFile('RECORD02.BIN'));
        const option = await english.waitForSelector(
            'xpath///*[@id="files"]/descendant::*[@role="option" and text()="RECORD02.BIN"]');
        await option.click();
        await english.waitForSelector('#record[aria-busy="false"]');
        const japanese = expectedView(recordFile('RECORD02.BIN')).split('\n');
        assert.equal(await english.$eval('#turn', (box) => box.value), englishTurn(japanese[1]));
        assert.equal(await english.$eval('#operation', (box) => box.value), japanese[0]);  // the game's own
        mkdirSync(screenshots, { recursive: true });
        await english.screenshot({ path: join(screenshots, `web_${engine}_en.png`) });
    } finally {
        await other.close();
    }
});

test('the language chosen in the list is spoken at once, everywhere, and remembered', async () => {
    const language = () => page.evaluate(() => document.documentElement.lang);
    try {
        emptyDownloads();
        await choose(recordNames);
        await select('RECORD03.BIN');
        const turn = expectedView(recordFile('RECORD03.BIN')).split('\n')[1];
        await page.select('#language', 'en');
        assert.equal(await language(), 'en');
        assert.equal(await page.$eval('#save', (button) => button.textContent), 'Save to file');
        assert.equal(await page.$eval('#turn', (box) => box.value), englishTurn(turn));
        await page.click('#save');
        await settled();
        assert.equal(await status(), 'Reports written');
        assert.deepEqual(await arrivedZips(1), ['RECORD03.zip']);

        await page.click('#compare');
        assert.match(await page.$eval('#compare-hint', (hint) => hint.textContent),
            /^Comparing with RECORD03\.BIN: choose another record and press .Compare.\.$/);
        await select('RECORD01.BIN');
        await page.click('#compare');
        await page.waitForSelector('#compare-view[open][aria-busy="false"]');
        const shown = await page.evaluate(shownCompareScript);
        assert.equal(shown.older, 'Older record: RECORD03.BIN');
        assert.match(shown.summary, /^(Items changed: \d+|No changes)$/);
        assert.equal(await page.$eval('#compare-records tbody tr:nth-child(2) td', (cell) => cell.textContent),
            englishTurn(turn));
        await page.keyboard.press('Escape');
        await page.waitForSelector('#compare-view', { hidden: true });

        await openHistory('RECORD03.BIN');
        const rows = await versionRows();
        assert.ok(rows.length > 0);
        for (const row of rows) assert.match(row[2], /^(Turn \d+|Formation)$/);
        assert.match(await historySummary(), /^Versions kept: \d+$/);
        await closeDialog('history');

        await load(`${server.origin}/pomu/`);
        assert.equal(await language(), 'en');
        assert.equal(await page.$eval('#language', (list) => list.value), 'en');
        await page.select('#language', 'ja');
        assert.equal(await page.$eval('#save', (button) => button.textContent), 'ファイルに保存');
        await load(`${server.origin}/pomu/`);
        assert.equal(await language(), 'ja');
    } finally {
        await page.evaluate(() => localStorage.removeItem('pomu.language'));
        await load(`${server.origin}/pomu/`);
    }
});

// --- Loading -------------------------------------------------------------------------------

test('opened from disk, the page says to serve it', async () => {
    const other = await browser.newPage();
    try {
        await other.goto(`file://${join(pageFolder, 'index.html')}`);
        await other.waitForSelector('#from-disk:not([hidden])');
        assert.equal(await other.$eval('#window', (element) => element.offsetHeight), 0);
        const said = await other.$eval('#from-disk', (element) => element.textContent);
        assert.match(said, /Web サーバー/);
        assert.match(said, /Open this page from a web server/);
        mkdirSync(screenshots, { recursive: true });
        await other.screenshot({ path: join(screenshots, `web_${engine}_from_disk.png`) });
    } finally {
        await other.close();
    }
});

// A copy of the page served on its own, so that the server can be stopped and the page changed.
test('after one visit the page works with the server gone, and a new build replaces the old', async () => {
    const site = join(work, 'site');
    cpSync(pageFolder, site, { recursive: true });
    let offline = await startServer(site);
    const port = Number(new URL(offline.origin).port);
    await load(`${offline.origin}/pomu/`);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await offline.close();

    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    await choose(['RECORD02.BIN']);
    await select('RECORD02.BIN');
    assert.equal(await shownView(), expectedView(recordFile('RECORD02.BIN')));

    // A new build: another page, another version of the worker.
    const index = join(site, 'index.html');
    writeFileSync(index, readFileSync(index, 'utf8').replace('<html ', '<html data-build="new" '));
    const worker = join(site, 'sw.js');
    writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const VERSION = '[^']*'/, "const VERSION = 'new'"));
    offline = await startServer(site, port);
    try {
        await page.reload();
        await page.waitForFunction(async () =>
            (await caches.keys()).every((key) => key.endsWith(' new')), { polling: 100 });
        await page.reload();
        await page.waitForSelector('body[data-ready="true"]');
        assert.equal(await page.$eval('html', (html) => html.dataset.build), 'new');
    } finally {
        await offline.close();
        await load(`${server.origin}/pomu/`);
    }
});

test('Chromium offers to install the page: manifest, icons, service worker', { skip: firefox }, async () => {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { url, errors } = await session.send('Page.getAppManifest');
    assert.equal(url, `${server.origin}/pomu/manifest.ja.webmanifest`);
    assert.deepEqual(errors, []);
});

test('screenshots as this browser shows the page', async () => {
    await choose(recordNames);
    await select('RECORD02.BIN');
    mkdirSync(screenshots, { recursive: true });
    await page.screenshot({ path: join(screenshots, `web_${engine}.png`) });
});
