#include "ui/vcl/FileCtrl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "ui/vcl/Background.h"
#include "ui/vcl/Drives.h"

namespace vcl {

namespace {

// A long list is added this many items at a time, the window answering between the parts.
constexpr int kListPart = 2000;

QString CleanFolder(const QString& directory) {
    return QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
}

// What a long listing that was left still holds is let go of off the window's thread (freeing
// hundreds of thousands of names takes long), and the memory given back to the system.
template <typename Held>
void LetGoOf(Held&& held) {
    FileSystemThreads().start([held = std::forward<Held>(held)]() mutable {
        held = std::decay_t<Held>();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });
}


// A combo box's list as wide as its widest entry needs, as least as wide as the box: the box
// itself keeps the width of its layout.
void FitListToEntries(QComboBox* box) {
    const QFontMetrics metrics(box->view()->font());
    int widest = 0;
    for (int i = 0; i < box->count(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
    }
    const QStyle* style = box->view()->style();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) +
                        2 * box->view()->frameWidth() +
                        style->pixelMetric(QStyle::PM_ScrollBarExtent) + Scaled(8);
    box->view()->setMinimumWidth(std::max(box->width(), widest + margins));
}

}  // namespace

// --- TFileListBox ----------------------------------------------------------------------------

TFolderEntries ReadEntries(const std::filesystem::path& folder, bool folders,
                           const std::function<bool(const QString& shown)>& keep,
                           std::error_code& unreadable) {
    namespace fs = std::filesystem;
    TFolderEntries entries;
    fs::directory_iterator it(folder, unreadable);
    std::error_code error;  // later in the listing: what was read so far counts
    for (const fs::directory_iterator end; !unreadable && !error && it != end;
         it.increment(error)) {
        const fs::path name = it->path().filename();
        if (name.native().starts_with(fs::path::value_type('.'))) continue;  // hidden
        std::error_code typeError;  // of a link that leads nowhere: no file and no folder
        if (folders ? !it->is_directory(typeError) : !it->is_regular_file(typeError)) continue;
        QString shown = ShownName(name);
        if (keep(shown)) entries.push_back({std::move(shown), FromPath(name)});
    }
    std::sort(entries.begin(), entries.end(), [](const TFolderEntry& a, const TFolderEntry& b) {
        const int order = a.shown.compare(b.shown, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return entries;
}

int TFileNames::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant TFileNames::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return Entry(index.row()).shown;
}

TFolderEntries TFileNames::Replace(TFolderEntries entries) {
    beginResetModel();
    std::swap(entries_, entries);
    endResetModel();
    return entries;
}

TFileListBox::TFileListBox(QWidget* parent) : QListView(parent) {
    setModel(&names_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A long list is laid out a part at a time, the window answering between the parts.
    setUniformItemSizes(true);
    setLayoutMode(QListView::Batched);
    setBatchSize(kListPart);
    // The selection, not Qt's current item: the list makes its first item current when it gets
    // the focus from the keyboard, with nothing selected.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!updating_ && SelectedRow() >= 0) RunEvent(OnClick);
    });
    // A click on the item already selected: the press left the selection as it was.
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (std::exchange(pressedOnSelected_, false) && index.row() == SelectedRow()) {
            RunEvent(OnClick);
        }
    });
    connect(this, &QListView::doubleClicked, this, [this] { RunEvent(OnDblClick); });
}

void TFileListBox::mousePressEvent(QMouseEvent* event) {
    // A right-click asks for the item's context menu and leaves the selection as it is.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    const int selected = SelectedRow();
    QListView::mousePressEvent(event);
    pressedOnSelected_ = selected >= 0 && SelectedRow() == selected &&
                         indexAt(event->position().toPoint()).row() == selected;
}

void TFileListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus() && !updating_) {
        QListView::currentChanged(current, previous);
    } else {
        QAbstractItemView::currentChanged(current, previous);  // what QListView adds is the telling
    }
}

void TFileListBox::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    if (!hasFocus() || currentIndex().isValid() || count() == 0) return;
    QPainter painter(viewport());
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.rect = visualRect(names_.index(0));
    mark.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}

