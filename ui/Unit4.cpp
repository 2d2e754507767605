/*
 * Builds the window that lists the kept versions of one record, shows the one chosen, compares two
 * and exports one to a file. ReadVersions fills versions_, oldest first, while the grid lists them
 * newest first; ChooseVersions and Chosen translate between the two orders. A change of selection
 * runs ShowChosen, which fetches missing bytes into bytes_, calls itself again when they arrive,
 * and enables the two buttons only when the bytes they need are there. The button handlers rely on
 * that. Exporting goes in steps: ask for a path, look whether something is there, ask about
 * replacing it, then write.
 */
#include "ui/Unit4.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <algorithm>
#include <set>
#include <utility>

#include "history/history_texts.h"
#include "reports/record_compare.h"
#include "reports/record_location.h"
#include "reports/record_view.h"
#include "ui/ShownTexts.h"
#include "ui/Unit3.h"
#include "ui/path/PathText.h"
#include "ui/vcl/Accessibility.h"
#include "ui/vcl/FormLayout.h"

TForm4* Form4 = nullptr;

namespace {

namespace words = pomu::history_text;

// The history window's stored layout: positions and sizes at 120 pixels per inch, the place in
// the tab order and the hint of every control; the texts come from the core. The view of a
// version is laid out as the main window's.
// clang-format off
constexpr vcl::TControlLayout kLayout[] = {
    // name            left top  width height tab  text     hint
    {"SlotHeading",    8,   8,   560,  21,    -1,  nullptr, nullptr},
    {"VersionGrid",    8,   36,  560,  385,   0,   nullptr, nullptr},
    {"Summary",        8,   429, 560,  23,    1,   nullptr, nullptr},
    {"CompareButton",  8,   460, 276,  25,    2,   nullptr, nullptr},
    {"ExportButton",   292, 460, 276,  25,    3,   nullptr, nullptr},
    {"OperationBox",   580, 8,   385,  23,    4,   nullptr, nullptr},
    {"TurnBox",        972, 8,   121,  23,    5,   nullptr, nullptr},
    {"CommentBox",     580, 40,  513,  23,    6,   nullptr, nullptr},
    {"CharacterGrid",  580, 72,  513,  380,   7,   nullptr, nullptr},
    {"CloseButton",    963, 460, 130,  25,    8,   nullptr, nullptr},
};
// clang-format on

// What assistive technology says of each control: what it is, and what it does. A label is
// named by the text it shows.
// clang-format off
constexpr vcl::TAccessibleText kAccessible[] = {
    {"SlotHeading",   nullptr,              QT_TRANSLATE_NOOP("Form4", "履歴を表示している記録のファイル名を表示します")},
    {"VersionGrid",   QT_TRANSLATE_NOOP("Form4", "記録した版"),         QT_TRANSLATE_NOOP("Form4", "記録した版を新しい順に表示します。一つ選ぶとその内容を、二つ選ぶと比べられます")},
    {"Summary",       QT_TRANSLATE_NOOP("Form4", "履歴の状態"),         QT_TRANSLATE_NOOP("Form4", "記録した版の数か、履歴が使えない理由を表示します")},
    {"CompareButton", QT_TRANSLATE_NOOP("Form4", "二つを比べる"),       QT_TRANSLATE_NOOP("Form4", "選んだ二つの版を、古い版から新しい版へ比べます")},
    {"ExportButton",  QT_TRANSLATE_NOOP("Form4", "この版を書き出す"),   QT_TRANSLATE_NOOP("Form4", "選んだ版を記録のファイルとして書き出します")},
    {"OperationBox",  QT_TRANSLATE_NOOP("Form4", "作戦名"),             QT_TRANSLATE_NOOP("Form4", "選んだ版の作戦名を表示します")},
    {"TurnBox",       QT_TRANSLATE_NOOP("Form4", "ターン"),             QT_TRANSLATE_NOOP("Form4", "選んだ版のターン数か編成かを表示します")},
    {"CommentBox",    QT_TRANSLATE_NOOP("Form4", "コメント"),           QT_TRANSLATE_NOOP("Form4", "選んだ版のコメントを表示します")},
    {"CharacterGrid", QT_TRANSLATE_NOOP("Form4", "キャラクター一覧"),   QT_TRANSLATE_NOOP("Form4", "選んだ版のキャラクターごとの能力のレベル、ローダーと武器を表示します")},
    {"CloseButton",   QT_TRANSLATE_NOOP("Form4", "閉じる"),             QT_TRANSLATE_NOOP("Form4", "この画面を閉じます")},
};
// clang-format on

consteval const vcl::TControlLayout& LayoutOf(std::string_view name) {
    return vcl::LayoutOf(kLayout, name);
}
// The heading label has -1 and takes no place in the order.
static_assert(vcl::TabOrderIsSound(kLayout), "two controls share a place in the tab order");
static_assert(vcl::EveryControlIsNamed(kLayout, kAccessible),
              "every control of the layout needs its accessible texts");

// A text of the records, Shift-JIS.
QString Text(std::string_view shiftJis) { return vcl::FromShiftJis(shiftJis); }

// The version list's columns.
enum VersionColumn { kNumber, kSeen, kTurn, kOperation, kChanged, kVersionColumns };

// A version as the compare window heads it: the record's name, the version's number and time.
QString VersionTitle(const QString& record, const pomu::ListedVersion& version) {
    // The numbers are filled into the literal before the name is joined on, so a "%1" in a file
    // name is left as it is.
    return paths::ShownName(paths::ToPath(record).filename()) +
           QStringLiteral("  %1: %2").arg(version.number).arg(SeenText(version.version.firstSeen));
}

// Where a version is offered to be written: the user's documents, named after its record and
// number (RECORD01-3.BIN), out of the game's folder.
QString SuggestedExport(const QString& record, int number) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a documents folder the home folder is offered, so the suggestion stays a full path.
    if (folder.isEmpty()) folder = QDir::homePath();
    const std::filesystem::path name = paths::ToPath(record).filename();
    std::filesystem::path suggested = name.stem();
    suggested += "-" + std::to_string(number);
    // The extension brings its own dot. The number goes between stem and extension, so the
    // suggested name differs from the record's own.
    suggested += name.extension();
    return paths::FromPath(paths::ToPath(folder) / suggested);
}

}  // namespace

