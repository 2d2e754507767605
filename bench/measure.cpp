// Runs a command several times and prints the median wall time (ms) and the median peak
// resident memory (KiB) of its runs, and for a window program that writes the time its first
// paint was done (POMU_FIRST_PAINT_STAMP, see support/first_paint_stamp.h) the median time from
// its start to its first paint (ms). Usage: pomu-measure RUNS COMMAND [ARGUMENT...]

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The time written to the stamp file, in nanoseconds of the steady clock; -1 when none.
long long ReadStamp(const std::string& file) {
    long long stamp = -1;
    if (std::FILE* in = std::fopen(file.c_str(), "r")) {
        if (std::fscanf(in, "%lld", &stamp) != 1) stamp = -1;
        std::fclose(in);
    }
    std::remove(file.c_str());
    return stamp;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Usage: pomu-measure RUNS COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string stamp = "/tmp/pomu-first-paint-" + std::to_string(getpid());
    setenv("POMU_FIRST_PAINT_STAMP", stamp.c_str(), 1);
    std::vector<double> millis, peaks, paints;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            execvp(argv[2], argv + 2);
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        const auto end = std::chrono::steady_clock::now();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "pomu-measure: %s failed\n", argv[2]);
            return 1;
        }
        millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        peaks.push_back(static_cast<double>(usage.ru_maxrss));
        if (const long long painted = ReadStamp(stamp); painted >= 0) {
            const auto since = std::chrono::nanoseconds(painted) - start.time_since_epoch();
            paints.push_back(std::chrono::duration<double, std::milli>(since).count());
        }
    }
    std::printf("%.2f %.0f", Median(millis), Median(peaks));
    if (paints.size() == millis.size()) std::printf(" %.2f", Median(paints));
    std::printf("\n");
    return 0;
}
