// The page around pomu's own core (pomu_web.wasm): the record view, the three reports and the
// status texts all come from the core; this script only lists files, reads and writes them.

const RECORD_SIZE = 9285;  // only this much of a file is ever read
const GRID_ROWS = 22;
const GRID_COLUMNS = 12;
const Status = { starting: 0, done: 1, recordNotFound: 2, cannotCreate: 3, cannotClose: 4 };
const RECORD_NAME = /^RECORD.*\.BIN$/i;

const $ = (id) => document.getElementById(id);
const utf8 = new TextDecoder();
const encoder = new TextEncoder();
const byName = (a, b) => a.name.toLowerCase().localeCompare(b.name.toLowerCase()) ||
    a.name.localeCompare(b.name);

// --- The core --------------------------------------------------------------------------------

let core;

function lastResult() {
    const data = core._ResultData();
    return core.HEAPU8.slice(data, data + core._ResultSize());
}

// Calls the core with bytes copied into its memory; gives the bytes of its result.
function callWithBytes(bytes, call) {
    const data = core._malloc(Math.max(bytes.length, 1));
    core.HEAPU8.set(bytes, data);
    try {
        call(data, bytes.length);
    } finally {
        core._free(data);
    }
    return lastResult();
}

const viewFields = (record) =>
    utf8.decode(callWithBytes(record, (data, size) => core._View(data, size))).split('\0');
const reportFile = (record, report) =>
    callWithBytes(record, (data, size) => core._Report(data, size, report));
const reportName = (recordName, report) => utf8.decode(
    callWithBytes(encoder.encode(recordName), (data, size) => core._ReportName(data, size, report)));
function statusText(which) {
    core._StatusLine(which);
    return utf8.decode(lastResult());
}

// --- What is listed ----------------------------------------------------------------------------

// Folder mode: the folders from the opened one down to the current one. File mode: no folder.
let folderPath = [];
let records = [];  // {name, file() -> Promise<File>}

const currentFolder = () => folderPath[folderPath.length - 1];

function setStatus(text) { $('status').value = text; }

// Marks the record area busy while a record is read or its reports are written.
async function busy(action) {
    $('record').setAttribute('aria-busy', 'true');
    try {
        await action();
    } finally {
        $('record').setAttribute('aria-busy', 'false');
    }
}

function listRecords(entries) {
    records = entries.sort(byName);
    const list = $('files');
    list.replaceChildren(...records.map((entry) => new Option(entry.name)));
    list.selectedIndex = -1;
}

async function listFolder() {
    const folders = [];
    const found = [];
    for await (const [name, handle] of currentFolder().entries()) {
        if (handle.kind === 'directory') {
            folders.push({ name, handle });
        } else if (RECORD_NAME.test(name)) {
            found.push({ name, file: () => handle.getFile() });
        }
    }
    folders.sort(byName);
    const list = $('folders');
    const options = folders.map((folder) => {
        const option = new Option(folder.name);
        option.folder = folder.handle;
        return option;
    });
    if (folderPath.length > 1) options.unshift(new Option('..'));
    list.replaceChildren(...options);
    list.hidden = false;
    listRecords(found);
}

// Opens a folder (a FileSystemDirectoryHandle, from the folder picker or from elsewhere).
async function openFolder(handle) {
    folderPath = [handle];
    await listFolder();
}

async function enterFolder(option) {
    if (!option) return;
    if (option.folder) {
        folderPath.push(option.folder);
    } else if (folderPath.length > 1) {
        folderPath.pop();
    }
    await listFolder();
}

function listFiles(files) {
    folderPath = [];
    $('folders').hidden = true;
    listRecords([...files].map((file) => ({ name: file.name, file: async () => file })));
}

const selectedRecord = () => records[$('files').selectedIndex];

async function readRecord(entry) {
    const file = await entry.file();
    return new Uint8Array(await file.slice(0, RECORD_SIZE).arrayBuffer());
}

// --- The view ------------------------------------------------------------------------------

const cells = [];

