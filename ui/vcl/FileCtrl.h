#pragma once

#include <QAbstractListModel>
#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/path/FolderEntry.h"
#include "ui/vcl/Controls.h"
#include "ui/vcl/FolderSource.h"

namespace vcl {

class TFileListBox;
class TDirectoryListBox;

// The names a file list shows.
class TFileNames : public QAbstractListModel {
  public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    const paths::FolderEntry& Entry(int row) const {
        return (*entries_)[static_cast<std::size_t>(row)];
    }
    const TFolderSource::Listing& Entries() const { return entries_; }
    // Shows `entries` in place of those shown so far, which it gives back.
    TFolderSource::Listing Replace(TFolderSource::Listing entries);

  private:
    TFolderSource::Listing entries_ = std::make_shared<const paths::FolderEntries>();
};

// The files of one folder whose names match a mask (letter case ignored), no folders, at most
// one selected. OnClick runs whenever the user selects another item (mouse or keyboard), and on
// a click on the item already selected, never for the keyboard focus alone; OnDblClick on a
// double-click on an item. The folder is read by `source` (off the window's thread), and a long
// list is laid out a part at a time, the window answering between the parts.
class TFileListBox : public QListView {
  public:
    TFileListBox(QWidget* parent, std::shared_ptr<TFolderSource> source);
    // Lists the folder, once it has been read.
    void SetDirectory(const QString& directory);
    QString Directory() const { return directory_; }
    void SetMask(const QString& mask);
    QString Mask() const { return mask_; }
    // The folder, a separator and the selected item; empty when nothing is selected.
    std::filesystem::path FileName() const;
    // The folder, a separator and the item of a row; empty for no row.
    std::filesystem::path FileNameAt(int row) const;
    // Reads the folder again; no item is selected afterwards.
    void ReadFolder();
    // Reads the folder again after a change on the disk, keeping the selected item (when it is
    // still there) and the scroll position, and running no event.
    void FollowFolder();
    // True while the folder is being read.
    bool Reading() const { return reading_; }
    // The entries listed, as they were read from the folder, and that folder.
    TFolderSource::Listing Listed() const { return names_.Entries(); }
    QString ListedFolder() const { return listedFolder_; }

    int count() const { return names_.rowCount(); }
    QString Item(int row) const { return names_.Entry(row).shown; }
    // The row of the item shown with that name; -1 when there is none.
    int Row(const QString& name) const;
    QRect ItemRect(int row) const { return visualRect(names_.index(row)); }
    // The selected row; -1 when nothing is selected.
    int SelectedRow() const;
    // Whether a listed name stands for a name asked for (see ChooseWhenListed).
    using TSameName = std::function<bool(const QString& listed, const QString& asked)>;
    // Selects the item of that name (as a path takes it, see FromPath) as the user would, once
    // that folder has been listed by a listing asked for after this call (one on its way, of
    // that folder or another, leaves it waiting): the item of that very name, else the first
    // that `sameName` takes for it.
    void ChooseWhenListed(const QString& folder, const QString& name, TSameName sameName = {});

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    // Runs each time a listing of the folder is shown (ListedFolder() is its folder).
    TNotifyEvent OnListed;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Assistive technology is told of a new current item only while the list has the focus and
    // the user, not the program reading the folder again, moved it.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // With the focus and nothing current, the focus mark is on the first item, the one the
    // arrow keys select first.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void StartReading(bool keepSelection);
    void Show(const QString& folder, TFolderSource::Listing listing, bool keepSelection);
    int FirstRow(const std::function<bool(int row)>& wanted) const;

