// The browser page in headless Chromium, against pomu-report on the same records.
// Environment: POMU_WEB_PAGE (the built page), POMU_REPORT (pomu-report), POMU_MAKE_EXAMPLES,
// POMU_SCREENSHOT_DIR (where the screenshots go), CHROMIUM (default /usr/bin/chromium).

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';
import { startServer } from './server.mjs';

const pageFolder = process.env.POMU_WEB_PAGE;
const pomuReport = process.env.POMU_REPORT;
const screenshots = process.env.POMU_SCREENSHOT_DIR ?? tmpdir();

const STATUS = {
    done: 'ファイル作成完了',
    notFound: 'シナリオファイルが見つかりません',
    cannotCreate: '結果ファイルが作成できません',
};

let server;
let browser;
let page;
let work;
const requests = [];

// --- What pomu-report says of a record ------------------------------------------------------

function expectedView(file) {
    return execFileSync(pomuReport, ['--view', file], { encoding: 'utf8' });
}

function expectedReports(file) {
    const folder = mkdtempSync(join(work, 'expected-'));
    copyFileSync(file, join(folder, 'RECORD.BIN'));
    execFileSync(pomuReport, [join(folder, 'RECORD.BIN')]);
    return ['DAT', 'WPN', 'ZST'].map((extension) => readFileSync(join(folder, `RECORD.${extension}`)));
}

// --- What the page shows --------------------------------------------------------------------

async function settled() {
    await page.waitForSelector('#record[aria-busy="false"]', { state: 'attached' });
}

async function shownView() {
    return page.evaluate(() => {
        const value = (id) => document.getElementById(id).value;
        const rows = [...document.querySelectorAll('#grid tr')].map(
            (row) => [...row.cells].map((cell) => cell.textContent).join('\t'));
        return [value('operation'), value('turn'), value('comment'), ...rows].join('\n') + '\n';
    });
}

const status = () => page.inputValue('#status');

async function select(name) {
    await page.selectOption('#files', { label: name });
    await settled();
}

// --- Fixtures -------------------------------------------------------------------------------

before(async () => {
    assert.ok(pageFolder && pomuReport, 'POMU_WEB_PAGE and POMU_REPORT must be set');
    work = mkdtempSync(join(tmpdir(), 'pomu-web-'));
    mkdirSync(join(work, 'records'));
    execFileSync(process.env.POMU_MAKE_EXAMPLES, [join(work, 'records')]);
    const records = join(work, 'records');
    writeFileSync(join(records, 'RECORD04.BIN'), Buffer.alloc(0));
    writeFileSync(join(records, 'RECORD05.BIN'), readFileSync(join(records, 'RECORD02.BIN')).subarray(0, 5000));
    // A record followed by a megabyte: only the record's bytes are read.
    writeFileSync(join(records, 'RECORD06.BIN'),
        Buffer.concat([readFileSync(join(records, 'RECORD03.BIN')), Buffer.alloc(1 << 20, 7)]));

    server = await startServer(pageFolder);
    browser = await chromium.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
    const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1280, height: 800 } });
    context.on('request', (request) => requests.push(request.url()));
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
const recordNames = ['RECORD01.BIN', 'RECORD02.BIN', 'RECORD03.BIN', 'RECORD04.BIN', 'RECORD05.BIN',
    'RECORD06.BIN'];

// --- File mode ------------------------------------------------------------------------------

test('records chosen through the file input show what pomu-report --view prints', async () => {
    await page.setInputFiles('#file-input', recordNames.map(recordFile));
    const listed = await page.$$eval('#files option', (options) => options.map((o) => o.text));
    assert.deepEqual(listed, recordNames);
    for (const name of recordNames) {
        await select(name);
        assert.equal(await shownView(), expectedView(recordFile(name)), name);
        assert.equal(await status(), '', name);
    }
});

