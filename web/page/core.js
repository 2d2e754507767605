// pomu's own core (pomu_web.wasm, loaded by pomu_web.js): which names are records and in what
// order they are listed, the record view, the compare view, the reports, their names, what the
// history lists of a version, the growth chart's levels, the language and the texts. Each call
// copies its input into the core's memory and reads the core's one result buffer back before the
// next call. The answers are JSON with named fields; what the page must know of the core (the
// record's size, the grid's size, the texts in the page's language) is in `facts`, read again
// when the language changes.

const utf8 = new TextDecoder();
const encoder = new TextEncoder();

// Texts as the core takes a list of them: UTF-8, each ended by a NUL byte (no file name or
// language tag holds one).
const nulEnded = (texts) => encoder.encode(texts.map((text) => `${text}\0`).join(''));

// preferred: language codes or tags, most preferred first (a remembered choice, then the
// browser's languages); the page speaks the first the core has, as the window chooses.
export async function loadCore(preferred) {
    const core = await window.createPomu();

    const lastResult = () => {
        const data = core._ResultData();
        return core.HEAPU8.slice(data, data + core._ResultSize());
    };
    const lastJson = () => JSON.parse(utf8.decode(lastResult()));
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
    };
    const jsonOf = (arrays, call) => {
        callWithBytes(arrays, call);
        return lastJson();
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

    const readFacts = () => {
        core._Facts();
        return lastJson();
    };
    const pomu = {
        // { language, languages: [{ code, name }], recordSize, gridRows, gridColumns, status,
        //   words, history, page: {name: text}, growth: { abilities, characters, nameColumn } }
        facts: null,
        // Speaks the language of that code from now on (facts are read again); false for a code
        // the core does not know, which changes nothing.
        useLanguage: (code) => {
            let known = false;
            callWithBytes([encoder.encode(code)], (data, size) => {
                known = core._UseLanguage(data, size) !== 0;
            });
            if (known) pomu.facts = readFacts();
            return known;
        },
        // A turn or formation text as versionFacts keeps it, in the page's language.
        shownTurn: (kept) => jsonOf([encoder.encode(kept)], core._ShownTurn),
        // Whether a file name is a record's (RECORD*.BIN, letter case ignored).
        isRecordName,
        // The items (each with a name) in the order the window lists names.
        inListOrder: (items) => {
            if (items.length < 2) return [...items];
            return jsonOf([nulEnded(items.map((item) => item.name))], core._ListedOrder)
                .map((place) => items[place]);
        },
        // { operationName, turnOrFormation, comment, cells: rows of texts }
        view: (record) => jsonOf([record], core._View),
        // { summary, changedItems, boxes, cells, stock }: see export/page_texts.h.
        compare: (older, newer) => jsonOf([older, newer], core._Compare),
        // { turnOrFormation, operationName, changedItems (from previous; null without one) }
        versionFacts: (previous, record) => jsonOf([previous ?? new Uint8Array(), record],
            (before, beforeSize, data, size) =>
                core._VersionFacts(before, previous ? beforeSize : -1, data, size)),
        // Per character in roster order, the level of each ability (facts.growth.abilities'
        // order), null where the chart leaves a gap.
        growthStep: (record) => jsonOf([record], core._GrowthStep),
        // The names of a record's reports, in the order reportFile takes them.
        reportNames: (recordName) => jsonOf([encoder.encode(recordName)], core._ReportNames),
        // The report at that place of reportNames' list, as the file holds it.
        reportFile: (record, report) => {
            callWithBytes([record], (data, size) => core._Report(data, size, report));
            return lastResult();
        },
    };
    callWithBytes([nulEnded(preferred)], core._ChooseLanguage);
    pomu.useLanguage(utf8.decode(lastResult()));
    return pomu;
}
