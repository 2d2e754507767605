#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "history/version_list.h"
#include "ui/disk/FileSystem.h"
#include "ui/disk/FileWatch.h"
#include "ui/disk/RecordHistory.h"
#include "ui/vcl/Forms.h"
#include "ui/vcl/Grids.h"
#include "ui/vcl/StdCtrls.h"

class TForm3;

// The history window: the versions of one record's slot, newest first, each with the time it
// was first seen, its turn or formation, its operation name and how many items changed from
// the version before. One version chosen shows its view as the main window shows a record, and
// can be written out as a file; two chosen are compared, older to newer. It is not modal,
// reads the history off the window's thread and reads it again when the record is written.
class TForm4 : public vcl::TForm {
    Q_DECLARE_TR_FUNCTIONS(Form4)

  public:
    // `files` and `history`: the file-system work and the history of the window it was opened
    // from, else its own.
    explicit TForm4(QWidget* parent = nullptr,
                    std::shared_ptr<disk::FileSystem> files = std::make_shared<disk::FileSystem>(),
                    const disk::RecordHistory* history = nullptr);

    QLabel* SlotHeading;
    vcl::TStringGrid* VersionGrid;  // headings, then a version per row, newest first
    vcl::TStatusLine* Summary;
    vcl::TButton* CompareButton;
    vcl::TButton* ExportButton;
    vcl::TEdit* OperationBox;
    vcl::TEdit* TurnBox;
    vcl::TEdit* CommentBox;
    vcl::TStringGrid* CharacterGrid;  // the 12 x 22 grid of the record view
    vcl::TBitBtn* CloseButton;

    // Shows the history of the record at this path (as FromPath gives it), and follows it.
    void ShowHistoryOf(const QString& record);
    QString Record() const { return record_; }
    // The versions as last read, oldest first.
    const std::vector<pomu::ListedVersion>& Versions() const { return versions_; }
    // Chooses the versions with these numbers (from 1, the oldest), as the user would.
    void ChooseVersions(const std::vector<int>& numbers);
    // The versions chosen, oldest first.
    std::vector<const pomu::ListedVersion*> Chosen() const;
    // Opens the compare window of the two versions chosen: the older to the newer.
    TForm3* CompareButtonClick();
    // Asks where to write the version chosen, whether to replace a file that is there, and
    // writes it.
    void ExportButtonClick();
    // Where the user wants a version written (`suggested` offered), or empty when not; the
    // tests answer it themselves.
    std::function<QString(const QString& suggested)> ChooseExportFile;
    // True while the history is read or a version written.
    bool Busy() const { return reading_ > 0 || writing_ || fetching_ > 0; }
    disk::RecordHistory& History() { return history_; }

  private:
    void ReadVersions();
    void ShowVersions();
    void ShowChosen();
    void WriteVersion(const std::string& bytes, const QString& out, bool replace);
    bool ReplaceAsked(const QString& out, bool isRecord);

    QString record_;
    std::vector<pomu::ListedVersion> versions_;
    std::shared_ptr<disk::FileSystem> files_;
    disk::RecordHistory history_;
    // The bytes of the versions chosen so far, read when first chosen: the list itself needs none.
    std::map<std::int64_t, std::string> bytes_;
    const std::string* BytesOf(const pomu::ListedVersion& version) const;
    int reading_ = 0;  // the readings of the history under way
    bool writing_ = false;
    int fetching_ = 0;
    disk::FileWatch recordWatch_{files_, this, [this] {
                                     history_.Keep(record_);
                                     ReadVersions();
                                 }};
};

// When a version was first seen, in the user's time zone, as the windows show it.
QString SeenText(std::int64_t milliseconds);

// The window of `pomu --history`; the windows opened from the file list have no global.
extern TForm4* Form4;
