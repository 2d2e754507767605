#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QString>
#include <array>
#include <optional>

#include "record/record_image.h"
#include "ui/disk/FileSystem.h"
#include "ui/disk/FileWatch.h"
#include "ui/vcl/Forms.h"
#include "ui/vcl/Grids.h"
#include "ui/vcl/StdCtrls.h"

// The compare window: two records side by side, what changed between them marked. It is not
// modal, reads its records off the window's thread, and reads them again when either is
// written; the user swaps which one is the older.
class TForm3 : public vcl::TForm {
    Q_DECLARE_TR_FUNCTIONS(Form3)

  public:
    // `files`: the file-system work of the window it was opened from, else its own.
    explicit TForm3(QWidget* parent = nullptr,
                    std::shared_ptr<disk::FileSystem> files = std::make_shared<disk::FileSystem>());

    QLabel* OlderHeading;
    QLabel* NewerHeading;
    std::array<QLabel*, 3> BoxLabels;  // operation name, turn or formation, comment
    std::array<vcl::TEdit*, 3> OlderBoxes;
    std::array<QLabel*, 3> BoxSigns;  // ≠ or ＝
    std::array<vcl::TEdit*, 3> NewerBoxes;
    vcl::TStatusLine* Summary;
    vcl::TButton* SwapButton;
    vcl::TStringGrid* CharacterGrid;  // the 12 x 22 grid of the record view
    vcl::TStringGrid* StockGrid;      // headings, then each group's title and its counters
    vcl::TBitBtn* CloseButton;

    // Compares the records at these paths (as FromPath gives them) and follows them on the disk.
    void Compare(const QString& older, const QString& newer);
    // Compares two records as given (two versions of a record's history), each headed by its
    // title with `tip` as its tooltip; nothing is read or followed on the disk.
    struct Shown {
        QString title, tip;
        pomu::RecordImage image;
    };
    void CompareImages(const Shown& older, const Shown& newer);
    void SwapButtonClick();
    QString OlderFile() const { return olderFile_; }
    QString NewerFile() const { return newerFile_; }
    // True while the records are being read.
    bool Reading() const { return reading_; }
    // All the window's work with the file system (see disk::FileSystem).
    disk::FileSystem& FileSystem() { return *files_; }

  private:
    void ReadRecords();
    void ShowCompare();
    void ShowTitles();

    QString olderFile_, newerFile_;
    QString olderTitle_, newerTitle_, olderTip_, newerTip_;
    std::optional<pomu::RecordImage> older_, newer_;  // as last read, to swap without the disk
    std::shared_ptr<disk::FileSystem> files_;
    disk::FileSystem::TicketLine reads_;  // an older reading's late answer is dropped
    bool reading_ = false;
    disk::FileWatch olderWatch_{files_, this, [this] { ReadRecords(); }};
    disk::FileWatch newerWatch_{files_, this, [this] { ReadRecords(); }};
};

// The window of `pomu --compare`; the windows opened from the file list have no global.
extern TForm3* Form3;
