/*
 * Charts how the characters' abilities grow over a sequence of records, and gives the same numbers
 * as a table, as clipboard text and as a PNG. ShowGrowthOf sets the record and goes through
 * ChooseSource to Read, which starts one of two background readings; both turn their results into
 * steps and hand them to Show. Show keeps the steps and ShowAbility draws them, so changing the
 * ability redraws from memory and reads nothing. The window's fields are changed in the answers,
 * not in the background work itself, and an answer that a newer reading has overtaken is dropped.
 */
#include "ui/Unit5.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>
#include <utility>

#include "history/history_texts.h"
#include "record/record_file.h"
#include "reports/record_compare.h"
#include "reports/record_location.h"
#include "reports/record_view.h"
#include "ui/Unit4.h"
#include "ui/path/PathText.h"
#include "ui/vcl/Accessibility.h"
#include "ui/vcl/FormLayout.h"

namespace {

namespace words = pomu::history_text;

// The growth window's stored layout: positions and sizes at 120 pixels per inch, the place in
// the tab order and the hint of every control; the texts come from the core.
// clang-format off
constexpr vcl::TControlLayout kLayout[] = {
    // name          left top  width height tab  text     hint
    {"SourceBox",    8,   8,   220,  25,    0,   nullptr, nullptr},
    {"AbilityBox",   236, 8,   120,  25,    1,   nullptr, nullptr},
    {"Summary",      364, 8,   724,  25,    -1,  nullptr, nullptr},
    {"Chart",        8,   41,  1080, 400,   2,   nullptr, nullptr},
    {"Table",        8,   449, 1080, 200,   3,   nullptr, nullptr},
    {"CopyButton",   8,   657, 200,  25,    4,   nullptr, nullptr},
    {"SaveButton",   216, 657, 200,  25,    5,   nullptr, nullptr},
    {"CloseButton",  958, 657, 130,  25,    6,   nullptr, nullptr},
};
// clang-format on

// clang-format off
constexpr vcl::TAccessibleText kAccessible[] = {
    {"SourceBox",   QT_TRANSLATE_NOOP("Form5", "グラフの記録"),     QT_TRANSLATE_NOOP("Form5", "この記録の版を記録した順に、またはフォルダの記録を一覧の順に表示します")},
    {"AbilityBox",  QT_TRANSLATE_NOOP("Form5", "能力"),             QT_TRANSLATE_NOOP("Form5", "グラフに表示する能力を選びます")},
    {"Summary",     QT_TRANSLATE_NOOP("Form5", "選んだ点"),         QT_TRANSLATE_NOOP("Form5", "キーボードかマウスで選んだ点のキャラクター、記録と値を表示します")},
    {"Chart",       QT_TRANSLATE_NOOP("Form5", "成長グラフ"),       QT_TRANSLATE_NOOP("Form5", "キャラクターごとの能力のレベルを線で表示します。矢印キーで点を選び、Enterでその線を強調します")},
    {"Table",       QT_TRANSLATE_NOOP("Form5", "成長の表"),         QT_TRANSLATE_NOOP("Form5", "グラフと同じ値を、キャラクターごとの行、記録ごとの列で表示します")},
    {"CopyButton",  QT_TRANSLATE_NOOP("Form5", "表をコピー"),       QT_TRANSLATE_NOOP("Form5", "表をタブ区切りのテキストとしてクリップボードにコピーします")},
    {"SaveButton",  QT_TRANSLATE_NOOP("Form5", "画像で保存"),       QT_TRANSLATE_NOOP("Form5", "グラフをPNG画像として保存します")},
    {"CloseButton", QT_TRANSLATE_NOOP("Form5", "閉じる"),           QT_TRANSLATE_NOOP("Form5", "この画面を閉じます")},
};
// clang-format on

consteval const vcl::TControlLayout& LayoutOf(std::string_view name) {
    // Being consteval, the lookup is finished while compiling; the reference it gives must be to
    // an object of static storage, as the entries of kLayout are.
    return vcl::LayoutOf(kLayout, name);
}
// Seven controls hold the places 0 to 6, once each; Summary has -1 instead of a place.
static_assert(vcl::TabOrderIsSound(kLayout), "two controls share a place in the tab order");
static_assert(vcl::EveryControlIsNamed(kLayout, kAccessible),
              "every control of the layout needs its accessible texts");

// A text of the records, Shift-JIS.
QString Text(std::string_view shiftJis) { return vcl::FromShiftJis(shiftJis); }

// The records of a folder in list order, read off the window's thread: those that cannot be
// read are left out.
struct FolderGrowth {
    // names[k] and growth[k] belong to the same record: both lists are appended to together, so
    // they stay equally long.
    std::vector<std::filesystem::path> names;
    std::vector<pomu::GrowthStep> growth;
};

// Uses nothing of the window, as it runs on another thread. The names are relative to the folder
// and are joined to it for loading. Of three records with the second unreadable, the first and
// third come back at positions 0 and 1, so no gap shows in the chart.
FolderGrowth ReadFolderGrowth(const std::filesystem::path& folder) {
    FolderGrowth read;
    for (const std::filesystem::path& name : pomu::RecordsIn(folder).names) {
        const pomu::Expected<pomu::RecordImage> image = pomu::LoadRecord(folder / name);
        if (!image) continue;
        read.names.push_back(name);
        read.growth.push_back(pomu::GrowthOf(*image));
    }
    return read;
}

// Where the picture is offered to be saved: the user's pictures, named after the ability.
QString SuggestedImage(int ability) {
    // Qt gives an empty string when it cannot determine the place; without the home folder to fall
    // back on, the suggestion would begin at the root. The ability must be a valid index into
    // kAbilityNames, since it is not checked here.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    return folder + QStringLiteral("/growth-") +
           QString::fromLatin1(pomu::kAbilityNames[static_cast<std::size_t>(ability)]) +
           QStringLiteral(".png");
}

}  // namespace

