#include "ui/Unit1.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <algorithm>
#include <mutex>
#include <type_traits>

#include "history/history_texts.h"
#include "record/record_file.h"
#include "reports/name_case.h"
#include "reports/record_compare.h"
#include "reports/record_location.h"
#include "reports/record_view.h"
#include "reports/report_run.h"
#include "ui/ShownTexts.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/path/PathText.h"
#include "ui/vcl/Accessibility.h"
#include "ui/vcl/ContextMenu.h"

TForm1* Form1 = nullptr;

namespace {

// The main window's stored layout: positions and sizes at 120 pixels per inch, the place in
// the tab order, the caption or initial text and the hint of every control.
// clang-format off
constexpr vcl::TControlLayout kLayout[] = {
    // name               left top  width height tab  caption or initial text, hint
    {"DriveComboBox1",    8,   8,   145,  21,    3,   nullptr, QT_TRANSLATE_NOOP("Form1", "ふろっぺいを指定しないでね")},
    {"DirectoryListBox1", 8,   40,  145,  97,    4,   nullptr, QT_TRANSLATE_NOOP("Form1", "此処は何処？")},
    {"FileListBox1",      8,   144, 145,  321,   5,   nullptr,
     QT_TRANSLATE_NOOP("Form1", "ＴＬｆｏｒＷＩＮ以外のファイルを指定しないでね")},
    {"FilterComboBox1",   8,   472, 145,  23,    6,   nullptr, QT_TRANSLATE_NOOP("Form1", "変えて欲しくないな～")},
    {"Edit2",             168, 8,   385,  23,    11,  QT_TRANSLATE_NOOP("Form1", " 作戦名"), QT_TRANSLATE_NOOP("Form1", "作戦名を表示します")},
    {"Edit3",             560, 8,   121,  21,    12,  QT_TRANSLATE_NOOP("Form1", "編成"), QT_TRANSLATE_NOOP("Form1", "ターン数か編成かを表示します")},
    {"Edit4",             168, 40,  513,  23,    13,  QT_TRANSLATE_NOOP("Form1", "コメント"), QT_TRANSLATE_NOOP("Form1", "コメントを表示します")},
    {"StringGrid1",       168, 80,  513,  385,   10,  nullptr, QT_TRANSLATE_NOOP("Form1", "展開イメージを表示します")},
    {"Edit1",             168, 468, 513,  23,    9,   QT_TRANSLATE_NOOP("Form1", "処理状況"), QT_TRANSLATE_NOOP("Form1", "処理状況を表示します")},
    {"BitBtn2",           8,   504, 129,  25,    7,   QT_TRANSLATE_NOOP("Form1", "　　　ファイルに保存　　　　　"),
     QT_TRANSLATE_NOOP("Form1", "テキストファイルを生成します。")},
    {"BitBtn3",           144, 504, 129,  25,    8,   QT_TRANSLATE_NOOP("Form1", "               ｷｬﾝｾﾙ                   "),
     QT_TRANSLATE_NOOP("Form1", "一体何をキャンセルするのであろうか？")},
    {"Button2",           280, 504, 129,  25,    2,   "PASSWORD",
     QT_TRANSLATE_NOOP("Form1", "パスワードを入力したいんですかぁ～？")},
    {"Button1",           416, 504, 129,  25,    1,   QT_TRANSLATE_NOOP("Form1", "自爆"), QT_TRANSLATE_NOOP("Form1", "ポチッとな")},
    {"BitBtn1",           552, 504, 129,  25,    0,   QT_TRANSLATE_NOOP("Form1", "      終了します          "),
     QT_TRANSLATE_NOOP("Form1", "終了しちゃいますよ～  いいんですかぁ～？")},
};
// clang-format on

// The file filter's choices: the records, as the core names them, and every file.
QString RecordMask() {
    return QString::fromLatin1(pomu::kRecordNameGlob.data(),
                               static_cast<qsizetype>(pomu::kRecordNameGlob.size()));
}
QString Filter() {
    return "TL1 For WIN |" + RecordMask() + "|" + TForm1::tr("すべてのﾌｧｲﾙ (*.*)") + "|*.*";
}

// What assistive technology says of each control: what it is, and what it does. The hints of
// the layout are jokes more often than not.
// clang-format off
constexpr vcl::TAccessibleText kAccessible[] = {
    {"DriveComboBox1",    QT_TRANSLATE_NOOP("Form1", "ドライブ"),         QT_TRANSLATE_NOOP("Form1", "ドライブを選びます")},
    {"DirectoryListBox1", QT_TRANSLATE_NOOP("Form1", "フォルダ"),         QT_TRANSLATE_NOOP("Form1", "フォルダを選びます。ダブルクリックかEnterで開きます")},
    {"FileListBox1",      QT_TRANSLATE_NOOP("Form1", "記録ファイル"),     QT_TRANSLATE_NOOP("Form1", "クリックで記録を表示し、ダブルクリックかEnterでテキストファイルを生成します")},
    {"FilterComboBox1",   QT_TRANSLATE_NOOP("Form1", "ファイルの種類"),   QT_TRANSLATE_NOOP("Form1", "一覧に出すファイルの種類を選びます")},
    {"Edit2",             QT_TRANSLATE_NOOP("Form1", "作戦名"),           QT_TRANSLATE_NOOP("Form1", "作戦名を表示します")},
    {"Edit3",             QT_TRANSLATE_NOOP("Form1", "ターン"),           QT_TRANSLATE_NOOP("Form1", "ターン数か編成かを表示します")},
    {"Edit4",             QT_TRANSLATE_NOOP("Form1", "コメント"),         QT_TRANSLATE_NOOP("Form1", "コメントを表示します")},
    {"StringGrid1",       QT_TRANSLATE_NOOP("Form1", "キャラクター一覧"), QT_TRANSLATE_NOOP("Form1", "キャラクターごとの能力のレベル、ローダーと武器を表示します")},
    {"Edit1",             QT_TRANSLATE_NOOP("Form1", "処理状況"),         QT_TRANSLATE_NOOP("Form1", "処理状況を表示します")},
    {"BitBtn2",           QT_TRANSLATE_NOOP("Form1", "ファイルに保存"),   QT_TRANSLATE_NOOP("Form1", "テキストファイルを生成します")},
    {"BitBtn3",           QT_TRANSLATE_NOOP("Form1", "ｷｬﾝｾﾙ"),            QT_TRANSLATE_NOOP("Form1", "何もしません")},
    {"Button2",           "PASSWORD",         QT_TRANSLATE_NOOP("Form1", "パスワードを入力する画面を開きます")},
    {"Button1",           QT_TRANSLATE_NOOP("Form1", "自爆"),             QT_TRANSLATE_NOOP("Form1", "何もしません")},
    {"BitBtn1",           QT_TRANSLATE_NOOP("Form1", "終了します"),       QT_TRANSLATE_NOOP("Form1", "プログラムを終了します")},
};
// clang-format on

// A control's entry in the layout, found while compiling: a misspelt name does not compile.
consteval const vcl::TControlLayout& LayoutOf(std::string_view name) {
    return vcl::LayoutOf(kLayout, name);
}
static_assert(vcl::TabOrderIsSound(kLayout), "two controls share a place in the tab order");
static_assert(vcl::EveryControlIsNamed(kLayout, kAccessible),
              "every control of the layout needs its accessible texts");

QWidget* ControlNamed(QWidget* form, const char* name) {
    return form->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

template <typename Control>
Control* Place(Control* control, const vcl::TControlLayout& layout) {
    vcl::ApplyLayout(control, layout);
    if constexpr (std::is_base_of_v<QLineEdit, Control> ||
                  std::is_base_of_v<QAbstractButton, Control>) {
        if (layout.text != nullptr) control->setText(vcl::FormText(control->window(), layout.text));
    }
    // Drops anywhere on the window reach the window, not the control under the mouse.
    control->setAcceptDrops(false);
    return control;
}

}  // namespace

TForm1::TForm1() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Tessaline For WIN のデータを解析するやつ"));
    SetBounds(178, 171, 704, 566);
    // System menu and close box only: no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    BitBtn1 = Place(new vcl::TBitBtn(this), LayoutOf("BitBtn1"));
    BitBtn1->SetKind(vcl::bkClose);
    Button1 = Place(new vcl::TButton(this), LayoutOf("Button1"));
    Button2 = Place(new vcl::TButton(this), LayoutOf("Button2"));
    DriveComboBox1 = Place(new vcl::TDriveComboBox(this, folders_), LayoutOf("DriveComboBox1"));
    DirectoryListBox1 =
        Place(new vcl::TDirectoryListBox(this, folders_), LayoutOf("DirectoryListBox1"));
    FileListBox1 = Place(new vcl::TFileListBox(this, folders_), LayoutOf("FileListBox1"));
    FilterComboBox1 = Place(new vcl::TFilterComboBox(this), LayoutOf("FilterComboBox1"));
    BitBtn2 = Place(new vcl::TBitBtn(this), LayoutOf("BitBtn2"));
    BitBtn2->SetKind(vcl::bkOK);
    BitBtn3 = Place(new vcl::TBitBtn(this), LayoutOf("BitBtn3"));
    BitBtn3->SetKind(vcl::bkCancel);
    Edit1 = Place(new vcl::TStatusLine(this), LayoutOf("Edit1"));
    StringGrid1 = Place(new vcl::TStringGrid(this, 12, 22), LayoutOf("StringGrid1"));
    Edit2 = Place(new vcl::TEdit(this), LayoutOf("Edit2"));
    Edit3 = Place(new vcl::TEdit(this), LayoutOf("Edit3"));
    Edit3->SetCtl3D(false);
    Edit4 = Place(new vcl::TEdit(this), LayoutOf("Edit4"));
    SetDefaultButton(BitBtn2);
    SetCancelButton(BitBtn3);

