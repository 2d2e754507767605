/*
 * Builds the window that sets two records side by side and marks what differs. The pair arrives
 * either as two paths, which are watched and read off the window's thread, or as two images handed
 * in ready. Both ways end in older_ and newer_, from which ShowCompare fills the boxes, the grids
 * and the summary, so it may run only once both are set. Swapping exchanges the state of the two
 * sides, then compares again or, while a reading is under way, starts a new one. Each reading
 * takes a ticket, so that a late answer can be dropped.
 */
#include "ui/Unit3.h"

#include <utility>

#include "record/record_file.h"
#include "reports/outcome.h"
#include "reports/record_compare.h"
#include "reports/stock_report.h"
#include "ui/ShownTexts.h"
#include "ui/path/PathText.h"
#include "ui/vcl/Accessibility.h"
#include "ui/vcl/FormLayout.h"

TForm3* Form3 = nullptr;

namespace {

namespace words = pomu::compare_text;

// The compare window's stored layout: positions and sizes at 120 pixels per inch, the place
// in the tab order and the hint of every control; the texts come from the core.
// clang-format off
constexpr vcl::TControlLayout kLayout[] = {
    // name            left top  width height tab  text     hint
    {"OlderHeading",   104, 8,   430,  21,    -1,  nullptr, nullptr},
    {"NewerHeading",   596, 8,   430,  21,    -1,  nullptr, nullptr},
    {"BoxLabel0",      8,   36,  90,   23,    -1,  nullptr, nullptr},
    {"OlderBox0",      104, 36,  430,  23,    2,   nullptr, nullptr},
    {"BoxSign0",       540, 36,  50,   23,    -1,  nullptr, nullptr},
    {"NewerBox0",      596, 36,  430,  23,    3,   nullptr, nullptr},
    {"BoxLabel1",      8,   66,  90,   23,    -1,  nullptr, nullptr},
    {"OlderBox1",      104, 66,  430,  23,    4,   nullptr, nullptr},
    {"BoxSign1",       540, 66,  50,   23,    -1,  nullptr, nullptr},
    {"NewerBox1",      596, 66,  430,  23,    5,   nullptr, nullptr},
    {"BoxLabel2",      8,   96,  90,   23,    -1,  nullptr, nullptr},
    {"OlderBox2",      104, 96,  430,  23,    6,   nullptr, nullptr},
    {"BoxSign2",       540, 96,  50,   23,    -1,  nullptr, nullptr},
    {"NewerBox2",      596, 96,  430,  23,    7,   nullptr, nullptr},
    {"Summary",        8,   132, 700,  25,    0,   nullptr, nullptr},
    {"SwapButton",     716, 132, 310,  25,    1,   nullptr, nullptr},
    {"CharacterGrid",  8,   166, 700,  570,   8,   nullptr, nullptr},
    {"StockGrid",      716, 166, 310,  570,   9,   nullptr, nullptr},
    {"CloseButton",    896, 746, 130,  25,    10,  nullptr, nullptr},
};
// clang-format on

// What assistive technology says of each control: what it is, and what it does. A label is
// named by the text it shows.
// clang-format off
constexpr vcl::TAccessibleText kAccessible[] = {
    {"OlderHeading",  nullptr,              QT_TRANSLATE_NOOP("Form3", "古い記録のファイル名を表示します")},
    {"NewerHeading",  nullptr,              QT_TRANSLATE_NOOP("Form3", "新しい記録のファイル名を表示します")},
    {"BoxLabel0",     nullptr,              QT_TRANSLATE_NOOP("Form3", "右の二つの欄は二つの記録の作戦名です")},
    {"OlderBox0",     QT_TRANSLATE_NOOP("Form3", "古い記録 作戦名"),    QT_TRANSLATE_NOOP("Form3", "古い記録の作戦名を表示します")},
    {"BoxSign0",      nullptr,              QT_TRANSLATE_NOOP("Form3", "二つの記録の作戦名が違えば≠、同じなら＝を表示します")},
    {"NewerBox0",     QT_TRANSLATE_NOOP("Form3", "新しい記録 作戦名"),  QT_TRANSLATE_NOOP("Form3", "新しい記録の作戦名を表示します")},
    {"BoxLabel1",     nullptr,              QT_TRANSLATE_NOOP("Form3", "右の二つの欄は二つの記録のターン数か編成かです")},
    {"OlderBox1",     QT_TRANSLATE_NOOP("Form3", "古い記録 ターン"),    QT_TRANSLATE_NOOP("Form3", "古い記録のターン数か編成かを表示します")},
    {"BoxSign1",      nullptr,              QT_TRANSLATE_NOOP("Form3", "二つの記録のターン数か編成かが違えば≠、同じなら＝を表示します")},
    {"NewerBox1",     QT_TRANSLATE_NOOP("Form3", "新しい記録 ターン"),  QT_TRANSLATE_NOOP("Form3", "新しい記録のターン数か編成かを表示します")},
    {"BoxLabel2",     nullptr,              QT_TRANSLATE_NOOP("Form3", "右の二つの欄は二つの記録のコメントです")},
    {"OlderBox2",     QT_TRANSLATE_NOOP("Form3", "古い記録 コメント"),  QT_TRANSLATE_NOOP("Form3", "古い記録のコメントを表示します")},
    {"BoxSign2",      nullptr,              QT_TRANSLATE_NOOP("Form3", "二つの記録のコメントが違えば≠、同じなら＝を表示します")},
    {"NewerBox2",     QT_TRANSLATE_NOOP("Form3", "新しい記録 コメント"), QT_TRANSLATE_NOOP("Form3", "新しい記録のコメントを表示します")},
    {"Summary",       QT_TRANSLATE_NOOP("Form3", "比較の結果"),         QT_TRANSLATE_NOOP("Form3", "変わった項目の数を表示します")},
    {"SwapButton",    QT_TRANSLATE_NOOP("Form3", "新旧を入れ替える"),   QT_TRANSLATE_NOOP("Form3", "古い記録と新しい記録を入れ替えて比べ直します")},
    {"CharacterGrid", QT_TRANSLATE_NOOP("Form3", "キャラクターの比較"), QT_TRANSLATE_NOOP("Form3", "キャラクターごとの能力のレベル、ローダーと武器を表示します。変わったところは古い値と新しい値を矢印でつないで表示します")},
    {"StockGrid",     QT_TRANSLATE_NOOP("Form3", "在庫の比較"),         QT_TRANSLATE_NOOP("Form3", "武器、ローダー、航空機の在庫の数を、古い記録、新しい記録とその差で表示します")},
    {"CloseButton",   QT_TRANSLATE_NOOP("Form3", "閉じる"),             QT_TRANSLATE_NOOP("Form3", "この画面を閉じます")},
};
// clang-format on

// A control's entry in the layout, found while compiling: a misspelt name does not compile.
consteval const vcl::TControlLayout& LayoutOf(std::string_view name) {
    // Being consteval, the search leaves nothing to fail at run time; it works only while kLayout
    // itself stays constexpr.
    return vcl::LayoutOf(kLayout, name);
}
// The labels carry -1, which is no place in the order, so they may share it; the other numbers
// must differ from one another.
static_assert(vcl::TabOrderIsSound(kLayout), "two controls share a place in the tab order");
static_assert(vcl::EveryControlIsNamed(kLayout, kAccessible),
              "every control of the layout needs its accessible texts");

// The controls of each row of boxes: its label, the older record's box, the sign between them
// and the newer record's box.
struct BoxRowLayout {
    // These point into kLayout, which lasts as long as the program, so the rows can be
    // compile-time constants too.
    const vcl::TControlLayout *label, *older, *sign, *newer;
};
// The index is the box number used throughout the window: 0 for the operation name, 1 for the turn
// or formation, 2 for the comment.
constexpr BoxRowLayout kBoxRows[] = {
    {&LayoutOf("BoxLabel0"), &LayoutOf("OlderBox0"), &LayoutOf("BoxSign0"), &LayoutOf("NewerBox0")},
    {&LayoutOf("BoxLabel1"), &LayoutOf("OlderBox1"), &LayoutOf("BoxSign1"), &LayoutOf("NewerBox1")},
    {&LayoutOf("BoxLabel2"), &LayoutOf("OlderBox2"), &LayoutOf("BoxSign2"), &LayoutOf("NewerBox2")},
};

// A text of the records, Shift-JIS.
QString Text(std::string_view shiftJis) { return vcl::FromShiftJis(shiftJis); }

// Two records read for the compare, off the window's thread.
struct RecordPair {
    pomu::Expected<pomu::RecordImage> older, newer;  // or why each could not be opened
};

// Runs as the work of a file-system job, so it gets its paths as arguments and touches nothing of
// the window. The second record is loaded even if the first one failed.
RecordPair ReadPair(const std::filesystem::path& older, const std::filesystem::path& newer) {
    return {pomu::LoadRecord(older), pomu::LoadRecord(newer)};
}

constexpr int kStockColumns = 4;  // item, old, new, difference

// The stock grid's rows: the headings, then each of the stock report's groups, its title and
// its counters.
int StockRows() {
    // The row of headings comes first, hence 1 and not 0.
    int rows = 1;
    for (const pomu::StockGroup& group : pomu::kStockGroups) {
        // A group takes its title row and one row for each counter: two groups of 3 and 2 counters
        // would give 1 + 4 + 3 = 8 rows. ShowCompare steps through the rows in the same way, so a
        // change to one needs the same change in the other.
        rows += 1 + static_cast<int>(group.items.size());
    }
    return rows;
}

}  // namespace