// history_ is built from the member files_, as the parameter has been moved from by then. This
// relies on the class declaring files_ before history_: members are initialised in the order of
// declaration, not in the order written here.
TForm5::TForm5(QWidget* parent, std::shared_ptr<disk::FileSystem> files,
               const disk::RecordHistory* history)
    : vcl::TForm(parent), files_(std::move(files)), history_(files_, this, history) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(vcl::Translated(words::kGrowthTitle));
    SetBounds(100, 40, 1112, 732);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    SourceBox = vcl::Placed(new vcl::TComboBox(this), LayoutOf("SourceBox"));
    // The order matters: index 0 is the versions and 1 the folder, both in the box's OnChange and
    // in ChooseSource.
    SourceBox->addItems({vcl::Translated(words::kOfVersions), vcl::Translated(words::kOfFolder)});
    AbilityBox = vcl::Placed(new vcl::TComboBox(this), LayoutOf("AbilityBox"));
    for (const std::string_view ability : pomu::kAbilityNames) {
        // Added in the order of kAbilityNames, so the box's index serves directly as the ability's
        // index in the growth data and in the suggested file name.
        AbilityBox->addItem(
            QString::fromLatin1(ability.data(), static_cast<qsizetype>(ability.size())));
    }
    Summary = vcl::Placed(new vcl::TStatusLine(this), LayoutOf("Summary"));
    Chart = vcl::Placed(new vcl::TLineChart(this), LayoutOf("Chart"));
    // Starts with the name column alone, and a heading row above a row per character. Show sets
    // the number of columns for the steps; the rows stay as made here.
    Table =
        vcl::Placed(new vcl::TStringGrid(this, 1, 1 + pomu::kCharacterCount), LayoutOf("Table"));
    CopyButton = vcl::Placed(new vcl::TButton(this), LayoutOf("CopyButton"));
    CopyButton->setText(vcl::Translated(words::kCopyTable));
    SaveButton = vcl::Placed(new vcl::TButton(this), LayoutOf("SaveButton"));
    SaveButton->setText(vcl::Translated(words::kSaveImage));
    CloseButton = vcl::Placed(new vcl::TBitBtn(this), LayoutOf("CloseButton"));
    CloseButton->setText(vcl::Translated(pomu::compare_text::kClose));
    CloseButton->SetKind(vcl::bkClose);
    SetCancelButton(CloseButton);  // Esc closes the window
    vcl::SetAccessibleTexts(this, kAccessible);
    vcl::ApplyTabOrder(this, kLayout);

    SourceBox->OnChange = [this] {
        ChooseSource(SourceBox->currentIndex() == 0 ? Source::kVersions : Source::kFolder);
    };
    AbilityBox->OnChange = [this] { ChooseAbility(AbilityBox->currentIndex()); };
    CopyButton->OnClick = [this] { CopyButtonClick(); };
    SaveButton->OnClick = [this] { SaveButtonClick(); };
    Chart->OnPointChanged = [this](const QString& point) { Summary->SetShownText(point); };
    // The default answer is a file dialog, which gives an empty string when cancelled. Whatever
    // replaces it must keep to that, as SaveButtonClick takes empty for no.
    ChooseImageFile = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, vcl::Translated(words::kSaveImageTitle),
                                            suggested, QStringLiteral("PNG (*.png)"));
    };
    Chart->setFocus();
}

