#pragma once

// For measuring start-up (bench/startup.sh): with POMU_FIRST_PAINT_STAMP=FILE a window program
// writes to FILE, when its main window's first paint is done, the time of the steady clock in
// nanoseconds, which the measuring program (bench/measure.cpp) compares with the time at which
// it started the program. Both read the same system clock.

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace pomu {

inline void WriteFirstPaintStamp() {
    const char* file = std::getenv("POMU_FIRST_PAINT_STAMP");
    if (file == nullptr || *file == '\0') return;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    if (std::FILE* out = std::fopen(file, "w")) {
        std::fprintf(out, "%lld\n", static_cast<long long>(now.count()));
        std::fclose(out);
    }
}

}  // namespace pomu