// Gives the time in the local time zone, to the second; the milliseconds are left out.
QString SeenText(std::int64_t milliseconds) {
    return QDateTime::fromMSecsSinceEpoch(milliseconds)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// history_ is built from the member files_ and not from the parameter, which has been moved from
// by then.
TForm4::TForm4(QWidget* parent, std::shared_ptr<disk::FileSystem> files,
               const disk::RecordHistory* history)
    : vcl::TForm(parent), files_(std::move(files)), history_(files_, this, history) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(vcl::Translated(words::kHistoryTitle));
    SetBounds(140, 60, 1117, 538);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    SlotHeading = vcl::Placed(new QLabel(this), LayoutOf("SlotHeading"));
    // Starts with the heading row alone; ShowVersions sets the real number of rows.
    VersionGrid =
        vcl::Placed(new vcl::TStringGrid(this, kVersionColumns, 1), LayoutOf("VersionGrid"));
    // A version is a whole row, so a click on one cell selects the row, and extended selection
    // lets a second version be added for the compare.
    VersionGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    VersionGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const pomu::l10n::Text headings[] = {
        words::kNumberColumn, words::kSeenColumn, pomu::compare_text::kTurnLabel,
        pomu::compare_text::kOperationLabel, words::kChangedColumn};
    for (int col = 0; col < kVersionColumns; ++col) {
        VersionGrid->SetShownCell(col, 0, vcl::Translated(headings[col]));
    }
    Summary = vcl::Placed(new vcl::TStatusLine(this), LayoutOf("Summary"));
    CompareButton = vcl::Placed(new vcl::TButton(this), LayoutOf("CompareButton"));
    CompareButton->setText(vcl::Translated(words::kCompareTwo));
    ExportButton = vcl::Placed(new vcl::TButton(this), LayoutOf("ExportButton"));
    ExportButton->setText(vcl::Translated(words::kExportVersion));
    OperationBox = vcl::Placed(new vcl::TEdit(this), LayoutOf("OperationBox"));
    TurnBox = vcl::Placed(new vcl::TEdit(this), LayoutOf("TurnBox"));
    CommentBox = vcl::Placed(new vcl::TEdit(this), LayoutOf("CommentBox"));
    for (vcl::TEdit* box : {OperationBox, TurnBox, CommentBox}) box->setReadOnly(true);
    CharacterGrid = vcl::Placed(new vcl::TStringGrid(this, pomu::kGridColumns, pomu::kGridRows),
                                LayoutOf("CharacterGrid"));
    CloseButton = vcl::Placed(new vcl::TBitBtn(this), LayoutOf("CloseButton"));
    CloseButton->setText(vcl::Translated(pomu::compare_text::kClose));
    CloseButton->SetKind(vcl::bkClose);
    SetCancelButton(CloseButton);  // Esc closes the window
    vcl::SetAccessibleTexts(this, kAccessible);
    vcl::ApplyTabOrder(this, kLayout);

    CompareButton->OnClick = [this] { CompareButtonClick(); };
    ExportButton->OnClick = [this] { ExportButtonClick(); };
    // ShowChosen works on the buttons, the boxes and the grid, so the connection is made after
    // they exist.
    connect(VersionGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ShowChosen(); });
    // Held as a function so that the choice of a file can be replaced. The dialog's own question
    // about overwriting is turned off, because ReplaceAsked puts it, with an added line for a file
    // named like a record.
    ChooseExportFile = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, vcl::Translated(words::kExportTitle), suggested,
                                            {}, nullptr, QFileDialog::DontConfirmOverwrite);
    };
    // Nothing is selected yet, so this call just disables both buttons.
    ShowChosen();
    VersionGrid->setFocus();
}