// The record is set first because ChooseSource starts reading at once.
void TForm5::ShowGrowthOf(const QString& record, Source source) {
    record_ = record;
    ChooseSource(source);
}

// Called by the box and by code alike. Setting the index brings the box into step with a choice
// made by code; after the user's own choice it already has that index. The reading starts even if
// the source is the same as before.
void TForm5::ChooseSource(Source source) {
    source_ = source;
    SourceBox->setCurrentIndex(source == Source::kVersions ? 0 : 1);
    Read();
}

void TForm5::ChooseAbility(int ability) {
    AbilityBox->setCurrentIndex(ability);
    ShowAbility();
}

void TForm5::Read() {
    // Numbers the reading, while reading_ counts those still unanswered. If the user picks the
    // versions (1) and then the folder (2) before an answer comes, the versions' answer carries 1,
    // differs from 2 and is dropped, whichever arrives first.
    ++readings_;
    if (source_ == Source::kVersions) {
        ReadVersions();
    } else {
        ReadFolder();
    }
}

void TForm5::ReadVersions() {
    ++reading_;
    history_.Read(
        record_, true, [this, reading = readings_](const disk::RecordHistory::Versions& read) {
            // Counted down before the check for an overtaken reading: a dropped answer is finished
            // too, and Busy would otherwise stay true.
            --reading_;
            if (reading != readings_) return;
            if (!read.why.isEmpty()) {
                // Clears the old chart first, since Show writes its own text into Summary; the
                // reason for the failure must come after it to remain visible.
                Show({});
                Summary->SetShownText(vcl::Translated(words::kHistoryUnavailable) + read.why);
                return;
            }
            std::vector<Step> steps;
            for (const pomu::ListedVersion& version : read.listed) {
                const QString number = QString::number(version.number);
                // For version 3 the name is the word for version, then "3 (", the time first seen
                // and ")"; the label is just "3", short enough for the axis and the grid's
                // headings.
                steps.push_back({vcl::Translated(words::kVersion) + number + QStringLiteral(" (") +
                                     SeenText(version.version.firstSeen) + QStringLiteral(")"),
                                 number, pomu::GrowthOf(pomu::ImageFromBytes(version.bytes))});
            }
            Show(std::move(steps));
        });
}

void TForm5::ReadFolder() {
    ++reading_;
    // The work captures its own copy of the folder and not the window, so a later change of
    // record_ cannot reach a reading under way.
    const std::filesystem::path folder = paths::ToPath(record_).parent_path();
    files_->Run<FolderGrowth>(
        this, {"growth", paths::FromPath(folder), paths::FromPath(folder), {}},
        [folder] { return ReadFolderGrowth(folder); },
        [this, reading = readings_](const FolderGrowth& read) {
            --reading_;
            if (reading != readings_) return;
            std::vector<Step> steps;
            for (std::size_t k = 0; k < read.names.size(); ++k) {
                // A record "A1.dat" has that whole name in the tooltip and the copied table, and
                // "A1" on the axis.
                const QString name = paths::ShownName(read.names[k]);
                steps.push_back({name, paths::ShownName(read.names[k].stem()), read.growth[k]});
            }
            Show(std::move(steps));
        });
}