    // The selectors' links: drive -> folder -> file list <- filter.
    DriveComboBox1->DirList = DirectoryListBox1;
    DirectoryListBox1->FileList = FileListBox1;
    FilterComboBox1->FileList = FileListBox1;
    FilterComboBox1->SetFilter(Filter());
    FileListBox1->SetMask(RecordMask());
    // The start folder as the file system names it: a name that is not UTF-8 is kept as it is.
    std::error_code gone;
    const std::filesystem::path start = std::filesystem::current_path(gone);
    startFolder_ = gone ? QString() : paths::FromPath(start);
    ListStartFolder();

    vcl::SetAccessibleTexts(this, kAccessible);

    history_.OnMovedAside = [this](const QString& aside) {
        SetStatusLineText(vcl::Translated(pomu::history_text::kMovedAside) +
                          QDir::toNativeSeparators(aside));
    };
    DirectoryListBox1->OnNotAnswering = [this](const QString& folder) { SayNotAnswering(folder); };
    DirectoryListBox1->OnAnsweringAgain = [this] { SayAnsweringAgain(); };
    FileListBox1->OnClick = [this] { FileListBox1Click(); };
    FileListBox1->OnDblClick = [this] { BitBtn2Click(); };
    FileListBox1->OnListed = [this] { history_.FollowFolder(FileListBox1->ListedFolder()); };
    vcl::OnItemContextMenu(FileListBox1,
                           [this](int row, QPoint at) { FileListBox1ContextMenu(row, at); });
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
    Button2->OnClick = [this] { Button2Click(); };

