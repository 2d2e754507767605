#include "ui/vcl/FolderWatch.h"

#include <QCoreApplication>
#include <QThread>

namespace vcl {

namespace {

// An object of the watching thread, which is never stopped: the program must be able to end
// while the thread still waits on a mount.
QObject& WatchingThread() {
    static QObject* anchor = [] {
        auto* thread = new QThread;
        thread->setObjectName(QStringLiteral("folder watch"));
        thread->start();
        auto* object = new QObject;
        object->moveToThread(thread);
        return object;
    }();
    return *anchor;
}

}  // namespace

FolderWatch::FolderWatch(QObject* owner, std::function<void(const QString& folder)> changed) {
    // Made on the watching thread, so that the system's notifications are read there.
    QFileSystemWatcher* watcher = nullptr;
    QMetaObject::invokeMethod(
        &WatchingThread(), [&watcher] { watcher = new QFileSystemWatcher; },
        Qt::BlockingQueuedConnection);
    watcher_ = watcher;
    QPointer<QObject> guard(owner);
    QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, watcher,
                     [guard, changed](const QString& folder) {
                         if (guard.isNull()) return;
                         QMetaObject::invokeMethod(
                             guard.data(),
                             [guard, changed, folder] {
                                 if (!guard.isNull()) changed(folder);
                             },
                             Qt::QueuedConnection);
                     });
}

FolderWatch::~FolderWatch() {
    if (!watcher_.isNull()) watcher_->deleteLater();
}

void FolderWatch::Watch(const QStringList& folders) {
    QMetaObject::invokeMethod(
        watcher_.data(),
        [watcher = watcher_, folders] {
            if (watcher.isNull()) return;
            if (!watcher->directories().isEmpty()) watcher->removePaths(watcher->directories());
            watcher->addPaths(folders);
        },
        Qt::QueuedConnection);
}

}  // namespace vcl
