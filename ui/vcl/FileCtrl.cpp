/*
 * Implements the linked lists of a file dialog: drives lead to folders, folders to files, and a
 * filter sets the mask of the files. The disk is read through a shared TFolderSource that answers
 * through callbacks, so a request only records what is wanted and the rows change later, in Show.
 * Each list takes a new ticket per reading, which makes the answers to earlier ones stale. The
 * links between the lists are plain pointers that may be null, and handlers run through RunEvent
 * so that an error ends that event alone.
 */
#include "ui/vcl/FileCtrl.h"

#include <QCoreApplication>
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

#include "ui/path/PathText.h"

namespace vcl {

namespace {

// A long list is added this many items at a time, the window answering between the parts.
constexpr int kListPart = 2000;

// Gives a folder one spelling, absolute and without "..", doubled or trailing separators:
// "/a/b/../c/" becomes "/a/c". The comparisons with directory_ and the prefix test in RootOf rely
// on it.
QString CleanFolder(const QString& directory) {
    return QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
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
    // The text margin counts on both sides: with a focus margin of 2 it comes to 2 * (2 + 1) = 6
    // pixels, before the frame, the scroll bar and some slack.
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) +
                        2 * box->view()->frameWidth() +
                        style->pixelMetric(QStyle::PM_ScrollBarExtent) + Scaled(8);
    box->view()->setMinimumWidth(std::max(box->width(), widest + margins));
}

}  // namespace

// --- TFileListBox ----------------------------------------------------------------------------

int TFileNames::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is an item, and items have no children.
    return parent.isValid() ? 0 : static_cast<int>(entries_->size());
}

QVariant TFileNames::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return Entry(index.row()).shown;
}

// Swaps the listings inside a model reset, so views forget their indexes, selection included. The
// old listing goes back to the caller, who decides where it is freed.
TFolderSource::Listing TFileNames::Replace(TFolderSource::Listing entries) {
    beginResetModel();
    std::swap(entries_, entries);
    endResetModel();
    return entries;
}

TFileListBox::TFileListBox(QWidget* parent, std::shared_ptr<TFolderSource> source)
    : QListView(parent), source_(std::move(source)) {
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
        // Show sets updating_ while it replaces the rows, so only a selection made outside that
        // runs OnClick; a selection that becomes empty runs nothing.
        if (!updating_ && SelectedRow() >= 0) RunEvent(OnClick);
    });
    // A click on the item already selected: the press left the selection as it was.
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) {
        // The flag is cleared by whichever click comes first. A click that selected a new item
        // finds it false, because selectionChanged has already run OnClick for it, so one click
        // never counts twice.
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
    // Read before the base class handles the press, which may move the selection. With row 3
    // selected, a press on row 3 sets the flag, while one on row 5 makes SelectedRow() 5 and
    // leaves it false.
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
    // The rows are painted first so that the focus mark lies on top of them.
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
    // paintEvent draws the mark on the first row depending on the focus, so that row must be
    // repainted whenever the focus comes or goes.
    if (count() > 0) viewport()->update(visualRect(names_.index(0)));
}

void TFileListBox::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    if (count() > 0) viewport()->update(visualRect(names_.index(0)));
}

void TFileListBox::SetDirectory(const QString& directory) {
    directory_ = CleanFolder(directory);
    ReadFolder();
}

void TFileListBox::SetMask(const QString& mask) {
    mask_ = mask;
    ReadFolder();
}

void TFileListBox::ReadFolder() { StartReading(false); }

void TFileListBox::FollowFolder() { StartReading(true); }

void TFileListBox::StartReading(bool keepSelection) {
    // Taken even for an empty folder, so that a reading still on its way cannot fill the list
    // afterwards.
    const Ticket ticket = readings_.Take();
    // Ties a waiting choice to the newest reading of its folder. A reading of another folder
    // leaves the choice with its old ticket or none, so that listing does not use it up.
    if (choice_ && choice_->folder == directory_) choice_->listing = ticket;
    reading_ = true;
    setCursor(Qt::BusyCursor);
    if (directory_.isEmpty()) {
        Show(directory_, std::make_shared<const paths::FolderEntries>(), keepSelection);
        return;
    }
    // The folder is captured by value, because directory_ may name another one by the time the
    // answer comes.
    source_->ListFiles(this, ticket, directory_, mask_,
                       [this, keepSelection, folder = directory_](TFolderSource::Listing listing) {
                           Show(folder, std::move(listing), keepSelection);
                       });
}

