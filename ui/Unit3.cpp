#include "ui/Unit3.h"

#include <utility>

#include "record/record_file.h"
#include "reports/outcome.h"
#include "reports/record_compare.h"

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

const vcl::TControlLayout& LayoutOf(std::string_view name) {
    for (const vcl::TControlLayout& entry : kLayout) {
        if (name == entry.name) return entry;
    }
    throw vcl::Exception("no control of that name in the compare layout");
}

template <typename Control>
Control* Place(Control* control, std::string_view name) {
    const vcl::TControlLayout& layout = LayoutOf(name);
    control->setObjectName(QString::fromLatin1(layout.name));
    vcl::ApplyLayout(control, layout);
    if (layout.tabOrder < 0) control->setFocusPolicy(Qt::NoFocus);
    return control;
}

QString Text(std::string_view shiftJis) { return vcl::FromShiftJis(shiftJis); }

QString Numbered(const char* name, int index) {
    return QString::fromLatin1(name) + QString::number(index);
}

// Two records read for the compare, off the window's thread.
struct RecordPair {
    std::optional<pomu::RecordImage> older, newer;  // none when it could not be opened
};

RecordPair ReadPair(const std::filesystem::path& older, const std::filesystem::path& newer) {
    RecordPair read;
    read.older = pomu::LoadRecord(older);
    read.newer = pomu::LoadRecord(newer);
    return read;
}

constexpr int kStockColumns = 4;  // item, old, new, difference
constexpr int kStockRows = 1 + 3 + 26 + 8 + 4;

}  // namespace

TForm3::TForm3(QWidget* parent, std::shared_ptr<vcl::TFileSystem> files)
    : vcl::TForm(parent), files_(std::move(files)) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(Text(words::kTitle));
    SetBounds(120, 40, 1042, 813);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    OlderHeading = Place(new QLabel(this), "OlderHeading");
    NewerHeading = Place(new QLabel(this), "NewerHeading");
    const std::string_view labels[] = {words::kOperationLabel, words::kTurnLabel,
                                       words::kCommentLabel};
    for (int box = 0; box < 3; ++box) {
        const QString label = Text(labels[box]);
        BoxLabels[box] = Place(new QLabel(label, this), Numbered("BoxLabel", box).toStdString());
        OlderBoxes[box] = Place(new vcl::TEdit(this), Numbered("OlderBox", box).toStdString());
        BoxSigns[box] = Place(new QLabel(this), Numbered("BoxSign", box).toStdString());
        BoxSigns[box]->setAlignment(Qt::AlignCenter);
        NewerBoxes[box] = Place(new vcl::TEdit(this), Numbered("NewerBox", box).toStdString());
        for (vcl::TEdit* edit : {OlderBoxes[box], NewerBoxes[box]}) edit->setReadOnly(true);
        OlderBoxes[box]->setAccessibleName(Text(words::kOlder) + ' ' + label);
        NewerBoxes[box]->setAccessibleName(Text(words::kNewer) + ' ' + label);
    }
    Summary = Place(new vcl::TStatusLine(this), "Summary");
    SwapButton = Place(new vcl::TButton(this), "SwapButton");
    SwapButton->setText(Text(words::kSwap));
    CharacterGrid =
        Place(new vcl::TStringGrid(this, pomu::kGridColumns, pomu::kGridRows), "CharacterGrid");
    CharacterGrid->setAccessibleName(Text(words::kTitle));
    StockGrid = Place(new vcl::TStringGrid(this, kStockColumns, kStockRows), "StockGrid");
    for (vcl::TStringGrid* grid : {CharacterGrid, StockGrid}) {
        grid->SetDefaultCellSize(40, 24);
        grid->SetTextRoom(12, 6);
    }
    const std::string_view headings[] = {words::kItem, words::kOldColumn, words::kNewColumn,
                                         words::kDifference};
    for (int col = 0; col < kStockColumns; ++col) StockGrid->SetCell(col, 0, headings[col]);
    CloseButton = Place(new vcl::TBitBtn(this), "CloseButton");
    CloseButton->setText(Text(words::kClose));
    CloseButton->SetKind(vcl::bkClose);
    SetCancelButton(CloseButton);  // Esc closes the window
    SwapButton->OnClick = [this] { SwapButtonClick(); };

    QWidget* previous = nullptr;
    for (int tab = 0; tab <= 10; ++tab) {
        for (const vcl::TControlLayout& entry : kLayout) {
            if (entry.tabOrder != tab) continue;
            QWidget* control = findChild<QWidget*>(QString::fromLatin1(entry.name));
            if (previous != nullptr) setTabOrder(previous, control);
            previous = control;
        }
    }
    CharacterGrid->setFocus();  // the arrow keys walk the cells at once
}

