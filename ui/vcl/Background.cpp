#include "ui/vcl/Background.h"

namespace vcl {

namespace {
std::chrono::milliseconds patience{20};

std::function<void(const QString&)>& ReadingHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}
}  // namespace

void SetReadingHook(std::function<void(const QString& path)> hook) {
    ReadingHook() = std::move(hook);
}

void BeforeReading(const QString& path) {
    if (const auto& hook = ReadingHook()) hook(path);
}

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