// The file-system object is shared, so a window opened from another one can use that window's
// object and still hold it for as long as it needs it.
TForm3::TForm3(QWidget* parent, std::shared_ptr<disk::FileSystem> files)
    : vcl::TForm(parent), files_(std::move(files)) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(vcl::Translated(words::kTitle));
    SetBounds(120, 40, 1042, 813);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    OlderHeading = vcl::Placed(new QLabel(this), LayoutOf("OlderHeading"));
    NewerHeading = vcl::Placed(new QLabel(this), LayoutOf("NewerHeading"));
    const pomu::l10n::Text labels[] = {words::kOperationLabel, words::kTurnLabel,
                                       words::kCommentLabel};
    // Builds the rows by box number. labels, kBoxRows and the two arrays in ShowCompare must keep
    // the same order, or a text lands beside the wrong label.
    for (int box = 0; box < 3; ++box) {
        const BoxRowLayout& row = kBoxRows[box];
        BoxLabels[box] = vcl::Placed(new QLabel(vcl::Translated(labels[box]), this), *row.label);
        OlderBoxes[box] = vcl::Placed(new vcl::TEdit(this), *row.older);
        BoxSigns[box] = vcl::Placed(new QLabel(this), *row.sign);
        BoxSigns[box]->setAlignment(Qt::AlignCenter);
        NewerBoxes[box] = vcl::Placed(new vcl::TEdit(this), *row.newer);
        // The boxes only show what the records hold; nothing typed here could be written back.
        for (vcl::TEdit* edit : {OlderBoxes[box], NewerBoxes[box]}) edit->setReadOnly(true);
    }
    Summary = vcl::Placed(new vcl::TStatusLine(this), LayoutOf("Summary"));
    SwapButton = vcl::Placed(new vcl::TButton(this), LayoutOf("SwapButton"));
    SwapButton->setText(vcl::Translated(words::kSwap));
    // The size comes from the same constants that bound the loops in ShowCompare, so each compared
    // cell has a place in the grid.
    CharacterGrid = vcl::Placed(new vcl::TStringGrid(this, pomu::kGridColumns, pomu::kGridRows),
                                LayoutOf("CharacterGrid"));
    StockGrid =
        vcl::Placed(new vcl::TStringGrid(this, kStockColumns, StockRows()), LayoutOf("StockGrid"));
    for (vcl::TStringGrid* grid : {CharacterGrid, StockGrid}) {
        grid->SetDefaultCellSize(40, 24);
        grid->SetTextRoom(12, 6);
    }
    // One heading for each of the kStockColumns columns, in the order in which ShowCompare fills
    // its cells. They go into row 0, which is set here once; ShowCompare starts at row 1.
    const pomu::l10n::Text headings[] = {words::kItem, words::kOldColumn, words::kNewColumn,
                                         words::kDifference};
    for (int col = 0; col < kStockColumns; ++col) {
        StockGrid->SetShownCell(col, 0, vcl::Translated(headings[col]));
    }
    CloseButton = vcl::Placed(new vcl::TBitBtn(this), LayoutOf("CloseButton"));
    CloseButton->setText(vcl::Translated(words::kClose));
    CloseButton->SetKind(vcl::bkClose);
    SetCancelButton(CloseButton);  // Esc closes the window
    SwapButton->OnClick = [this] { SwapButtonClick(); };
    // Looks the controls up from the window, so it has to follow the creation of the last of them;
    // the same goes for the tab order below.
    vcl::SetAccessibleTexts(this, kAccessible);

    vcl::ApplyTabOrder(this, kLayout);
    CharacterGrid->setFocus();  // the arrow keys walk the cells at once
}

