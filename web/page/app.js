// The page around pomu's own core (pomu_web.wasm): the record view, the three reports and the
// status texts all come from the core; this script only lists files, reads and writes them.

import { CompareView } from './compare_view.js';
import { loadCore } from './core.js';
import { readFolder, recordEntry } from './folder_listing.js';
import { makeGrid } from './grid.js';
import { ItemMenu } from './item_menu.js';
import { ListBox } from './list_box.js';
import { Failure, attempt, downloadAsZip, loadZipLibrary, writeIntoFolder, zipName } from './reports.js';

const $ = (id) => document.getElementById(id);

let core;
let compareView;
let itemMenu;  // the files list's context menu
let files;    // ListBox of the records
let folders;  // ListBox of the sub-folders ('..' first below the opened folder)

// Folder mode: the folders from the opened one down to the current one. File mode: no folder.
let folderPath = [];
let listing = 0;  // the current listing's number; an older listing stops

const currentFolder = () => folderPath[folderPath.length - 1];

function setStatus(text) { $('status').textContent = text; }

// Shows a status text of the core's by its name (facts.status).
const sayStatus = (name) => setStatus(core.facts.status[name]);

// Marks the record area busy while a record is read or its reports are written. A double click
// starts two reads and a save at once: the area is busy until the last of them ends.
let busyActions = 0;

async function busy(action) {
    ++busyActions;
    $('record').setAttribute('aria-busy', 'true');
    try {
        await action();
    } finally {
        if (--busyActions === 0) $('record').setAttribute('aria-busy', 'false');
    }
}

// --- What is listed ----------------------------------------------------------------------------

// Why a folder could not be opened or read, by the browser's name of the failure.
const FOLDER_FAILURES = {
    AbortError: 'フォルダが選ばれなかったか、その読み書きが許可されませんでした',
    NotAllowedError: 'フォルダの読み書きが許可されませんでした',
    NotFoundError: 'フォルダが見つかりません',
    SecurityError: 'ブラウザがこのフォルダを開くことを認めていません',
    TypeMismatchError: 'フォルダではありません',
};

function folderFailure(error) {
    const why = FOLDER_FAILURES[error?.name] ?? error?.message ?? String(error);
    setStatus(`フォルダを開けませんでした: ${why}`);
}

function showFolderPath() {
    const path = $('folder-path');
    path.hidden = folderPath.length === 0;
    path.textContent = folderPath.map((folder) => folder.name).join(' / ');
}

function showListed({ folders: found, records }) {
    const up = folderPath.length > 1 ? [{ name: '..', up: true }] : [];
    folders.setItems([...up, ...found]);
    files.setItems(records);
}

// Lists the current folder; with progress, what is read so far is shown while it is read (a
// folder entered), without, the lists change only once it is read (a folder read again).
async function listFolder({ progress }) {
    const number = ++listing;
    const isWanted = () => number === listing;
    showFolderPath();
    $('folders').hidden = false;
    if (progress) showListed({ folders: [], records: [] });
    $('selectors').setAttribute('aria-busy', 'true');
    try {
        const listed = await readFolder(currentFolder(), core, isWanted,
            progress ? showListed : null);
        if (listed && isWanted()) showListed(listed);
    } catch (error) {
        if (isWanted()) folderFailure(error);
    } finally {
        if (isWanted()) $('selectors').setAttribute('aria-busy', 'false');  // else the next says
    }
}

// Opens a folder (a FileSystemDirectoryHandle, from the folder picker or from elsewhere).
async function openFolder(handle) {
    folderPath = [handle];
    files.select(-1, false);
    await listFolder({ progress: true });
}

async function enterFolder(item) {
    if (!item) return;
    if (item.up) {
        folderPath.pop();
    } else {
        folderPath.push(item.handle);
    }
    folders.select(-1, false);
    await listFolder({ progress: true });
}

function listFiles(chosen) {
    ++listing;  // a folder still being read is not wanted any more
    $('selectors').setAttribute('aria-busy', 'false');
    folderPath = [];
    showFolderPath();
    $('folders').hidden = true;
    files.select(-1, false);
    // Each chosen file's size now, while it is there: asked first after a removal, a browser may
    // give 0 for a file it then reads as empty.
    files.setItems(core.inListOrder([...chosen].map((file) =>
        recordEntry(file.name, async () => file, file.size))));
}

// A file's first bytes, as many as a record has (the rest is never read); a file that gave fewer
// bytes than it has (removed or cut since it was chosen) counts as not there.
async function readRecord(entry) {
    const { recordSize } = core.facts;
    const file = await entry.file();
    const bytes = new Uint8Array(await file.slice(0, recordSize).arrayBuffer());
    const size = entry.size ?? file.size;
    if (bytes.length !== Math.min(size, recordSize)) throw new Error('the file was not read whole');
    return bytes;
}

// --- The view ------------------------------------------------------------------------------

let cells;  // the grid's, as rows of cells

function showView(view) {
    $('operation').value = view.operationName;
    $('turn').value = view.turnOrFormation;
    $('comment').value = view.comment;
    view.cells.forEach((row, r) => row.forEach((text, c) => { cells[r][c].textContent = text; }));
}

// A listed record and the folder it was listed in (none in file mode).
const placeOf = (entry) => ({ entry, folder: currentFolder() });

// Whether a listed entry is the record at place: the same entry, or, in the same folder, its name
// (a folder read again lists new entries).
const isAt = (place, entry) => place !== null && (entry === place.entry ||
    (place.folder !== undefined && place.folder === currentFolder() && entry.name === place.entry.name));

// The record on show, and the one shown before it (for the context menu's compare).
let shown = null;
let shownBefore = null;

