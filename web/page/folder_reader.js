// The page's folder reader, a worker of its own: it reads the folder it is sent and sends back
// its entries in batches (the files by name only), then 'done', or the failure. The browser makes
// a handle of every entry it delivers; made here, their garbage collection (tens of milliseconds
// at a time in a folder of 20,000 entries) never stops the page. The page ends the worker when
// it wants no more.

import { entryBatches } from './folder_entries.js';

self.onmessage = async ({ data: folder }) => {
    try {
        for await (const batch of entryBatches(folder, (name) => ({ name }))) {
            self.postMessage({ batch });
        }
        self.postMessage({ done: true });
    } catch (error) {
        self.postMessage({ failure: { name: error?.name, message: error?.message ?? String(error) } });
    }
};
