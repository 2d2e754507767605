/*
 * For systems without the notification: no call is held, the counts are 0 and running a program
 * gives -1.
 */
#include "tests/dead_path.h"

namespace pomu::test {

bool DeadPath::Supported() { return false; }
DeadPath::DeadPath(const std::filesystem::path&, Held) {}
DeadPath::~DeadPath() = default;
int DeadPath::Calls() const { return 0; }
int DeadPath::WindowThreadCalls() const { return 0; }
int RunWithDeadPath(const std::filesystem::path&, char**) { return -1; }

}  // namespace pomu::test
