#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "reports/growth_series.h"
#include "ui/disk/FileSystem.h"
#include "ui/disk/RecordHistory.h"
#include "ui/vcl/Chart.h"
#include "ui/vcl/Forms.h"
#include "ui/vcl/Grids.h"
#include "ui/vcl/StdCtrls.h"

// The growth window: the squad's growth across a sequence of records, one ability at a time, a
// line per character; the same numbers as a table under the chart. The sequence is a record's
// versions in the order seen, or the records of its folder in list order, as the user chooses.
// It is not modal and reads off the window's thread.
class TForm5 : public vcl::TForm {
    Q_DECLARE_TR_FUNCTIONS(Form5)

  public:
    // `files` and `history`: the file-system work and the history of the window it was opened
    // from, else its own.
    explicit TForm5(QWidget* parent = nullptr,
                    std::shared_ptr<disk::FileSystem> files = std::make_shared<disk::FileSystem>(),
                    const disk::RecordHistory* history = nullptr);

    vcl::TComboBox* SourceBox;   // the record's versions, or its folder's records
    vcl::TComboBox* AbilityBox;  // AP, AG, AA, CC, DEF, SCT
    vcl::TStatusLine* Summary;   // the point with the focus or under the mouse
    vcl::TLineChart* Chart;
    vcl::TStringGrid* Table;  // a row per character, a column per step
    vcl::TButton* CopyButton;
    vcl::TButton* SaveButton;
    vcl::TBitBtn* CloseButton;

    enum class Source { kVersions, kFolder };
    // Charts the growth across the versions of the record at this path (as FromPath gives
    // it), or across the records of its folder.
    void ShowGrowthOf(const QString& record, Source source);
    void ChooseSource(Source source);
    void ChooseAbility(int ability);  // an AbilityIndex
    // The table as TSV, put on the clipboard.
    QString TableText() const;
    void CopyButtonClick();
    // Asks where to save the chart as a PNG, and saves it.
    void SaveButtonClick();
    // Where the user wants the picture (`suggested` offered), or empty; the tests answer it.
    std::function<QString(const QString& suggested)> ChooseImageFile;
    // True while records are read or the picture saved.
    bool Busy() const { return reading_ > 0 || saving_; }

  private:
    struct Step {
        QString name;   // the table's and the tooltip's
        QString label;  // along the chart's axis
        pomu::GrowthStep growth;
    };
    void Read();
    void ReadVersions();
    void ReadFolder();
    void Show(std::vector<Step> steps);
    void ShowAbility();

    QString record_;
    Source source_ = Source::kVersions;
    std::vector<Step> steps_;
    std::shared_ptr<disk::FileSystem> files_;
    disk::RecordHistory history_;
    int reading_ = 0;
    int readings_ = 0;  // only the latest reading is shown: the user may choose again meanwhile
    bool saving_ = false;
};
