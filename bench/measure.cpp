// Runs a command several times and prints the median wall time (ms) and the median peak
// resident memory (KiB) of its runs. Usage: pomu-measure RUNS COMMAND [ARGUMENT...]

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Usage: pomu-measure RUNS COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> millis;
    std::vector<long> peaks;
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
        peaks.push_back(usage.ru_maxrss);
    }
    std::sort(millis.begin(), millis.end());
    std::sort(peaks.begin(), peaks.end());
    std::printf("%.2f %ld\n", millis[millis.size() / 2], peaks[peaks.size() / 2]);
    return 0;
}
