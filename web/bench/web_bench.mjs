// The browser page in headless Chromium, each figure beside its floor measured in the same run:
//   weight: the page's files as served, and gzipped;
//   load: navigation to a usable page, against a page of plain HTML and script of the same
//         weight (its script a comment as long as the page's scripts and WebAssembly);
//   view: a selected record shown (read, the core's view, 3 + 264 texts set, style and layout
//         done), against plain script setting the same texts, known beforehand, into the same
//         boxes and table;
//   compare: opening the compare view of two records (both read, the core's compare, the dialog
//         filled, style and layout done), against the views of the same two records one after
//         the other, timed in the same round;
//   listing: the longest task and the longest animation frame while a folder of 20,000 records
//         (origin-private file system) is opened and listed, against the same folder's entries
//         merely read by a loop that gives the event loop back as often as the page does; each
//         measured after a full garbage collection, so that none of the garbage of the one before
//         (20,000 entry handles) is collected in it. The median and the worst of LISTING_ROUNDS;
//   chart: the longest task while the growth chart of 1,000 records opens, each record read,
//         kept in the history and charted with its table, from the records listed and from the
//         1,000 versions the history then holds; and the time until it is shown whole.
// Usage: node web/bench/web_bench.mjs PAGE_DIR POMU_REPORT MAKE_EXAMPLES
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { startServer } from '../tests/server.mjs';
import { mutatedRecord } from '../tests/support.mjs';

const [pageDir, pomuReport, makeExamples] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const FOLDER_SIZE = 20000;
const ROUNDS = 15;  // loads and views, alternating with their floors
const LISTING_ROUNDS = 8;

// The page and the floor side by side in one served folder.
const served = mkdtempSync(join(tmpdir(), 'pomu-web-bench-'));
const pageFiles = readdirSync(pageDir);
for (const file of pageFiles) copyFileSync(join(pageDir, file), join(served, file));
for (const file of ['web_floor.html', 'web_floor.js']) copyFileSync(join(here, file), join(served, file));
const size = (file) => statSync(join(pageDir, file)).size;
const pageBytes = pageFiles.reduce((sum, file) => sum + size(file), 0);
const gzipBytes = pageFiles.reduce((sum, file) => sum + gzipSync(readFileSync(join(pageDir, file))).length, 0);
const codeBytes = pageFiles.filter((file) => /\.(js|wasm)$/.test(file)).reduce((sum, file) => sum + size(file), 0);
writeFileSync(join(served, 'web_floor_weight.js'), `/*${'x'.repeat(codeBytes)}*/\n`);

const records = mkdtempSync(join(tmpdir(), 'pomu-web-records-'));
execFileSync(makeExamples, [records]);
const recordBytes = ['RECORD01.BIN', 'RECORD02.BIN', 'RECORD03.BIN'].map((name) => [...readFileSync(join(records, name))]);
const floorTexts = ['RECORD01.BIN', 'RECORD02.BIN', 'RECORD03.BIN'].map((name) => {
    const lines = execFileSync(pomuReport, ['--view', join(records, name)], { encoding: 'utf8' }).split('\n');
    return [lines[0], lines[1], lines[2], ...lines.slice(3, 25).flatMap((line) => line.split('\t'))];
});

const server = await startServer(served);
const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
// No service worker, so that the page loads over the network as its floor does.
const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, serviceWorkers: 'block' });
const page = await context.newPage();

async function load(url) {
    const start = Date.now();
    await page.goto(url);
    await page.waitForSelector('body[data-ready="true"]', { state: 'attached' });
    return Date.now() - start;
}

// Lists the records in the page (or the floor) by a drop, and gives window.timed(action): the
// time from the action to the laid-out page once the record area is no longer busy.
async function dropRecords() {
    await page.evaluate(async (recordBytes) => {
        const transfer = new DataTransfer();
        recordBytes.forEach((bytes, k) =>
            transfer.items.add(new File([new Uint8Array(bytes)], `RECORD0${k + 1}.BIN`)));
        document.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, cancelable: true }));
        const record = document.getElementById('record');
        const settled = () => new Promise((resolve) => {
            const observer = new MutationObserver(() => {
                if (record.getAttribute('aria-busy') === 'false') {
                    observer.disconnect();
                    resolve();
                }
            });
            observer.observe(record, { attributes: true, attributeFilter: ['aria-busy'] });
        });
        window.timed = async (action) => {
            const start = performance.now();
            const done = settled();
            action();
            await done;
            void document.body.offsetHeight;  // style and layout of what was set
            const took = performance.now() - start;
            await new Promise((resolve) => requestAnimationFrame(resolve));
            return took;
        };
        await new Promise((resolve) => setTimeout(resolve, 50));  // the drop's own view
    }, recordBytes);
}

