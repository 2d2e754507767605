#include <QCoreApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QThread>

#include "ui/disk/FolderWatch.h"

namespace disk {

// The system's own watcher, through Qt, on a thread of each watch's own, so that a watch that
// never comes holds up no other one. The watcher is made on that thread and used only there:
// Windows' watcher, made on one thread and moved to another, crashed on its first change.
struct FolderWatch::Watching {
    std::function<void(const QString& path)> tell;  // called on the watching thread
    FolderWatch::Kind kind;
    QThread* thread = nullptr;              // made at the first Watch
    QObject* anchor = nullptr;              // lives on the thread: what work is queued to
    QFileSystemWatcher* watcher = nullptr;  // made, used and deleted on the thread
};

namespace {

// The most files of one folder watched each: the system's watcher looks at every file watched in
// a folder whenever anything in it changes, and setting up thousands takes seconds.
constexpr qsizetype kMostFilesWatched = 1000;

// Adds the files of a folder to the watcher, when there are not too many.
void WatchFilesIn(QFileSystemWatcher& watcher, const QString& folder) {
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (names.size() > kMostFilesWatched) return;
    QStringList files;
    for (const QString& name : names) files << dir.filePath(name);
    if (!files.isEmpty()) watcher.addPaths(files);  // those watched already stay as they are
}

}  // namespace

FolderWatch::FolderWatch(std::shared_ptr<FileSystem> files, QObject* owner,
                         std::function<void(const QString& path)> changed, Kind kind)
    : files_(std::move(files)), watching_(std::make_shared<Watching>()) {
    QPointer<QObject> guard(owner);
    // Handed to the application, which outlives every window, and asked of the owner only on
    // the owner's thread: the owner may go meanwhile.
    watching_->tell = [guard, changed](const QString& path) {
        QCoreApplication* application = QCoreApplication::instance();
        if (application == nullptr) return;  // the program is ending
        QMetaObject::invokeMethod(
            application,
            [guard, changed, path] {
                if (!guard.isNull()) changed(path);
            },
            Qt::QueuedConnection);
    };
    watching_->kind = kind;
}

FolderWatch::~FolderWatch() {
    QThread* thread = watching_->thread;
    if (thread == nullptr) return;  // nothing was ever watched
    // After the requests before it, on the watching thread, which then ends; one still waiting
    // on a mount is left to the end of the program.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QMetaObject::invokeMethod(
        watching_->anchor,
        [watching = watching_, thread] {
            delete watching->watcher;
            watching->watcher = nullptr;
            watching->anchor->deleteLater();  // deleted as the thread ends
            thread->quit();
        },
        Qt::QueuedConnection);
}

void FolderWatch::Watch(const QStringList& paths) {
    if (watching_->thread == nullptr) {
        watching_->thread = new QThread;
        watching_->thread->setObjectName(QStringLiteral("folder watch"));
        watching_->anchor = new QObject;
        watching_->anchor->moveToThread(watching_->thread);
        watching_->thread->start();
    }
    QMetaObject::invokeMethod(
        watching_->anchor,
        [watching = watching_, paths, pending = files_->WatchPending()] {
            if (watching->watcher == nullptr) {
                watching->watcher = new QFileSystemWatcher;
                if (watching->kind != kContents) {
                    QObject::connect(watching->watcher, &QFileSystemWatcher::directoryChanged,
                                     watching->tell);
                }
                if (watching->kind != kEntries) {
                    QObject::connect(watching->watcher, &QFileSystemWatcher::fileChanged,
                                     watching->tell);
                }
                // The system tells only of a folder's entries: its files are watched each, and
                // those that came since, once the folder changed.
                if (watching->kind == kFilesIn) {
                    QObject::connect(watching->watcher, &QFileSystemWatcher::directoryChanged,
                                     watching->watcher,
                                     [watcher = watching->watcher](const QString& folder) {
                                         WatchFilesIn(*watcher, folder);
                                     });
                }
            }
            QFileSystemWatcher* watcher = watching->watcher;
            const QStringList watched = watcher->directories() + watcher->files();
            if (!watched.isEmpty()) watcher->removePaths(watched);
            if (!paths.isEmpty()) watcher->addPaths(paths);
            if (watching->kind == kFilesIn) {
                for (const QString& folder : paths) WatchFilesIn(*watcher, folder);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace disk
