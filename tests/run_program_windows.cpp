#include <windows.h>

#include <string>
#include <system_error>

#include "tests/run_program.h"

namespace pomu::test {

namespace {

// A handle the program inherits as one of its standard streams.
HANDLE InheritedFile(const std::filesystem::path& path, bool write) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    return CreateFileW(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Quoted as the C runtime splits a command line (no argument of the tests holds a quote).
std::wstring Quote(const std::filesystem::path& path) { return L"\"" + path.native() + L"\""; }

void Fail(const char* what) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

}  // namespace

// Started straight away, not through cmd.exe: under Wine, cmd.exe now and then gave 9009 (no
// such command) for a program that was there.
int RunProgram(const ProgramRun& run) {
    std::wstring command = Quote(run.program);
    for (const std::filesystem::path& argument : run.arguments) command += L" " + Quote(argument);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = InheritedFile(run.input, false);
    startup.hStdOutput = InheritedFile(run.output, true);
    startup.hStdError = InheritedFile(run.errors, true);
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(run.program.c_str(), command.data(), nullptr, nullptr, TRUE,
                                        0, nullptr, nullptr, &startup, &process);
    for (HANDLE file : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    if (!started) Fail("CreateProcessW");
    DWORD exitCode = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, exitCode);
        WaitForSingleObject(process.hProcess, INFINITE);
    } else {
        GetExitCodeProcess(process.hProcess, &exitCode);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}

void SetEnvironment(const char* name, const std::filesystem::path& value) {
    const std::string ascii(name);
    SetEnvironmentVariableW(std::wstring(ascii.begin(), ascii.end()).c_str(), value.c_str());
}

}  // namespace pomu::test
