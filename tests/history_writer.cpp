// Keeps new versions of one record in a history of records, for ever, printing the number of
// each once it is kept: the test that kills it at any moment knows which were done.
// Usage: history_writer STORE FOLDER

#include <cstdio>
#include <string>

#include "history/history_store.h"
#include "support/record_builder.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    pomu::Expected<pomu::HistoryStore> store = pomu::HistoryStore::Open(argv[1]);
    if (!store) return 1;
    const pomu::HistorySlot slot{argv[2], "RECORD01.BIN"};
    for (int n = 0;; ++n) {
        pomu::RecordBuilder record;
        record.Battle(n).Byte(9000, n % 256).Byte(9001, n / 256 % 256).Byte(9002, n / 65536);
        const pomu::Expected<bool> kept = store->Remember(slot, record.Bytes(), n);
        if (!kept || !*kept) return 1;
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