// Starts a compare by path. It returns before the records are read: the titles change at once, the
// rest when ReadRecords gets its answer.
void TForm3::Compare(const QString& older, const QString& newer) {
    olderFile_ = older;
    newerFile_ = newer;
    // The images of an earlier pair are dropped, so that a failed reading is reported and a swap
    // made meanwhile cannot compare records that no longer match the titles.
    older_.reset();
    newer_.reset();
    olderTitle_ = paths::ShownName(paths::ToPath(older).filename());
    newerTitle_ = paths::ShownName(paths::ToPath(newer).filename());
    olderTip_ = paths::ShownPath(paths::ToPath(older));
    newerTip_ = paths::ShownPath(paths::ToPath(newer));
    ShowTitles();
    // Following begins before the first reading, so that a write landing while that reading runs
    // can still set off another.
    olderWatch_.Watch(older);
    newerWatch_.Watch(newer);
    ReadRecords();
}

// Compares without the disk. What an earlier Compare left behind, its paths, its watches and its
// reading, is cleared first; otherwise a later change on the disk would put other records in place
// of these images.
void TForm3::CompareImages(const Shown& older, const Shown& newer) {
    olderFile_.clear();
    newerFile_.clear();
    // An empty path ends the following of the earlier file.
    olderWatch_.Watch({});
    newerWatch_.Watch({});
    reads_.Take();  // a reading under way is answered no more
    // The dropped answer would have cleared this flag, so it is cleared by hand. If it stayed
    // true, SwapButtonClick would start a reading with empty paths instead of comparing the
    // images.
    reading_ = false;
    olderTitle_ = older.title;
    newerTitle_ = newer.title;
    olderTip_ = older.tip;
    newerTip_ = newer.tip;
    older_ = older.image;
    newer_ = newer.image;
    ShowTitles();
    ShowCompare();
}

