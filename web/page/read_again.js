// Reading a view again when what it shows changed: versions kept one after the other (a folder's
// records, a thousand at once) ask for a reading each, and a reading in progress when more are
// asked is followed by one more, not by one per ask.

// Gives a function that runs read(), or, while a run is in progress, makes sure one more run
// follows it; it resolves once the last run it asked for is done.
export function readAgain(read) {
    let running = null;
    let again = false;
    return () => {
        if (running) {
            again = true;
            return running;
        }
        running = (async () => {
            try {
                do {
                    again = false;
                    await read();
                } while (again);
            } finally {
                running = null;
            }
        })();
        return running;
    };
}
