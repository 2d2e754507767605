// Where a record's three reports go: into the opened folder beside the record, as the desktop
// program writes them, or, where no folder is open, as one ZIP download named after the record.

// The ZIP library is needed at the first save only; app.js fetches it once the page is ready.
export const loadZipLibrary = () => import('./client-zip.js');

// A failure of a save, by the name of its status text (the core's facts.status).
export class Failure extends Error {
    constructor(status) {
        super(String(status));
        this.status = status;
    }
}

// Runs action; any failure of it becomes a Failure with the given status.
export async function attempt(status, action) {
    try {
        return await action();
    } catch {
        throw new Failure(status);
    }
}

const createReport = (folder, name) => attempt('cannotCreate', async () => {
    const handle = await folder.getFileHandle(name, { create: true });
    return handle.createWritable();
});

// In the order of the desktop program: both character reports are created before anything is
// written, closed together, then the stock report.
export async function writeIntoFolder(folder, names, files) {
    const ability = await createReport(folder, names[0]);
    let equipment;
    try {
        equipment = await createReport(folder, names[1]);
    } catch (failure) {
        await ability.close().catch(() => {});  // an empty ability report stays
        throw failure;
    }
    await ability.write(files[0]).catch(() => {});
    await equipment.write(files[1]).catch(() => {});
    const closed = await Promise.allSettled([ability.close(), equipment.close()]);
    if (closed.some((outcome) => outcome.status === 'rejected')) throw new Failure('cannotClose');
    const stock = await createReport(folder, names[2]);
    await stock.write(files[2]).catch(() => {});
    await attempt('cannotClose', () => stock.close());
}

// The download's name: the reports' own name with .zip. Browsers drop a leading dot from a
// download's name, so a record named ".BIN" gives "BIN.zip" (its reports inside keep ".DAT").
export function zipName(recordName, abilityName) {
    const stem = abilityName.replace(/\.[^.]*$/, '') || recordName;
    return `${stem.replace(/^\.+/, '') || 'reports'}.zip`;
}

// One download, so that no browser holds back a second or third file of the same save; done once
// the archive is made and handed to the browser.
export async function downloadAsZip(name, names, files) {
    const lastModified = new Date();
    const archive = await attempt('cannotCreate', async () => {
        const { downloadZip } = await loadZipLibrary();
        return downloadZip(names.map((entry, k) => ({ name: entry, input: files[k], lastModified }))).blob();
    });
    deliver(name, archive);
}

// Hands a Blob to the browser as a download of that name.
export function deliver(name, blob) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}
