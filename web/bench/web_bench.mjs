// The browser page in headless Chromium, each figure beside its floor measured in the same run:
//   load: navigation to a usable page, against a page of plain HTML and script only;
//   view: a selected record shown (read, the core's view, 3 + 264 texts set, style and layout
//         done), against plain script setting the same texts, known beforehand, into the same
//         boxes and table.
// Usage: node web/bench/web_bench.mjs PAGE_DIR POMU_REPORT MAKE_EXAMPLES
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from '../tests/server.mjs';

const [pageDir, pomuReport, makeExamples] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The page and the floor side by side in one served folder.
const served = mkdtempSync(join(tmpdir(), 'pomu-web-bench-'));
for (const file of readdirSync(pageDir)) copyFileSync(join(pageDir, file), join(served, file));
for (const file of ['web_floor.html', 'web_floor.js']) copyFileSync(join(here, file), join(served, file));
const pageBytes = readdirSync(pageDir).reduce((sum, file) => sum + statSync(join(pageDir, file)).size, 0);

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
const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });

async function load(url) {
    const start = Date.now();
    await page.goto(url);
    await page.waitForSelector('body[data-ready="true"]', { state: 'attached' });
    return Date.now() - start;
}

// Lists the records by a drop, then selects each in turn, timing from the selection to the
// laid-out view.
async function viewTimes(rounds) {
    return page.evaluate(async ({ recordBytes, rounds }) => {
        const transfer = new DataTransfer();
        recordBytes.forEach((bytes, k) =>
            transfer.items.add(new File([new Uint8Array(bytes)], `RECORD0${k + 1}.BIN`)));
        document.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, cancelable: true }));
        const record = document.getElementById('record');
        const list = document.getElementById('files');
        const shown = () => new Promise((resolve) => {
            const observer = new MutationObserver(() => {
                if (record.getAttribute('aria-busy') === 'false') {
                    observer.disconnect();
                    resolve();
                }
            });
            observer.observe(record, { attributes: true, attributeFilter: ['aria-busy'] });
        });
        await new Promise((resolve) => setTimeout(resolve, 50));  // the drop's own view
        const times = [];
        for (let k = 0; k < rounds; ++k) {
            const start = performance.now();
            const done = shown();
            list.selectedIndex = k % recordBytes.length;
            list.dispatchEvent(new Event('change'));
            await done;
            void document.body.offsetHeight;  // style and layout of what was set
            times.push(performance.now() - start);
            await new Promise((resolve) => requestAnimationFrame(resolve));
        }
        return times;
    }, { recordBytes, rounds });
}

const figures = { load: [], loadFloor: [], view: [], viewFloor: [] };
for (let round = 0; round < 7; ++round) {  // alternating, so that both meet the same machine
    figures.load.push(await load(`${server.origin}/pomu/index.html`));
    figures.view.push(median(await viewTimes(60)));
    figures.loadFloor.push(await load(`${server.origin}/pomu/web_floor.html`));
    await page.evaluate((texts) => { window.floorTexts = texts; }, floorTexts);
    figures.viewFloor.push(median(await viewTimes(60)));
}
await browser.close();
await server.close();

const ms = (values) => `${median(values).toFixed(2)} ms`;
console.log(`page size: ${(pageBytes / 1024).toFixed(1)} KiB (HTML, CSS, JavaScript, WebAssembly; before compression)`);
console.log(`load to a usable page: ${ms(figures.load)}   floor ${ms(figures.loadFloor)}   ` +
    `ratio ${(median(figures.load) / median(figures.loadFloor)).toFixed(2)} x`);
console.log(`view of a selected record: ${ms(figures.view)}   floor ${ms(figures.viewFloor)}   ` +
    `ratio ${(median(figures.view) / median(figures.viewFloor)).toFixed(2)} x`);