void TForm5::Show(std::vector<Step> steps) {
    steps_ = std::move(steps);
    // One column for the characters' names and one per step; with no steps the name column
    // remains. TableText relies on this count when it looks up steps_ by column.
    Table->SetColCount(1 + static_cast<int>(steps_.size()));
    Summary->SetShownText(steps_.empty() ? vcl::Translated(words::kNothingToChart) : QString());
    ShowAbility();
}

// Refills the headings, cells and chart lines from steps_ for the ability in the box. It needs the
// column count that Show has set.
void TForm5::ShowAbility() {
    const int ability = AbilityBox->currentIndex();
    QStringList names, labels;
    for (const Step& step : steps_) {
        names << step.name;
        labels << step.label;
    }
    std::vector<vcl::TLineChart::Line> lines(pomu::kCharacterCount);
    Table->SetCell(0, 0, pomu::kTitles[pomu::kNameColumn]);
    // Column 0 holds the names, so column 1 belongs to steps_[0].
    for (int col = 1; col <= static_cast<int>(steps_.size()); ++col) {
        Table->SetShownCell(col, 0, steps_[col - 1].label);
    }
    for (int character = 0; character < pomu::kCharacterCount; ++character) {
        const int row = pomu::RowOfCharacter(character);
        lines[character].name = Text(pomu::Trimmed(pomu::RosterNames[character]));
        Table->SetCell(0, row, pomu::Trimmed(pomu::RosterNames[character]));
        for (std::size_t step = 0; step < steps_.size(); ++step) {
            // A missing level still takes its place, which keeps the values in line with the
            // steps: levels 40, none and 45 give the chart three values with the middle one empty,
            // and the table "40", "-" and "45".
            const std::optional<int> level =
                pomu::ChartLevel(steps_[step].growth[character][ability]);
            lines[character].values.push_back(level);
            Table->SetShownCell(static_cast<int>(step) + 1, row,
                                level ? QString::number(*level) : QStringLiteral("-"));
        }
    }
    Chart->SetData(AbilityBox->currentText(), names, labels, std::move(lines));
}

// Reads the cells back from the grid, so the text has the ability shown at the moment. Tabs go
// between cells and a line break after every row, the last included: two steps give three cells
// and two tabs a row.
QString TForm5::TableText() const {
    QString text;
    for (int row = 0; row < Table->RowCount(); ++row) {
        for (int col = 0; col < Table->ColCount(); ++col) {
            if (col > 0) text += QLatin1Char('\t');
            // The steps' whole names head the columns.
            text += row == 0 && col > 0 ? steps_[col - 1].name : Table->Cell(col, row);
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

void TForm5::CopyButtonClick() {
    QGuiApplication::clipboard()->setText(TableText());
    Summary->SetShownText(vcl::Translated(words::kTableCopied));
}

void TForm5::SaveButtonClick() {
    const QString out = ChooseImageFile(SuggestedImage(AbilityBox->currentIndex()));
    if (out.isEmpty()) return;
    // Drawn here, written off the window's thread, whole or not at all.
    const QImage picture = Chart->grab().toImage();
    // Set before the work is handed over, so that Busy covers the whole time until the answer,
    // which clears it on success and failure alike.
    saving_ = true;
    const std::filesystem::path path = paths::ToPath(out);
    files_->Run<bool>(
        this, {"export", paths::FromPath(path.parent_path()), out, {}},
        [picture, out, path] {
            // Never through a link: it would write where the link points.
            std::error_code error;
            // A name that does not exist yet is not a link, so a new file goes on to be written.
            if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)))
                return false;
            // QSaveFile replaces the target only at commit. The steps are chained so that a failed
            // open or save never reaches it, and a file already there keeps its contents.
            QSaveFile file(out);
            return file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit();
        },
        [this, path](bool saved) {
            saving_ = false;
            Summary->SetShownText(vcl::Translated(saved ? words::kExported : words::kNotExported) +
                                  paths::ShownPath(path));
        });
}