    // The tab order of the layout; a control outside it still takes the focus by a click.
    for (const auto& entry : kLayout) {
        if (entry.tabOrder < 0) ControlNamed(this, entry.name)->setFocusPolicy(Qt::ClickFocus);
    }
    vcl::ApplyTabOrder(this, kLayout);
    BitBtn1->setFocus();
}

void TForm1::FormCreate() {
    // The window takes files dropped onto it or onto any of its controls.
    acceptsDrops_ = true;
    setAcceptDrops(true);
}

void TForm1::SetStatusLine(pomu::l10n::Text text) { SetStatusLineText(vcl::Translated(text)); }

void TForm1::SetStatusLineText(const QString& text) { StatusLine()->SetShownText(text); }

// The names of one listing of the file list, as the letter-case lookup takes them: made the
// first time they are needed, off the window's thread, from the names the list read.
struct ListedNames {
    std::weak_ptr<const paths::FolderEntries> listing;  // which one; not kept for it
    std::filesystem::path folder;
    std::mutex mutex;  // guards what follows, which the lookup fills as it goes
    bool made = false;
    pomu::FolderNames names;

    pomu::ReportPaths PathStep(const std::filesystem::path& chosen,
                               const paths::FolderEntries& entries) {
        const std::lock_guard lock(mutex);
        if (!made) {
            std::vector<pomu::FolderNames::Name> listed;
            listed.reserve(entries.size());
            for (const paths::FolderEntry& entry : entries) {
                listed.push_back(paths::ToPath(entry.name).native());
            }
            names.Know(folder, listed);
            made = true;
        }
        return pomu::PrepareFileNames(chosen, names.Knows(chosen.parent_path()) ? &names : nullptr);
    }
};