void TFileListBox::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    if (count() > 0) viewport()->update(visualRect(names_.index(0)));
}

void TFileListBox::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    if (count() > 0) viewport()->update(visualRect(names_.index(0)));
}

void TFileListBox::SetDirectory(const QString& directory, std::chrono::milliseconds patience) {
    directory_ = CleanFolder(directory);
    ReadFolder(patience);
}

void TFileListBox::SetMask(const QString& mask) {
    mask_ = mask;
    ReadFolder();
}

void TFileListBox::ReadFolder(std::chrono::milliseconds patience) { StartReading(false, patience); }

void TFileListBox::FollowFolder() { StartReading(true, FileSystemPatience()); }

TFileListBox::Listing TFileListBox::List(const QString& folder, const QString& mask) {
    BeforeReading(folder);
    // "*.*" means every file, with or without a dot in its name.
    const QRegularExpression pattern(
        QRegularExpression::wildcardToRegularExpression(
            mask == QStringLiteral("*.*") ? QStringLiteral("*") : mask),
        QRegularExpression::CaseInsensitiveOption);
    const std::filesystem::path path = ToPath(folder);
    Listing listing;
    std::error_code unreadable;  // an empty list then; the folder list tells what is wrong
    listing.entries = ReadEntries(
        path, false, [&pattern](const QString& shown) { return pattern.match(shown).hasMatch(); },
        unreadable);
    std::vector<pomu::FolderNames::Name> names;
    names.reserve(listing.entries.size());
    for (const TFolderEntry& entry : listing.entries) names.push_back(ToPath(entry.name).native());
    listing.known = std::make_shared<pomu::FolderNames>();
    listing.known->Know(path, names);
    return listing;
}

void TFileListBox::StartReading(bool keepSelection, std::chrono::milliseconds patience) {
    const int generation = ++generation_;
    reading_ = true;
    setCursor(Qt::BusyCursor);
    if (directory_.isEmpty()) {
        Show({}, keepSelection);
        return;
    }
    RunOffThread<Listing>(
        this, [folder = directory_, mask = mask_] { return List(folder, mask); },
        [this, keepSelection, generation](Listing listing) {
            if (generation == generation_) Show(std::move(listing), keepSelection);
        },
        patience);
}

void TFileListBox::Show(Listing listing, bool keepSelection) {
    const int selected = SelectedRow();
    const QString selectedName = selected >= 0 ? Item(selected) : QString();
    const int scroll = verticalScrollBar()->value();
    updating_ = true;
    TFolderEntries left = names_.Replace(std::move(listing.entries));
    auto leftKnown = std::exchange(known_, std::move(listing.known));
    if (left.size() > static_cast<std::size_t>(kListPart)) {
        LetGoOf(std::make_pair(std::move(left), std::move(leftKnown)));
    }
    clearSelection();
    setCurrentIndex(QModelIndex());
    if (keepSelection) {
        if (const int row = Row(selectedName); row >= 0) setCurrentIndex(names_.index(row));
        verticalScrollBar()->setValue(scroll);
    }
    updating_ = false;
    reading_ = false;
    unsetCursor();
    const QString chosen = std::exchange(chosen_, QString());
    const auto named = [this, &chosen](int row) { return names_.Entry(row).name == chosen; };
    if (const int row = chosen.isEmpty() ? -1 : FirstRow(named); row >= 0) {
        setCurrentIndex(names_.index(row));  // runs the click event, as a click would
        scrollTo(names_.index(row));
    }
}

int TFileListBox::Row(const QString& name) const {
    return FirstRow([this, &name](int row) { return names_.Entry(row).shown == name; });
}

int TFileListBox::FirstRow(const std::function<bool(int row)>& wanted) const {
    for (int row = 0; row < count(); ++row) {
        if (wanted(row)) return row;
    }
    return -1;
}

int TFileListBox::SelectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void TFileListBox::SelectRow(int row) {
    updating_ = true;
    if (row < 0) {
        clearSelection();
    } else {
        setCurrentIndex(names_.index(row));
    }
    updating_ = false;
}

