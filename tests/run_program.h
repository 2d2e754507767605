#pragma once

// Runs a program as a user at a prompt would, its standard streams from and to files: for the
// tests of pomu-report's executable. One file per system (run_program_posix.cpp,
// run_program_windows.cpp), chosen in tests/CMakeLists.txt.

#include <filesystem>
#include <string>
#include <vector>

namespace pomu::test {

struct ProgramRun {
    std::filesystem::path program;
    std::vector<std::filesystem::path> arguments;  // options or paths, each passed as it is
    std::filesystem::path input, output, errors;   // the standard streams' files
    std::string prefix;  // POSIX: a command before the program's (another user, an environment)
};

// The program's exit code; a run that has not ended after 30 seconds is ended and gives -1, so
// that a run that waits for good fails instead of holding up the tests.
int RunProgram(const ProgramRun& run);

// Sets an environment variable of this process, which the programs it runs inherit.
void SetEnvironment(const char* name, const std::filesystem::path& value);

}  // namespace pomu::test