namespace {

// Whether a listed name is the record asked for by another letter case, as the path step
// takes it.
bool SameRecordName(const QString& listed, const QString& asked) {
    const auto units = [](const QString& text) {
        return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                   static_cast<std::size_t>(text.size()));
    };
    return pomu::EqualIgnoringAsciiCase(units(listed), units(asked));
}

// A record read for the view, off the window's thread: its bytes too, which the history
// keeps without reading the record again.
struct RecordRead {
    std::filesystem::path record;
    pomu::Expected<pomu::RecordImage> image;  // or why it could not be opened
    std::string bytes;

    static RecordRead Of(const std::filesystem::path& record) {
        pomu::Expected<pomu::SystemFile> file = pomu::OpenRecord(record);
        if (!file) return {record, file.error(), {}};
        pomu::Expected<std::string> bytes = pomu::ReadRecordBytes(*file);
        if (!bytes) return {record, bytes.error(), {}};
        return {record, pomu::ImageFromBytes(*bytes), std::move(*bytes)};
    }
};

// What a piece of work on a record waits on: its folder.
disk::FileSystem::Request OnRecord(const char* kind, const std::filesystem::path& record,
                                   disk::FileSystem::Ticket ticket) {
    return {kind, paths::FromPath(record.parent_path()), paths::FromPath(record),
            std::move(ticket)};
}

}  // namespace

std::function<pomu::ReportPaths()> TForm1::PathStepFor(const std::filesystem::path& chosen) {
    const auto listed = FileListBox1->Listed();
    if (!listedNames_ || listedNames_->listing.lock() != listed) {
        // The names of a long listing take long to free: off the window's thread.
        if (listedNames_) files_->Post({"letting go", {}, {}, {}}, [left = listedNames_] {});
        listedNames_ = std::make_shared<ListedNames>();
        listedNames_->listing = listed;
        listedNames_->folder = paths::ToPath(FileListBox1->ListedFolder());
    }
    return [names = listedNames_, listed, chosen] { return names->PathStep(chosen, *listed); };
}

void TForm1::FileListBox1Click() {
    const std::filesystem::path chosen = FileListBox1->FileName();
    SetStatusLineText({});  // the path step's first act
    viewing_ = true;
    files_->Run<RecordRead>(
        this, OnRecord("view", chosen, views_.Take()),
        [pathStep = PathStepFor(chosen)] {
            const std::filesystem::path record = pathStep().input;
            return RecordRead::Of(record);
        },
        [this](const RecordRead& read) {
            viewing_ = false;
            MarkReading(false);
            if (ShowRecord(read.image) == 0) {
                const QString record = paths::FromPath(read.record);
                if (record != recordOnShow_.File()) shownBefore_ = recordOnShow_.File();
                recordOnShow_.Watch(record);
                history_.Keep(record, read.bytes);
            }
        },
        // Not read within the patience: the view still shows the record before, marked as such.
        [this] { MarkReading(true); });
}

