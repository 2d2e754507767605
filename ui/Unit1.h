#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPoint>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "record/expected.h"
#include "record/record_image.h"
#include "reports/outcome.h"
#include "reports/record_view.h"
#include "reports/report_paths.h"
#include "ui/disk/FileSystem.h"
#include "ui/disk/FileWatch.h"
#include "ui/disk/FolderService.h"
#include "ui/disk/RecordHistory.h"
#include "ui/vcl/FileCtrl.h"
#include "ui/vcl/Forms.h"
#include "ui/vcl/Grids.h"
#include "ui/vcl/StdCtrls.h"

// The main window: the file selectors, the three record boxes, the character grid, the status
// line and the buttons. Its handlers run the path step, the record view and the report run.
class TForm4;
class TForm5;

class TForm1 : public vcl::TForm {
    Q_DECLARE_TR_FUNCTIONS(Form1)

  public:
    TForm1();

    vcl::TBitBtn* BitBtn1;
    vcl::TButton* Button1;
    vcl::TButton* Button2;
    vcl::TDriveComboBox* DriveComboBox1;
    vcl::TDirectoryListBox* DirectoryListBox1;
    vcl::TFileListBox* FileListBox1;
    vcl::TFilterComboBox* FilterComboBox1;
    vcl::TBitBtn* BitBtn2;
    vcl::TBitBtn* BitBtn3;
    vcl::TEdit* Edit1;
    vcl::TStringGrid* StringGrid1;
    vcl::TEdit* Edit2;
    vcl::TEdit* Edit3;
    vcl::TEdit* Edit4;

    // The controls by their roles.
    vcl::TEdit* StatusLine() const { return Edit1; }
    vcl::TEdit* OperationBox() const { return Edit2; }
    vcl::TEdit* TurnBox() const { return Edit3; }
    vcl::TEdit* CommentBox() const { return Edit4; }
    vcl::TStringGrid* CharacterGrid() const { return StringGrid1; }
    vcl::TDriveComboBox* DriveSelector() const { return DriveComboBox1; }
    vcl::TDirectoryListBox* FolderList() const { return DirectoryListBox1; }
    vcl::TFileListBox* FileList() const { return FileListBox1; }
    vcl::TFilterComboBox* FileFilter() const { return FilterComboBox1; }
    vcl::TBitBtn* SaveButton() const { return BitBtn2; }
    vcl::TBitBtn* CancelButton() const { return BitBtn3; }
    vcl::TButton* PasswordButton() const { return Button2; }
    vcl::TButton* SelfDestructButton() const { return Button1; }
    vcl::TBitBtn* CloseButton() const { return BitBtn1; }

    // The handlers of the controls' events.
    void FormCreate();
    void Button2Click();
    void FileListBox1Click();
    void BitBtn2Click();
    // The file list's context menu for a row: "この記録と比べる" opens a compare window of the
    // record on show (or, on that record itself, the one shown before it) and the row's record;
    // "履歴を記録する" turns the history on or off, "履歴を消す…" forgets.
    void FileListBox1ContextMenu(int row, QPoint at);
    // "履歴を消す…" for a record: asks once whether to forget its history or all of it.
    void ForgetHistoryOf(const QString& record);
    // Opens the history window of the record.
    TForm4* ShowHistoryOf(const QString& record);
    // Opens the growth window of the record's versions.
    TForm5* ShowGrowthOf(const QString& record);
    // Items dropped onto the window: exactly one local file runs the report run for it.
    void WMDropFiles(const QList<QUrl>& items);

    // The record view of a loaded record: 0 when shown; 1 when it could not be opened (nothing
    // given), which the status line then says, the view keeping what it showed.
    int ShowRecord(const pomu::Expected<pomu::RecordImage>& image);
    // Replace the whole text of the status line: with the core's texts, or with the window's
    // own, in the language of the window. Nothing else writes it.
    void SetStatusLine(pomu::l10n::Text text);
    void SetStatusLineText(const QString& text);
    // Opens a folder, or a record's folder with the record selected and shown as if clicked
    // (every file listed when its name is not that of a record) and the focus on the file list.
    void Open(const QString& path);
    // While the path given to Open is examined, the lists are being read, the record chosen is
    // being read for the view, reports are being written, or records kept in the history.
    bool Busy() const;
    // While the record clicked is being read for the view.
    bool Viewing() const { return viewing_; }
    // All the window's work with the file system (see disk::FileSystem).
    disk::FileSystem& FileSystem() { return *files_; }
    // What the file controls ask of the disk, served by it.
    const std::shared_ptr<disk::FolderService>& Folders() const { return folders_; }
    // Every record the window reads (a click, a save, a drop, the record on show changed on
    // the disk) kept in the history of records.
    disk::RecordHistory& History() { return history_; }

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // The file system's work, and what the file controls ask of it: made before them.
    std::shared_ptr<disk::FileSystem> files_ = std::make_shared<disk::FileSystem>();
    std::shared_ptr<disk::FolderService> folders_ = std::make_shared<disk::FolderService>(files_);
    disk::RecordHistory history_{files_, this};

    // Answers a drag or a drop that the window takes as a copy, or else as ignored.
    bool TakeAsCopy(QDropEvent* event) const;
    // The path step and the report run for the chosen file, off the window's thread; then a
    // failure's message, or with `sayDone` "ファイル作成完了", in the status line.
    void WriteReportsFor(const std::filesystem::path& chosen, bool sayDone);
    void ShowCharacterRow(int row, const pomu::GridRow& cells);
    // While a record takes longer to read than the file system's patience: the view greyed and
    // a busy cursor over the window, so that the record shown before is not taken for it.
    void MarkReading(bool reading);
    // Shows the record on show again as the disk now holds it, saying nothing, when it could be
    // read; a click's view on its way reads it anyway.
    void ReadRecordOnShowAgain();
    // Lists the folder the program was started in.
    void ListStartFolder();
    // Where the window starts when its start folder cannot be read.
    void StartInHomeFolder(const std::string& why);
    // Opens what Open was given, once it is known whether it is a folder.
    void OpenExamined(const std::filesystem::path& given, bool isFolder);
    // "フォルダが応答しません: " in the language of the window, before the folder.
    static QString NotAnswering();
    void SayNotAnswering(const QString& folder);
    void SayAnsweringAgain();
    // The path step, with what the file list knows of the record's folder.
    std::function<pomu::ReportPaths()> PathStepFor(const std::filesystem::path& chosen);

    bool acceptsDrops_ = false;
    // The latest of each: an older one's late answer is dropped.
    disk::FileSystem::TicketLine views_;
    disk::FileSystem::TicketLine saves_;
    disk::FileSystem::TicketLine opens_;
    bool viewing_ = false;  // the latest view's record is being read
    bool opening_ = false;  // the path given to Open is being examined
    int saving_ = 0;        // report runs under way
    // The status line before a folder stopped answering, while it says so.
    std::optional<QString> beforeNotAnswering_;
    // The file list's names as the letter-case lookup takes them, made off the window's thread
    // the first time a record of that listing is looked up.
    std::shared_ptr<struct ListedNames> listedNames_;
    // The file of the record on show, watched: when the game saves over it, the view is read
    // again.
    disk::FileWatch recordOnShow_{files_, this, [this] { ReadRecordOnShowAgain(); }};
    QString shownBefore_;  // the record on show before the one on show now, to compare with
    QString startFolder_;  // the folder the program was started in; empty when it is gone
};

extern TForm1* Form1;
