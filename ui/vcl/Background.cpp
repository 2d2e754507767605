#include "ui/vcl/Background.h"

namespace vcl {

namespace {
std::chrono::milliseconds patience{20};
}  // namespace

std::chrono::milliseconds FileSystemPatience() { return patience; }
void SetFileSystemPatience(std::chrono::milliseconds wait) { patience = wait; }

QThreadPool& FileSystemThreads() {
    // Never destroyed: the program must be able to end while a thread still waits on a mount
    // that does not answer.
    static QThreadPool* threads = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(64);
        pool->setExpiryTimeout(10000);
        return pool;
    }();
    return *threads;
}

}  // namespace vcl