void TForm1::FileListBox1ContextMenu(int row, QPoint at) {
    const QString item = paths::FromPath(FileListBox1->FileNameAt(row));
    // The same file, whichever separators each path was put together with.
    const auto same = [](const QString& a, const QString& b) {
        return paths::ToPath(a).lexically_normal() == paths::ToPath(b).lexically_normal();
    };
    const QString shown = recordOnShow_.File();
    const QString other = same(item, shown) ? shownBefore_ : shown;
    QMenu menu(this);
    QAction* compare = menu.addAction(vcl::Translated(pomu::compare_text::kCompareWith));
    compare->setEnabled(!other.isEmpty() && !same(other, item));
    menu.addSeparator();
    QAction* history = menu.addAction(vcl::Translated(pomu::history_text::kShowHistory));
    QAction* growth = menu.addAction(vcl::Translated(pomu::history_text::kShowGrowth));
    QAction* keep = menu.addAction(vcl::Translated(pomu::history_text::kKeepHistory));
    keep->setCheckable(true);
    keep->setChecked(history_.Recording());
    QAction* forget = menu.addAction(vcl::Translated(pomu::history_text::kForgetHistory));
    const QAction* chosen = menu.exec(at);
    if (chosen == keep) history_.SetRecording(keep->isChecked());
    if (chosen == forget) ForgetHistoryOf(item);
    if (chosen == history) ShowHistoryOf(item);
    if (chosen == growth) ShowGrowthOf(item);
    if (chosen != compare) return;
    auto* window = new TForm3(this, files_);
    connect(window, &QDialog::finished, window, &QObject::deleteLater);
    window->Compare(other, item);
    window->show();
}

TForm4* TForm1::ShowHistoryOf(const QString& record) {
    auto* window = new TForm4(this, files_, &history_);
    connect(window, &QDialog::finished, window, &QObject::deleteLater);
    window->ShowHistoryOf(record);
    window->show();
    return window;
}

TForm5* TForm1::ShowGrowthOf(const QString& record) {
    auto* window = new TForm5(this, files_, &history_);
    connect(window, &QDialog::finished, window, &QObject::deleteLater);
    window->ShowGrowthOf(record, TForm5::Source::kVersions);
    window->show();
    return window;
}

void TForm1::ForgetHistoryOf(const QString& record) {
    namespace text = pomu::history_text;
    QMessageBox box(QMessageBox::Question, vcl::Translated(text::kForgetTitle),
                    vcl::Translated(text::kForgetQuestion), QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("ForgetHistory"));
    const QAbstractButton* thisRecord =
        box.addButton(vcl::Translated(text::kForgetThisRecord), QMessageBox::AcceptRole);
    const QAbstractButton* all =
        box.addButton(vcl::Translated(text::kForgetAll), QMessageBox::DestructiveRole);
    box.setDefaultButton(box.addButton(vcl::Translated(text::kCancel), QMessageBox::RejectRole));
    box.exec();
    if (box.clickedButton() == thisRecord) history_.Forget(record);
    if (box.clickedButton() == all) history_.ForgetAll();
}

void TForm1::MarkReading(bool reading) {
    if (const bool marked = !StringGrid1->isEnabled(); reading == marked) return;
    for (QWidget* box : {static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Edit3),
                         static_cast<QWidget*>(Edit4), static_cast<QWidget*>(StringGrid1)}) {
        box->setEnabled(!reading);
    }
    if (reading) {
        setCursor(Qt::BusyCursor);
    } else {
        unsetCursor();
    }
}

