// pomu's own core (pomu_web.wasm, loaded by pomu_web.js): which names are records, the record
// view, the reports, their names and the status texts. Each call copies its input into the core's
// memory and reads the core's one result buffer back before the next call.

const utf8 = new TextDecoder();
const encoder = new TextEncoder();

export const Status = { starting: 0, done: 1, recordNotFound: 2, cannotCreate: 3, cannotClose: 4 };

export async function loadCore() {
    const core = await window.createPomu();

    const lastResult = () => {
        const data = core._ResultData();
        return core.HEAPU8.slice(data, data + core._ResultSize());
    };
    const callWithBytes = (bytes, call) => {
        const data = core._malloc(Math.max(bytes.length, 1));
        core.HEAPU8.set(bytes, data);
        try {
            call(data, bytes.length);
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
        viewFields: (record) =>
            utf8.decode(callWithBytes(record, (data, size) => core._View(data, size))).split('\0'),
        // Report 0 (.DAT), 1 (.WPN) or 2 (.ZST) as the file holds it.
        reportFile: (record, report) =>
            callWithBytes(record, (data, size) => core._Report(data, size, report)),
        reportName: (recordName, report) => utf8.decode(callWithBytes(encoder.encode(recordName),
            (data, size) => core._ReportName(data, size, report))),
        statusText: (which) => {
            core._StatusLine(which);
            return utf8.decode(lastResult());
        },
    };
}
