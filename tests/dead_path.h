#pragma once

// A folder whose file system stops answering, as a network mount does when its server goes: the
// calls that name a path under it (opening, stat, access, a watch) wait until the folder is let
// go, through seccomp's user notification. One file per system (dead_path_linux.cpp, and
// dead_path_other.cpp where there is no such notification).

#include <sys/types.h>

#include <filesystem>

namespace pomu::test {

class DeadPath {
  public:
    // Which calls wait: every call that names a path, or only asking for a watch.
    enum Held { kEveryCall, kWatchOnly };

    // From now on, calls of this process's threads made after the first DeadPath on paths under
    // `folder` wait, except those of the thread that made it (the window's): they run, and are
    // counted. False where the system cannot do this (the test is then skipped).
    static bool Supported();
    DeadPath(const std::filesystem::path& folder, Held held = kEveryCall);
    // Lets every waiting call run, and the folder answer again.
    ~DeadPath();
    DeadPath(const DeadPath&) = delete;
    DeadPath& operator=(const DeadPath&) = delete;

    // The calls on the folder so far: all of them, and those of the window's thread.
    int Calls() const;
    int WindowThreadCalls() const;
};

// For another process: installs the notification in a child that then runs `argv`, and serves
// it as above (no thread of it exempt) until the child ends; gives its wait status, or -1.
int RunWithDeadPath(const std::filesystem::path& folder, char** argv);

}  // namespace pomu::test