// Reads both records again even if only one changed, so one answer brings a matching pair.
// Compare, both watches and a swap made during a reading all come through here.
void TForm3::ReadRecords() {
    reading_ = true;
    // Taking a new ticket makes an earlier reading's answer out of date. The work gets copies of
    // the paths, since it runs on another thread while olderFile_ and newerFile_ may change; the
    // answer touches controls and belongs to the window's thread.
    files_->Run<RecordPair>(
        this,
        {"compare", paths::FromPath(paths::ToPath(olderFile_).parent_path()), olderFile_,
         reads_.Take()},
        [older = paths::ToPath(olderFile_), newer = paths::ToPath(newerFile_)] {
            return ReadPair(older, newer);
        },
        [this](const RecordPair& read) {
            // An answer that was dropped does not get here, so the flag stays true until the
            // latest reading is done.
            reading_ = false;
            // The pair is replaced as a whole or not at all. If one record fails, both earlier
            // images stay, so the window does not mix an old state of one with a new state of the
            // other.
            if (read.older && read.newer) {
                older_ = *read.older;
                newer_ = *read.newer;
                ShowCompare();
            } else if (!older_ || !newer_) {
                // Reported only when there is no earlier pair to show; otherwise the last good
                // compare stays in view.
                Summary->SetShownText(
                    vcl::Translated(pomu::StatusText(pomu::Outcome::kRecordNotFound)));
            }
            // A record that cannot be read just now (being replaced) is read at its next change.
        });
}

