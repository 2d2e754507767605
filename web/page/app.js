// The page around pomu's own core (pomu_web.wasm): the record view, the three reports and every
// text, in the page's language, come from the core; this script only lists files, reads and
// writes them, and keeps each record read in the history (history_store.js).

import { CompareView } from './compare_view.js';
import { loadCore } from './core.js';
import { FolderFollower } from './folder_follow.js';
import { readFolder, recordEntry } from './folder_listing.js';
import { makeGrid } from './grid.js';
import { GrowthView } from './growth_view.js';
import { openHistory } from './history_store.js';
import { HistoryView, seenText } from './history_view.js';
import { ItemMenu } from './item_menu.js';
import { ListBox } from './list_box.js';
import { filled, followLanguageList, preferredLanguages, showPageTexts } from './page_language.js';
import { Failure, attempt, downloadAsZip, loadZipLibrary, writeIntoFolder, zipName } from './reports.js';

const $ = (id) => document.getElementById(id);

let core;
let compareView;
let historyView;
let growthView;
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

// The browser's names of the failures of a folder that the page says in its own words.
const FOLDER_FAILURES = ['AbortError', 'NotAllowedError', 'NotFoundError', 'SecurityError',
    'TypeMismatchError'];

function folderFailure(error) {
    const words = core.facts.page;
    const why = FOLDER_FAILURES.includes(error?.name) ? words[error.name] : error?.message ?? String(error);
    setStatus(filled(words.folderFailed, why));
}

function showFolderPath() {
    const path = $('folder-path');
    path.hidden = folderPath.length === 0;
    path.textContent = folderPath.map((folder) => folder.name).join(' / ');
}

// Where a record of the current folder is kept in the history: the folders' names from the one
// opened down to its own, and its name. In file mode, where the page knows no folder, its name.
const slotIn = (name) => [...folderPath.map((folder) => folder.name), name].join('/');

function showListed({ folders: found, records }) {
    const up = folderPath.length > 1 ? [{ name: '..', up: true }] : [];
    folders.setItems([...up, ...found]);
    for (const record of records) record.slot ??= slotIn(record.name);
    files.setItems(records);
}