void TFileListBox::Show(const QString& folder, TFolderSource::Listing listing, bool keepSelection) {
    // Until the next Show the rows belong to this folder, even after SetDirectory has put another
    // into directory_.
    listedFolder_ = folder;
    const int selected = SelectedRow();
    // The name and the scroll position must be taken before Replace, since the reset drops the
    // selection and row numbers may then mean other files.
    const QString selectedName = selected >= 0 ? Item(selected) : QString();
    const int scroll = verticalScrollBar()->value();
    // Silences OnClick and the announcement in currentChanged while the rows are exchanged and the
    // old selection is put back.
    updating_ = true;
    auto left = names_.Replace(std::move(listing));
    // Freeing hundreds of thousands of names takes long: off the window's thread.
    if (left->size() > static_cast<std::size_t>(kListPart)) source_->LetGoOf(std::move(left));
    clearSelection();
    setCurrentIndex(QModelIndex());
    if (keepSelection) {
        // Looked up by name, as files added or removed shift the rows; when the name is gone,
        // nothing stays selected.
        if (const int row = Row(selectedName); row >= 0) setCurrentIndex(names_.index(row));
        verticalScrollBar()->setValue(scroll);
    }
    // Must be off before the waiting choice is selected below, or its OnClick would not run.
    updating_ = false;
    reading_ = false;
    unsetCursor();
    RunEvent(OnListed);
    // Only the latest listing is shown: the choice's, when its ticket is still current.
    if (!choice_ || !choice_->listing || !choice_->listing->Current()) return;
    // Taken out before anything is selected, because selecting runs OnClick, which may ask for
    // another choice. It is used up even when no row matches.
    const Choice choice = *std::exchange(choice_, std::nullopt);
    if (const int row = ChosenRow(choice); row >= 0) {
        setCurrentIndex(names_.index(row));  // runs the click event, as a click would
        scrollTo(names_.index(row));
    }
}

void TFileListBox::ChooseWhenListed(const QString& folder, const QString& name,
                                    TSameName sameName) {
    // The ticket starts empty, so a listing already on its way cannot fulfil the choice;
    // StartReading fills it in. A choice still waiting is replaced.
    choice_ = Choice{CleanFolder(folder), name, std::move(sameName), std::nullopt};
}

// The whole list is searched for the exact name before sameName is tried. With "A.txt" and "a.txt"
// listed and a sameName that ignores case, asking for "a.txt" gives row 1, not row 0.
int TFileListBox::ChosenRow(const Choice& choice) const {
    const int exact = FirstRow([&](int row) { return names_.Entry(row).name == choice.name; });
    if (exact >= 0 || !choice.sameName) return exact;
    return FirstRow([&](int row) { return choice.sameName(names_.Entry(row).name, choice.name); });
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

// Single selection mode allows at most one index here, so the front one is the selection.
int TFileListBox::SelectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

std::filesystem::path TFileListBox::FileName() const { return FileNameAt(SelectedRow()); }

std::filesystem::path TFileListBox::FileNameAt(int row) const {
    if (row < 0 || row >= count()) return {};
    // Built from the entry's name, not from its shown text, which is meant for display and may
    // differ.
    return paths::ToPath(directory_) / paths::ToPath(names_.Entry(row).name);
}

// --- TDirectoryListBox -----------------------------------------------------------------------

TDirectoryListBox::TDirectoryListBox(QWidget* parent, std::shared_ptr<TFolderSource> source)
    : QListWidget(parent), source_(std::move(source)) {
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* item) { OpenItem(item); });
    settle_.setSingleShot(true);
    // Each start() begins the wait again, so changes at 0, 40 and 90 ms give one reading at about
    // 190 ms.
    settle_.setInterval(100);
    connect(&settle_, &QTimer::timeout, this, [this] { RunEvent([this] { FollowFolder(); }); });
}

// The parent is watched too: while the folder is some process's current folder, the system
// tells its removal only to its parent. Whether it is still there is asked of the source, as all
// else of the disk.
void TDirectoryListBox::Changed(const QString& folder) {
    if (folder == directory_) {
        settle_.start();
        return;
    }
    // A change in the parent matters only if it took the shown folder away. The answer comes
    // later, so it counts only if the list still shows the folder that was asked about.
    source_->FolderExists(this, directory_, [this, shown = directory_](bool there) {
        if (!there && shown == directory_) settle_.start();
    });
}

