// Reads a folder (a FileSystemDirectoryHandle) into its sub-folders and its records a slice at a
// time: after each slice of a few milliseconds the page has the event loop back, so that a folder
// of tens of thousands of entries never freezes it. A listing nobody wants any more (the user
// moved on) stops at its next slice and lets the folder's reading go.

const SLICE_MS = 8;

const collator = new Intl.Collator();
// Letter case ignored first, as the window lists; names differing only in case keep one order.
export const byName = (a, b) => collator.compare(a.key, b.key) || collator.compare(a.name, b.name);

export const yieldToPage = () =>
    globalThis.scheduler?.yield?.() ?? new Promise((resolve) => setTimeout(resolve));

// file() gives the File; size, where known, is its size when it was listed.
export function recordEntry(name, file, size) {
    return { name, key: name.toLowerCase(), file, size };
}

// Gives { folders, records }, each sorted (folders: {name, key, handle}; records, the files whose
// names isRecordName takes: {name, key, file() -> Promise<File>}), or null when isWanted() turned
// false. onSlice, if given, sees the lists as read so far (sorted) after each slice.
export async function readFolder(handle, isRecordName, isWanted, onSlice) {
    const listed = { folders: [], records: [] };
    let sliceStart = performance.now();
    for await (const [name, entry] of handle.entries()) {
        if (entry.kind === 'directory') {
            listed.folders.push({ name, key: name.toLowerCase(), handle: entry });
        } else if (isRecordName(name)) {
            listed.records.push(recordEntry(name, () => entry.getFile()));
        }
        if (performance.now() - sliceStart > SLICE_MS) {
            if (!isWanted()) return null;  // leaving the loop ends the folder's reading
            if (onSlice) {
                sortListed(listed);  // a sorted run and a short tail: cheap for the engine's sort
                onSlice({ folders: [...listed.folders], records: [...listed.records] });
            }
            await yieldToPage();
            sliceStart = performance.now();
        }
    }
    if (!isWanted()) return null;
    sortListed(listed);
    return listed;
}

function sortListed(listed) {
    listed.folders.sort(byName);
    listed.records.sort(byName);
}
