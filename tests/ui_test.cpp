// Drives the real main window and password dialog, offscreen.

#include <sqlite3.h>

#include <QAccessible>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <memory>
#include <mutex>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "history/history_location.h"
#include "history/history_store.h"
#include "support/record_builder.h"
#include "tests/main_window_fixture.h"
#include "tests/test_files.h"
#include "tests/window_test_main.h"
#include "ui/Desktop.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

using pomu::RecordBuilder;
using pomu::test::ReadFile;
using pomu::test::TempFolder;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }
QString Q(const std::filesystem::path& path) { return paths::FromPath(path); }
// A folder as the folder and file lists name it: '/' between names on every system.
QString Folder(const std::filesystem::path& path) { return QDir::cleanPath(Q(path)); }

RecordBuilder SampleRecord() {
    return RecordBuilder()
        .EmptyEquipment()
        .Text(4, "\x8C\x8E\x96\xCA\x8D~\x89\xBA\x8D\xEC\x90\xED")  // 月面降下作戦
        .Battle(4)
        .Text(9204, "\x83R\x83\x81\x83\x93\x83g  ")  // "コメント  "
        .Levels(0, 15, 0x2F, 0x4F, 0x53)
        .Loader(0, 255)
        .Weapon(0, 1, 21, 4)
        .Weapon(0, 2, 57, 1)
        .Levels(20, 200, 0x70, 0x00, 0x0F)
        .Loader(20, 200)
        .Weapon(20, 4, 51, 2);
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TempFolder> folder_;
    MainWindowFixture window_;

    // As the platform delivers it: the drag enters the window, then, if the window takes it,
    // the items drop. Gives what the source is told: the action done, or IgnoreAction.
    static Qt::DropAction Drop(const QList<QUrl>& urls,
                               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMimeData data;
        data.setUrls(urls);
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;  // as file managers do
        QDragEnterEvent enter(QPoint(300, 200), offered, &data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(Form1, &enter);
        if (!enter.isAccepted()) return Qt::IgnoreAction;
        QDropEvent drop(QPointF(300, 200), offered, &data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(Form1, &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }
    QString Status() const { return Form1->Edit1->text(); }
    static QString Rect(const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    // The screen, its resolution and the scale factor, as screenshots are named.
    static QString ScreenName() {
        const QScreen* screen = Form1->screen();
        const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
        return QStringLiteral("%1x%2_%3dpi_scale_%4")
            .arg(pixels.width())
            .arg(pixels.height())
            .arg(qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio()))
            .arg(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")));
    }
    // The part of a window its controls show in: all of it but its scroll bars.
    static QRect Shown(QWidget* window) {
        QRect shown = window->rect();
        for (auto* bar : window->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!bar->isVisible()) continue;
            if (bar->orientation() == Qt::Vertical) shown.setRight(bar->x() - 1);
            if (bar->orientation() == Qt::Horizontal) shown.setBottom(bar->y() - 1);
        }
        return shown;
    }

  private slots:
    void init() {
        folder_ = std::make_unique<TempFolder>();
        SampleRecord().WriteTo(*folder_ / "RECORD01.BIN");
        RecordBuilder().Formation().Text(4, "SECOND").WriteTo(*folder_ / "RECORD02.BIN");
        pomu::test::WriteFile(*folder_ / "notes.txt", "not a record");
        window_.Start(folder_->Path());
    }

    void cleanup() {
        window_.Stop();
        folder_.reset();
    }

    void initialState() {
        QCOMPARE(Form1->windowTitle(), U("Tessaline For WIN のデータを解析するやつ"));
        QCOMPARE(Status(), U("処理状況"));
        QCOMPARE(Form1->Edit2->text(), U(" 作戦名"));
        QCOMPARE(Form1->Edit3->text(), U("編成"));
        QCOMPARE(Form1->Edit4->text(), U("コメント"));
        QCOMPARE(Form1->StringGrid1->ColCount(), 12);
        QCOMPARE(Form1->StringGrid1->RowCount(), 22);
        QCOMPARE(Form1->StringGrid1->Cell(0, 0), QString());
        QCOMPARE(Form1->FileListBox1->count(), 2);  // RECORD*.BIN only
        QCOMPARE(Form1->FileListBox1->Directory(), Folder(folder_->Path()));
        QVERIFY(Form1->FileListBox1->FileName().empty());
        QCOMPARE(Form1->FilterComboBox1->count(), 2);
        QCOMPARE(Form1->FilterComboBox1->itemText(0), U("TL1 For WIN "));
        QCOMPARE(Form1->FilterComboBox1->itemText(1), U("すべてのﾌｧｲﾙ (*.*)"));
        QCOMPARE(Form1->BitBtn2->text(), U("　　　ファイルに保存　　　　　"));
        QCOMPARE(Form1->BitBtn1->toolTip(), U("終了しちゃいますよ～  いいんですかぁ～？"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->BitBtn1));
        QVERIFY(Form1->Button2->isEnabled());
        // Controls keep their laid-out size.
        QCOMPARE(Form1->Edit4->width(), vcl::Scaled(513));
        QCOMPARE(Form1->StringGrid1->geometry().topLeft(),
                 QPoint(vcl::Scaled(168), vcl::Scaled(80)));
    }

    void clickShowsRecord() {
        ClickItem("RECORD01.BIN");
        QCOMPARE(Status(), QString());
        QCOMPARE(Form1->Edit2->text(), U("月面降下作戦"));
        QCOMPARE(Form1->Edit3->text(), U("5　ターン"));
        QCOMPARE(Form1->Edit4->text(), U("コメント  "));
        const auto* grid = Form1->StringGrid1;
        QCOMPARE(grid->Cell(0, 0), U("NAME"));
        QCOMPARE(grid->Cell(11, 0), U("WP4"));
        QCOMPARE(grid->Cell(0, 1), U("ﾍﾞﾙﾅｶ  "));
        QCOMPARE(grid->Cell(1, 1), U("-1"));  // AP byte 15
        QCOMPARE(grid->Cell(2, 1), U("-1"));  // AG absent
        QCOMPARE(grid->Cell(3, 1), U("2"));
        QCOMPARE(grid->Cell(7, 1), U("----"));  // no loader
        QCOMPARE(grid->Cell(8, 1), U("AIM9C  "));
        QCOMPARE(grid->Cell(9, 1), QString());      // entry 57 is empty
        QCOMPARE(grid->Cell(10, 1), U("-------"));  // empty slot
        QCOMPARE(grid->Cell(1, 21), U("200"));
        QCOMPARE(grid->Cell(6, 21), U("15"));
        QCOMPARE(grid->Cell(7, 21), U("?200"));
        QCOMPARE(grid->Cell(11, 21), U("-------"));  // entry 51

        // Moving on with the keyboard shows the next record in full.
        QTest::keyClick(Form1->FileListBox1, Qt::Key_Down);
        Settle();
        QCOMPARE(Form1->Edit2->text(), U("SECOND"));
        QCOMPARE(Form1->Edit3->text(), U(" 編成"));
        QCOMPARE(Form1->Edit4->text(), QString());
        QCOMPARE(grid->Cell(1, 1), U("0"));
        QCOMPARE(grid->Cell(7, 21), U("X3A "));
    }

    // Each click reads the record again, a click on the record already selected too, so that
    // the view shows what the disk holds now (the game may have saved over it).
    void aClickOnTheSelectedRecordReadsItAgain() {
        ClickItem("RECORD01.BIN");
        QCOMPARE(Form1->Edit2->text(), U("月面降下作戦"));
        RecordBuilder().OperationName("SAVED AGAIN").WriteTo(*folder_ / "RECORD01.BIN");
        Form1->SetStatusLineText(QStringLiteral("marker"));
        ClickItem("RECORD01.BIN");
        QCOMPARE(Form1->Edit2->text(), U("SAVED AGAIN"));
        QCOMPARE(Status(), QString());  // the path step's first act, as on every click
    }

    // The handlers run as the user acts: one click event per click, on a new item or on the
    // selected one; a double-click on a new item is one click and one double-click, on the
    // selected one a click and a double-click; a Ctrl+click that clears the selection runs
    // nothing. The gestures come through the window, as the platform delivers them, which
    // makes the second press of a double-click a double-click.
    void clickEventsRunOncePerGesture() {
        auto* files = Form1->FileListBox1;
        int clicks = 0, doubleClicks = 0;
        files->OnClick = [&clicks, handler = files->OnClick] { ++clicks, handler(); };
        files->OnDblClick = [&doubleClicks] { ++doubleClicks; };
        const auto gesture = [files](QTest::MouseAction action, const char* name,
                                     Qt::KeyboardModifiers keys = {}) {
            const QPoint at = files->ItemRect(files->Row(name)).center();
            QTest::mouseEvent(action, Form1->windowHandle(), Qt::LeftButton, keys,
                              files->viewport()->mapTo(Form1, at));
        };
        const auto counts = [&] { return std::pair(clicks, doubleClicks); };
        gesture(QTest::MouseClick, "RECORD01.BIN");
        QCOMPARE(counts(), std::pair(1, 0));
        gesture(QTest::MouseClick, "RECORD01.BIN");
        QCOMPARE(counts(), std::pair(2, 0));
        gesture(QTest::MouseDClick, "RECORD02.BIN");
        QCOMPARE(counts(), std::pair(3, 1));
        gesture(QTest::MouseDClick, "RECORD02.BIN");
        QCOMPARE(counts(), std::pair(4, 2));
        gesture(QTest::MouseClick, "RECORD02.BIN", Qt::ControlModifier);
        QCOMPARE(counts(), std::pair(4, 2));
        QCOMPARE(files->SelectedRow(), -1);
    }

    void clickOnAnUnreadableFileKeepsTheView() {
        ClickItem("RECORD01.BIN");
        std::filesystem::remove(*folder_ / "RECORD02.BIN");  // gone after the list was read
        ClickItem("RECORD02.BIN");
        QCOMPARE(Status(), U("シナリオファイルが見つかりません"));
        QCOMPARE(Form1->Edit2->text(), U("月面降下作戦"));
        QCOMPARE(Form1->StringGrid1->Cell(1, 21), U("200"));
    }

    void saveButtonWritesTheReports() {
        ClickItem("RECORD01.BIN");
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        Settle();
        QCOMPARE(Status(), U("ファイル作成完了"));
        QVERIFY(ReadFile(*folder_ / "RECORD01.DAT").starts_with("\x8C\x8E\x96\xCA"));
        QVERIFY(std::filesystem::exists(*folder_ / "RECORD01.WPN"));
        QVERIFY(std::filesystem::exists(*folder_ / "RECORD01.ZST"));
    }

    void saveWithoutSelectionReportsTheMissingRecord() {
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        Settle();
        QCOMPARE(Status(), U("シナリオファイルが見つかりません"));
    }

    void doubleClickShowsThenSaves() {
        // A double-click is a click that selects the item, then the second press.
        const QPoint center =
            Form1->FileListBox1->ItemRect(Form1->FileListBox1->Row("RECORD02.BIN")).center();
        QTest::mouseClick(Form1->FileListBox1->viewport(), Qt::LeftButton, {}, center);
        QTest::mouseDClick(Form1->FileListBox1->viewport(), Qt::LeftButton, {}, center);
        Settle();
        QCOMPARE(Form1->Edit2->text(), U("SECOND"));
        QCOMPARE(Status(), U("ファイル作成完了"));
        QVERIFY(std::filesystem::exists(*folder_ / "RECORD02.ZST"));
    }

    void enterSavesAndEscDoesNothing() {
        ClickItem("RECORD01.BIN");  // the focus is now in the file list
        QTest::keyClick(Form1, Qt::Key_Escape);
        QCOMPARE(Status(), QString());
        QVERIFY(Form1->isVisible());
        QTest::keyClick(Form1->FileListBox1, Qt::Key_Return);
        Settle();
        QCOMPARE(Status(), U("ファイル作成完了"));
    }

    void dropOfOneFileWritesTheReportsSilently() {
        const auto dropped = *folder_ / "notes.txt";  // any name; the record is notes.BIN
        std::filesystem::copy_file(*folder_ / "RECORD01.BIN", *folder_ / "notes.BIN");
        Drop({QUrl::fromLocalFile(Q(dropped))});
        Settle();
        QCOMPARE(Status(), QString());
        QVERIFY(std::filesystem::exists(*folder_ / "notes.DAT"));
        QVERIFY(std::filesystem::exists(*folder_ / "notes.ZST"));
        QVERIFY(Form1->FileListBox1->FileName().empty());     // the list is not used
        QCOMPARE(VersionsKept("notes.BIN"), std::size_t(1));  // kept as a record read

        Drop({QUrl::fromLocalFile(Q(*folder_ / "RECORD09.BIN"))});
        Settle();
        QCOMPARE(Status(), U("シナリオファイルが見つかりません"));
    }

    void dropOfTwoOrOfRemoteItemsChangesNothing() {
        Drop({QUrl::fromLocalFile(Q(*folder_ / "RECORD01.BIN")),
              QUrl::fromLocalFile(Q(*folder_ / "RECORD02.BIN"))});
        Settle();
        Drop({QUrl(QStringLiteral("https://example.invalid/RECORD01.BIN"))});
        Settle();
        QCOMPARE(Status(), U("処理状況"));
        QVERIFY(!std::filesystem::exists(*folder_ / "RECORD01.DAT"));
    }

    // A drop is taken as a copy, whatever the keys held (Shift proposes a move, after which
    // the source may delete the record); a drop that does nothing is answered as ignored.
    void dropsAreTakenAsCopiesOnly_data() {
        QTest::addColumn<QStringList>("items");  // local names in the test's folder, or URLs
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        const QStringList one{"RECORD01.BIN"};
        QTest::newRow("one file") << one << int(Qt::NoModifier) << int(Qt::CopyAction) << true;
        QTest::newRow("one file, Shift held (a move proposed)")
            << one << int(Qt::ShiftModifier) << int(Qt::CopyAction) << true;
        QTest::newRow("two files") << QStringList{"RECORD01.BIN", "RECORD02.BIN"}
                                   << int(Qt::NoModifier) << int(Qt::IgnoreAction) << false;
        QTest::newRow("a remote item") << QStringList{"https://example.invalid/RECORD01.BIN"}
                                       << int(Qt::NoModifier) << int(Qt::IgnoreAction) << false;
    }
    void dropsAreTakenAsCopiesOnly() {
        QFETCH(QStringList, items);
        QFETCH(int, modifiers);
        QFETCH(int, answer);
        QFETCH(bool, written);
        QList<QUrl> urls;
        for (const QString& item : items) {
            urls << (item.contains(':') ? QUrl(item)
                                        : QUrl::fromLocalFile(Q(*folder_ / paths::ToPath(item))));
        }
        QCOMPARE(int(Drop(urls, Qt::KeyboardModifiers(modifiers))), answer);
        Settle();
        QCOMPARE(std::filesystem::exists(*folder_ / "RECORD01.DAT"), written);
        QVERIFY(std::filesystem::exists(*folder_ / "RECORD01.BIN"));
        QCOMPARE(Status(), written ? QString() : U("処理状況"));
    }

    void filterListsEveryFile() {
        auto* filter = Form1->FilterComboBox1;
        filter->setCurrentIndex(1);
        emit filter->activated(1);
        Settle();
        QCOMPARE(Form1->FileListBox1->count(), 3);
        filter->setCurrentIndex(0);
        emit filter->activated(0);
        Settle();
        QCOMPARE(Form1->FileListBox1->count(), 2);
    }

    void passwordDialogOpensOnce() {
        QPointer<TForm2> dialog = Form2;
        bool shown = false, modal = false, focused = false, masked = false, stayedOpen = false;
        QTimer::singleShot(0, this, [&] {
            shown = dialog->isVisible();
            modal = QApplication::activeModalWidget() == dialog;
            focused = dialog->focusWidget() == dialog->MaskEdit1;
            QTest::keyClicks(dialog->MaskEdit1, "secret");
            masked = dialog->MaskEdit1->displayText() != QStringLiteral("secret");
            QTest::keyClick(dialog->MaskEdit1, Qt::Key_Return);
            QTest::keyClick(dialog->MaskEdit1, Qt::Key_Escape);
            stayedOpen = dialog->isVisible();  // neither Enter nor Esc closes it
            QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
        });
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);  // returns when the dialog closes
        QVERIFY(shown);
        QVERIFY(modal);
        QVERIFY(focused);
        QVERIFY(masked);
        QVERIFY(stayedOpen);
        QVERIFY(!Form1->Button2->isEnabled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);  // greyed: nothing happens
        ClickItem("RECORD01.BIN");
        QCOMPARE(Form1->Edit2->text(), U("月面降下作戦"));
    }

    void errorInAnEventShowsTheErrorBox() {
        QString caption, text;
        QTimer boxWatch;  // the box comes with the folder's answer
        connect(&boxWatch, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                caption = box->windowTitle();
                text = box->text();
                box->accept();
            }
        });
        boxWatch.start(10);
        const auto unreadable = Q(*folder_ / "missing-folder");
        vcl::RunEvent([&] { Form1->DirectoryListBox1->SetDirectory(unreadable); });
        Settle();
        QCOMPARE(caption, U("ぽむッ！"));
        QVERIFY2(text.startsWith(U("フォルダを開けません: ")), qPrintable(text));
        QVERIFY(text.endsWith('.'));
        QVERIFY(text.contains("missing-folder"));
        QCOMPARE(Form1->DirectoryListBox1->Directory(), Folder(folder_->Path()));  // unchanged
    }

    void keepsWorkingAfterFailures() {
        std::filesystem::create_directory(*folder_ / "RECORD01.WPN");
        ClickItem("RECORD01.BIN");
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        Settle();
        QCOMPARE(Status(), U("結果ファイルが作成できません"));
        std::filesystem::remove(*folder_ / "RECORD02.BIN");
        ClickItem("RECORD02.BIN");
        QCOMPARE(Status(), U("シナリオファイルが見つかりません"));
        std::filesystem::remove(*folder_ / "RECORD01.WPN");
        ClickItem("RECORD01.BIN");
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        Settle();
        QCOMPARE(Status(), U("ファイル作成完了"));
    }

    void closeButtonClosesTheWindow() {
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        QVERIFY(!Form1->isVisible());
    }

    void enterRightAfterStartEndsTheProgram() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the focus is on BitBtn1
        QVERIFY(!Form1->isVisible());
    }

    void openingAFolderListsItsRecordsAndKeepsTheView() {
        ClickItem("RECORD01.BIN");
        std::filesystem::create_directory(*folder_ / "older");
        RecordBuilder().WriteTo(*folder_ / "older" / "RECORD07.BIN");
        Form1->DirectoryListBox1->SetDirectory(Q(folder_->Path()));  // reads the new subfolder
        Settle();
        const auto items = Form1->DirectoryListBox1->findItems("older", Qt::MatchEndsWith);
        QCOMPARE(items.size(), 1);
        const QPoint center = Form1->DirectoryListBox1->visualItemRect(items.front()).center();
        QTest::mouseClick(Form1->DirectoryListBox1->viewport(), Qt::LeftButton, {}, center);
        QTest::mouseDClick(Form1->DirectoryListBox1->viewport(), Qt::LeftButton, {}, center);
        Settle();
        QCOMPARE(Form1->FileListBox1->Directory(), Folder(*folder_ / "older"));
        QCOMPARE(Form1->FileListBox1->count(), 1);
        QVERIFY(Form1->FileListBox1->FileName().empty());
        QCOMPARE(Form1->Edit2->text(), U("月面降下作戦"));  // the view keeps the last record
        ClickItem("RECORD07.BIN");
        QCOMPARE(Form1->Edit2->text(), QString());
    }

    // Enter in the folder list opens the highlighted folder and writes nothing.
    void enterInTheFolderListOpensTheFolder_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opened");  // below the test's folder
        QTest::newRow("Up: the parent") << int(Qt::Key_Up) << QStringLiteral("..");
        QTest::newRow("Down: a subfolder") << int(Qt::Key_Down) << QStringLiteral("older");
    }
    void enterInTheFolderListOpensTheFolder() {
        QFETCH(int, key);
        QFETCH(QString, opened);
        opened = QDir::cleanPath(Q(folder_->Path()) + '/' + opened);
        std::filesystem::create_directory(*folder_ / "older");
        Form1->DirectoryListBox1->SetDirectory(Q(folder_->Path()));  // reads the new subfolder
        Settle();
        ClickItem("RECORD01.BIN");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->DirectoryListBox1));
        QTest::keyClick(Form1->DirectoryListBox1, Qt::Key(key));
        QTest::keyClick(Form1->DirectoryListBox1, Qt::Key_Return);
        Settle();
        WaitForTheLists();
        QCOMPARE(Form1->DirectoryListBox1->Directory(), opened);
        QCOMPARE(Form1->FileListBox1->Directory(), opened);
        QCOMPARE(Status(), QString());
        QVERIFY(!std::filesystem::exists(*folder_ / "RECORD01.DAT"));
    }

    // The keyboard focus alone selects nothing: Tab into the list, then Enter, writes nothing.
    void focusFromTheKeyboardIsNoSelection() {
        for (int i = 0; i < 5; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->FileListBox1));
        QCOMPARE(Form1->Edit2->text(), U(" 作戦名"));
        QVERIFY(Form1->FileListBox1->FileName().empty());
        QTest::keyClick(Form1->FileListBox1, Qt::Key_Return);
        Settle();
        QCOMPARE(Status(), U("シナリオファイルが見つかりません"));
        QVERIFY(!std::filesystem::exists(*folder_ / "RECORD01.DAT"));
    }

    // Tab into the file list with nothing selected: the focus mark shows on the first record,
    // which the arrow keys then select.
    void tabbingIntoTheFileListShowsTheFocusMark() {
        auto* files = Form1->FileListBox1;
        const QImage unfocused = files->viewport()->grab().toImage();
        for (int i = 0; i < 5; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(files));
        QCOMPARE(files->SelectedRow(), -1);
        const QImage focused = files->viewport()->grab().toImage();
        const QRect first = files->ItemRect(0);
        QVERIFY(focused.copy(first) != unfocused.copy(first));
        QCOMPARE(focused.copy(files->ItemRect(1)), unfocused.copy(files->ItemRect(1)));
        QDir().mkpath(QStringLiteral(POMU_SCREENSHOT_DIR));
        QVERIFY(focused.save(QStringLiteral(POMU_SCREENSHOT_DIR "/file_list_focus_mark.png")));
        QTest::keyClick(files, Qt::Key_Down);
        Settle();
        QCOMPARE(files->SelectedRow(), 0);
        QCOMPARE(Form1->Edit2->text(), U("月面降下作戦"));
    }

    void ctrlClickThatClearsTheSelectionLeavesNoFile() {
        ClickItem("RECORD01.BIN");
        const QRect rect = Form1->FileListBox1->ItemRect(Form1->FileListBox1->Row("RECORD01.BIN"));
        QTest::mouseClick(Form1->FileListBox1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          rect.center());
        QCOMPARE(Form1->FileListBox1->SelectedRow(), -1);
        QVERIFY(Form1->FileListBox1->FileName().empty());
        QCOMPARE(Form1->Edit2->text(), U("月面降下作戦"));  // no event ran
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        Settle();
        QCOMPARE(Status(), U("シナリオファイルが見つかりません"));
        QVERIFY(!std::filesystem::exists(*folder_ / "RECORD01.DAT"));
    }

    void tabMovesOnFromTheGrid() {
        Form1->StringGrid1->setFocus();
        QTest::keyClick(Form1->StringGrid1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->Edit2));
        QTest::keyClick(Form1->Edit2, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->StringGrid1));
        QTest::keyClick(Form1->StringGrid1, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->Edit1));
    }

    void longTextsShowFromTheirStart() {
        RecordBuilder()
            .OperationName("OPERATION-NAME-18B")
            .Comment(std::string(80, 'W'))
            .WriteTo(*folder_ / "RECORD03.BIN");
        Form1->FileListBox1->ReadFolder();
        Settle();
        ClickItem("RECORD03.BIN");
        QCOMPARE(Form1->Edit4->text(), QString(80, QChar('W')));
        QCOMPARE(Form1->Edit4->cursorPosition(), 0);
        QCOMPARE(Form1->Edit2->cursorPosition(), 0);
    }

    void showModalGivesTheCloseResult_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("close button") << true;
        QTest::newRow("close box") << false;
    }
    void showModalGivesTheCloseResult() {
        QFETCH(bool, byButton);
        QTimer::singleShot(0, this, [byButton] {
            if (byButton) {
                QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
            } else {
                Form2->close();
            }
        });
        QCOMPARE(Form2->ShowModal(), vcl::mrCancel);
    }

    // --- The lists follow the disk -----------------------------------------------------------

    void listsFollowTheFolderAndKeepTheSelection() {
        ClickItem("RECORD02.BIN");
        Form1->SetStatusLineText(QStringLiteral("marker"));
        auto* files = Form1->FileListBox1;
        RecordBuilder().WriteTo(*folder_ / "RECORD05.BIN");
        QTRY_COMPARE(files->count(), 3);
        std::filesystem::rename(*folder_ / "RECORD01.BIN", *folder_ / "RECORD04.BIN");
        QTRY_VERIFY(files->Row("RECORD01.BIN") < 0);
        QVERIFY(files->Row("RECORD04.BIN") >= 0);
        std::filesystem::create_directory(*folder_ / "newer");
        QTRY_COMPARE(Form1->DirectoryListBox1->findItems("newer", Qt::MatchEndsWith).size(), 1);
        // The selection and the view stay, and no event ran.
        QCOMPARE(files->FileName(), *folder_ / "RECORD02.BIN");
        QCOMPARE(Form1->Edit2->text(), U("SECOND"));
        QCOMPARE(Status(), U("marker"));

        std::filesystem::remove(*folder_ / "RECORD02.BIN");
        QTRY_COMPARE(files->count(), 2);
        QVERIFY(files->FileName().empty());
        QCOMPARE(Status(), U("marker"));
    }

    // When the record on show is saved over on the disk, however the saving program does it,
    // the view is read again by itself: no event runs, and the status line stays as it was.
    // The file that then holds the record is followed in turn.
    void theViewFollowsTheRecordOnTheDisk_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("written in place") << 0;
        QTest::newRow("replaced by a file renamed over it") << 1;
        QTest::newRow("removed, then made anew a while later") << 2;
    }
    void theViewFollowsTheRecordOnTheDisk() {
        QFETCH(int, how);
        const auto record = *folder_ / "RECORD01.BIN";
        const auto save = [&](const char* name) {
            if (how == 0) {
                RecordBuilder().OperationName(name).WriteTo(record);
            } else if (how == 1) {
                RecordBuilder().OperationName(name).WriteTo(*folder_ / "saving.tmp");
                std::filesystem::rename(*folder_ / "saving.tmp", record);
            } else {
                std::filesystem::remove(record);
                QTest::qWait(300);
                RecordBuilder().OperationName(name).WriteTo(record);
            }
        };
        ClickItem("RECORD01.BIN");
        int clicks = 0;
        Form1->FileListBox1->OnClick = [&clicks] { ++clicks; };
        Form1->SetStatusLineText(QStringLiteral("marker"));
        QTRY_VERIFY(Form1->FileSystem().WatchesAreSet());
        save("SAVED AGAIN");
        QTRY_COMPARE(Form1->Edit2->text(), U("SAVED AGAIN"));
        QTRY_VERIFY(Form1->FileSystem().WatchesAreSet());
        save("SAVED TWICE");
        QTRY_COMPARE(Form1->Edit2->text(), U("SAVED TWICE"));
        QCOMPARE(Status(), U("marker"));
        QCOMPARE(clicks, 0);
    }

    void aFolderThatDisappearsGivesWayToItsParent() {
        const auto deep = *folder_ / "a" / "b";
        std::filesystem::create_directories(deep);
        Form1->DirectoryListBox1->SetDirectory(Q(deep));
        Settle();
        WaitForTheLists();
        QCOMPARE(Form1->FileListBox1->count(), 0);
        std::error_code refused;
        std::filesystem::remove_all(*folder_ / "a", refused);
        if (refused) QSKIP("this system keeps a folder that is watched from being removed");
        QTRY_COMPARE(Form1->DirectoryListBox1->Directory(), Folder(folder_->Path()));
        QCOMPARE(Form1->FileListBox1->Directory(), Folder(folder_->Path()));
        QTRY_COMPARE(Form1->FileListBox1->count(), 2);
    }

    // --- Never waiting on the file system ---------------------------------------------------

    void aFifoNamedLikeARecordIsNotFoundAtOnce() {
#ifdef _WIN32
        QSKIP("no FIFOs on Windows");
#else
        const auto fifo = *folder_ / "RECORD04.BIN";
        QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
        pomu::test::WriteFile(*folder_ / "RECORD04.DAT", "old");
        auto* filter = Form1->FilterComboBox1;
        filter->setCurrentIndex(1);  // every file
        emit filter->activated(1);
        Settle();
        WaitForTheLists();
        ClickItem("RECORD04.DAT");
        QCOMPARE(Status(), U("シナリオファイルが見つかりません"));  // at once, not later
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        Settle();
        QCOMPARE(Status(), U("シナリオファイルが見つかりません"));
        QCOMPARE(pomu::test::ReadFile(*folder_ / "RECORD04.DAT"), std::string("old"));
#endif
    }

    // A folder whose file system does not answer (until the test lets it) leaves the window
    // answering: another folder can be chosen, and the late answer changes nothing.
    void aFolderThatDoesNotAnswerLeavesTheWindowUsable() {
        std::filesystem::create_directories(*folder_ / "stuck");
        std::filesystem::create_directories(*folder_ / "other");
        RecordBuilder().WriteTo(*folder_ / "other" / "RECORD08.BIN");
        std::mutex gate;
        std::unique_lock closed(gate);
        Form1->FileSystem().SetReadingHook([&gate](const QString& folder) {
            if (folder.endsWith(QStringLiteral("/stuck"))) const std::lock_guard wait(gate);
        });
        Form1->FileSystem().SetPatience(std::chrono::milliseconds(40));
        QElapsedTimer clock;
        clock.start();
        Form1->DirectoryListBox1->SetDirectory(Q(*folder_ / "stuck"));
        QVERIFY(clock.elapsed() < 2000);
        Form1->FileSystem().SetPatience(std::chrono::seconds(5));
        QVERIFY(Form1->DirectoryListBox1->Reading());
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(10);
        QTRY_VERIFY(ticks >= 5);  // the window goes on handling events
        ClickItemWithoutWaiting("RECORD01.BIN");
        QTRY_COMPARE(Form1->Edit2->text(), U("月面降下作戦"));

        Form1->DirectoryListBox1->SetDirectory(Q(*folder_ / "other"));
        WaitForTheLists();
        QCOMPARE(Form1->FileListBox1->Directory(), Folder(*folder_ / "other"));
        closed.unlock();  // the stuck folder answers at last: too late to count
        QTest::qWait(300);
        QCOMPARE(Form1->DirectoryListBox1->Directory(), Folder(*folder_ / "other"));
        QCOMPARE(Form1->FileListBox1->count(), 1);
        Form1->FileSystem().SetReadingHook({});
    }

    // A record that takes long to read (a slow mount) marks the view as being read, the record
    // shown before greyed and a busy cursor over the window, until its view arrives (or it
    // turns out it cannot be read); the status line says what it always says.
    void aSlowRecordMarksTheViewUntilItIsRead_data() {
        QTest::addColumn<bool>("readable");
        QTest::newRow("read at last") << true;
        QTest::newRow("cannot be read") << false;
    }
    void aSlowRecordMarksTheViewUntilItIsRead() {
        QFETCH(bool, readable);
        ClickItem("RECORD01.BIN");
        const auto unhook = qScopeGuard([] { Form1->FileSystem().SetReadingHook({}); });
        std::mutex gate;
        std::unique_lock closed(gate);
        Form1->FileSystem().SetReadingHook([&gate](const QString& path) {
            if (path.endsWith(QStringLiteral("RECORD02.BIN"))) const std::lock_guard wait(gate);
        });
        if (!readable) std::filesystem::remove(*folder_ / "RECORD02.BIN");
        Form1->FileSystem().SetPatience(std::chrono::milliseconds(40));
        ClickItemWithoutWaiting("RECORD02.BIN");
        Form1->FileSystem().SetPatience(std::chrono::seconds(5));
        const auto marked = [] {
            return !Form1->Edit2->isEnabled() && !Form1->Edit3->isEnabled() &&
                   !Form1->Edit4->isEnabled() && !Form1->StringGrid1->isEnabled() &&
                   Form1->cursor().shape() == Qt::BusyCursor;
        };
        QTRY_VERIFY(marked());  // once the patience has passed
        QCOMPARE(Form1->Edit2->text(), U("月面降下作戦"));
        QCOMPARE(Status(), QString());
        closed.unlock();
        QTRY_VERIFY(Form1->StringGrid1->isEnabled());
        QVERIFY(Form1->Edit2->isEnabled() && Form1->Edit3->isEnabled() &&
                Form1->Edit4->isEnabled());
        QCOMPARE(Form1->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(Form1->Edit2->text(), readable ? U("SECOND") : U("月面降下作戦"));
        QCOMPARE(Status(), readable ? QString() : U("シナリオファイルが見つかりません"));
    }

    // A save that takes long (a slow mount) tells its outcome even when another record was
    // clicked meanwhile: the view of that record and the save are news of their own.
    void aSlowSaveTellsItsOutcomeAfterAnotherClick_data() {
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("told");
        QTest::newRow("saved") << true << U("ファイル作成完了");
        QTest::newRow("cannot be read") << false << U("シナリオファイルが見つかりません");
    }
    void aSlowSaveTellsItsOutcomeAfterAnotherClick() {
        QFETCH(bool, readable);
        QFETCH(QString, told);
        ClickItem("RECORD01.BIN");
        auto gate = std::make_shared<std::mutex>();
        std::unique_lock closed(*gate);
        Form1->FileSystem().SetReadingHook([gate](const QString& path) {
            if (path.endsWith(QStringLiteral("RECORD01.BIN"))) const std::lock_guard wait(*gate);
        });
        Form1->FileSystem().SetPatience(std::chrono::milliseconds(40));
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        Form1->FileSystem().SetPatience(std::chrono::seconds(5));
        ClickItemWithoutWaiting("RECORD02.BIN");
        QTRY_COMPARE(Form1->Edit2->text(), U("SECOND"));
        if (!readable) std::filesystem::remove(*folder_ / "RECORD01.BIN");
        closed.unlock();
        QTRY_COMPARE(Status(), told);
        QCOMPARE(std::filesystem::exists(*folder_ / "RECORD01.DAT"), readable);
        QCOMPARE(Form1->Edit2->text(), U("SECOND"));
        Form1->FileSystem().SetReadingHook({});
    }

    // A folder that does not answer holds no more than its own share of the threads, however
    // often it is chosen: other folders go on being listed.
    void aFolderChosenAgainAndAgainHoldsUpNoOther() {
        std::filesystem::create_directories(*folder_ / "stuck");
        std::filesystem::create_directories(*folder_ / "other");
        RecordBuilder().WriteTo(*folder_ / "other" / "RECORD08.BIN");
        auto gate = std::make_shared<std::mutex>();
        std::unique_lock closed(*gate);
        Form1->FileSystem().SetReadingHook([gate](const QString& folder) {
            if (folder.endsWith(QStringLiteral("/stuck"))) const std::lock_guard wait(*gate);
        });
        const auto letGo = qScopeGuard([&] {
            closed.unlock();
            Form1->FileSystem().SetReadingHook({});
        });
        Form1->FileSystem().SetPatience(std::chrono::milliseconds(1));
        for (int click = 0; click < 100; ++click) {
            Form1->DirectoryListBox1->SetDirectory(Q(*folder_ / "stuck"));
        }
        Form1->FileSystem().SetPatience(std::chrono::seconds(5));
        Form1->DirectoryListBox1->SetDirectory(Q(*folder_ / "other"));
        QTRY_COMPARE(Form1->FileListBox1->Directory(), Folder(*folder_ / "other"));
        QTRY_COMPARE(Form1->FileListBox1->count(), 1);
    }

    // A folder chosen that does not answer: the selectors agree with the lists, which show the
    // folder before, and the status line says so until the folder answers or another one is
    // chosen; then it says again what it said before.
    void aFolderThatDoesNotAnswerIsSaidSo_data() {
        QTest::addColumn<bool>("answers");
        QTest::addColumn<bool>("shownChanges");  // meanwhile, in the folder the lists show
        QTest::newRow("answers at last") << true << false;
        QTest::newRow("answers after a change in the folder shown") << true << true;
        QTest::newRow("left for another folder") << false << false;
    }
    void aFolderThatDoesNotAnswerIsSaidSo() {
        QFETCH(bool, answers);
        QFETCH(bool, shownChanges);
        const QString mount = Q(*folder_ / "mount");  // stands for a mount whose server went
        std::filesystem::create_directories(*folder_ / "mount");
        std::filesystem::create_directories(*folder_ / "other");
        auto gate = std::make_shared<std::mutex>();
        std::unique_lock closed(*gate);
        Form1->FileSystem().SetReadingHook([gate](const QString& folder) {
            if (folder.endsWith(QStringLiteral("/mount"))) const std::lock_guard wait(*gate);
        });
        const auto letGo = qScopeGuard([&] {
            if (closed.owns_lock()) closed.unlock();
            Form1->FileSystem().SetReadingHook({});
        });
        auto* drives = Form1->DriveComboBox1;
        const QString shownDrive = drives->currentData().toString();
        drives->addItem(QStringLiteral("mount"), mount);
        Form1->SetStatusLineText(QStringLiteral("marker"));
        Form1->FileSystem().SetPatience(std::chrono::milliseconds(40));
        drives->setCurrentIndex(drives->count() - 1);
        emit drives->activated(drives->count() - 1);
        Form1->FileSystem().SetPatience(std::chrono::seconds(5));
        QTRY_VERIFY2(Status().startsWith(U("フォルダが応答しません")), qPrintable(Status()));
        QCOMPARE(Form1->DirectoryListBox1->Directory(), Folder(folder_->Path()));
        QCOMPARE(Form1->FileListBox1->Directory(), Folder(folder_->Path()));
        QCOMPARE(drives->currentData().toString(), shownDrive);
        QVERIFY(Status().contains(QDir::toNativeSeparators(mount)));
        if (shownChanges) {
            std::filesystem::create_directories(*folder_ / "newer");
            QTest::qWait(300);  // told, and settled
        }

        if (answers) {
            closed.unlock();
        } else {
            Form1->DirectoryListBox1->SetDirectory(Q(*folder_ / "other"));
        }
        WaitForTheLists();
        const QString now = QDir::cleanPath(answers ? mount : Q(*folder_ / "other"));
        QCOMPARE(Form1->DirectoryListBox1->Directory(), now);
        QCOMPARE(Form1->FileListBox1->Directory(), now);
#ifdef _WIN32
        const QString mountDrive = shownDrive;  // drives are letters: the folder is on C:
#else
        const QString mountDrive = mount;
#endif
        QCOMPARE(drives->currentData().toString(), answers ? mountDrive : shownDrive);
        QCOMPARE(Status(), U("marker"));
    }

    void aLargeFolderIsListedAPartAtATime() {
        const auto large = *folder_ / "large";
        std::filesystem::create_directories(large);
        for (int n = 0; n < 5000; ++n) {
            pomu::test::WriteFile(large / ("RECORD" + std::to_string(10000 + n) + ".BIN"), "");
        }
        Form1->DirectoryListBox1->SetDirectory(Q(large));
        Settle();
        WaitForTheLists();
        QCOMPARE(Form1->FileListBox1->count(), 5000);
        QCOMPARE(Form1->FileListBox1->Item(4999), U("RECORD14999.BIN"));
        QVERIFY(Form1->FileListBox1->FileName().empty());
        // Laid out a part at a time: the last part is reached only after a few turns.
        Form1->FileListBox1->scrollToBottom();
        QTRY_VERIFY(Form1->FileListBox1->ItemRect(4999).isValid());
        ClickItem("RECORD14999.BIN");
        QCOMPARE(Form1->FileListBox1->FileName(), large / "RECORD14999.BIN");
    }

    // --- The history of records --------------------------------------------------------------

    // The versions of a record of the test's folder kept in the history so far.
    std::size_t VersionsKept(const char* name) {
        pomu::Expected<pomu::HistoryStore> store = pomu::HistoryStore::Open(pomu::HistoryFile());
        if (!store) return 0;
        const auto versions = store->Versions(pomu::HistorySlot::Of(*folder_ / name));
        return versions ? versions->size() : 0;
    }

    // Each record the window reads is kept: a click, a save (the same bytes: no new version),
    // and the record on show saved over by the game.
    void theRecordsTheWindowReadsAreKept() {
        ClickItem("RECORD01.BIN");
        QCOMPARE(VersionsKept("RECORD01.BIN"), std::size_t(1));
        Form1->BitBtn2Click();
        Settle();
        QCOMPARE(Status(), U("ファイル作成完了"));
        QCOMPARE(VersionsKept("RECORD01.BIN"), std::size_t(1));
        RecordBuilder().OperationName("LATER").WriteTo(*folder_ / "RECORD01.BIN");
        QTRY_COMPARE(Form1->Edit2->text(), U("LATER"));
        Settle();
        QCOMPARE(VersionsKept("RECORD01.BIN"), std::size_t(2));
        QVERIFY(Form1->History().Unavailable().isEmpty());
    }

    // A record of the folder shown that appears, or is written in place, is kept without being
    // clicked; what the folder held when it was shown is not.
    void theRecordsThatTheGameWritesInTheFolderShownAreKept() {
        Settle();
        QTRY_VERIFY(Form1->FileSystem().WatchesAreSet());
        RecordBuilder().OperationName("NEW").WriteTo(*folder_ / "RECORD05.BIN");
        QTRY_COMPARE(VersionsKept("RECORD05.BIN"), std::size_t(1));
        {
            std::ofstream inPlace(*folder_ / "RECORD02.BIN", std::ios::binary | std::ios::in);
            inPlace.seekp(pomu::kOperationNameOffset);
            inPlace << "WRITTEN";
        }
        QTRY_COMPARE(VersionsKept("RECORD02.BIN"), std::size_t(1));
        Settle();
        QCOMPARE(VersionsKept("RECORD01.BIN"), std::size_t(0));
        QCOMPARE(VersionsKept("RECORD05.BIN"), std::size_t(1));
    }

    // A store that another program holds locked holds up nothing of the window: the record is
    // shown while it waits to be kept, and kept once the store is let go.
    void aLockedHistoryHoldsUpNothing() {
        ClickItem("RECORD01.BIN");  // the store made
        sqlite3* other = nullptr;
        const std::u8string file = pomu::HistoryFile().u8string();
        QCOMPARE(sqlite3_open(reinterpret_cast<const char*>(file.c_str()), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        ClickItemWithoutWaiting("RECORD02.BIN");
        QTRY_COMPARE(Form1->Edit2->text(), U("SECOND"));
        QVERIFY(Form1->History().Pending() > 0);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        Settle();
        QCOMPARE(VersionsKept("RECORD02.BIN"), std::size_t(1));
    }

    // Recording can be turned off, which is kept between runs; nothing is kept meanwhile.
    void recordingCanBeTurnedOff() {
        Form1->History().SetRecording(false);
        const auto restore = qScopeGuard([] { Form1->History().SetRecording(true); });
        QCOMPARE(QSettings(QStringLiteral("pomu"), QStringLiteral("pomu"))
                     .value(QStringLiteral("history/record"))
                     .toBool(),
                 false);
        ClickItem("RECORD01.BIN");
        QCOMPARE(VersionsKept("RECORD01.BIN"), std::size_t(0));
        Form1->History().SetRecording(true);
        ClickItem("RECORD02.BIN");
        QCOMPARE(VersionsKept("RECORD02.BIN"), std::size_t(1));
    }

    // A file at the history's path that is no history is kept aside, never written over, and
    // the user is told where it went.
    void aDamagedHistoryIsSetAsideAndSaid() {
        const QByteArray before = qgetenv("POMU_HISTORY");
        const auto restore = qScopeGuard([before] { qputenv("POMU_HISTORY", before); });
        const auto damaged = folder_->Path() / "damaged.sqlite";
        pomu::test::WriteFile(damaged, "not a history\n");
        qputenv("POMU_HISTORY", paths::FromPath(damaged).toUtf8());
        ClickItem("RECORD01.BIN");
        QVERIFY2(Status().startsWith(U("履歴のファイルが読めないので")), qPrintable(Status()));
        const QString aside = Status().section(QStringLiteral(": "), 1);
        QCOMPARE(pomu::test::ReadFile(paths::ToPath(QDir::fromNativeSeparators(aside))),
                 std::string("not a history\n"));
        QCOMPARE(VersionsKept("RECORD01.BIN"), std::size_t(1));
    }

    // "履歴を消す…" asks once: this record's history, all of it, or nothing.
    void theHistoryIsForgottenAsAnswered_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("first");  // versions of RECORD01 and RECORD02 left
        QTest::addColumn<int>("second");
        QTest::newRow("cancel") << U("キャンセル") << 1 << 1;
        QTest::newRow("this record") << U("この記録の履歴を消す") << 0 << 1;
        QTest::newRow("all") << U("すべての履歴を消す") << 0 << 0;
    }
    void theHistoryIsForgottenAsAnswered() {
        QFETCH(QString, answer);
        QFETCH(int, first);
        QFETCH(int, second);
        ClickItem("RECORD01.BIN");
        ClickItem("RECORD02.BIN");
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&poll, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box->objectName() != QStringLiteral("ForgetHistory")) return;
            poll.stop();
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == answer) button->click();
            }
        });
        poll.start(10);
        Form1->ForgetHistoryOf(Q(*folder_ / "RECORD01.BIN"));
        Settle();
        QCOMPARE(VersionsKept("RECORD01.BIN"), std::size_t(first));
        QCOMPARE(VersionsKept("RECORD02.BIN"), std::size_t(second));
    }

    // --- A desktop application ------------------------------------------------------------

    void openingARecordShowsItAsIfClicked_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("selected");
        QTest::newRow("a record") << QStringLiteral("RECORD05.BIN") << 0
                                  << QStringLiteral("RECORD05.BIN");
        QTest::newRow("any other name: every file listed")
            << QStringLiteral("save 5.dat") << 1 << QStringLiteral("save 5.dat");
        // As the path step takes it (Windows says the name exists as given).
        QTest::newRow("another letter case")
            << QStringLiteral("record05.bin") << 0 << QStringLiteral("RECORD05.BIN");
    }
    void openingARecordShowsItAsIfClicked() {
        QFETCH(QString, name);
        QFETCH(int, filter);
        QFETCH(QString, selected);
        const auto elsewhere = *folder_ / "elsewhere";
        std::filesystem::create_directories(elsewhere);
        RecordBuilder().OperationName("FIVE").WriteTo(elsewhere / "RECORD05.BIN");
        RecordBuilder().OperationName("FIVE").WriteTo(elsewhere / "save 5.BIN");
        pomu::test::WriteFile(elsewhere / "save 5.dat", "");
        Form1->Open(Q(elsewhere / paths::ToPath(name)));
        Settle();
        WaitForTheLists();
        QCOMPARE(Form1->DirectoryListBox1->Directory(), Folder(elsewhere));
        QCOMPARE(Form1->FilterComboBox1->currentIndex(), filter);
        QCOMPARE(Form1->FileListBox1->FileName(), elsewhere / paths::ToPath(selected));
        QCOMPARE(Form1->Edit2->text(), U("FIVE"));
        QCOMPARE(Status(), QString());
    }

    // A folder named in Shift-JIS bytes, or a record in it, opens as any other does.
    void openingWhatIsInAShiftJisFolder_data() {
        QTest::addColumn<QByteArray>("name");  // as the file system has it; empty: the folder
        QTest::addColumn<QString>("selected");
        QTest::newRow("the folder") << QByteArray() << QString();
        QTest::newRow("a record in it") << QByteArray("RECORD03.BIN") << U("RECORD03.BIN");
        QTest::newRow("a record named in Shift-JIS")
            << QByteArray("RECORD\x83\x5A.BIN") << U("RECORDセ.BIN");
    }
    void openingWhatIsInAShiftJisFolder() {
#ifdef _WIN32
        QSKIP("Windows names are Unicode");
#else
        QFETCH(QByteArray, name);
        QFETCH(QString, selected);
        const auto save = folder_->Path() / "\x83\x5A\x81\x5B\x83\x75";  // セーブ
        std::filesystem::create_directories(save);
        RecordBuilder().OperationName("THREE").WriteTo(save / "RECORD03.BIN");
        RecordBuilder().OperationName("THREE").WriteTo(save / "RECORD\x83\x5A.BIN");
        Form1->Open(paths::FromPath(name.isEmpty() ? save : save / name.toStdString()));
        Settle();
        WaitForTheLists();
        QCOMPARE(paths::ToPath(Form1->DirectoryListBox1->Directory()), save);
        QCOMPARE(Form1->FileListBox1->count(), 2);
        const int row = Form1->FileListBox1->SelectedRow();
        QCOMPARE(row >= 0 ? Form1->FileListBox1->Item(row) : QString(), selected);
        QCOMPARE(Form1->Edit2->text(), name.isEmpty() ? U(" 作戦名") : U("THREE"));
#endif
    }

    // Opened with a record, as `pomu RECORD12.BIN` is, the window starts with the focus on the
    // file list and the record selected, so that Enter saves; opened with a folder, as
    // started without one, on 終了します.
    void openedWithARecordTheFocusIsOnTheFileList_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("onFileList");
        QTest::newRow("a record") << QStringLiteral("RECORD12.BIN") << true;
        QTest::newRow("a folder") << QString() << false;
    }
    void openedWithARecordTheFocusIsOnTheFileList() {
        QFETCH(QString, name);
        QFETCH(bool, onFileList);
        const auto elsewhere = *folder_ / "elsewhere";
        std::filesystem::create_directories(elsewhere);
        RecordBuilder().OperationName("TWELVE").WriteTo(elsewhere / "RECORD12.BIN");
        TForm1 opened;  // as the program starts: the window made, given the path, then shown
        opened.FileSystem().SetPatience(std::chrono::seconds(5));
        opened.Open(Q(elsewhere / paths::ToPath(name)));
        opened.show();
        QVERIFY(QTest::qWaitForWindowActive(&opened));
        QTRY_VERIFY(!opened.Busy());
        QWidget* focused = QApplication::focusWidget();
        if (onFileList) {
            QCOMPARE(focused, static_cast<QWidget*>(opened.FileListBox1));
            QTRY_COMPARE(opened.FileListBox1->Directory(), Folder(elsewhere));
            QTRY_COMPARE(opened.FileListBox1->FileName(), elsewhere / "RECORD12.BIN");
            QTRY_COMPARE(opened.Edit2->text(), U("TWELVE"));
            QTest::keyClick(focused, Qt::Key_Return);
            QTRY_VERIFY(!opened.Busy());
            QCOMPARE(opened.Edit1->text(), U("ファイル作成完了"));
            QVERIFY(std::filesystem::exists(elsewhere / "RECORD12.DAT"));
            QVERIFY(opened.isVisible());
        } else {
            QCOMPARE(focused, static_cast<QWidget*>(opened.BitBtn1));
        }
    }

    // A path given on a mount that does not answer (until the test lets it): the window shows
    // the start folder meanwhile and says that the path does not answer; once it does, the
    // record is shown and selected, and nothing more is said.
    void aPathGivenThatDoesNotAnswerIsSaidToUntilItDoes() {
        const auto mount = *folder_ / "stuck mount";
        std::filesystem::create_directories(mount);
        RecordBuilder().OperationName("HELD").WriteTo(mount / "RECORD03.BIN");
        std::mutex gate;
        std::unique_lock closed(gate);
        TForm1 opened;  // as the program starts: the window made, given the path, then shown
        opened.FileSystem().SetReadingHook([&gate](const QString& path) {
            if (path.contains(QStringLiteral("stuck mount"))) const std::lock_guard wait(gate);
        });
        opened.FileSystem().SetPatience(std::chrono::milliseconds(40));
        opened.Open(Q(mount / "RECORD03.BIN"));
        opened.show();
        QTRY_COMPARE(opened.Edit1->text(), U("フォルダが応答しません: ") +
                                               QDir::toNativeSeparators(Q(mount / "RECORD03.BIN")));
        QTRY_COMPARE(opened.FileListBox1->Directory(), Folder(folder_->Path()));
        opened.FileSystem().SetPatience(std::chrono::seconds(5));
        closed.unlock();
        QTRY_COMPARE(opened.FileListBox1->FileName(), mount / "RECORD03.BIN");
        QTRY_COMPARE(opened.Edit2->text(), U("HELD"));
        QCOMPARE(opened.Edit1->text(), QString());
        opened.FileSystem().SetReadingHook({});
    }

    void aStartFolderThatIsGoneGivesWayToTheHomeFolder() {
        const auto gone = *folder_ / "gone";
        std::filesystem::create_directories(gone);
        QDir::setCurrent(Q(gone));
        std::error_code refused;
        std::filesystem::remove(gone, refused);
        if (refused) QSKIP("this system keeps the current folder from being removed");
        TForm1 second;
        QTRY_COMPARE(second.DirectoryListBox1->Directory(), QDir::cleanPath(QDir::homePath()));
        QCOMPARE(second.Edit1->text(),
                 U("現在のフォルダはもうありません: ホームフォルダで始めます"));
        QDir::setCurrent(Q(folder_->Path()));
    }

    // Names from old Japanese media are Shift-JIS, not UTF-8: shown as Shift-JIS, and opened.
    void namesThatAreNotUtf8AreShownAndOpened() {
#ifdef _WIN32
        QSKIP("Windows names are Unicode");
#else
        const std::filesystem::path save = folder_->Path() / "\x83\x5A\x81\x5B\x83\x75";  // セーブ
        std::filesystem::create_directories(save);
        RecordBuilder().OperationName("INSIDE").WriteTo(save / "RECORD01.BIN");
        RecordBuilder().OperationName("NAMED").WriteTo(folder_->Path() / "RECORD\x83\x5A.BIN");
        Form1->DirectoryListBox1->SetDirectory(Q(folder_->Path()));
        Settle();
        WaitForTheLists();
        ClickItem(U("RECORDセ.BIN"));
        QCOMPARE(Form1->Edit2->text(), U("NAMED"));
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        Settle();
        QCOMPARE(Status(), U("ファイル作成完了"));
        QVERIFY(std::filesystem::exists(folder_->Path() / "RECORD\x83\x5A.DAT"));

        const auto items = Form1->DirectoryListBox1->findItems(U("セーブ"), Qt::MatchEndsWith);
        QCOMPARE(items.size(), 1);
        Form1->DirectoryListBox1->SetDirectory(items.front()->data(Qt::UserRole).toString());
        Settle();
        WaitForTheLists();
        ClickItem("RECORD01.BIN");
        QCOMPARE(Form1->Edit2->text(), U("INSIDE"));

        // Started inside such a folder, the window opens there.
        QDir::setCurrent(QStringLiteral("/"));
        std::filesystem::current_path(save);
        TForm1 second;
        QTRY_VERIFY(!second.DirectoryListBox1->Reading() && !second.FileListBox1->Reading());
        QCOMPARE(paths::ToPath(second.DirectoryListBox1->Directory()), save);
        QCOMPARE(second.FileListBox1->count(), 1);
        QDir::setCurrent(Q(folder_->Path()));
#endif
    }

    // Every row of the folder list, the current folder's and its parents' too, is shown as
    // the file list shows names.
    void folderRowsNamedInShiftJisAreShownDecoded() {
#ifdef _WIN32
        QSKIP("Windows names are Unicode");
#else
        const auto save = folder_->Path() / "\x83\x5A\x81\x5B\x83\x75";             // セーブ
        const auto records = save / "\x8B\x4C\x98\x5E";                             // 記録
        std::filesystem::create_directories(records / "\x83\x66\x81\x5B\x83\x5E");  // データ
        auto* folders = Form1->DirectoryListBox1;
        folders->SetDirectory(paths::FromPath(records));
        Settle();
        WaitForTheLists();
        QStringList rows;
        for (int row = 0; row < folders->count(); ++row)
            rows << folders->item(row)->text().trimmed();
        QCOMPARE(rows.mid(rows.size() - 3), QStringList({U("セーブ"), U("記録"), U("データ")}));
        QCOMPARE(folders->currentItem()->text().trimmed(), U("記録"));
#endif
    }

    // A player on Linux runs the game under Wine: its records lie under ~/.wine/drive_c, in a
    // hidden folder. The drive selector lists each Wine prefix's drives, found off the window's
    // thread, and choosing one opens it.
    void wineDrivesAreListedAndOpen() {
#ifdef _WIN32
        QSKIP("no Wine prefixes on Windows");
#endif
        namespace fs = std::filesystem;
        const TempFolder home;
        const fs::path wine = home / ".wine";
        const fs::path other = home / ".local/share/wineprefixes/tessaline";
        for (const fs::path& prefix : {wine, other}) {
            fs::create_directories(prefix / "drive_c" / "Games");
            fs::create_directories(prefix / "dosdevices");
            fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
        }
        fs::create_directory_symlink("/", wine / "dosdevices" / "z:");
        pomu::test::WriteFile(wine / "dosdevices" / "com1", "not a drive");
        SampleRecord().WriteTo(wine / "drive_c" / "RECORD01.BIN");
        const QByteArray realHome = qgetenv("HOME");
        const QByteArray realPrefix = qgetenv("WINEPREFIX");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", realHome);
            if (realPrefix.isNull()) {
                qunsetenv("WINEPREFIX");
            } else {
                qputenv("WINEPREFIX", realPrefix);
            }
        });
        qputenv("HOME", Q(home.Path()).toUtf8());
        qunsetenv("WINEPREFIX");

        // A selector made now, in the window over the first, reads this home folder.
        auto drives = std::make_unique<vcl::TDriveComboBox>(Form1, Form1->Folders());
        drives->DirList = Form1->DirectoryListBox1;
        drives->setGeometry(Form1->DriveComboBox1->geometry());
        drives->show();
        QTRY_VERIFY(drives->findText(U("C: (Wine)")) >= 0);
        const QString driveC = Q(fs::canonical(wine / "drive_c"));
        QCOMPARE(drives->itemData(drives->findText(U("C: (Wine)"))).toString(), driveC);
        QVERIFY(drives->findText(U("C: (Wine tessaline)")) >= 0);
        QCOMPARE(drives->findText(U("Z: (Wine)")), -1);  // the root, listed as "/" already
        QCOMPARE(drives->findText(U("COM1 (Wine)")), -1);

        drives->setFocus();
        for (int i = 0; i < drives->count() && drives->currentText() != U("C: (Wine)"); ++i) {
            QTest::keyClick(drives.get(), Qt::Key_Down);
            Settle();
        }
        WaitForTheLists();
        QCOMPARE(Form1->DirectoryListBox1->Directory(), driveC);
        QCOMPARE(Form1->FileListBox1->Row("RECORD01.BIN"), 0);

        QDir().mkpath(QStringLiteral(POMU_SCREENSHOT_DIR));
        QVERIFY(Form1->grab().save(QStringLiteral(POMU_SCREENSHOT_DIR "/main_window_wine.png")));
        drives->showPopup();
        QVERIFY(drives->view()->window()->grab().save(
            QStringLiteral(POMU_SCREENSHOT_DIR "/drive_list_wine.png")));
        drives->hidePopup();
    }

    void everyControlSaysWhatItIs() {
        const auto name = [](QWidget* control) {
            return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        };
        ClickItem("RECORD01.BIN");  // the boxes keep their names with a record on show
        QCOMPARE(name(Form1->Edit2), U("作戦名"));
        QCOMPARE(name(Form1->Edit3), U("ターン"));
        QCOMPARE(name(Form1->Edit4), U("コメント"));
        QCOMPARE(name(Form1->Edit1), U("処理状況"));
        QCOMPARE(name(Form1->BitBtn2), U("ファイルに保存"));  // without the padding
        QCOMPARE(name(Form1->BitBtn1), U("終了します"));
        QCOMPARE(name(Form2->BitBtn1), U("パスワードの入力はお済でしょうか？"));
        for (QWidget* control :
             Form1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy()) continue;
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!control->accessibleDescription().isEmpty(),
                     qPrintable(control->objectName()));
        }
        // Qt on Linux names a combo box by its current text: a label keeps the box's name.
        const auto label = [](QWidget* control) {
            const auto labels =
                QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
            return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
        };
        QCOMPARE(label(Form1->DriveComboBox1), U("ドライブ"));
        QCOMPARE(label(Form1->FilterComboBox1), U("ファイルの種類"));
    }

    // The grid is a table of the characters' rows, its columns headed by the titles of row 0;
    // no row of titles among the data, no unnamed corner.
    void theGridIsATableHeadedByItsTitles() {
        ClickItem("RECORD01.BIN");
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Form1->StringGrid1);
        QCOMPARE(grid->text(QAccessible::Name), U("キャラクター一覧"));
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), 21);
        QCOMPARE(table->columnCount(), 12);
        QCOMPARE(table->columnDescription(1), U("AP"));
        QCOMPARE(table->rowDescription(0), U("ﾍﾞﾙﾅｶ  "));
        QCOMPARE(table->cellAt(0, 8)->text(QAccessible::Name), U("AIM9C  "));
        QAccessibleTableCellInterface* cell = table->cellAt(20, 6)->tableCellInterface();
        QCOMPARE(cell->columnHeaderCells().front()->text(QAccessible::Name), U("SCT"));
        QCOMPARE(cell->rowHeaderCells().front()->text(QAccessible::Name),
                 Form1->StringGrid1->Cell(0, 21));
        QCOMPARE(cell->rowIndex(), 20);
        for (int i = 0; i < grid->childCount(); ++i) {
            const QAccessible::Role role = grid->child(i)->role();
            QVERIFY2(role == (i < 12 ? QAccessible::ColumnHeader : QAccessible::Cell),
                     qPrintable(QString::number(i)));
            QCOMPARE(grid->indexOfChild(grid->child(i)), i);
        }
    }

    // The status line is a status bar, read-only, whose text assistive technology reads (that
    // it hears each change is checked through AT-SPI by tests/accessibility_test.py).
    void theStatusLineIsAStatusBar() {
        ClickItem("RECORD01.BIN");
        QTest::keyClick(Form1->FileListBox1, Qt::Key_Return);
        Settle();
        QCOMPARE(Status(), U("ファイル作成完了"));
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(Form1->Edit1);
        QCOMPARE(line->role(), QAccessible::StatusBar);
        QVERIFY(line->state().readOnly);
        QCOMPARE(line->text(QAccessible::Name), U("処理状況"));
        QAccessibleTextInterface* text = line->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(0, text->characterCount()), U("ファイル作成完了"));
        Form1->Edit1->setFocus();
        QTest::keyClicks(Form1->Edit1, "typed");
        QCOMPARE(Status(), U("ファイル作成完了"));
    }

    // Without a Japanese font the Japanese shows as boxes: a message box says so in Japanese and
    // in English when the window shows. tests/CMakeLists.txt runs this with the fonts of the
    // system hidden but one without Japanese letters.
    void aMissingJapaneseFontIsToldInABox() {
        if (!desktop::MissingJapaneseFont()) QSKIP("a Japanese font is installed");
        desktop::TellOfAMissingJapaneseFont(Form1);
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = Form1->findChild<QMessageBox*>()) != nullptr && box->isVisible());
        QVERIFY2(box->text().contains(U("日本語のフォントが見つかりません")),
                 qPrintable(box->text()));
        QVERIFY(box->text().contains(U("No Japanese font found")));
        QCOMPARE(box->windowTitle(), U("pomu"));
        QCOMPARE(Status(), U("処理状況"));
        QDir().mkpath(QStringLiteral(POMU_SCREENSHOT_DIR));
        QVERIFY(box->grab().save(QStringLiteral(POMU_SCREENSHOT_DIR "/missing_japanese_font.png")));
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(Form1->findChild<QMessageBox*>() == nullptr);
    }

    void theWindowHasTheApplicationsIcon() {
        desktop::BecomeDesktopApplication(pomu::l10n::Language::kJapanese);
        desktop::GiveTheWindowsTheirIcon();
        QCOMPARE(QGuiApplication::desktopFileName(), U("org.pomu.Pomu"));
        QVERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(!Form1->windowIcon().pixmap(32, 32).isNull());
    }

    // For tests/windows_window_check.sh, which compares what the Windows window writes with
    // what the Linux build writes: every record of the folders named in POMU_SAVE_FOLDERS
    // (separated by ';') clicked and saved, as a player does.
    void saveEveryRecordOfTheFoldersGiven() {
        const QString folders = qEnvironmentVariable("POMU_SAVE_FOLDERS");
        if (folders.isEmpty()) QSKIP("run by tests/windows_window_check.sh");
        for (const QString& folder : folders.split(QChar(';'), Qt::SkipEmptyParts)) {
            Form1->DirectoryListBox1->SetDirectory(folder);
            Settle();
            WaitForTheLists();
            auto* list = Form1->FileListBox1;
            QVERIFY2(list->count() > 0, qPrintable(folder));
            for (int row = 0; row < list->count(); ++row) {
                ClickItem(list->model()->index(row, 0).data().toString());
                QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
                Settle();
                QCOMPARE(Status(), U("ファイル作成完了"));
            }
        }
    }

    // Each text of the grid shows whole in its cell, at the screen's resolution and font:
    // "SC55Mk2", the widest weapon, among them.
    void theGridShowsEachTextWhole() {
        RecordBuilder().Weapon(0, 1, 17, 1).Weapon(3, 4, 17, 1).WriteTo(*folder_ / "RECORD03.BIN");
        Form1->FileListBox1->ReadFolder();
        Settle();
        ClickItem("RECORD03.BIN");
        QCoreApplication::processEvents();  // the grid is laid out once the event is handled
        const vcl::TStringGrid* grid = Form1->StringGrid1;
        QCOMPARE(grid->Cell(8, 1), U("SC55Mk2"));
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        const QFontMetrics metrics(grid->font());
        for (int row = 0; row < grid->RowCount(); ++row) {
            for (int col = 0; col < grid->ColCount(); ++col) {
                const QRect cell = grid->visualRect(grid->model()->index(row, col));
                const QString text = grid->Cell(col, row);
                QVERIFY2(metrics.horizontalAdvance(text.trimmed()) <= cell.width() - 2 * margin,
                         qPrintable(QStringLiteral("%1 in %2 px").arg(text).arg(cell.width())));
                QVERIFY2(metrics.height() <= cell.height(), qPrintable(text));
            }
        }
        Form1->StringGrid1->scrollTo(grid->model()->index(1, 11));
        QDir().mkpath(QStringLiteral(POMU_SCREENSHOT_DIR));
        QVERIFY(Form1->StringGrid1->grab().save(
            QStringLiteral(POMU_SCREENSHOT_DIR "/grid_weapons_%1.png").arg(ScreenName())));
        // The filter's and the drive's lists show their entries whole when they open.
        for (QComboBox* box : {static_cast<QComboBox*>(Form1->FilterComboBox1),
                               static_cast<QComboBox*>(Form1->DriveComboBox1)}) {
            box->showPopup();
            for (int i = 0; i < box->count(); ++i) {
                const QRect entry = box->view()->visualRect(box->model()->index(i, 0));
                QVERIFY2(box->view()->fontMetrics().horizontalAdvance(box->itemText(i)) <=
                             std::min(entry.width(), box->view()->viewport()->width()) - 2 * margin,
                         qPrintable(box->itemText(i)));
            }
            box->hidePopup();
        }
    }

    // The window opens wholly on the screen's free area, moved and if need be made smaller;
    // every control can still be reached, the window scrolling it into view when it takes the
    // focus. tests/CMakeLists.txt runs this on screens of several sizes and scales.
    void theWindowOpensWhollyOnTheScreen() {
        const QScreen* screen = Form1->screen();
        const QRect free = screen->availableGeometry();
        QVERIFY2(
            free.contains(Form1->frameGeometry()),
            qPrintable(QStringLiteral("%1 on %2").arg(Rect(Form1->frameGeometry()), Rect(free))));
        const QList<QWidget*> controls = {Form1->BitBtn1, Form1->DriveComboBox1, Form1->Edit1,
                                          Form1->StringGrid1, Form1->Edit3};
        for (QWidget* control : controls) {
            control->setFocus();
            QVERIFY2(Shown(Form1).contains(control->geometry()),
                     qPrintable(QStringLiteral("%1 at %2 in %3")
                                    .arg(control->objectName(), Rect(control->geometry()),
                                         Rect(Shown(Form1)))));
        }
        Form1->BitBtn1->setFocus();
        ClickItem("RECORD01.BIN");
        QCoreApplication::processEvents();
        QDir().mkpath(QStringLiteral(POMU_SCREENSHOT_DIR));
        QVERIFY(Form1->grab().save(
            QStringLiteral(POMU_SCREENSHOT_DIR "/main_window_%1.png").arg(ScreenName())));
    }

    void screenshotOfARecord() {
        ClickItem("RECORD01.BIN");
        QCoreApplication::processEvents();  // the grid repaints once the event is handled
        const QString file = QStringLiteral(POMU_SCREENSHOT_DIR "/main_window.png");
        QDir().mkpath(QStringLiteral(POMU_SCREENSHOT_DIR));
        QVERIFY(Form1->grab().save(file));
    }
};

POMU_WINDOW_TEST_MAIN(WindowTest)
#include "ui/path/PathText.h"
#include "ui_test.moc"