void TDirectoryListBox::OpenItem(const QListWidgetItem* item) {
    // The path is stored under UserRole, since the row's text is indented and holds just the last
    // name.
    RunEvent([this, item] { SetDirectory(item->data(Qt::UserRole).toString()); });
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event) {
    // Enter on the number pad carries KeypadModifier, which must not count as a modifier here.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (currentItem() != nullptr) OpenItem(currentItem());
        // Accepted even when no row is current, so the key goes no further in that case either.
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
    // Set after AnsweringAgain, which clears reading_ and the cursor when it ends a wait.
    reading_ = true;
    setCursor(Qt::BusyCursor);
    const Ticket ticket = readings_.Take();
    source_->ReadFolder(this, ticket, folder, false,
                        [this, failed](const TFolderRead& read) { Shown(read, failed); });
    // Not read in time: the lists show the folder before until it answers, and whoever is told
    // says so.
    const std::chrono::milliseconds wait = patience.value_or(source_->Patience());
    if (wait.count() <= 0) return;
    QTimer::singleShot(wait, this, [this, ticket, folder] {
        // The timer cannot be called off, so it checks whether its request still matters: another
        // folder may have been asked for, or this one may have been read. Otherwise reading_ stays
        // true and a late answer is still shown.
        if (!ticket.Current() || !reading_) return;
        notAnswering_ = true;
        if (OnNotAnswering) OnNotAnswering(folder);
    });
}

void TDirectoryListBox::DropReading() {
    // The new ticket is thrown away; taking it is enough to make the one on its way stale.
    readings_.Take();
    reading_ = false;
    unsetCursor();
}

void TDirectoryListBox::Shown(const TFolderRead& read,
                              const std::function<void(const std::string&)>& failed) {
    reading_ = false;
    unsetCursor();
    RunEvent([&] {
        // Neither directory_ nor the rows have been touched yet, so returning from here leaves
        // both lists on the folder shown before.
        if (!read.readable) {
            const QString folder = QDir::toNativeSeparators(read.folder);
            const std::string why =
                (read.folder.isEmpty()
                     ? QCoreApplication::translate("TDirectoryListBox",
                                                   "現在のフォルダはもうありません")
                     : QCoreApplication::translate("TDirectoryListBox", "フォルダを開けません: %1")
                           .arg(folder))
                    .toStdString();
            if (failed) {
                failed(why);
            } else {
                ShowError(Exception(why));
            }
            return;
        }
        Show(read);
        if (FileList != nullptr) FileList->SetDirectory(read.folder);
    });
    // Reached after a failure too: a folder that answers with an error has answered.
    AnsweringAgain();
}

void TDirectoryListBox::AnsweringAgain() {
    // The exchange lets OnAnsweringAgain run once for each wait that was reported, and not at all
    // for a folder that came in time.
    if (!std::exchange(notAnswering_, false)) return;
    reading_ = false;
    unsetCursor();
    RunEvent(OnAnsweringAgain);
}

void TDirectoryListBox::FollowFolder() {
    // A folder asked for and not yet read replaces the one shown anyway.
    if (reading_) return;
    // This reading shares the tickets of SetDirectory, so a folder chosen meanwhile replaces it.
    // It leaves reading_ and the cursor alone, as the user did not ask for it.
    source_->ReadFolder(this, readings_.Take(), directory_, true,
                        [this](const TFolderRead& read) { Followed(read); });
}

void TDirectoryListBox::Followed(const TFolderRead& read) {
    // A failed re-reading keeps the rows as they are and reports nothing.
    if (!read.readable) return;
    if (read.folder != directory_) {  // the folder is gone
        Show(read);
        if (FileList != nullptr) FileList->SetDirectory(read.folder);
        return;
    }
    // Show clears the rows and makes the current folder's row current, which can scroll the list,
    // so the position is put back afterwards.
    const int scroll = verticalScrollBar()->value();
    Show(read);
    verticalScrollBar()->setValue(scroll);
    if (FileList != nullptr) FileList->FollowFolder();
}

void TDirectoryListBox::Watch(const QString& folder) {
    QStringList folders{folder};
    // For "/home/a" both it and "/home" are watched; the root is its own parent and is watched
    // once.
    if (const QString parent = QFileInfo(folder).path(); parent != folder) folders << parent;
    source_->Watch(this, folders, [this](const QString& changed) { Changed(changed); });
}

