// A folder's entries (a FileSystemDirectoryHandle's) in batches, a batch every few milliseconds
// of reading: { folders: [{name, handle}], files: [fileItem(name, handle)] }. Shared by the
// folder reader's worker and the page.

const BATCH_MS = 8;

export async function* entryBatches(folder, fileItem) {
    let batch = { folders: [], files: [] };
    let batchStart = performance.now();
    for await (const [name, entry] of folder.entries()) {
        if (entry.kind === 'directory') {
            batch.folders.push({ name, handle: entry });
        } else {
            batch.files.push(fileItem(name, entry));
        }
        if (performance.now() - batchStart > BATCH_MS) {
            yield batch;
            batch = { folders: [], files: [] };
            batchStart = performance.now();
        }
    }
    yield batch;
}
