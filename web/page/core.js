// pomu's own core (pomu_web.wasm, loaded by pomu_web.js): the record view, the reports, their
// names and the status texts. Each call copies its input into the core's memory and reads the
// core's one result buffer back before the next call.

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

    return {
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
