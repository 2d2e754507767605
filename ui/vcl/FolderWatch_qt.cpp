#include <QFileSystemWatcher>
#include <QPointer>
#include <QThread>

#include "ui/vcl/FolderWatch.h"

namespace vcl {

// The system's own watcher, through Qt, on a thread of each watch's own, so that a watch that
// never comes holds up no other one.
struct FolderWatch::Watching {
    QThread* thread = nullptr;  // made at the first Watch
    QFileSystemWatcher* watcher = nullptr;
};

FolderWatch::FolderWatch(std::shared_ptr<TFileSystem> files, QObject* owner,
                         std::function<void(const QString& path)> changed, Kind kind)
    : files_(std::move(files)), watching_(std::make_shared<Watching>()) {
    watching_->watcher = new QFileSystemWatcher;
    QPointer<QObject> guard(owner);
    const auto tell = [guard, changed](const QString& path) {
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, changed, path] {
                if (!guard.isNull()) changed(path);
            },
            Qt::QueuedConnection);
    };
    if (kind == kEntries) {
        QObject::connect(watching_->watcher, &QFileSystemWatcher::directoryChanged, tell);
    } else {
        QObject::connect(watching_->watcher, &QFileSystemWatcher::fileChanged, tell);
    }
}

FolderWatch::~FolderWatch() {
    QFileSystemWatcher* watcher = watching_->watcher;
    QThread* thread = watching_->thread;
    if (thread == nullptr) {
        delete watcher;
        return;
    }
    // After the requests before it, on the watching thread, which then ends; one still waiting
    // on a mount is left to the end of the program.
    QMetaObject::invokeMethod(
        watcher,
        [watcher, thread] {
            delete watcher;
            thread->quit();
        },
        Qt::QueuedConnection);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
}

void FolderWatch::Watch(const QStringList& paths) {
    if (watching_->thread == nullptr) {
        watching_->thread = new QThread;
        watching_->thread->setObjectName(QStringLiteral("folder watch"));
        watching_->watcher->moveToThread(watching_->thread);
        watching_->thread->start();
    }
    QFileSystemWatcher* watcher = watching_->watcher;
    QMetaObject::invokeMethod(
        watcher,
        [watcher, paths, pending = files_->WatchPending()] {
            const QStringList watched = watcher->directories() + watcher->files();
            if (!watched.isEmpty()) watcher->removePaths(watched);
            if (!paths.isEmpty()) watcher->addPaths(paths);
        },
        Qt::QueuedConnection);
}

}  // namespace vcl