void TForm3::Compare(const QString& older, const QString& newer) {
    olderFile_ = older;
    newerFile_ = newer;
    older_.reset();
    newer_.reset();
    ShowFiles();
    olderWatch_.Watch(older);
    newerWatch_.Watch(newer);
    ReadRecords();
}

void TForm3::ReadRecords() {
    reading_ = true;
    files_->Run<RecordPair>(
        this,
        {"compare", vcl::FromPath(vcl::ToPath(olderFile_).parent_path()), olderFile_,
         reads_.Take()},
        [older = vcl::ToPath(olderFile_), newer = vcl::ToPath(newerFile_)] {
            return ReadPair(older, newer);
        },
        [this](const RecordPair& read) {
            reading_ = false;
            if (read.older && read.newer) {
                older_ = read.older;
                newer_ = read.newer;
                ShowCompare();
            } else if (!older_ || !newer_) {
                Summary->SetShiftJisText(pomu::StatusText(pomu::Outcome::kRecordNotFound));
            }
            // A record that cannot be read just now (being replaced) is read at its next change.
        });
}

void TForm3::SwapButtonClick() {
    std::swap(olderFile_, newerFile_);
    std::swap(older_, newer_);
    ShowFiles();
    if (reading_) {
        ReadRecords();  // the reading under way has them the other way round
    } else if (older_ && newer_) {
        ShowCompare();
    }
}

void TForm3::ShowFiles() {
    const auto heading = [](std::string_view word, const QString& file) {
        return Text(word) + QStringLiteral("  ") + vcl::ShownName(vcl::ToPath(file).filename());
    };
    OlderHeading->setText(heading(words::kOlder, olderFile_));
    NewerHeading->setText(heading(words::kNewer, newerFile_));
    OlderHeading->setToolTip(vcl::ShownPath(vcl::ToPath(olderFile_)));
    NewerHeading->setToolTip(vcl::ShownPath(vcl::ToPath(newerFile_)));
}

void TForm3::ShowCompare() {
    const pomu::RecordCompare compare = pomu::CompareRecords(*older_, *newer_);
    Summary->SetShiftJisText(compare.summary);
    const QString wasPrefix = Text(words::kOlder) + QStringLiteral(": ");
    const pomu::ComparedText* boxes[] = {&compare.operationName, &compare.turnOrFormation,
                                         &compare.comment};
    for (int box = 0; box < 3; ++box) {
        const pomu::ComparedText& text = *boxes[box];
        OlderBoxes[box]->SetShiftJisText(text.older);
        NewerBoxes[box]->SetShiftJisText(text.newer);
        BoxSigns[box]->setText(Text(text.changed ? words::kDiffers : words::kEqual));
        BoxSigns[box]->setAccessibleName(BoxSigns[box]->text());
        QPalette colours = palette();
        if (text.changed) {
            colours.setColor(QPalette::Base, vcl::MarkColour());
            colours.setColor(QPalette::Text, Qt::black);
        }
        NewerBoxes[box]->setPalette(colours);
        NewerBoxes[box]->setToolTip(text.changed ? wasPrefix + Text(text.older) : QString());
    }
    for (int row = 0; row < pomu::kGridRows; ++row) {
        for (int col = 0; col < pomu::kGridColumns; ++col) {
            const pomu::ComparedCell& cell = compare.cells[row][col];
            CharacterGrid->SetCell(col, row, cell.shown);
            CharacterGrid->SetMarked(col, row, cell.changed, wasPrefix + Text(cell.older));
        }
    }
    int row = 1;
    for (const pomu::ComparedStockGroup& group : compare.stock) {
        StockGrid->SetTitleRow(row++, group.title);
        for (const pomu::ComparedStock& stock : group.rows) {
            const std::string cells[] = {std::string(stock.label), std::to_string(stock.older),
                                         std::to_string(stock.newer),
                                         pomu::SignedNumber(stock.newer - stock.older)};
            for (int col = 0; col < kStockColumns; ++col) {
                StockGrid->SetCell(col, row, cells[col]);
                StockGrid->SetMarked(col, row, stock.changed, wasPrefix + Text(cells[1]));
            }
            ++row;
        }
    }
}