// A selection: the status line is cleared, then the record is shown, or its failure said. Of
// selections made faster than records are read, only the last one is shown.
let selection = 0;

const showSelected = (entry) => busy(async () => {
    const number = ++selection;
    setStatus('');
    try {
        const view = core.view(await readRecord(entry));
        if (number !== selection) return;
        showView(view);
        if (!isAt(shown, entry)) shownBefore = shown;
        shown = placeOf(entry);
    } catch {
        if (number === selection) sayStatus('recordNotFound');
    }
});

// --- The reports -----------------------------------------------------------------------------

const save = () => busy(async () => {
    const entry = files.selectedItem;
    const folder = currentFolder();
    setStatus('');
    sayStatus('starting');
    try {
        if (!entry) throw new Failure('recordNotFound');
        const record = await attempt('recordNotFound', () => readRecord(entry));
        const names = core.reportNames(entry.name);
        const reports = names.map((_, report) => core.reportFile(record, report));
        if (folder) {
            await writeIntoFolder(folder, names, reports);
        } else {
            await downloadAsZip(zipName(entry.name, names[0]), names, reports);
        }
        sayStatus('done');
    } catch (error) {
        sayStatus(error instanceof Failure ? error.status : 'cannotCreate');
    }
});

// --- The compare --------------------------------------------------------------------------------

// The record marked to be compared with the next one ("比べる" on one record, then on another).
// It stays marked while other folders are opened or other files chosen, so that records of two
// folders can be compared.
let compareBase = null;

const isCompareBase = (entry) => isAt(compareBase, entry);

function markForCompare(entry) {
    compareBase = entry ? placeOf(entry) : null;
    $('compare').setAttribute('aria-pressed', String(compareBase !== null));
    const hint = $('compare-hint');
    hint.hidden = compareBase === null;
    hint.textContent = compareBase === null ? ''
        : `${entry.name} と比べます。もう一つの記録を選んで「${core.facts.words.compare}」を押します。`;
    files.render();
}

// Reads both records and opens the compare view of them; a record that cannot be read is not
// found, as in the record view.
async function openCompare(older, newer) {
    const view = $('compare-view');
    view.setAttribute('aria-busy', 'true');
    try {
        const records = await Promise.all([older, newer].map(readRecord));
        compareView.open({ name: older.name, bytes: records[0] }, { name: newer.name, bytes: records[1] });
        return true;
    } catch {
        sayStatus('recordNotFound');
        return false;
    } finally {
        view.setAttribute('aria-busy', 'false');
    }
}

// "比べる": marks the selected record, or compares the marked one (older) with it (newer).
// Pressed again on the marked record, the mark goes.
const compareSelected = () => busy(async () => {
    const entry = files.selectedItem;
    setStatus('');
    if (!entry) {
        sayStatus('recordNotFound');
    } else if (compareBase === null || isCompareBase(entry)) {
        markForCompare(compareBase === null ? entry : null);
    } else if (await openCompare(compareBase.entry, entry)) {
        markForCompare(null);
    }
});

// The record the context menu's "この記録と比べる" compares an item with, as the older: the record
// on show, or, for the record on show itself, the one shown before it (so that a keyboard user
// who moved on with the arrow keys gets the same pair as a mouse user).
const comparedWith = (item) => (isAt(shown, item) ? shownBefore : shown);

function openItemMenu(item, x, y) {
    const other = comparedWith(item);
    itemMenu.open(item, x, y, other !== null && !isAt(other, item), $('files'));
}

const compareWithItem = (item) => busy(async () => {
    setStatus('');
    await openCompare(comparedWith(item).entry, item);
});

// --- Events --------------------------------------------------------------------------------

function connect() {
    files = new ListBox($('files'), {
        onSelect: showSelected, onActivate: save, isMarked: isCompareBase, onContextMenu: openItemMenu,
    });
    itemMenu = new ItemMenu($('item-menu'), compareWithItem);
    $('compare-with').textContent = core.facts.words.compareWith;
    folders = new ListBox($('folders'), { onSelect: () => {}, onActivate: enterFolder });
    $('save').addEventListener('click', save);
    $('compare').textContent = core.facts.words.compare;
    $('compare').addEventListener('click', compareSelected);

    if ('showDirectoryPicker' in window) {
        const button = $('open-folder');
        button.hidden = false;
        button.addEventListener('click', async () => {
            let handle;
            try {
                handle = await window.showDirectoryPicker({ mode: 'readwrite' });
            } catch (error) {
                folderFailure(error);
                return;
            }
            await openFolder(handle);
        });
    }
    const input = $('file-input');
    $('choose-files').addEventListener('click', () => input.click());
    input.addEventListener('change', () => {
        listFiles(input.files);
        input.value = '';  // choosing the same files again is a change too
    });
    // Files the game wrote while the page was in the background appear when it comes back.
    window.addEventListener('focus', () => {
        if (currentFolder()) listFolder({ progress: false });
    });

    document.addEventListener('dragover', (event) => event.preventDefault());
    document.addEventListener('drop', (event) => {
        event.preventDefault();
        const dropped = [...(event.dataTransfer?.files ?? [])];
        if (dropped.length === 0) return;
        listFiles(dropped);
        files.select(files.items.findIndex((entry) => entry.name === dropped[0].name), true);
    });
}

async function start() {
    core = await loadCore();
    cells = makeGrid($('grid'), core.facts);
    compareView = new CompareView(core);
    connect();
    window.pomu = { openFolder };
    document.body.dataset.ready = 'true';
    navigator.serviceWorker?.register('sw.js').catch(() => {});  // offline use where allowed
    loadZipLibrary().catch(() => {});  // ready before the first save; a failure shows at the save
}

if (location.protocol !== 'file:') await start();  // from disk, boot.js says to serve the page