// Sets the record, its heading and its watch, then asks for the versions; the list itself is
// filled when the answer comes.
void TForm4::ShowHistoryOf(const QString& record) {
    record_ = record;
    SlotHeading->setText(vcl::Translated(words::kHistoryTitle) + QStringLiteral("  ") +
                         paths::ShownName(paths::ToPath(record).filename()));
    SlotHeading->setToolTip(paths::ShownPath(paths::ToPath(record)));
    recordWatch_.Watch(record);
    ReadVersions();
}

// Reads the list of versions and brings it into the grid without losing the selection. The record
// is given by record_, so that has to be set first.
void TForm4::ReadVersions() {
    // A count and not a flag, since a second reading may start before the first has answered.
    ++reading_;
    history_.Read(record_, false, [this](const disk::RecordHistory::Versions& read) {
        --reading_;
        // On failure only the summary changes; the list and the selection stay as they were.
        if (!read.why.isEmpty()) {
            Summary->SetShownText(vcl::Translated(words::kHistoryUnavailable) + read.why);
            return;
        }
        // The versions chosen stay chosen, wherever the new list puts them.
        std::vector<std::int64_t> chosen;
        // The ids are copied out before versions_ is replaced, because Chosen returns pointers
        // into it. Ids are kept rather than rows, as a new version moves the older ones down.
        for (const pomu::ListedVersion* version : Chosen()) chosen.push_back(version->version.id);
        // Must be noted before the assignment below, which would hide whether there was a list
        // before.
        const bool first = versions_.empty();
        versions_ = read.listed;
        ShowVersions();
        std::vector<int> numbers;
        for (const pomu::ListedVersion& version : versions_) {
            // A chosen version that is no longer in the new list simply drops out of the
            // selection.
            if (std::ranges::find(chosen, version.version.id) != chosen.end()) {
                numbers.push_back(version.number);
            }
        }
        // The newest version is shown until the user chooses.
        if (first && !versions_.empty()) numbers = {versions_.back().number};
        // Also called with no numbers, which clears the selection, so that rows selected in the
        // old list do not stand for other versions in the new one.
        ChooseVersions(numbers);
    });
}

// Writes versions_ into the grid from its end, so the newest is in row 1 and the oldest in the
// last row. Chosen and ChooseVersions depend on this order.
void TForm4::ShowVersions() {
    // One more than the versions, for the headings in row 0.
    VersionGrid->SetRowCount(1 + static_cast<int>(versions_.size()));
    int row = 1;
    for (auto version = versions_.rbegin(); version != versions_.rend(); ++version, ++row) {
        // A negative count marks a version with nothing before it to compare with; it is shown as
        // the first version. Zero is shown as a number.
        const int changedItems = version->version.changedItems;
        const QString cells[] = {QString::number(version->number),
                                 SeenText(version->version.firstSeen),
                                 TurnOrFormationText(version->version.turnOrFormation),
                                 Text(version->version.operationName),
                                 changedItems < 0 ? vcl::Translated(words::kFirstVersion)
                                                  : QString::number(changedItems)};
        for (int col = 0; col < kVersionColumns; ++col)
            VersionGrid->SetShownCell(col, row, cells[col]);
    }
    Summary->SetShownText(versions_.empty()
                              ? vcl::Translated(words::kNoVersions)
                              : vcl::Translated(words::kVersionsKept).arg(versions_.size()));
}

