// Writes N varied records RECORD00000.BIN ... into a folder, for the batch benchmark.
// Usage: pomu-make-batch DIR N

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "support/record_builder.h"

// Fills each record by a formula of its number and the byte offset, so the same N gives the same
// files on every run; the first failed write ends it with 1.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: pomu-make-batch DIR N\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int count = std::stoi(argv[2]);
    std::filesystem::create_directories(folder);
    for (int n = 0; n < count; ++n) {
        pomu::RecordBuilder record;
        for (int k = 0; k < pomu::kRecordSize; ++k)
            record.Byte(k, (k * 31 + n * 7 + (k >> 5)) & 0xFF);
        // Follows the fill, which covers the whole record. The length of 8 keeps the trailing
        // NULs.
        record.OperationName(std::string_view("BATCH\0\0\0", 8));
        char name[32];
        std::snprintf(name, sizeof name, "RECORD%05d.BIN", n);
        if (!record.WriteTo(folder / name)) {
            std::cerr << "pomu-make-batch: cannot write " << name << "\n";
            return 1;
        }
    }
    return 0;
}