// Clicks each record in turn, timing from the click to the laid-out view.
async function viewTimes(rounds) {
    await dropRecords();
    return page.evaluate(async ({ count, rounds }) => {
        const times = [];
        for (let k = 0; k < rounds; ++k) {
            const rows = document.querySelectorAll('#files [role="option"]');
            times.push(await window.timed(() => rows[k % count].click()));
        }
        return times;
    }, { count: recordBytes.length, rounds });
}

// Each round shows two records one after the other (timed: the two plain views), then marks
// the first and opens the compare of the two (timed), and closes it.
async function compareTimes(rounds) {
    await dropRecords();
    return page.evaluate(async ({ count, rounds }) => {
        const row = (k) => document.querySelectorAll('#files [role="option"]')[k % count];
        const button = document.getElementById('compare');
        const view = document.getElementById('compare-view');
        const times = { compare: [], views: [] };
        for (let k = 0; k < rounds; ++k) {
            const first = await window.timed(() => row(k).click());
            times.views.push(first + await window.timed(() => row(k + 1).click()));
            await window.timed(() => row(k).click());
            await window.timed(() => button.click());  // marks it
            await window.timed(() => row(k + 1).click());
            times.compare.push(await window.timed(() => button.click()));
            if (!view.open) throw new Error('no compare view');
            view.close();
        }
        return times;
    }, { count: recordBytes.length, rounds });
}

const figures = { load: [], loadFloor: [], view: [], viewFloor: [], compare: [], twoViews: [] };
for (let round = 0; round < ROUNDS; ++round) {  // alternating, so that both meet the same machine
    figures.load.push(await load(`${server.origin}/pomu/index.html`));
    figures.view.push(median(await viewTimes(60)));
    figures.loadFloor.push(await load(`${server.origin}/pomu/web_floor.html`));
    await page.evaluate((texts) => { window.floorTexts = texts; }, floorTexts);
    figures.viewFloor.push(median(await viewTimes(60)));
    await load(`${server.origin}/pomu/index.html`);
    const compared = await compareTimes(20);
    figures.compare.push(median(compared.compare));
    figures.twoViews.push(median(compared.views));
}

// The big folder, made once; each round lists it in the page, then reads it plainly.
await load(`${server.origin}/pomu/index.html`);
await page.evaluate(async (count) => {
    const root = await navigator.storage.getDirectory();
    await root.removeEntry('big', { recursive: true }).catch(() => {});
    const big = await root.getDirectoryHandle('big', { create: true });
    for (let k = 0; k < count; k += 500) {
        await Promise.all(Array.from({ length: Math.min(500, count - k) }, (_, j) =>
            big.getFileHandle(`RECORD${String(k + j).padStart(5, '0')}.BIN`, { create: true })));
    }
}, FOLDER_SIZE);

const devtools = await context.newCDPSession(page);
async function longest(action) {
    await devtools.send('HeapProfiler.collectGarbage');
    return page.evaluate(async (action) => {
        const tasks = [0];
        const frames = [0];
        const observe = (type, into) => {
            const observer = new PerformanceObserver((list) => into.push(...list.getEntries().map((e) => e.duration)));
            observer.observe({ type });
            return observer;
        };
        const observers = [observe('longtask', tasks), observe('long-animation-frame', frames)];
        const big = await (await navigator.storage.getDirectory()).getDirectoryHandle('big');
        const start = performance.now();
        if (action === 'page') {
            await window.pomu.openFolder(big);
            if (document.querySelector('#files [aria-setsize]')?.getAttribute('aria-setsize') !== '20000') {
                throw new Error('the folder was not listed whole');
            }
        } else {
            let sliceStart = performance.now();
            for await (const name of big.keys()) {
                if (performance.now() - sliceStart > 8) {
                    await new Promise((resolve) => setTimeout(resolve));
                    sliceStart = performance.now();
                }
            }
        }
        const took = performance.now() - start;
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 200)));
        observers.forEach((observer) => observer.disconnect());
        return { task: Math.max(...tasks), frame: Math.max(...frames), took };
    }, action);
}

const listing = { page: [], floor: [] };
for (let round = 0; round < LISTING_ROUNDS; ++round) {
    await load(`${server.origin}/pomu/index.html`);
    listing.page.push(await longest('page'));
    listing.floor.push(await longest('floor'));
}
// A thousand saves of one record, each a few bytes apart, dropped on the page.
const CHART_RECORDS = 1000;
const saves = Array.from({ length: CHART_RECORDS }, (_, k) =>
    [...mutatedRecord(Buffer.from(recordBytes[k % 3]), k + 1, 4)]);