test('save downloads the three reports, byte for byte those of pomu-report', async () => {
    await page.setInputFiles('#file-input', recordNames.map(recordFile));
    for (const name of ['RECORD02.BIN', 'RECORD04.BIN']) {
        await select(name);
        const downloads = [];
        const gotThree = new Promise((resolve) => page.on('download', function listen(download) {
            downloads.push(download);
            if (downloads.length === 3) {
                page.off('download', listen);
                resolve();
            }
        }));
        await page.click('#save');
        await gotThree;
        await settled();
        assert.equal(await status(), STATUS.done);
        const base = name.replace('.BIN', '');
        assert.deepEqual(downloads.map((d) => d.suggestedFilename()),
            [`${base}.DAT`, `${base}.WPN`, `${base}.ZST`]);
        const expected = expectedReports(recordFile(name));
        for (let k = 0; k < 3; ++k) {
            const saved = join(work, `download-${k}`);
            await downloads[k].saveAs(saved);
            assert.ok(readFileSync(saved).equals(expected[k]), downloads[k].suggestedFilename());
        }
    }
});

test('a dropped file is listed and shown', async () => {
    const bytes = [...readFileSync(recordFile('RECORD03.BIN'))];
    await page.evaluate((content) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([new Uint8Array(content)], 'RECORD07.BIN'));
        document.getElementById('grid').dispatchEvent(
            new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, bytes);
    await settled();
    assert.equal(await page.$eval('#files', (list) => list.value), 'RECORD07.BIN');
    assert.equal(await shownView(), expectedView(recordFile('RECORD03.BIN')));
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

test('folder mode lists only the records and writes the reports into the folder', async () => {
    const record = (name) => [...readFileSync(recordFile(name))];
    await makeFolder({
        'RECORD02.BIN': record('RECORD02.BIN'),
        'record06.bin': record('RECORD01.BIN'),
        'RECORD01.DAT': [...Buffer.from('an old report')],
        'notes.txt': [...Buffer.from('not a record')],
        'older/RECORD01.BIN': record('RECORD03.BIN'),
    }, ['older']);
    const listed = async (id) => page.$$eval(`#${id} option`, (options) => options.map((o) => o.text));
    assert.deepEqual(await listed('files'), ['RECORD02.BIN', 'record06.bin']);
    assert.deepEqual(await listed('folders'), ['older']);

    await select('RECORD02.BIN');
    assert.equal(await shownView(), expectedView(recordFile('RECORD02.BIN')));
    await page.press('#files', 'Enter');
    await settled();
    assert.equal(await status(), STATUS.done);
    const expected = expectedReports(recordFile('RECORD02.BIN'));
    for (const [k, extension] of ['DAT', 'WPN', 'ZST'].entries()) {
        assert.ok((await readFromFolder(`RECORD02.${extension}`)).equals(expected[k]), extension);
    }
    await select('record06.bin');
    await page.dblclick('#files option:nth-child(2)');
    await settled();
    assert.ok((await readFromFolder('record06.DAT')).equals(expectedReports(recordFile('RECORD01.BIN'))[0]));

    // Into the sub-folder and back.
    await page.selectOption('#folders', { label: 'older' });
    await page.press('#folders', 'Enter');
    await page.waitForFunction(() => document.querySelector('#folders option')?.text === '..');
    assert.deepEqual(await listed('files'), ['RECORD01.BIN']);
    await select('RECORD01.BIN');
    assert.equal(await shownView(), expectedView(recordFile('RECORD03.BIN')));
    await page.selectOption('#folders', { label: '..' });
    await page.dblclick('#folders option:first-child');
    await page.waitForFunction(() => document.querySelector('#folders option')?.text === 'older');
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

// --- As a user sees it ----------------------------------------------------------------------

test('screenshots at a desktop and at a narrow width', async () => {
    await page.setInputFiles('#file-input', recordNames.map(recordFile));
    await select('RECORD02.BIN');
    mkdirSync(screenshots, { recursive: true });
    await page.screenshot({ path: join(screenshots, 'web_desktop.png') });
    await page.setViewportSize({ width: 400, height: 900 });
    await page.screenshot({ path: join(screenshots, 'web_narrow.png'), fullPage: true });
    await page.setViewportSize({ width: 1280, height: 800 });
});

test('the page asks nothing of any other origin', () => {
    assert.ok(requests.length >= 4, 'the page and its files were requested');
    const elsewhere = requests.filter((url) => !url.startsWith(`${server.origin}/`) && !url.startsWith('blob:'));
    assert.deepEqual(elsewhere, []);
});