void TDirectoryListBox::Show(const TFolderRead& read) {
    // Compared before directory_ is overwritten below, or it would always be true. The old value
    // returns when Show ends.
    const QScopedValueRollback again(showingAgain_, read.folder == directory_);
    directory_ = read.folder;
    clear();
    QStringList chain;  // the folder and its ancestors, root last
    // Climbs until a path is its own parent: "/a/b" gives "/a/b", "/a", "/", which is then
    // reversed to start at the root.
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
        // A root has no file name, so it is shown as its whole path. Each level adds two spaces:
        // "/", "a" and "b" get 0, 2 and 4, and the subfolders of "/a/b" get 6.
        const QString name = depth == 0
                                 ? QDir::toNativeSeparators(path)
                                 : paths::ShownName(paths::ToPath(QFileInfo(path).fileName()));
        auto* item = new QListWidgetItem(folderIcon, QString(depth * 2, QChar(' ')) + name, this);
        item->setData(Qt::UserRole, path);
        ++depth;
    }
    // Done before the subfolders are added, while the last row is still the current folder.
    setCurrentRow(count() - 1);
    const QDir dir(read.folder);
    for (const paths::FolderEntry& sub : read.subfolders) {
        auto* item =
            new QListWidgetItem(closedIcon, QString(depth * 2, QChar(' ')) + sub.shown, this);
        item->setData(Qt::UserRole, dir.filePath(sub.name));
    }
    Watch(read.folder);  // a folder that was replaced is watched anew
}

// --- TDriveComboBox --------------------------------------------------------------------------

TDriveComboBox::TDriveComboBox(QWidget* parent, std::shared_ptr<TFolderSource> source)
    : QComboBox(parent), source_(std::move(source)) {
    QList<TDrive> drives = source_->Drives();
    std::sort(drives.begin(), drives.end(),  // "/" sorts first
              [](const TDrive& a, const TDrive& b) { return a.root < b.root; });
    AddDrives(drives);
    // These arrive later and go after the sorted drives, without being sorted in.
    source_->WineDrives(this, [this](const QList<TDrive>& wine) {
        AddDrives(wine);
        // The folder shown may lie on one of them.
        if (DirList != nullptr && !DirList->Directory().isEmpty()) {
            SelectDriveOf(DirList->Directory());
        }
    });
    // Qt sends activated for the user's choice only, so setCurrentIndex in SelectDriveOf moves no
    // folder list.
    connect(this, &QComboBox::activated, this,
            [this](int index) { RunEvent([this, index] { DriveChosen(index); }); });
}

void TDriveComboBox::AddDrives(const QList<TDrive>& drives) {
    for (const TDrive& drive : drives) {
        // A root already listed is skipped, so a drive found twice appears once.
        if (findData(drive.root) < 0) addItem(drive.shown, drive.root);
    }
}

QString TDriveComboBox::RootOf(const QString& directory) const {
    // The longest root that holds the folder, found by the names alone.
    const QString folder = CleanFolder(directory);
    QString best;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        // The separator is added so that "/mnt/a" does not hold "/mnt/ab". For "/mnt/usb/x" both
        // "/" and "/mnt/usb" match, and the longer one wins.
        const bool holds =
            folder.compare(root, Qt::CaseInsensitive) == 0 ||
            folder.startsWith(root.endsWith('/') ? root : root + '/', source_->FileNameCase());
        if (holds && root.size() > best.size()) best = root;
    }
    return best.isEmpty() ? QStringLiteral("/") : best;
}

void TDriveComboBox::SelectDriveOf(const QString& directory) {
    const QString root = RootOf(directory);
    int index = findData(root);
    // RootOf answers with a listed root or with "/", so only "/" can be missing and need adding.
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
    // The box already shows the chosen drive while the folder list has not moved; on failure the
    // box goes back to the drive of the folder still shown.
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
    // Takes the parts in pairs, so "Text|*.txt|All|*.*" gives two entries, and a last description
    // without a mask is dropped. Entry and mask share an index, which Mask() relies on.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        addItem(parts[i]);
        masks_ << parts[i + 1];
    }
    // Selecting in code does not send activated, so the linked file list keeps its mask until the
    // user chooses or SetMask is called.
    setCurrentIndex(count() > 0 ? 0 : -1);
}

void TFilterComboBox::showPopup() {
    FitListToEntries(this);
    QComboBox::showPopup();
}

QString TFilterComboBox::Mask() const {
    const int index = currentIndex();
    // With no entry chosen the mask falls back to "*.*", the one a file list starts with.
    return index >= 0 && index < masks_.size() ? masks_[index] : QStringLiteral("*.*");
}

}  // namespace vcl