const versions = new Set(saves.map((bytes) => bytes.join())).size;
async function chartLongest(source) {
    await devtools.send('HeapProfiler.collectGarbage');
    return page.evaluate(async ({ source, records, versions }) => {
        const tasks = [0];
        const observer = new PerformanceObserver((list) => tasks.push(...list.getEntries().map((e) => e.duration)));
        observer.observe({ type: 'longtask' });
        const view = document.getElementById('growth-view');
        const start = performance.now();
        await window.pomu.showGrowth('RECORD01.BIN', source);
        const table = document.getElementById('growth-table');
        const steps = source === 'listed' ? records : versions;
        if (table.tBodies[0].rows.length !== 21 || table.getAttribute('aria-colcount') !== String(steps + 1)) {
            throw new Error(`not charted whole (${source})`);
        }
        const took = performance.now() - start;
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 200)));
        observer.disconnect();
        view.close();
        return { task: Math.max(...tasks), took };
    }, { source, records: CHART_RECORDS, versions });
}
const chart = { listed: [], versions: [] };
await load(`${server.origin}/pomu/index.html`);
await page.evaluate(() => new Promise((resolve) => {  // a history of its own
    const deleting = indexedDB.deleteDatabase('pomu-history');
    deleting.onsuccess = deleting.onerror = deleting.onblocked = resolve;
}));
await load(`${server.origin}/pomu/index.html`);
await page.evaluate((saves) => {
    const transfer = new DataTransfer();
    for (const bytes of saves) transfer.items.add(new File([new Uint8Array(bytes)], 'RECORD01.BIN'));
    document.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, cancelable: true }));
}, saves);
chart.listed.push(await chartLongest('listed'));  // which keeps the records as versions too
await page.waitForFunction((count) => new Promise((resolve) => {
    const opening = indexedDB.open('pomu-history');
    opening.onsuccess = () => {
        const counting = opening.result.transaction('versions').objectStore('versions').count();
        counting.onsuccess = () => {
            opening.result.close();
            resolve(counting.result === count);
        };
    };
}), { polling: 200, timeout: 120000 }, versions);
for (let round = 0; round < 3; ++round) {
    if (round > 0) chart.listed.push(await chartLongest('listed'));
    chart.versions.push(await chartLongest('versions'));
}
await browser.close();
await server.close();

const ms = (values) => `${median(values).toFixed(2)} ms`;
const worst = (values) => `${Math.max(...values).toFixed(2)} ms`;
const pick = (values, key) => values.map((value) => value[key]);
console.log(`page weight: ${(pageBytes / 1024).toFixed(1)} KiB in ${pageFiles.length} files ` +
    `(${(gzipBytes / 1024).toFixed(1)} KiB gzipped, each file alone)`);
console.log(`load to a usable page: ${ms(figures.load)}   floor ${ms(figures.loadFloor)}   ` +
    `ratio ${(median(figures.load) / median(figures.loadFloor)).toFixed(2)} x`);
console.log(`view of a selected record: ${ms(figures.view)}   floor ${ms(figures.viewFloor)}   ` +
    `ratio ${(median(figures.view) / median(figures.viewFloor)).toFixed(2)} x`);
console.log(`compare of two records: ${ms(figures.compare)}   two plain views ${ms(figures.twoViews)}   ` +
    `ratio ${(median(figures.compare) / median(figures.twoViews)).toFixed(2)} x (target 1.5 x)`);
// Long tasks and frames: the median and the worst round (the browser reports none under 50 ms).
const longs = (rounds) => ['task', 'frame'].map((key) =>
    `longest ${key} ${ms(pick(rounds, key))} (worst ${worst(pick(rounds, key))})`).join(', ');
console.log(`listing ${FOLDER_SIZE} entries, ${LISTING_ROUNDS} rounds: ${longs(listing.page)}, ` +
    `listed in ${ms(pick(listing.page, 'took'))}   floor (the entries only read): ${longs(listing.floor)}, ` +
    `read in ${ms(pick(listing.floor, 'took'))}`);
const charts = (rounds) => `longest task ${ms(pick(rounds, 'task'))} (worst ${worst(pick(rounds, 'task'))}), ` +
    `shown whole in ${ms(pick(rounds, 'took'))}`;
console.log(`growth chart of ${CHART_RECORDS} records, 3 rounds: from the records listed ${charts(chart.listed)}; ` +
    `from as many versions ${charts(chart.versions)} (target: no task over 50 ms)`);