void TForm1::ReadRecordOnShowAgain() {
    if (viewing_ || recordOnShow_.File().isEmpty()) return;
    const std::filesystem::path record = paths::ToPath(recordOnShow_.File());
    // Not after a click since (the view's latest ticket); a record that cannot be read just now
    // (being replaced) is read at its next change.
    files_->Run<RecordRead>(
        this, OnRecord("view", record, views_.Latest()),
        [record] { return RecordRead::Of(record); },
        [this](const RecordRead& read) {
            if (!read.image) return;
            ShowRecord(read.image);
            history_.Keep(paths::FromPath(read.record), read.bytes);
        });
}

void TForm1::BitBtn2Click() {
    const std::filesystem::path chosen = FileListBox1->FileName();
    SetStatusLineText({});
    SetStatusLine(pomu::status_text::kStarting);
    WriteReportsFor(chosen, true);
}

void TForm1::WriteReportsFor(const std::filesystem::path& chosen, bool sayDone) {
    // A save runs however many come after it; only the latest one's outcome is told. A view
    // asked for meanwhile does not count: the save's outcome is still news.
    const disk::FileSystem::Ticket save = saves_.Take();
    ++saving_;
    struct Saved {
        pomu::Result written;
        std::filesystem::path record;
    };
    files_->Run<Saved>(
        this, OnRecord("save", chosen, {}),
        [pathStep = PathStepFor(chosen)] {
            const pomu::ReportPaths paths = pathStep();
            return Saved{pomu::WriteReports(paths), paths.input};
        },
        [this, save, sayDone](const Saved& saved) {
            --saving_;
            const pomu::Result& written = saved.written;
            if (written.Succeeded()) history_.Keep(paths::FromPath(saved.record));
            if (!save.Current()) return;
            if (!written.Succeeded()) {
                SetStatusLine(pomu::StatusText(written.outcome));
            } else if (sayDone) {
                SetStatusLine(pomu::status_text::kDone);
            }
        });
}

void TForm1::Open(const QString& path) {
    // Through the file system's own names: Qt's would lose a name that is not UTF-8.
    std::error_code error;
    const std::filesystem::path given = std::filesystem::absolute(paths::ToPath(path), error);
    opening_ = true;
    // The path's folder is listed in place of the start folder, which is not listed as well: a
    // listing of the same folder arriving after the path's would undo its selection.
    const bool startShown = !DirectoryListBox1->Reading();
    DirectoryListBox1->DropReading();
    files_->Run<bool>(
        this, OnRecord("open", given, opens_.Take()),
        [given] {
            std::error_code notThere;
            return std::filesystem::is_directory(given, notThere);
        },
        [this, given](bool isFolder) {
            opening_ = false;
            SayAnsweringAgain();
            OpenExamined(given, isFolder);
        },
        // A path on a mount that does not answer: said so, the start folder shown meanwhile.
        [this, given, startShown] {
            SayNotAnswering(paths::FromPath(given));
            if (!startShown) ListStartFolder();
        });
}

void TForm1::OpenExamined(const std::filesystem::path& given, bool isFolder) {
    const QString folder = paths::FromPath(isFolder ? given : given.parent_path());
    if (!isFolder) {
        if (!pomu::IsRecordName(given.filename())) {
            FilterComboBox1->setCurrentIndex(1);  // every file
            FileListBox1->SetMask(FilterComboBox1->Mask());
        }
        // The name as the path step takes it: another letter case will do (record07.bin for
        // RECORD07.BIN, which Windows says exists as given).
        FileListBox1->ChooseWhenListed(folder, paths::FromPath(given.filename()), SameRecordName);
        // Enter then saves the record, where on 終了します it would end the program.
        FileListBox1->setFocus();
    }
    DriveComboBox1->SelectDriveOf(folder);
    DirectoryListBox1->SetDirectory(folder, std::chrono::milliseconds(0),
                                    [this](const std::string& why) { StartInHomeFolder(why); });
}

bool TForm1::Busy() const {
    return opening_ || viewing_ || saving_ > 0 || history_.Pending() > 0 ||
           DirectoryListBox1->Reading() || FileListBox1->Reading();
}

