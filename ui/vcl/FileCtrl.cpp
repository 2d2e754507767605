#include "ui/vcl/FileCtrl.h"

#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QStorageInfo>
#include <algorithm>

namespace vcl {

namespace {

QString CleanFolder(const QString& directory) {
    return QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
}

}  // namespace

// --- TFileListBox ----------------------------------------------------------------------------

TFileListBox::TFileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection, not Qt's current item: the list makes its first item current when it gets
    // the focus from the keyboard, with nothing selected.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!updating_ && !selectedItems().isEmpty()) RunEvent(OnClick);
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { RunEvent(OnDblClick); });
}

void TFileListBox::SetDirectory(const QString& directory) {
    directory_ = CleanFolder(directory);
    ReadFolder();
}

void TFileListBox::SetMask(const QString& mask) {
    mask_ = mask;
    ReadFolder();
}

void TFileListBox::ReadFolder() {
    updating_ = true;
    clear();
    if (!directory_.isEmpty()) {
        // "*.*" means every file, with or without a dot in its name.
        const QString pattern = mask_ == QStringLiteral("*.*") ? QStringLiteral("*") : mask_;
        const QStringList names = QDir(directory_)
                                      .entryList({pattern}, QDir::Files | QDir::NoDotAndDotDot,
                                                 QDir::Name | QDir::IgnoreCase);
        addItems(names);
    }
    setCurrentItem(nullptr);
    clearSelection();
    updating_ = false;
}

void TFileListBox::FollowFolder() {
    const QList<QListWidgetItem*> selected = selectedItems();
    const QString name = selected.isEmpty() ? QString() : selected.front()->text();
    const int scroll = verticalScrollBar()->value();
    ReadFolder();
    updating_ = true;
    if (!name.isEmpty()) {
        const QList<QListWidgetItem*> found = findItems(name, Qt::MatchExactly);
        if (!found.isEmpty()) setCurrentItem(found.front());
    }
    verticalScrollBar()->setValue(scroll);
    updating_ = false;
}

std::filesystem::path TFileListBox::FileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) return {};
    return ToPath(QDir(directory_).filePath(selected.front()->text()));
}

// --- TDirectoryListBox -----------------------------------------------------------------------

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        RunEvent([this, item] { SetDirectory(item->data(Qt::UserRole).toString()); });
    });
    settle_.setSingleShot(true);
    settle_.setInterval(100);
    // The parent is watched too: while the folder is the process's current folder, the system
    // tells its removal only to its parent.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
        if (path == directory_ || !QDir(directory_).exists()) settle_.start();
    });
    connect(&settle_, &QTimer::timeout, this, [this] { RunEvent([this] { FollowFolder(); }); });
}

void TDirectoryListBox::SetDirectory(const QString& directory) {
    const QString folder = CleanFolder(directory);
    QDir dir(folder);
    if (!dir.exists() || !dir.isReadable()) {
        throw Exception("Cannot open the folder " + QDir::toNativeSeparators(folder).toStdString());
    }
    directory_ = folder;
    QDir::setCurrent(folder);  // the process's current folder follows the choice
    ListFolder(folder);
    Watch(folder);
    if (FileList != nullptr) FileList->SetDirectory(folder);
}

void TDirectoryListBox::Watch(const QString& folder) {
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    QStringList paths{folder};
    if (const QString parent = QFileInfo(folder).path(); parent != folder) paths << parent;
    watcher_.addPaths(paths);
}

void TDirectoryListBox::FollowFolder() {
    if (QDir(directory_).exists()) {
        const int scroll = verticalScrollBar()->value();
        ListFolder(directory_);
        verticalScrollBar()->setValue(scroll);
        if (FileList != nullptr) FileList->FollowFolder();
        Watch(directory_);  // a folder that was replaced is watched anew
        return;
    }
    // The folder is gone: its nearest existing parent takes its place.
    QString folder = directory_;
    while (!QDir(folder).exists()) {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder) break;
        folder = parent;
    }
    SetDirectory(folder);
}

void TDirectoryListBox::ListFolder(const QString& folder) {
    const QDir dir(folder);
    clear();
    QStringList chain;  // the folder and its ancestors, root last
    for (QDir up(folder);;) {
        chain << up.absolutePath();
        if (!up.cdUp()) break;
    }
    std::reverse(chain.begin(), chain.end());
    int depth = 0;
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const QString& path : chain) {
        const QString name = depth == 0 ? QDir::toNativeSeparators(path) : QDir(path).dirName();
        auto* item = new QListWidgetItem(folderIcon, QString(depth * 2, QChar(' ')) + name, this);
        item->setData(Qt::UserRole, path);
        ++depth;
    }
    setCurrentRow(count() - 1);
    for (const QString& sub :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(closedIcon, QString(depth * 2, QChar(' ')) + sub, this);
        item->setData(Qt::UserRole, dir.filePath(sub));
    }
}

// --- TDriveComboBox --------------------------------------------------------------------------

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
    QStringList roots;
#ifdef _WIN32
    for (const QFileInfo& drive : QDir::drives()) roots << drive.absolutePath();
#else
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid()) roots << volume.rootPath();
    }
    roots.removeDuplicates();
    std::sort(roots.begin(), roots.end());  // "/" sorts first
#endif
    for (const QString& root : roots) addItem(QDir::toNativeSeparators(root), root);
    connect(this, &QComboBox::activated, this,
            [this](int index) { RunEvent([this, index] { DriveChosen(index); }); });
}

void TDriveComboBox::SelectDriveOf(const QString& directory) {
    const QString root = QStorageInfo(directory).rootPath();
    int index = findData(root);
    if (index < 0) {
        addItem(QDir::toNativeSeparators(root), root);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void TDriveComboBox::DriveChosen(int index) {
    const QString root = itemData(index).toString();
    if (DirList == nullptr) return;
    // The drive's current folder: the process's folder when it lies on that drive.
    const QString current = QDir::currentPath();
    const bool onDrive = QStorageInfo(current).rootPath() == root;
    try {
        DirList->SetDirectory(onDrive ? current : root);
    } catch (...) {
        SelectDriveOf(DirList->Directory());
        throw;
    }
}

// --- TFilterComboBox -------------------------------------------------------------------------

TFilterComboBox::TFilterComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this] {
        RunEvent([this] {
            if (FileList != nullptr) FileList->SetMask(Mask());
        });
    });
}

void TFilterComboBox::SetFilter(const QString& filter) {
    clear();
    masks_.clear();
    const QStringList parts = filter.split(QChar('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        addItem(parts[i]);
        masks_ << parts[i + 1];
    }
    setCurrentIndex(count() > 0 ? 0 : -1);
}

QString TFilterComboBox::Mask() const {
    const int index = currentIndex();
    return index >= 0 && index < masks_.size() ? masks_[index] : QStringLiteral("*.*");
}

}  // namespace vcl
