// Runs a program with a folder whose file system never answers (see dead_path.h), and ends as
// the program ends: with its exit status, or 128 + the signal that ended it.
// Usage: dead_path_run FOLDER PROGRAM [ARGUMENT...]

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "tests/dead_path.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Usage: dead_path_run FOLDER PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const int status = pomu::test::RunWithDeadPath(argv[1], argv + 2);
    // Ends at once: the thread that answers the program's calls may still hold what it
    // answers with, and is not waited for.
    std::fflush(nullptr);
    if (status < 0) std::_Exit(125);
    std::_Exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}