QString TForm1::NotAnswering() { return tr("フォルダが応答しません: "); }

void TForm1::SayNotAnswering(const QString& folder) {
    // The selectors agree with the lists, which show the folder before (if any).
    if (const QString shown = DirectoryListBox1->Directory(); !shown.isEmpty()) {
        DriveComboBox1->SelectDriveOf(shown);
    }
    if (!beforeNotAnswering_) beforeNotAnswering_ = Edit1->text();
    SetStatusLineText(NotAnswering() + QDir::toNativeSeparators(folder));
}

void TForm1::SayAnsweringAgain() {
    const auto before = std::exchange(beforeNotAnswering_, std::nullopt);
    // Unless something else has been said since.
    if (before && Edit1->text().startsWith(NotAnswering())) {
        SetStatusLineText(*before);
    }
    if (const QString shown = DirectoryListBox1->Directory(); !shown.isEmpty()) {
        DriveComboBox1->SelectDriveOf(shown);
    }
}

void TForm1::ListStartFolder() {
    DriveComboBox1->SelectDriveOf(startFolder_);
    // The window paints first; the lists fill when the folder has been read. A start folder that
    // does not answer is not said to: the window shows nothing before it.
    DirectoryListBox1->SetDirectory(startFolder_, std::chrono::milliseconds(0),
                                    [this](const std::string& why) { StartInHomeFolder(why); });
}

void TForm1::StartInHomeFolder(const std::string& why) {
    DirectoryListBox1->SetDirectory(QDir::homePath());
    DriveComboBox1->SelectDriveOf(QDir::homePath());
    SetStatusLineText(tr("%1: ホームフォルダで始めます").arg(QString::fromUtf8(why)));
}

void TForm1::Button2Click() {
    if (Form2 == nullptr) return;  // used once already
    Form2->ShowModal();
    Form2->Release();
    Form2 = nullptr;
    Button2->setEnabled(false);
}

void TForm1::WMDropFiles(const QList<QUrl>& items) {
    if (items.size() != 1 || !items.front().isLocalFile()) return;
    SetStatusLineText({});
    WriteReportsFor(paths::ToPath(items.front().toLocalFile()), false);
}

int TForm1::ShowRecord(const pomu::Expected<pomu::RecordImage>& image) {
    if (!image) {
        SetStatusLine(pomu::StatusText(pomu::Outcome::kRecordNotFound));
        return 1;
    }
    const pomu::RecordViewTexts view = pomu::BuildRecordView(*image);
    Edit2->SetShiftJisText(view.operationName);
    Edit3->SetShownText(TurnOrFormationText(view.turnOrFormation));
    for (int row = 0; row < pomu::kGridRows; ++row) ShowCharacterRow(row, view.cells[row]);
    Edit4->SetShiftJisText(view.comment);
    return 0;
}

void TForm1::ShowCharacterRow(int row, const pomu::GridRow& cells) {
    for (int col = 0; col < pomu::kGridColumns; ++col) StringGrid1->SetCell(col, row, cells[col]);
}

namespace {

// What a drop acts on: exactly one item, a local one.
bool IsOneLocalItem(const QMimeData* data) {
    const QList<QUrl> items = data->urls();
    return items.size() == 1 && items.front().isLocalFile();
}

}  // namespace

bool TForm1::TakeAsCopy(QDropEvent* event) const {
    // Never as a move, which the source may answer by deleting the record; and a drop that
    // does nothing is answered "ignored".
    if (!acceptsDrops_ || !event->possibleActions().testFlag(Qt::CopyAction) ||
        !IsOneLocalItem(event->mimeData())) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) { TakeAsCopy(event); }

void TForm1::dragMoveEvent(QDragMoveEvent* event) { TakeAsCopy(event); }

void TForm1::dropEvent(QDropEvent* event) {
    if (!TakeAsCopy(event)) return;
    const QList<QUrl> items = event->mimeData()->urls();
    vcl::RunEvent([this, &items] { WMDropFiles(items); });
}