// Selects the rows of these version numbers in place of the present selection. It relies on
// versions_ being numbered from 1 upwards without gaps.
void TForm4::ChooseVersions(const std::vector<int>& numbers) {
    QItemSelection selection;
    const int count = static_cast<int>(versions_.size());
    for (const int number : numbers) {
        // A number outside the list would give the heading row or a row past the end, so it is
        // passed over.
        if (number < 1 || number > count) continue;
        // With 5 versions, number 5 gives row 1 and number 2 gives row 4.
        const int row = count - number + 1;  // newest first
        selection.select(VersionGrid->model()->index(row, 0),
                         VersionGrid->model()->index(row, kVersionColumns - 1));
    }
    // The rows are gathered first and selected in one step, so ShowChosen does not run for half a
    // selection.
    VersionGrid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// Gives the selected versions, oldest first. The pointers lead into versions_ and hold only until
// that is next assigned.
std::vector<const pomu::ListedVersion*> TForm4::Chosen() const {
    // The selection comes cell by cell, five for a full row; the set leaves each row once and in
    // order.
    std::set<int> rows;
    for (const QModelIndex& cell : VersionGrid->selectionModel()->selectedIndexes()) {
        // Row 0 holds the headings and is no version.
        if (cell.row() >= 1) rows.insert(cell.row());
    }
    std::vector<const pomu::ListedVersion*> chosen;
    const int count = static_cast<int>(versions_.size());
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {  // the oldest is the lowest
        // The reverse of the sum in ChooseVersions: with 5 versions and rows 1 and 4 selected, row
        // 4 gives versions_[1], number 2, and then row 1 gives versions_[4], number 5. The check
        // skips rows beyond the present list.
        if (*row <= count) chosen.push_back(&versions_[count - *row]);
    }
    return chosen;
}

// Gives null for a version whose bytes have not been fetched. Callers may dereference the result
// only after ShowChosen has found nothing missing.
const std::string* TForm4::BytesOf(const pomu::ListedVersion& version) const {
    const auto bytes = bytes_.find(version.version.id);
    return bytes == bytes_.end() ? nullptr : &bytes->second;
}

// Brings buttons and view into line with the selection. It runs on each change of selection and
// again when fetched bytes arrive.
void TForm4::ShowChosen() {
    const std::vector<const pomu::ListedVersion*> chosen = Chosen();
    std::vector<std::int64_t> missing;
    for (const pomu::ListedVersion* version : chosen) {
        if (BytesOf(*version) == nullptr) missing.push_back(version->version.id);
    }
    // The buttons wait for the bytes as well as for the right number of versions, since their
    // handlers use the bytes without a check.
    CompareButton->setEnabled(chosen.size() == 2 && missing.empty());
    ExportButton->setEnabled(chosen.size() == 1 && missing.empty());
    // With more than two chosen neither button can work and no version is shown, so a wide
    // selection does not fetch the whole history.
    if (!missing.empty() && chosen.size() <= 2) {
        // Read once chosen, then shown if still chosen.
        ++fetching_;
        // While this runs the user may choose something else. The answer therefore does not show
        // what was asked for, but stores it and looks at the selection afresh.
        history_.ReadBytes(record_, missing, [this](const disk::RecordHistory::Bytes& read) {
            --fetching_;
            if (!read.why.isEmpty()) {
                Summary->SetShownText(vcl::Translated(words::kHistoryUnavailable) + read.why);
                return;
            }
            // Fetched bytes are kept by version id, so choosing the version again needs no second
            // reading. An id that is already there keeps its entry.
            bytes_.insert(read.of.begin(), read.of.end());
            ShowChosen();
        });
        return;
    }
    // With no version or several chosen, the view keeps what it last showed.
    if (chosen.size() != 1) return;
    // The bytes are there: with one version chosen and its bytes missing, the method has already
    // returned above.
    const pomu::RecordViewTexts view =
        pomu::BuildRecordView(pomu::ImageFromBytes(*BytesOf(*chosen[0])));
    // The record's own texts are Shift-JIS and go in as such; the turn or formation has been
    // turned into the window's words first.
    OperationBox->SetShiftJisText(view.operationName);
    TurnBox->SetShownText(TurnOrFormationText(view.turnOrFormation));
    CommentBox->SetShiftJisText(view.comment);
    for (int row = 0; row < pomu::kGridRows; ++row) {
        for (int col = 0; col < pomu::kGridColumns; ++col) {
            CharacterGrid->SetCell(col, row, view.cells[row][col]);
        }
    }
}

// Opens a compare window for the two chosen versions and returns it, or null if there are not two
// with their bytes at hand.
TForm3* TForm4::CompareButtonClick() {
    const std::vector<const pomu::ListedVersion*> chosen = Chosen();
    // The state of the button is checked too, as the method can be called without a click; it
    // tells that the bytes of both are there.
    if (chosen.size() != 2 || !CompareButton->isEnabled()) return nullptr;
    // Makes one side of the compare. Both sides share the record's path as their tooltip, so the
    // version's number and time in the title tell them apart.
    const auto shown = [this](const pomu::ListedVersion& version) {
        return TForm3::Shown{VersionTitle(record_, version),
                             paths::ShownPath(paths::ToPath(record_)),
                             pomu::ImageFromBytes(*BytesOf(version))};
    };
    auto* window = new TForm3(this, files_);
    // The window is not modal and nobody here keeps it, so it deletes itself when closed;
    // otherwise it would stay until this window goes.
    connect(window, &QDialog::finished, window, &QObject::deleteLater);
    // Chosen gives the oldest first, so the earlier version goes to the older side whichever was
    // clicked first.
    window->CompareImages(shown(*chosen[0]), shown(*chosen[1]));
    window->show();
    return window;
}

void TForm4::ExportButtonClick() {
    const std::vector<const pomu::ListedVersion*> chosen = Chosen();
    if (chosen.size() != 1 || !ExportButton->isEnabled()) return;
    const QString out = ChooseExportFile(SuggestedExport(record_, chosen[0]->number));
    // An empty path means the dialog was cancelled.
    if (out.isEmpty()) return;
    // Whether a file is there is the disk's to say, off the window's thread.
    writing_ = true;
    const std::filesystem::path path = paths::ToPath(out);
    files_->Run<bool>(
        this, {"export", paths::FromPath(path.parent_path()), out, {}},
        [path] {
            std::error_code error;
            // Asks about the name itself without following a link, so a link that leads nowhere
            // counts as being there. An error other than a missing file also differs from
            // not_found, so in doubt the user is asked.
            return std::filesystem::symlink_status(path, error).type() !=
                   std::filesystem::file_type::not_found;
        },
        [this, out, path, bytes = *BytesOf(*chosen[0])](bool there) {
            writing_ = false;
            // Refusing ends the export with nothing written. When the path is free no question is
            // put.
            if (there && !ReplaceAsked(out, pomu::IsRecordName(path.filename()))) return;
            // Passes on whether something was there; true means that the user has agreed to
            // replace it.
            WriteVersion(bytes, out, there);
        });
}

// Asks whether the file may be replaced and waits for the reply. A name like a record's adds a
// line to the question, as that file may be one of the game's.
bool TForm4::ReplaceAsked(const QString& out, bool isRecord) {
    QString question = vcl::Translated(words::kReplaceQuestion) + QStringLiteral("\n") +
                       paths::ShownPath(paths::ToPath(out));
    if (isRecord) question += QStringLiteral("\n") + vcl::Translated(words::kIsARecord);
    QMessageBox box(QMessageBox::Warning, vcl::Translated(words::kExportTitle), question,
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("ReplaceFile"));
    const QAbstractButton* replace =
        box.addButton(vcl::Translated(words::kReplace), QMessageBox::DestructiveRole);
    // Cancel is the default, so pressing Enter without reading does not replace the file.
    box.setDefaultButton(box.addButton(vcl::Translated(words::kCancel), QMessageBox::RejectRole));
    box.exec();
    // Compared by button, since these are the box's own buttons and not standard ones. Closing the
    // box in another way counts as a refusal.
    return box.clickedButton() == replace;
}

// Writes the version off the window's thread and reports the result in the summary. The job takes
// its own copy of the bytes, because the reference need not last until it runs.
void TForm4::WriteVersion(const std::string& bytes, const QString& out, bool replace) {
    writing_ = true;
    const std::filesystem::path path = paths::ToPath(out);
    files_->Run<pomu::Expected<void>>(
        this, {"export", paths::FromPath(path.parent_path()), out, {}},
        [path, bytes, replace] { return pomu::WriteVersionFile(path, bytes, replace); },
        [this, path](const pomu::Expected<void>& written) {
            writing_ = false;
            const QString shown = paths::ShownPath(path);
            // Both outcomes name the path; a failure adds the reason in brackets.
            Summary->SetShownText(written ? vcl::Translated(words::kExported) + shown
                                          : vcl::Translated(words::kNotExported) + shown +
                                                QStringLiteral(" (") +
                                                QString::fromStdString(written.error().message()) +
                                                QStringLiteral(")"));
        });
}
