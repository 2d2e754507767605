// Reads a folder (a FileSystemDirectoryHandle) into its sub-folders and its records, in a worker
// of its own (folder_reader.js), so that the page's thread never holds the browser's handles of
// the folder's entries: the records are held by name, and their files asked for when read. The
// page's own work is done a batch at a time, each in a task of its own, so that a folder of tens
// of thousands of entries never freezes it. A listing nobody wants any more (the user moved on)
// stops at its next batch and ends its worker.

import { entryBatches } from './folder_entries.js';

export const yieldToPage = () =>
    globalThis.scheduler?.yield?.() ?? new Promise((resolve) => setTimeout(resolve));

// file() gives the File; size, where known, is its size when it was listed.
export function recordEntry(name, file, size) {
    return { name, file, size };
}

// A record of a folder, held by its name (and its handle where the page read the folder itself).
class FolderRecord {
    constructor(folder, name, handle) {
        Object.assign(this, { name, folder, handle });
    }

    async file() {
        return (this.handle ?? await this.folder.getFileHandle(this.name)).getFile();
    }
}

// How often the lists as read so far are shown while a folder is read.
const SHOW_MS = 100;

// Gives { folders, records }, each in the window's order as the core gives it (folders: {name,
// handle}; records, the files whose names core.isRecordName takes: {name, file() ->
// Promise<File>}), or null when isWanted() turned false. onSlice, if given, sees the lists as read
// so far (in order) every SHOW_MS.
export async function readFolder(folder, core, isWanted, onSlice) {
    const listed = { folders: [], records: [] };
    let shownAt = performance.now();
    for await (const { folders, files } of batchesOf(folder)) {
        if (!isWanted()) return null;  // leaving the loop ends the folder's reading
        listed.folders.push(...folders);
        for (const { name, handle } of files) {
            if (core.isRecordName(name)) listed.records.push(new FolderRecord(folder, name, handle));
        }
        if (onSlice && performance.now() - shownAt > SHOW_MS) {
            putInOrder(listed, core);
            onSlice({ folders: [...listed.folders], records: [...listed.records] });
            shownAt = performance.now();
        }
        await yieldToPage();
    }
    if (!isWanted()) return null;
    putInOrder(listed, core);
    return listed;
}

// The folder's entry batches from a worker; a folder that cannot be sent to one (a handle made
// by a script, not the browser) is read here, its files with their handles.
function batchesOf(folder) {
    const worker = new Worker(new URL('folder_reader.js', import.meta.url), { type: 'module' });
    try {
        worker.postMessage(folder);
    } catch {
        worker.terminate();
        return entryBatches(folder, (name, handle) => ({ name, handle }));
    }
    return batchesFrom(worker);
}

async function* batchesFrom(worker) {
    const arrived = [];
    let wake = () => {};
    const arrive = (message) => {
        arrived.push(message);
        wake();
    };
    worker.onmessage = ({ data }) => arrive(data);
    worker.onerror = (event) => arrive({ failure: { name: 'Error', message: event.message } });
    try {
        for (;;) {
            if (arrived.length === 0) await new Promise((resolve) => { wake = resolve; });
            const { batch, done, failure } = arrived.shift();
            if (failure) throw new DOMException(failure.message, failure.name);
            if (done) return;
            yield batch;
        }
    } finally {
        worker.terminate();
    }
}

function putInOrder(listed, core) {
    listed.folders = core.inListOrder(listed.folders);
    listed.records = core.inListOrder(listed.records);
}