std::filesystem::path TFileListBox::FileName() const { return FileNameAt(SelectedRow()); }

std::filesystem::path TFileListBox::FileNameAt(int row) const {
    if (row < 0 || row >= count()) return {};
    return ToPath(directory_) / ToPath(names_.Entry(row).name);
}

// --- TDirectoryListBox -----------------------------------------------------------------------

TDirectoryListBox::TDirectoryListBox(QWidget* parent)
    : QListWidget(parent),
      // The parent is watched too: while the folder is some process's current folder, the
      // system tells its removal only to its parent.
      watch_(this, [this](const QString& folder) {
          if (folder == directory_ || !QFileInfo::exists(directory_)) settle_.start();
      }) {
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* item) { OpenItem(item); });
    settle_.setSingleShot(true);
    settle_.setInterval(100);
    connect(&settle_, &QTimer::timeout, this, [this] { RunEvent([this] { FollowFolder(); }); });
}

void TDirectoryListBox::OpenItem(const QListWidgetItem* item) {
    RunEvent([this, item] { SetDirectory(item->data(Qt::UserRole).toString()); });
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (currentItem() != nullptr) OpenItem(currentItem());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TDirectoryListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus() && !showingAgain_) {
        QListWidget::currentChanged(current, previous);
    } else {
        QAbstractItemView::currentChanged(current, previous);  // what QListView adds is the telling
    }
}

TDirectoryListBox::FolderRead TDirectoryListBox::Read(const QString& folder, bool orNearestParent) {
    BeforeReading(folder);
    FolderRead read{folder, false, {}};
    std::error_code error;
    while (orNearestParent && !std::filesystem::exists(ToPath(read.folder), error)) {
        const QString parent = QFileInfo(read.folder).path();
        if (parent == read.folder) break;
        read.folder = parent;
    }
    // An empty name (the process's current folder when it was removed) is no folder to read.
    // A folder that can be entered but not listed is not readable either.
    if (read.folder.isEmpty()) return read;
    std::error_code unreadable;
    read.subfolders = ReadEntries(
        ToPath(read.folder), true, [](const QString&) { return true; }, unreadable);
    read.readable = !unreadable;
    return read;
}

void TDirectoryListBox::SetDirectory(const QString& directory, std::chrono::milliseconds patience,
                                     std::function<void(const std::string& why)> failed) {
    const QString folder = CleanFolder(directory);
    const int generation = ++generation_;
    reading_ = true;
    setCursor(Qt::BusyCursor);
    RunOffThread<FolderRead>(
        this, [folder] { return Read(folder, false); },
        [this, generation, patience, failed](FolderRead read) {
            if (generation != generation_) return;  // another folder was chosen meanwhile
            reading_ = false;
            unsetCursor();
            RunEvent([&] {
                if (!read.readable) {
                    const std::string why =
                        read.folder.isEmpty()
                            ? std::string("The current folder no longer exists")
                            : "Cannot open the folder " +
                                  QDir::toNativeSeparators(read.folder).toStdString();
                    if (!failed) throw Exception(why);
                    failed(why);
                    return;
                }
                Show(read);
                if (FileList != nullptr) FileList->SetDirectory(read.folder, patience);
            });
        },
        patience);
}

void TDirectoryListBox::FollowFolder() {
    const int generation = ++generation_;
    RunOffThread<FolderRead>(
        this, [folder = directory_] { return Read(folder, true); },
        [this, generation](FolderRead read) {
            if (generation != generation_ || !read.readable) return;
            if (read.folder != directory_) {  // the folder is gone
                Show(read);
                if (FileList != nullptr) FileList->SetDirectory(read.folder);
                return;
            }
            const int scroll = verticalScrollBar()->value();
            Show(read);
            verticalScrollBar()->setValue(scroll);
            if (FileList != nullptr) FileList->FollowFolder();
        },
        FileSystemPatience());
}