function makeGrid() {
    const body = $('grid').tBodies[0];
    for (let row = 0; row < GRID_ROWS; ++row) {
        const tr = body.insertRow();
        for (let column = 0; column < GRID_COLUMNS; ++column) cells.push(tr.insertCell());
    }
}

function showView(fields) {
    $('operation').value = fields[0];
    $('turn').value = fields[1];
    $('comment').value = fields[2];
    for (let k = 0; k < cells.length; ++k) cells[k].textContent = fields[3 + k];
}

// A selection: the status line is cleared, then the record is shown, or its failure said.
const showSelected = () => busy(async () => {
    const entry = selectedRecord();
    setStatus('');
    try {
        showView(viewFields(await readRecord(entry)));
    } catch {
        setStatus(statusText(Status.recordNotFound));
    }
});

// --- The reports -----------------------------------------------------------------------------

class Failure extends Error {
    constructor(status) {
        super(String(status));
        this.status = status;
    }
}

async function attempt(status, action) {
    try {
        return await action();
    } catch {
        throw new Failure(status);
    }
}

const createReport = (folder, name) => attempt(Status.cannotCreate, async () => {
    const handle = await folder.getFileHandle(name, { create: true });
    return handle.createWritable();
});

// Into the opened folder beside the record, in the order of the desktop program: both character
// reports are created before anything is written, closed together, then the stock report.
async function writeIntoFolder(folder, names, files) {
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
    if (closed.some((outcome) => outcome.status === 'rejected')) throw new Failure(Status.cannotClose);
    const stock = await createReport(folder, names[2]);
    await stock.write(files[2]).catch(() => {});
    await attempt(Status.cannotClose, () => stock.close());
}

function download(names, files) {
    names.forEach((name, k) => {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([files[k]], { type: 'application/octet-stream' }));
        link.download = name;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    });
}

const save = () => busy(async () => {
    const entry = selectedRecord();
    setStatus('');
    setStatus(statusText(Status.starting));
    try {
        if (!entry) throw new Failure(Status.recordNotFound);
        const record = await attempt(Status.recordNotFound, () => readRecord(entry));
        const names = [0, 1, 2].map((report) => reportName(entry.name, report));
        const files = [0, 1, 2].map((report) => reportFile(record, report));
        if (currentFolder()) {
            await writeIntoFolder(currentFolder(), names, files);
        } else {
            download(names, files);
        }
        setStatus(statusText(Status.done));
    } catch (error) {
        setStatus(statusText(error instanceof Failure ? error.status : Status.cannotCreate));
    }
});

// --- Events --------------------------------------------------------------------------------

function connect() {
    const files = $('files');
    files.addEventListener('change', showSelected);
    files.addEventListener('dblclick', (event) => {
        if (event.target instanceof HTMLOptionElement) save();
    });
    files.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
            event.preventDefault();
            save();
        }
    });
    $('save').addEventListener('click', save);

    const folders = $('folders');
    const enter = () => enterFolder(folders.options[folders.selectedIndex]);
    folders.addEventListener('dblclick', enter);
    folders.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
            event.preventDefault();
            enter();
        }
    });

    if ('showDirectoryPicker' in window) {
        const button = $('open-folder');
        button.hidden = false;
        button.addEventListener('click', async () => {
            try {
                await openFolder(await window.showDirectoryPicker({ mode: 'readwrite' }));
            } catch {
                // the picker was cancelled
            }
        });
    }
    $('file-input').addEventListener('change', (event) => {
        listFiles(event.target.files);
        event.target.value = '';  // choosing the same files again is a change too
    });

    document.addEventListener('dragover', (event) => event.preventDefault());
    document.addEventListener('drop', (event) => {
        event.preventDefault();
        const dropped = [...(event.dataTransfer?.files ?? [])];
        if (dropped.length === 0) return;
        listFiles(dropped);
        $('files').selectedIndex = records.findIndex((entry) => entry.name === dropped[0].name);
        showSelected();
    });
}

makeGrid();
core = await window.createPomu();
connect();
window.pomu = { openFolder };
document.body.dataset.ready = 'true';