    std::shared_ptr<TFolderSource> source_;
    TicketLine readings_;  // only the latest reading is shown
    TFileNames names_;
    QString listedFolder_;
    QString directory_;
    QString mask_ = QStringLiteral("*.*");
    bool updating_ = false;
    bool reading_ = false;
    bool pressedOnSelected_ = false;  // a click there selects nothing new, yet is a click
    // The item to select once its folder is listed, and the listing that is to show it.
    struct Choice {
        QString folder, name;
        TSameName sameName;
        std::optional<Ticket> listing;
    };
    std::optional<Choice> choice_;
    int ChosenRow(const Choice& choice) const;
};

// The folders from the root down to the current one, then the current folder's subfolders.
// Opening one (double-click, or Enter on the highlighted one) makes it the current folder and
// the linked file list's folder. Both lists follow the disk: entries that appear, disappear or are
// renamed in the current folder show shortly after, and a current folder that disappears gives way
// to its nearest existing parent. Folders are read by `source` (off the window's thread): one
// that does not answer leaves the window answering, and choosing another folder meanwhile drops
// the first.
class TDirectoryListBox : public QListWidget {
  public:
    TDirectoryListBox(QWidget* parent, std::shared_ptr<TFolderSource> source);
    // Moves to the folder once it has been read. When it cannot be read, nothing changes, and
    // `failed` is told why; without it, an Exception says why. When it is not read within
    // `patience` (the source's by default; 0: never said), OnNotAnswering is told.
    void SetDirectory(const QString& directory,
                      std::optional<std::chrono::milliseconds> patience = std::nullopt,
                      std::function<void(const std::string& why)> failed = {});
    QString Directory() const { return directory_; }
    bool Reading() const { return reading_; }
    // Drops the folder asked for and not yet shown: the lists stay as they are.
    void DropReading();
    TFileListBox* FileList = nullptr;
    // A folder asked for did not answer in time: the lists still show Directory().
    std::function<void(const QString& folder)> OnNotAnswering;
    // That folder answered at last, or another was asked for in its place.
    TNotifyEvent OnAnsweringAgain;

  protected:
    // Enter opens the highlighted folder: the list takes it itself, so that it never reaches
    // the window's default button.
    void keyPressEvent(QKeyEvent* event) override;
    // Assistive technology is told of a new current item only while the list has the focus and
    // the item is not the one it was before the folder was read again.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    void Show(const TFolderRead& read);
    void Shown(const TFolderRead& read, const std::function<void(const std::string&)>& failed);
    void AnsweringAgain();
    void OpenItem(const QListWidgetItem* item);
    void Watch(const QString& folder);
    void Changed(const QString& folder);
    void FollowFolder();
    void Followed(const TFolderRead& read);

    std::shared_ptr<TFolderSource> source_;
    TicketLine readings_;  // only the latest reading is shown
    QString directory_;
    bool reading_ = false;
    bool notAnswering_ = false;  // the latest folder asked for did not answer in time
    bool showingAgain_ = false;  // the folder shown is read again: its rows are no news
    QTimer settle_;              // gathers the changes of one write into one reading
};

// The drives (Windows) or mounted file systems (elsewhere, the root first), then the drives of
// the Wine prefixes in the home folder, added when `source` has found them. Choosing one moves
// the linked folder list there. The list of drives is taken without asking any of them anything,
// so that a mount that does not answer holds up nothing until it is chosen.
class TDriveComboBox : public QComboBox {
  public:
    TDriveComboBox(QWidget* parent, std::shared_ptr<TFolderSource> source);
    // Shows the drive that holds `directory`.
    void SelectDriveOf(const QString& directory);
    TDirectoryListBox* DirList = nullptr;
    // The list opens wide enough to show each drive whole.
    void showPopup() override;

  private:
    void AddDrives(const QList<TDrive>& drives);
    QString RootOf(const QString& directory) const;
    void DriveChosen(int index);

    std::shared_ptr<TFolderSource> source_;
};

// Entries "description|mask|description|mask..."; choosing one sets the linked file list's
// mask. The first entry is chosen at creation.
class TFilterComboBox : public QComboBox {
  public:
    explicit TFilterComboBox(QWidget* parent);
    void SetFilter(const QString& filter);
    QString Mask() const;
    TFileListBox* FileList = nullptr;
    // The list opens wide enough to show each entry whole.
    void showPopup() override;

  private:
    QStringList masks_;
};

}  // namespace vcl