void TDirectoryListBox::Watch(const QString& folder) {
    QStringList folders{folder};
    if (const QString parent = QFileInfo(folder).path(); parent != folder) folders << parent;
    watch_.Watch(folders);
}

void TDirectoryListBox::Show(const FolderRead& read) {
    const QScopedValueRollback again(showingAgain_, read.folder == directory_);
    directory_ = read.folder;
    clear();
    QStringList chain;  // the folder and its ancestors, root last
    for (QString path = read.folder;;) {
        chain << path;
        const QString parent = QFileInfo(path).path();
        if (parent == path) break;
        path = parent;
    }
    std::reverse(chain.begin(), chain.end());
    int depth = 0;
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const QString& path : chain) {
        const QString name = depth == 0 ? QDir::toNativeSeparators(path)
                                        : ShownName(ToPath(QFileInfo(path).fileName()));
        auto* item = new QListWidgetItem(folderIcon, QString(depth * 2, QChar(' ')) + name, this);
        item->setData(Qt::UserRole, path);
        ++depth;
    }
    setCurrentRow(count() - 1);
    const QDir dir(read.folder);
    for (const TFolderEntry& sub : read.subfolders) {
        auto* item =
            new QListWidgetItem(closedIcon, QString(depth * 2, QChar(' ')) + sub.shown, this);
        item->setData(Qt::UserRole, dir.filePath(sub.name));
    }
    Watch(read.folder);  // a folder that was replaced is watched anew
}

// --- TDriveComboBox --------------------------------------------------------------------------

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
    QList<TDrive> drives = ListDrives();
    std::sort(drives.begin(), drives.end(),  // "/" sorts first
              [](const TDrive& a, const TDrive& b) { return a.root < b.root; });
    AddDrives(drives);
    RunOffThread<QList<TDrive>>(
        this, [] { return WineDrives(); },
        [this](const QList<TDrive>& wine) {
            AddDrives(wine);
            // The folder shown may lie on one of them.
            if (DirList != nullptr && !DirList->Directory().isEmpty()) {
                SelectDriveOf(DirList->Directory());
            }
        },
        std::chrono::milliseconds(0));
    connect(this, &QComboBox::activated, this,
            [this](int index) { RunEvent([this, index] { DriveChosen(index); }); });
}

void TDriveComboBox::AddDrives(const QList<TDrive>& drives) {
    for (const TDrive& drive : drives) {
        if (findData(drive.root) < 0) addItem(drive.shown, drive.root);
    }
}

QString TDriveComboBox::RootOf(const QString& directory) const {
    // The longest root that holds the folder, found by the names alone.
    const QString folder = CleanFolder(directory);
    QString best;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        const bool holds = folder.compare(root, Qt::CaseInsensitive) == 0 ||
                           folder.startsWith(root.endsWith('/') ? root : root + '/',
                                             FileNameCase());
        if (holds && root.size() > best.size()) best = root;
    }
    return best.isEmpty() ? QStringLiteral("/") : best;
}

void TDriveComboBox::SelectDriveOf(const QString& directory) {
    const QString root = RootOf(directory);
    int index = findData(root);
    if (index < 0) {
        addItem(QDir::toNativeSeparators(root), root);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void TDriveComboBox::showPopup() {
    FitListToEntries(this);
    QComboBox::showPopup();
}

void TDriveComboBox::DriveChosen(int index) {
    const QString root = itemData(index).toString();
    if (DirList == nullptr) return;
    // The drive's current folder: the folder list's own when it lies on that drive.
    const QString current = DirList->Directory();
    const bool onDrive = !current.isEmpty() && RootOf(current) == root;
    DirList->SetDirectory(onDrive ? current : root, FileSystemPatience(),
                          [this](const std::string& why) {
                              SelectDriveOf(DirList->Directory());
                              throw Exception(why);
                          });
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

void TFilterComboBox::showPopup() {
    FitListToEntries(this);
    QComboBox::showPopup();
}

QString TFilterComboBox::Mask() const {
    const int index = currentIndex();
    return index >= 0 && index < masks_.size() ? masks_[index] : QStringLiteral("*.*");
}

}  // namespace vcl