// The records of the folder shown that appear or change while it is shown are kept too.
const follower = new FolderFollower();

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
        const folder = currentFolder();
        const listed = await readFolder(folder, core, isWanted, progress ? showListed : null);
        if (listed && isWanted()) {
            showListed(listed);
            if (isRemembering()) {
                follower.follow(folder, listed.records, { again: !progress, isWanted, keep: readRecord })
                    .catch(() => {});
            }
        }
    } catch (error) {
        if (isWanted()) {
            folderFailure(error);
            showListed({ folders: [], records: [] });  // what was listed of it is gone with it
        }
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

// Lists chosen files (File objects, read as they were chosen) or file handles (read afresh on
// each click, as the game may have saved over them).
function listFiles(chosen, folderName = null) {
    ++listing;  // a folder still being read is not wanted any more
    $('selectors').setAttribute('aria-busy', 'false');
    folderPath = [];
    showFolderPath();
    $('folders').hidden = true;
    files.select(-1, false);
    // Each chosen file's size now, while it is there: asked first after a removal, a browser may
    // give 0 for a file it then reads as empty.
    files.setItems(core.inListOrder([...chosen].map((file) => ({
        ...(file instanceof File ? recordEntry(file.name, async () => file, file.size)
            : recordEntry(file.name, () => file.getFile())),
        slot: folderName === null ? file.name : `${folderName}/${file.name}`,
    }))));
}

// A folder chosen through the file input, where the browser has no folder picker: its records
// (those right in it, by the core's rule, in the window's order) listed as chosen files, whose
// reports come as downloads.
function listChosenFolder(chosen) {
    const all = [...chosen];
    if (all.length === 0) return;
    const folderName = all[0].webkitRelativePath.split('/')[0];
    listFiles(all.filter((file) => file.webkitRelativePath === `${folderName}/${file.name}` &&
        core.isRecordName(file.name)), folderName);
    const path = $('folder-path');
    path.hidden = false;
    path.textContent = filled(core.facts.page.chosenFolder, folderName);
}

// Lists chosen files or handles and shows the first of them.
function openChosen(chosen) {
    if (chosen.length === 0) return;
    listFiles(chosen);
    files.select(files.items.findIndex((entry) => entry.name === chosen[0].name), true);
}

// --- The history -------------------------------------------------------------------------------

// The store, or null and why (the browser keeps no data for the page, or it failed).
const history = { store: null, why: '' };
const KEEP_SETTING = 'pomu.keepHistory';

function isRemembering() {
    try {
        return history.store !== null && localStorage.getItem(KEEP_SETTING) !== 'false';
    } catch {
        return history.store !== null;  // the browser keeps no settings for the page
    }
}

function setRemembering(on) {
    try {
        localStorage.setItem(KEEP_SETTING, String(on));
    } catch { /* kept for this visit only */ }
}

// Keeps a record as read in the history, off the way of what read it; a store that fails is
// given up for this visit, and the history view says why.
function remember(entry, bytes) {
    if (!isRemembering() || entry.slot === undefined) return;
    history.store.keep(entry.slot, bytes).then((added) => {
        if (added) historyChanged(entry.slot);
    }, (error) => {
        history.store = null;
        history.why = error?.message ?? String(error);
    });
}

function historyChanged(slot) {
    historyView.changed(slot);
    growthView.changed(slot);
}

// What the growth view charts: the slot's versions, or the records listed (in list order, those
// that cannot be read left out).
async function growthSteps(source, slot) {
    const words = core.facts.history;
    if (source === 'versions') {
        if (!history.store) throw new Error(history.why);
        return (await history.store.versions(slot, { withBytes: true })).map((version) => ({
            name: `${words.version}${version.number} (${seenText(version.firstSeen)})`,
            label: String(version.number),
            bytes: version.bytes,
        }));
    }
    const steps = [];
    for (const entry of files.items) {
        const bytes = await readRecord(entry).catch(() => null);
        if (bytes) steps.push({ name: entry.name, label: entry.name.replace(/\.[^.]*$/, ''), bytes });
    }
    return steps;
}

// "履歴を消す…": asks once whether the record's history or all of it goes.
function askToForget(slot) {
    const dialog = $('forget-view');
    $('forget-slot').textContent = slot;
    dialog.dataset.slot = slot;
    dialog.showModal();
}

async function forget(all) {
    const dialog = $('forget-view');
    const slot = all ? null : dialog.dataset.slot;
    dialog.close();
    try {
        await history.store?.forget(slot);
    } catch (error) {
        history.store = null;
        history.why = error?.message ?? String(error);
    }
    historyChanged(slot);
}

// A file's first bytes, as many as a record has (the rest is never read); a file that gave fewer
// bytes than it has (removed or cut since it was chosen) counts as not there.
async function readRecord(entry) {
    const { recordSize } = core.facts;
    const file = await entry.file();
    const bytes = new Uint8Array(await file.slice(0, recordSize).arrayBuffer());
    const size = entry.size ?? file.size;
    if (bytes.length !== Math.min(size, recordSize)) throw new Error('the file was not read whole');
    remember(entry, bytes);
    return bytes;
}

// --- The view ------------------------------------------------------------------------------

let cells;  // the grid's, as rows of cells
let shownBytes = null;  // the record on show's, to show it again in another language

function showView(view) {
    $('operation').value = view.operationName;
    $('turn').value = view.turnOrFormation;
    $('comment').value = view.comment;
    view.cells.forEach((row, r) => row.forEach((text, c) => { cells[r][c].textContent = text; }));
    $('first-visit').hidden = true;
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
        const bytes = await readRecord(entry);
        if (number !== selection) return;
        showView(core.view(bytes));
        shownBytes = bytes;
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
    showCompareHint();
    files.render();
}

function showCompareHint() {
    const hint = $('compare-hint');
    hint.hidden = compareBase === null;
    hint.textContent = compareBase === null ? ''
        : filled(core.facts.page.compareMarked, compareBase.entry.name, core.facts.words.compare);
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
    const stored = { enabled: history.store !== null };
    itemMenu.open(item, x, y, {
        'compare-with': { enabled: other !== null && !isAt(other, item) },
        'show-history': {},
        'show-growth': {},
        'keep-history': { ...stored, checked: isRemembering() },
        'forget-history': stored,
    }, $('files'));
}

const compareWithItem = (item) => busy(async () => {
    setStatus('');
    await openCompare(comparedWith(item).entry, item);
});

const MENU_ACTIONS = {
    'compare-with': compareWithItem,
    'show-history': (item) => historyView.open(item.slot, item.name),
    'show-growth': (item) => growthView.open(item.slot),
    'keep-history': () => setRemembering(!isRemembering()),
    'forget-history': (item) => askToForget(item.slot),
};

// --- Events --------------------------------------------------------------------------------

function connect() {
    files = new ListBox($('files'), {
        onSelect: showSelected, onActivate: save, isMarked: isCompareBase, onContextMenu: openItemMenu,
    });
    itemMenu = new ItemMenu($('item-menu'), (action, item) => MENU_ACTIONS[action](item));
    $('forget-this').addEventListener('click', () => forget(false));
    $('forget-all').addEventListener('click', () => forget(true));
    $('forget-cancel').addEventListener('click', () => $('forget-view').close());
    folders = new ListBox($('folders'), { onSelect: () => {}, onActivate: enterFolder });
    $('save').addEventListener('click', save);
    $('compare').addEventListener('click', compareSelected);
    followLanguageList(changeLanguage);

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
    const chooser = (button, input, list) => {
        $(button).addEventListener('click', () => $(input).click());
        $(input).addEventListener('change', () => {
            list($(input).files);
            $(input).value = '';  // choosing the same again is a change too
        });
    };
    chooser('choose-files', 'file-input', (chosen) => listFiles(chosen));
    chooser('choose-folder', 'folder-input', listChosenFolder);
    $('choose-folder').hidden = 'showDirectoryPicker' in window || !('webkitdirectory' in HTMLInputElement.prototype);
    // Files the game wrote while the page was in the background appear when it comes back.
    window.addEventListener('focus', () => {
        if (currentFolder()) listFolder({ progress: false });
    });

    document.addEventListener('dragover', (event) => event.preventDefault());
    document.addEventListener('drop', (event) => {
        event.preventDefault();
        openChosen([...(event.dataTransfer?.files ?? [])]);
    });
    // Records opened from the file manager with the installed page (its manifest's file
    // handlers, in Chromium): their handles, read afresh on each click.
    window.launchQueue?.setConsumer((launched) => openChosen([...(launched.files ?? [])]));
}

// --- The language -------------------------------------------------------------------------------

// The texts of the page's own and of the core's it places itself, in the page's language.
function showTexts() {
    showPageTexts(core.facts);
    const { words, history: historyWords } = core.facts;
    $('first-visit-what').textContent = filled(core.facts.page.firstVisitWhat, core.facts.recordNames);
    $('compare').textContent = words.compare;
    $('compare-with').textContent = words.compareWith;
    $('show-history').textContent = historyWords.show;
    $('show-growth').textContent = historyWords.showGrowth;
    $('keep-history').textContent = historyWords.keep;
    $('forget-history').textContent = historyWords.forget;
    $('forget-title').textContent = historyWords.forgetTitle;
    $('forget-question').textContent = historyWords.forgetQuestion;
    $('forget-this').textContent = historyWords.forgetThisRecord;
    $('forget-all').textContent = historyWords.forgetAll;
    $('forget-cancel').textContent = historyWords.cancel;
}

// Speaks the language chosen in the list: every text again, the record on show included.
function changeLanguage(code) {
    if (!core.useLanguage(code)) return;
    showTexts();
    for (const view of [compareView, historyView, growthView]) view.showTexts();
    if (shownBytes) showView(core.view(shownBytes));
    showCompareHint();
}

async function start() {
    core = await loadCore(preferredLanguages());
    showTexts();
    cells = makeGrid($('grid'), core.facts);
    compareView = new CompareView(core);
    historyView = new HistoryView(core, history, {
        compare: (older, newer) => compareView.open(older, newer),
        growth: (slot) => growthView.open(slot),
        forget: (slot) => askToForget(slot),
    });
    growthView = new GrowthView(core, growthSteps);
    try {
        history.store = await openHistory(core);
    } catch (error) {
        history.why = error?.message ?? String(error);
    }
    connect();
    window.pomu = { openFolder, showGrowth: (slot, source) => growthView.open(slot, source) };
    document.body.dataset.ready = 'true';
    navigator.serviceWorker?.register('sw.js').catch(() => {});  // offline use where allowed
    loadZipLibrary().catch(() => {});  // ready before the first save; a failure shows at the save
}

if (location.protocol !== 'file:') await start();  // from disk, boot.js says to serve the page
