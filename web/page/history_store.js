// The page's history of records in the browser's IndexedDB: every version of every record the
// page reads, its bytes as read, once per slot however often seen. A slot is where the record was
// read: its folder's path from the opened folder and its name, or its name alone in file mode.
// Two object stores: "versions" holds what the history lists (slot, time first seen, the view's
// turn or formation and operation name, the items changed from the version before), "bytes" each
// version's bytes by the version's id, so that a list never reads the records themselves.
// Several tabs share the store: each version is kept in one transaction.
//
// What the store gives back is checked first: a row another page of this origin or an older
// build wrote, which is not what this one writes, is left out, never handed to the core.

const DATABASE = 'pomu-history';
const SCHEMA = 1;
const VERSIONS = 'versions';
const BYTES = 'bytes';

const done = (request) => new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
});

const finished = (transaction) => new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error ?? new DOMException('aborted', 'AbortError'));
});

// FNV-1a: versions of a slot with the same bytes have the same hash; those of the same hash are
// compared byte for byte before one is taken for the other.
function hashOf(bytes) {
    let hash = 0x811c9dc5;
    for (const byte of bytes) hash = Math.imul(hash ^ byte, 0x01000193);
    return hash >>> 0;
}

const sameBytes = (a, b) => a.length === b.length && a.every((byte, k) => byte === b[k]);

const isText = (value) => typeof value === 'string';
const isCount = (value) => Number.isSafeInteger(value) && value >= 0;

// A version's row as this page writes it, or null.
function checkedVersion(row) {
    if (row === null || typeof row !== 'object') return null;
    const { id, slot, firstSeen, turnOrFormation, operationName, changedItems } = row;
    if (!isCount(id) || !isText(slot) || !isCount(firstSeen) || !isText(turnOrFormation) ||
        !isText(operationName) || !(changedItems === null || isCount(changedItems))) return null;
    return { id, slot, firstSeen, turnOrFormation, operationName, changedItems };
}

// The store; opening it fails (with the browser's reason) where the browser keeps no data for
// this page, or the database is another schema's.
export async function openHistory(core) {
    if (!globalThis.indexedDB) throw new Error('IndexedDB is not available');
    const opening = indexedDB.open(DATABASE, SCHEMA);
    opening.onupgradeneeded = () => {
        const db = opening.result;
        const versions = db.createObjectStore(VERSIONS, { keyPath: 'id', autoIncrement: true });
        versions.createIndex('slot', 'slot');
        versions.createIndex('slotHash', ['slot', 'hash']);
        db.createObjectStore(BYTES);
    };
    const db = await done(opening);
    db.onversionchange = () => db.close();  // a later build's tab asks for the store
    if (![VERSIONS, BYTES].every((name) => db.objectStoreNames.contains(name))) {
        db.close();
        throw new Error(`${DATABASE} is not pomu's history`);
    }
    return new HistoryStore(db, core);
}

class HistoryStore {
    constructor(db, core) {
        this.db = db;
        this.core = core;
        this.maxBytes = core.facts.recordSize;
    }

    // The bytes kept of a version, or null when they are gone or not a record's.
    checkedBytes(value) {
        const bytes = value instanceof ArrayBuffer ? new Uint8Array(value) : value;
        return bytes instanceof Uint8Array && bytes.length <= this.maxBytes ? bytes : null;
    }

    // Keeps bytes (a record as read) as a version of slot unless the slot has them already;
    // true when a version was added.
    async keep(slot, bytes) {
        const transaction = this.db.transaction([VERSIONS, BYTES], 'readwrite');
        const versions = transaction.objectStore(VERSIONS);
        const stored = transaction.objectStore(BYTES);
        const hash = hashOf(bytes);
        const added = (async () => {
            const alike = await done(versions.index('slotHash').getAllKeys([slot, hash]));
            for (const id of alike) {
                const kept = this.checkedBytes(await done(stored.get(id)));
                if (kept && sameBytes(kept, bytes)) return false;
            }
            const last = await done(versions.index('slot').openCursor(IDBKeyRange.only(slot), 'prev'));
            const previous = last ? this.checkedBytes(await done(stored.get(last.primaryKey))) : null;
            const facts = this.core.versionFacts(previous, bytes);
            const id = await done(versions.add({ slot, hash, firstSeen: Date.now(), ...facts }));
            stored.put(bytes.slice(), id);
            return true;
        })();
        added.catch(() => {
            try {
                transaction.abort();
            } catch { /* ended already: a failed request aborts it itself */ }
        });
        await finished(transaction);
        return added;
    }

    // The slot's versions, oldest first, each with its number (from 1) and, if asked, its bytes.
    async versions(slot, { withBytes = false } = {}) {
        const transaction = this.db.transaction([VERSIONS, BYTES], 'readonly');
        const rows = await done(transaction.objectStore(VERSIONS).index('slot').getAll(slot));
        const listed = rows.map(checkedVersion).filter((row) => row !== null);
        listed.forEach((version, k) => { version.number = k + 1; });
        if (!withBytes) return listed;
        const stored = transaction.objectStore(BYTES);
        const bytes = await Promise.all(listed.map((version) => done(stored.get(version.id))));
        return listed
            .map((version, k) => ({ ...version, bytes: this.checkedBytes(bytes[k]) }))
            .filter((version) => version.bytes !== null);
    }

    // A version's bytes, or null.
    async bytes(id) {
        const transaction = this.db.transaction(BYTES, 'readonly');
        return this.checkedBytes(await done(transaction.objectStore(BYTES).get(id)));
    }

    // Forgets the slot's versions, or every version when slot is null.
    async forget(slot) {
        const transaction = this.db.transaction([VERSIONS, BYTES], 'readwrite');
        const versions = transaction.objectStore(VERSIONS);
        const stored = transaction.objectStore(BYTES);
        if (slot === null) {
            versions.clear();
            stored.clear();
        } else {
            const ids = await done(versions.index('slot').getAllKeys(slot));
            for (const id of ids) {
                versions.delete(id);
                stored.delete(id);
            }
        }
        await finished(transaction);
    }
}
