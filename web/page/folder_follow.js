// Which records of the folder shown appear or change while it is shown, as the page finds when
// it reads the folder again: each record's size and time of change are noted when the folder is
// entered, and a record whose note differs the next time is read (and so kept in the history).
// Up to LIMIT records of a folder are followed, each asked for its file in a task of its own.

import { yieldToPage } from './folder_listing.js';

const LIMIT = 1000;

const stampOf = (file) => `${file.size} ${file.lastModified}`;

export class FolderFollower {
    constructor() {
        this.folder = null;
        this.stamps = new Map();  // record name: its stamp when last seen
    }

    // Notes the records of folder as listed; again (the folder read again, not entered), reads
    // with keep(record) those that are new or changed. Stops when isWanted() turns false.
    async follow(folder, records, { again, isWanted, keep }) {
        const before = again && folder === this.folder ? this.stamps : null;
        const stamps = new Map();
        for (const record of records.slice(0, LIMIT)) {
            if (!isWanted()) return;
            const file = await record.file().catch(() => null);
            if (file === null) continue;
            const stamp = stampOf(file);
            stamps.set(record.name, stamp);
            if (before && before.get(record.name) !== stamp) await keep(record).catch(() => {});
            await yieldToPage();
        }
        this.folder = folder;  // only once noted whole
        this.stamps = stamps;
    }
}
