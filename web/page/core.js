// pomu's own core (pomu_web.wasm, loaded by pomu_web.js): which names are records, the record
// view, the compare view, the reports, their names and the status texts. Each call copies its
// input into the core's memory and reads the core's one result buffer back before the next call.

const utf8 = new TextDecoder();
const encoder = new TextEncoder();

export const Status = { starting: 0, done: 1, recordNotFound: 2, cannotCreate: 3, cannotClose: 4 };

// The compare view's words, by their number in the core.
export const Word = {
    older: 0, newer: 1, item: 2, oldColumn: 3, newColumn: 4, difference: 5, swap: 6, compare: 7,
    title: 8, compareWith: 9, operation: 10, turn: 11, comment: 12, close: 13, differs: 14, equal: 15,
};

export async function loadCore() {
    const core = await window.createPomu();

    const lastResult = () => {
        const data = core._ResultData();
        return core.HEAPU8.slice(data, data + core._ResultSize());
    };
    // Copies each of the byte arrays into the core's memory and calls call with each one's
    // place and size in turn.
    const callWithBytes = (arrays, call) => {
        const total = arrays.reduce((sum, bytes) => sum + bytes.length, 0);
        const data = core._malloc(Math.max(total, 1));
        const places = [];
        let at = data;
        for (const bytes of arrays) {
            core.HEAPU8.set(bytes, at);
            places.push(at, bytes.length);
            at += bytes.length;
        }
        try {
            call(...places);
        } finally {
            core._free(data);
        }
        return lastResult();
    };

    // A file name is written into a buffer kept for them: a folder asks about each of its entries.
    let nameBuffer = 0;
    let nameCapacity = 0;
    const isRecordName = (name) => {
        const most = name.length * 3;  // UTF-8 bytes of at most this many UTF-16 code units
        if (most > nameCapacity) {
            core._free(nameBuffer);
            nameCapacity = Math.max(most, 1024);
            nameBuffer = core._malloc(nameCapacity);
        }
        const into = core.HEAPU8.subarray(nameBuffer, nameBuffer + nameCapacity);
        return core._IsRecordName(nameBuffer, encoder.encodeInto(name, into).written) !== 0;
    };

    return {
        // Whether a file name is a record's (RECORD*.BIN, letter case ignored).
        isRecordName,
        // The three boxes' texts, then the 264 cells row by row.
        viewFields: (record) => utf8.decode(callWithBytes([record], core._View)).split('\0'),
        // What the compare view shows of an older and a newer record (see parseCompare).
        compare: (older, newer) =>
            parseCompare(utf8.decode(callWithBytes([older, newer], core._Compare)).split('\0')),
        // A word of the compare view (Word).
        word: (which) => {
            core._CompareWord(which);
            return utf8.decode(lastResult());
        },
        // Report 0 (.DAT), 1 (.WPN) or 2 (.ZST) as the file holds it.
        reportFile: (record, report) =>
            callWithBytes([record], (data, size) => core._Report(data, size, report)),
        reportName: (recordName, report) => utf8.decode(callWithBytes([encoder.encode(recordName)],
            (data, size) => core._ReportName(data, size, report))),
        statusText: (which) => {
            core._StatusLine(which);
            return utf8.decode(lastResult());
        },
    };
}

// The core's compare fields, each ended by a NUL: the summary line and the number of changed
// items; the three boxes (older, newer, changed); the 264 cells row by row (shown, older, newer,
// changed); the three stock groups (title, row count, then per row: label, older, newer,
// difference, changed). Changed is "1" or "0".
function parseCompare(fields) {
    let at = 0;
    const next = () => fields[at++];
    const flag = () => next() === '1';
    const summary = next();
    const changedItems = Number(next());
    const boxes = [0, 1, 2].map(() => ({ older: next(), newer: next(), changed: flag() }));
    const cells = Array.from({ length: 264 }, () =>
        ({ shown: next(), older: next(), newer: next(), changed: flag() }));
    const stock = [0, 1, 2].map(() => {
        const title = next();
        const rows = Array.from({ length: Number(next()) }, () => ({
            label: next(), older: next(), newer: next(), difference: next(), changed: flag(),
        }));
        return { title, rows };
    });
    return { summary, changedItems, boxes, cells, stock };
}
