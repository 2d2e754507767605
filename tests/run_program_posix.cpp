/*
 * Turns a ProgramRun into one shell command line for std::system, and leaves the time limit to the
 * timeout command.
 */
#include <sys/wait.h>

#include <cstdlib>

#include "tests/run_program.h"

namespace pomu::test {

namespace {

std::string Quote(const std::filesystem::path& path) { return "'" + path.native() + "'"; }

}  // namespace

int RunProgram(const ProgramRun& run) {
    // The prefix must bring its own trailing space: nothing parts it from the program.
    std::string command = "timeout 30 " + run.prefix + Quote(run.program);
    for (const std::filesystem::path& argument : run.arguments) command += " " + Quote(argument);
    command += " >" + Quote(run.output) + " 2>" + Quote(run.errors) + " <" + Quote(run.input);
    const int status = std::system(command.c_str());
    // timeout exits with 124 when the limit passed, which becomes -1 here.
    return WIFEXITED(status) && WEXITSTATUS(status) != 124 ? WEXITSTATUS(status) : -1;
}

void SetEnvironment(const char* name, const std::filesystem::path& value) {
    ::setenv(name, value.c_str(), 1);
}

}  // namespace pomu::test
