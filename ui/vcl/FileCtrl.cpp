#include "ui/vcl/FileCtrl.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
void LetGoOf(TFileSystem& files, std::shared_ptr<const TFolderEntries> held) {
    files.Post({"letting go", QString(), QString(), {}}, [held = std::move(held)]() mutable {
        held.reset();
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

int TFileNames::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_->size());
}

QVariant TFileNames::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return Entry(index.row()).shown;
}

std::shared_ptr<const TFolderEntries> TFileNames::Replace(
    std::shared_ptr<const TFolderEntries> entries) {
    beginResetModel();
    std::swap(entries_, entries);
    endResetModel();
    return entries;
}

TFileListBox::TFileListBox(QWidget* parent, std::shared_ptr<TFileSystem> files)
    : QListView(parent), files_(std::move(files)) {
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

void TFileListBox::SetDirectory(const QString& directory,
                                std::optional<std::chrono::milliseconds> patience) {
    directory_ = CleanFolder(directory);
    ReadFolder(patience);
}

void TFileListBox::SetMask(const QString& mask) {
    mask_ = mask;
    ReadFolder();
}

void TFileListBox::ReadFolder(std::optional<std::chrono::milliseconds> patience) {
    StartReading(false, patience);
}

void TFileListBox::FollowFolder() { StartReading(true, std::nullopt); }

void TFileListBox::StartReading(bool keepSelection,
                                std::optional<std::chrono::milliseconds> patience) {
    const TFileSystem::Ticket ticket = readings_.Take();
    reading_ = true;
    setCursor(Qt::BusyCursor);
    if (directory_.isEmpty()) {
        Show(directory_, std::make_shared<const TFolderEntries>(), keepSelection);
        return;
    }
    files_->Run<std::shared_ptr<const TFolderEntries>>(
        this, {"files", directory_, directory_, ticket},
        [folder = directory_, mask = mask_] { return ListFiles(folder, mask); },
        [this, keepSelection, folder = directory_](std::shared_ptr<const TFolderEntries> listing) {
            Show(folder, std::move(listing), keepSelection);
        },
        patience);
}

void TFileListBox::Show(const QString& folder, std::shared_ptr<const TFolderEntries> listing,
                        bool keepSelection) {
    listedFolder_ = folder;
    const int selected = SelectedRow();
    const QString selectedName = selected >= 0 ? Item(selected) : QString();
    const int scroll = verticalScrollBar()->value();
    updating_ = true;
    auto left = names_.Replace(std::move(listing));
    if (left->size() > static_cast<std::size_t>(kListPart)) LetGoOf(*files_, std::move(left));
    clearSelection();
    setCurrentIndex(QModelIndex());
    if (keepSelection) {
        if (const int row = Row(selectedName); row >= 0) setCurrentIndex(names_.index(row));
        verticalScrollBar()->setValue(scroll);
    }
    updating_ = false;
    reading_ = false;
    unsetCursor();
    const QString chosen = folder == chosenFolder_ ? std::exchange(chosen_, QString()) : QString();
    const auto named = [this, &chosen](int row) { return names_.Entry(row).name == chosen; };
    if (const int row = chosen.isEmpty() ? -1 : FirstRow(named); row >= 0) {
        setCurrentIndex(names_.index(row));  // runs the click event, as a click would
        scrollTo(names_.index(row));
    }
}

void TFileListBox::ChooseWhenListed(const QString& folder, const QString& name) {
    chosenFolder_ = CleanFolder(folder);
    chosen_ = name;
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

std::filesystem::path TFileListBox::FileName() const { return FileNameAt(SelectedRow()); }

std::filesystem::path TFileListBox::FileNameAt(int row) const {
    if (row < 0 || row >= count()) return {};
    return ToPath(directory_) / ToPath(names_.Entry(row).name);
}

// --- TDirectoryListBox -----------------------------------------------------------------------

TDirectoryListBox::TDirectoryListBox(QWidget* parent, std::shared_ptr<TFileSystem> files)
    : QListWidget(parent),
      files_(std::move(files)),
      // The parent is watched too: while the folder is some process's current folder, the
      // system tells its removal only to its parent. Whether it is still there is asked off
      // the window's thread, as all else of the disk.
      watch_(files_, this, [this](const QString& folder) {
          if (folder == directory_) {
              settle_.start();
              return;
          }
          files_->Run<bool>(
              this, {"whether there", directory_, directory_, {}},
              [shown = directory_] { return FolderExists(shown); },
              [this, shown = directory_](bool there) {
                  if (!there && shown == directory_) settle_.start();
              },
              std::chrono::milliseconds(0));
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

void TDirectoryListBox::SetDirectory(const QString& directory,
                                     std::optional<std::chrono::milliseconds> patience,
                                     std::function<void(const std::string& why)> failed) {
    const QString folder = CleanFolder(directory);
    AnsweringAgain();  // the folder that did not answer, if any, is left for this one
    reading_ = true;
    setCursor(Qt::BusyCursor);
    files_->Run<TFolderRead>(
        this, {"folders", folder, folder, readings_.Take()},
        [folder] { return ReadFolder(folder, false); },
        [this, patience, failed](TFolderRead read) {
            reading_ = false;
            unsetCursor();
            RunEvent([&] {
                if (!read.readable) {
                    const std::string why =
                        read.folder.isEmpty()
                            ? std::string("現在のフォルダはもうありません")
                            : "フォルダを開けません: " +
                                  QDir::toNativeSeparators(read.folder).toStdString();
                    if (failed) {
                        failed(why);
                    } else {
                        ShowError(Exception(why));
                    }
                    return;
                }
                Show(read);
                if (FileList != nullptr) FileList->SetDirectory(read.folder, patience);
            });
            AnsweringAgain();
        },
        patience);
    // Not read within the patience: the lists show the folder before until it answers, and
    // whoever is told says so.
    if (reading_ && patience.value_or(files_->Patience()).count() > 0) {
        notAnswering_ = true;
        if (OnNotAnswering) OnNotAnswering(folder);
    }
}

void TDirectoryListBox::AnsweringAgain() {
    if (!std::exchange(notAnswering_, false)) return;
    reading_ = false;
    unsetCursor();
    RunEvent(OnAnsweringAgain);
}

void TDirectoryListBox::FollowFolder() {
    // A folder asked for and not yet read replaces the one shown anyway.
    if (reading_) return;
    files_->Run<TFolderRead>(
        this, {"folders", directory_, directory_, readings_.Take()},
        [folder = directory_] { return ReadFolder(folder, true); },
        [this](TFolderRead read) {
            if (!read.readable) return;
            if (read.folder != directory_) {  // the folder is gone
                Show(read);
                if (FileList != nullptr) FileList->SetDirectory(read.folder);
                return;
            }
            const int scroll = verticalScrollBar()->value();
            Show(read);
            verticalScrollBar()->setValue(scroll);
            if (FileList != nullptr) FileList->FollowFolder();
        });
}

void TDirectoryListBox::Watch(const QString& folder) {
    QStringList folders{folder};
    if (const QString parent = QFileInfo(folder).path(); parent != folder) folders << parent;
    watch_.Watch(folders);
}

void TDirectoryListBox::Show(const TFolderRead& read) {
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

TDriveComboBox::TDriveComboBox(QWidget* parent, TFileSystem& files) : QComboBox(parent) {
    QList<TDrive> drives = ListDrives();
    std::sort(drives.begin(), drives.end(),  // "/" sorts first
              [](const TDrive& a, const TDrive& b) { return a.root < b.root; });
    AddDrives(drives);
    files.Run<QList<TDrive>>(
        this, {"drives", QString(), QString(), {}}, [] { return WineDrives(); },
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
        const bool holds =
            folder.compare(root, Qt::CaseInsensitive) == 0 ||
            folder.startsWith(root.endsWith('/') ? root : root + '/', FileNameCase());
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
    DirList->SetDirectory(onDrive ? current : root, std::nullopt, [this](const std::string& why) {
        SelectDriveOf(DirList->Directory());
        ShowError(Exception(why));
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
