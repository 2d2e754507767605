#pragma once

#include <QComboBox>
#include <QFileSystemWatcher>
#include <QListWidget>
#include <QTimer>
#include <filesystem>

#include "ui/vcl/Controls.h"

namespace vcl {

class TFileListBox;
class TDirectoryListBox;

// The files of one folder whose names match a mask (letter case ignored), no folders, at most
// one selected. OnClick runs whenever the user selects another item (mouse or keyboard), never
// for the keyboard focus alone; OnDblClick on a double-click on an item.
class TFileListBox : public QListWidget {
  public:
    explicit TFileListBox(QWidget* parent);
    void SetDirectory(const QString& directory);
    QString Directory() const { return directory_; }
    void SetMask(const QString& mask);
    QString Mask() const { return mask_; }
    // The folder, a separator and the selected item; empty when nothing is selected.
    std::filesystem::path FileName() const;
    // Reads the folder again; no item is selected afterwards.
    void ReadFolder();
    // Reads the folder again after a change on the disk, keeping the selected item (when it is
    // still there) and the scroll position, and running no event.
    void FollowFolder();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

  private:
    QString directory_;
    QString mask_ = QStringLiteral("*.*");
    bool updating_ = false;
};

// The folders from the root down to the current one, then the current folder's subfolders.
// Opening one (double-click) makes it the current folder and the linked file list's folder.
// Both lists follow the disk: entries that appear, disappear or are renamed in the current
// folder show shortly after, and a current folder that disappears gives way to its nearest
// existing parent.
class TDirectoryListBox : public QListWidget {
  public:
    explicit TDirectoryListBox(QWidget* parent);
    // Throws Exception when the folder cannot be read; nothing changes then.
    void SetDirectory(const QString& directory);
    QString Directory() const { return directory_; }
    TFileListBox* FileList = nullptr;

  private:
    void ListFolder(const QString& folder);
    void Watch(const QString& folder);
    void FollowFolder();

    QString directory_;
    QFileSystemWatcher watcher_;
    QTimer settle_;  // gathers the changes of one write into one reading
};

// The drives (Windows) or mounted file systems (elsewhere, the root first). Choosing one
// moves the linked folder list there.
class TDriveComboBox : public QComboBox {
  public:
    explicit TDriveComboBox(QWidget* parent);
    // Shows the drive that holds `directory`.
    void SelectDriveOf(const QString& directory);
    TDirectoryListBox* DirList = nullptr;

  private:
    void DriveChosen(int index);
};

// Entries "description|mask|description|mask..."; choosing one sets the linked file list's
// mask. The first entry is chosen at creation.
class TFilterComboBox : public QComboBox {
  public:
    explicit TFilterComboBox(QWidget* parent);
    void SetFilter(const QString& filter);
    QString Mask() const;
    TFileListBox* FileList = nullptr;

  private:
    QStringList masks_;
};

}  // namespace vcl