// Exchanges the two sides by their state and redraws. The watches are left as they are: both call
// the same ReadRecords, which takes the paths from the members, so it does not matter which watch
// follows which file.
void TForm3::SwapButtonClick() {
    std::swap(olderFile_, newerFile_);
    std::swap(older_, newer_);
    std::swap(olderTitle_, newerTitle_);
    std::swap(olderTip_, newerTip_);
    ShowTitles();
    if (reading_) {
        ReadRecords();  // the reading under way has them the other way round
    } else if (older_ && newer_) {
        // With no reading under way the images in memory are enough. If either is missing after a
        // failed reading, only the titles change places.
        ShowCompare();
    }
}

void TForm3::ShowTitles() {
    OlderHeading->setText(vcl::Translated(words::kOlder) + QStringLiteral("  ") + olderTitle_);
    NewerHeading->setText(vcl::Translated(words::kNewer) + QStringLiteral("  ") + newerTitle_);
    OlderHeading->setToolTip(olderTip_);
    NewerHeading->setToolTip(newerTip_);
}

// Fills the window from older_ and newer_. Both must be set, as they are dereferenced without a
// check; the callers see to that.
void TForm3::ShowCompare() {
    const pomu::RecordCompare compare = pomu::CompareRecords(*older_, *newer_);
    // The count is used twice: to choose the wording, then to fill the number into it.
    Summary->SetShownText(
        vcl::Translated(pomu::SummaryText(compare.changedItems)).arg(compare.changedItems));
    // Leads the tooltips that give the older value of a changed item.
    const QString wasPrefix = vcl::Translated(words::kOlder) + QStringLiteral(": ");
    const pomu::ComparedText* boxes[] = {&compare.operationName, &compare.turnOrFormation,
                                         &compare.comment};
    // The records' own texts as they are; the turn or formation in the window's words.
    QString (*const shown[])(std::string_view) = {Text, TurnOrFormationText, Text};
    for (int box = 0; box < 3; ++box) {
        const pomu::ComparedText& text = *boxes[box];
        OlderBoxes[box]->SetShownText(shown[box](text.older));
        NewerBoxes[box]->SetShownText(shown[box](text.newer));
        BoxSigns[box]->setText(QString::fromUtf8(text.changed ? words::kDiffers : words::kEqual));
        // Starts again from the window's own palette in each pass, so a box marked by an earlier
        // compare loses its mark when its text no longer differs.
        QPalette colours = palette();
        if (text.changed) {
            colours.setColor(QPalette::Base, vcl::MarkColour());
            // The text colour is set along with the background, so that the window's own text
            // colour, which may be light, does not end up on the mark.
            colours.setColor(QPalette::Text, Qt::black);
        }
        NewerBoxes[box]->setPalette(colours);
        NewerBoxes[box]->setToolTip(text.changed ? wasPrefix + shown[box](text.older) : QString());
    }
    for (int row = 0; row < pomu::kGridRows; ++row) {
        for (int col = 0; col < pomu::kGridColumns; ++col) {
            const pomu::ComparedCell& cell = compare.cells[row][col];
            CharacterGrid->SetCell(col, row, cell.shown);
            // The flag is passed for unchanged cells too, because the grid is kept from one
            // compare to the next.
            CharacterGrid->SetMarked(col, row, cell.changed, wasPrefix + Text(cell.older));
        }
    }
    // Counts on through title and counter rows alike, from the row below the headings; StockRows
    // made room for them by the same count.
    int row = 1;
    for (const pomu::ComparedStockGroup& group : compare.stock) {
        StockGrid->SetTitleRow(row++, group.title);
        for (const pomu::ComparedStock& stock : group.rows) {
            // The order is that of the headings: item, old, new, difference. Counts of 5 and 3
            // give "5", "3" and the signed form of 3 - 5 = -2.
            const std::string cells[] = {std::string(stock.label), std::to_string(stock.older),
                                         std::to_string(stock.newer),
                                         pomu::SignedNumber(stock.newer - stock.older)};
            for (int col = 0; col < kStockColumns; ++col) {
                StockGrid->SetCell(col, row, cells[col]);
                // The whole row is marked, not just the difference, and each of its cells gets the
                // old count, cells[1], as its tooltip.
                StockGrid->SetMarked(col, row, stock.changed, wasPrefix + Text(cells[1]));
            }
            ++row;
        }
    }
}
