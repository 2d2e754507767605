// Drives the compare window through real events, offscreen: opened from the file list's
// context menu by mouse and keyboard, what it marks, swapping, Esc, Tab, and records rewritten
// while it shows them.

#include <QAccessible>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "reports/record_compare.h"
#include "support/record_builder.h"
#include "tests/main_window_fixture.h"
#include "tests/test_files.h"
#include "tests/window_test_main.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

using pomu::RecordBuilder;
using pomu::test::TempFolder;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A battle record, then the same after a battle: ﾍﾞﾙﾅｶ's AP level up from 3 to 5, one more
// turn, DSG10 used up from 10 to 7.
RecordBuilder Before() {
    return RecordBuilder()
        .EmptyEquipment()
        .OperationName("\x8C\x8E\x96\xCA\x8D~\x89\xBA\x8D\xEC\x90\xED")  // 月面降下作戦
        .Battle(4)
        .Levels(0, 3, 0x11, 0x11, 1)
        .Weapon(0, 1, 0, 12)
        .Stock(8924, 10);
}
RecordBuilder After() { return Before().Battle(5).Levels(0, 5, 0x11, 0x11, 1).Stock(8924, 7); }

}  // namespace

class CompareWindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TempFolder> folder_;
    MainWindowFixture window_;
    std::unique_ptr<QObject> polls_;  // a test's menu answers, which end with it

    // Whether `file` is that record of the test's folder, in whichever separators it is given.
    bool Same(const QString& file, const char* name) const {
        return paths::ToPath(file).lexically_normal() == (*folder_ / name).lexically_normal();
    }
    QPoint ItemCentre(const QString& name) {
        const int row = Form1->FileListBox1->Row(name);
        return Form1->FileListBox1->ItemRect(row).center();
    }
    // A right-click as the window system delivers it: the press, then the context menu event
    // that the platform makes of it.
    void RightClickItem(const QString& name) {
        const QWidget* list = Form1->FileListBox1->viewport();
        const QPoint at = list->mapTo(Form1, ItemCentre(name));
        QTest::mouseClick(Form1->windowHandle(), Qt::RightButton, {}, at);
    }
    // The context menu runs its own event loop: `answer` acts on it once it is open. Gives
    // whether a menu opened, its one action's text and whether that was enabled.
    struct MenuSeen {
        bool opened = false;
        QString text;
        bool enabled = false;
    };
    std::shared_ptr<MenuSeen> AnswerMenu(bool choose) {
        auto seen = std::make_shared<MenuSeen>();
        auto* poll = new QTimer(polls_.get());
        QObject::connect(poll, &QTimer::timeout, [poll, seen, choose] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            poll->deleteLater();
            poll->stop();
            seen->opened = true;
            seen->text = menu->actions().value(0)->text();
            seen->enabled = menu->actions().value(0)->isEnabled();
            if (choose && seen->enabled) {
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        });
        poll->start(10);
        return seen;
    }
    static TForm3* CompareWindow() {
        const auto windows = Form1->findChildren<TForm3*>();
        return windows.isEmpty() ? nullptr : windows.back();
    }
    // Opens the compare window of RECORD01 (shown) and RECORD02 by a right-click.
    TForm3* OpenByMouse() {
        ClickItem("RECORD01.BIN");
        const auto seen = AnswerMenu(true);
        RightClickItem("RECORD02.BIN");
        if (!seen->opened) QTest::qWait(100);
        TForm3* window = CompareWindow();
        if (window != nullptr && !QTest::qWaitForWindowExposed(window)) return nullptr;
        if (window != nullptr && !QTest::qWaitFor([window] { return !window->Reading(); })) {
            return nullptr;
        }
        return window;
    }

  private slots:
    void init() {
        polls_ = std::make_unique<QObject>();
        folder_ = std::make_unique<TempFolder>();
        Before().WriteTo(*folder_ / "RECORD01.BIN");
        After().WriteTo(*folder_ / "RECORD02.BIN");
        window_.Start(folder_->Path());
    }

    void cleanup() {
        polls_.reset();
        window_.Stop();
        folder_.reset();
    }

    // A right-click on another record: the menu offers the compare, the record on show stays.
    void aRightClickOpensTheCompareOfTheShownRecordAndAnother() {
        ClickItem("RECORD01.BIN");
        const auto seen = AnswerMenu(true);
        RightClickItem("RECORD02.BIN");
        QTRY_VERIFY(seen->opened);
        QCOMPARE(seen->text, U("この記録と比べる"));
        QVERIFY(seen->enabled);
        QCOMPARE(Form1->FileListBox1->SelectedRow(), Form1->FileListBox1->Row("RECORD01.BIN"));
        QCOMPARE(Form1->Edit3->text(), U("5　ターン"));  // still RECORD01's view
        TForm3* window = CompareWindow();
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!window->isModal());
        QCOMPARE(Same(window->OlderFile(), "RECORD01.BIN"), true);
        QCOMPARE(Same(window->NewerFile(), "RECORD02.BIN"), true);
        // The main window stays usable: a click there still shows a record.
        ClickItem("RECORD02.BIN");
        QCOMPARE(Form1->Edit3->text(), U("6　ターン"));
    }

    // Keyboard: the Menu key or Shift+F10 on the record just moved to compares it with the one
    // shown before it.
    void theKeyboardOpensTheCompare_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void theKeyboardOpensTheCompare() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ClickItem("RECORD01.BIN");
        QTest::keyClick(Form1->FileListBox1, Qt::Key_Down);  // shows RECORD02
        QTRY_COMPARE(Form1->Edit3->text(), U("6　ターン"));
        const auto seen = AnswerMenu(true);
        QTest::keyClick(Form1->FileListBox1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(seen->opened);
        QVERIFY(seen->enabled);
        TForm3* window = CompareWindow();
        QVERIFY(window != nullptr);
        QCOMPARE(Same(window->OlderFile(), "RECORD01.BIN"), true);
        QCOMPARE(Same(window->NewerFile(), "RECORD02.BIN"), true);
    }

    void withoutARecordShownThereIsNothingToCompare() {
        const auto seen = AnswerMenu(true);
        RightClickItem("RECORD02.BIN");
        QTRY_VERIFY(seen->opened);
        QVERIFY(!seen->enabled);
        QCOMPARE(CompareWindow(), nullptr);
        QCOMPARE(Form1->FileListBox1->SelectedRow(), -1);
    }

    // The changed level and stock counter marked, with colour and with text; the rest not.
    void theChangesAreMarked() {
        TForm3* window = OpenByMouse();
        QVERIFY(window != nullptr);
        const vcl::TStringGrid* grid = window->CharacterGrid;
        QCOMPARE(grid->Cell(1, 1), U("3 → 5"));
        QVERIFY(grid->Marked(1, 1));
        QCOMPARE(grid->Tip(1, 1), U("古い記録: 3"));
        const QModelIndex changed = grid->model()->index(1, 1);
        QCOMPARE(changed.data(Qt::BackgroundRole).value<QColor>(), vcl::MarkColour());
        QCOMPARE(changed.data(Qt::ToolTipRole).toString(), U("古い記録: 3"));
        QVERIFY(!grid->model()->index(1, 2).data(Qt::BackgroundRole).isValid());
        QCOMPARE(grid->Cell(2, 1), U("1"));
        QVERIFY(!grid->Marked(2, 1));
        QCOMPARE(grid->Cell(8, 1), U("DSG10  "));
        QVERIFY(!grid->Marked(8, 1));
        // Stock: headings, the weapons' title, then DSG10 first.
        const vcl::TStringGrid* stock = window->StockGrid;
        QCOMPARE(stock->Cell(3, 0), U("差"));
        QCOMPARE(QStringList(
                     {stock->Cell(0, 2), stock->Cell(1, 2), stock->Cell(2, 2), stock->Cell(3, 2)}),
                 QStringList({U("DSG10"), U("10"), U("7"), U("-3")}));
        QVERIFY(stock->Marked(3, 2));
        QCOMPARE(stock->Cell(3, 3), U("0"));
        QVERIFY(!stock->Marked(0, 3));
        // The turn's box, the summary.
        QCOMPARE(window->OlderBoxes[1]->text(), U("5　ターン"));
        QCOMPARE(window->NewerBoxes[1]->text(), U("6　ターン"));
        QCOMPARE(window->BoxSigns[1]->text(), U("≠"));
        QCOMPARE(window->BoxSigns[0]->text(), U("＝"));
        QCOMPARE(window->Summary->text(), U("3 項目が変わりました"));
    }

    // Each part has a name and says what it shows; a label is named by its text.
    void everyPartSaysWhatItIs() {
        TForm3* window = OpenByMouse();
        QVERIFY(window != nullptr);
        const auto said = [](QWidget* control, QAccessible::Text what) {
            return QAccessible::queryAccessibleInterface(control)->text(what);
        };
        QCOMPARE(said(window->NewerBoxes[0], QAccessible::Name), U("新しい記録 作戦名"));
        QCOMPARE(said(window->BoxSigns[1], QAccessible::Name), U("≠"));
        QCOMPARE(said(window->OlderHeading, QAccessible::Name), window->OlderHeading->text());
        QCOMPARE(said(window->CharacterGrid, QAccessible::Name), U("キャラクターの比較"));
        for (QWidget* control :
             window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QScrollBar*>(control) != nullptr) continue;  // the window's own
            QVERIFY2(!said(control, QAccessible::Name).isEmpty(),
                     qPrintable(control->objectName()));
            QVERIFY2(!said(control, QAccessible::Description).isEmpty(),
                     qPrintable(control->objectName()));
        }
    }

    // Both grids are tables headed by their titles, row 0; a changed cell's description is the
    // text before the change, and a stock group's title is one cell across its row.
    void theGridsAreTablesHeadedByTheirTitles() {
        TForm3* window = OpenByMouse();
        QVERIFY(window != nullptr);
        QAccessibleTableInterface* characters =
            QAccessible::queryAccessibleInterface(window->CharacterGrid)->tableInterface();
        QVERIFY(characters != nullptr);
        QCOMPARE(characters->rowCount(), 21);
        QCOMPARE(characters->columnDescription(1), U("AP"));
        QAccessibleInterface* changed = characters->cellAt(0, 1);
        QCOMPARE(changed->text(QAccessible::Name), U("3 → 5"));
        QCOMPARE(changed->text(QAccessible::Description), U("古い記録: 3"));
        QCOMPARE(characters->cellAt(0, 2)->text(QAccessible::Description), QString());

        QAccessibleTableInterface* stock =
            QAccessible::queryAccessibleInterface(window->StockGrid)->tableInterface();
        QVERIFY(stock != nullptr);
        QCOMPARE(stock->columnCount(), 4);
        QCOMPARE(stock->columnDescription(3), U("差"));
        QCOMPARE(stock->cellAt(0, 0)->tableCellInterface()->columnExtent(), 4);
        QAccessibleTableCellInterface* difference = stock->cellAt(1, 3)->tableCellInterface();
        QCOMPARE(difference->columnExtent(), 1);
        QCOMPARE(stock->cellAt(1, 3)->text(QAccessible::Name), U("-3"));
        QCOMPARE(difference->rowHeaderCells().front()->text(QAccessible::Name), U("DSG10"));
        QCOMPARE(difference->columnHeaderCells().front()->text(QAccessible::Name), U("差"));
    }

    void theSwapButtonSwapsTheOlderAndEscCloses() {
        TForm3* window = OpenByMouse();
        QVERIFY(window != nullptr);
        QTest::mouseClick(window->SwapButton, Qt::LeftButton);
        QCOMPARE(Same(window->OlderFile(), "RECORD02.BIN"), true);
        QVERIFY(window->OlderHeading->text().endsWith(U("RECORD02.BIN")));
        QCOMPARE(window->CharacterGrid->Cell(1, 1), U("5 → 3"));
        QCOMPARE(window->StockGrid->Cell(3, 2), U("+3"));
        QCOMPARE(window->Summary->text(), U("3 項目が変わりました"));
        // Space on the focused button swaps back.
        QTest::keyClick(window->SwapButton, Qt::Key_Space);
        QCOMPARE(window->CharacterGrid->Cell(1, 1), U("3 → 5"));

        QPointer<TForm3> closing = window;
        QTest::keyClick(window->CharacterGrid, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QTRY_VERIFY(closing.isNull());  // released once closed
        QVERIFY(Form1->isVisible());
    }

    // Tab walks every part of the window and comes round again.
    void tabReachesEveryPart() {
        TForm3* window = OpenByMouse();
        QVERIFY(window != nullptr);
        window->activateWindow();
        window->CharacterGrid->setFocus();
        QSet<QWidget*> reached;
        for (int i = 0; i < 14; ++i) {
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QSet<QWidget*> parts = {window->Summary, window->SwapButton, window->CharacterGrid,
                                window->StockGrid, window->CloseButton};
        for (int box = 0; box < 3; ++box) {
            parts.insert(window->OlderBoxes[box]);
            parts.insert(window->NewerBoxes[box]);
        }
        QCOMPARE(reached, parts);
    }

    // Either record saved over while shown is read again; the reading is never on the window's
    // thread.
    void aRecordRewrittenWhileShownIsReadAgain() {
        TForm3* window = OpenByMouse();
        QVERIFY(window != nullptr);
        bool readOnTheWindowsThread = false;
        Form1->FileSystem().SetReadingHook([&readOnTheWindowsThread](const QString&) {
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                readOnTheWindowsThread = true;
        });
        const auto unhook = qScopeGuard([] { Form1->FileSystem().SetReadingHook({}); });
        QTRY_VERIFY(Form1->FileSystem().WatchesAreSet());
        After().Levels(0, 7, 0x11, 0x11, 1).WriteTo(*folder_ / "RECORD02.BIN");
        QTRY_COMPARE(window->CharacterGrid->Cell(1, 1), U("3 → 7"));
        QTRY_VERIFY(Form1->FileSystem().WatchesAreSet());
        // The older one replaced by a new file, as a save through a temporary file does.
        After().WriteTo(*folder_ / "saving.tmp");
        std::filesystem::rename(*folder_ / "saving.tmp", *folder_ / "RECORD01.BIN");
        QTRY_COMPARE(window->CharacterGrid->Cell(1, 1), U("5 → 7"));
        QCOMPARE(window->Summary->text(), U("1 項目が変わりました"));
        QVERIFY(!readOnTheWindowsThread);
    }

    void sameRecordsSayTheyAreTheSame() {
        After().WriteTo(*folder_ / "RECORD01.BIN");
        TForm3* window = OpenByMouse();
        QVERIFY(window != nullptr);
        QCOMPARE(window->Summary->text(), U("同じ内容です"));
        QVERIFY(!window->CharacterGrid->Marked(1, 1));
    }

    // Run under screens of several scales (see CMakeLists.txt) for the docs' screenshots.
    void screenshotOfTheCompareWindow() {
        // A pair with more to show: a comment, levels, points, a loader, weapons, stock.
        RecordBuilder before = Before();
        RecordBuilder after = After();
        for (int c = 1; c < 21; ++c) {
            before.Levels(c, 2 + c % 4, 0x12, 0x21, c % 3).Loader(c, c % 8).Weapon(c, 1, c, 10);
            after.Levels(c, 2 + c % 4 + (c % 3 == 0), 0x12 + (c % 5 == 0), 0x21, c % 3)
                .Loader(c, c % 7 == 0 ? 8 : c % 8)
                .Weapon(c, 1, c, c % 4 == 0 ? 6 : 10);
        }
        after
            .Comment("\x91\xE6\x82\x51\x94\x67\x82\xF0\x8C\x82\x94\x6A")  // 第２波を撃破
            .Weapon(5, 2, 21, 4)
            .Stock(8926, 3)
            .Stock(8996, 1);
        before.WriteTo(*folder_ / "RECORD01.BIN");
        after.WriteTo(*folder_ / "RECORD02.BIN");
        TForm3* window = OpenByMouse();
        QVERIFY(window != nullptr);
        QCoreApplication::processEvents();
        QDir().mkpath(QStringLiteral(POMU_SCREENSHOT_DIR));
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        QVERIFY(window->grab().save(
            QStringLiteral(POMU_SCREENSHOT_DIR "/compare_window_scale_%1.png").arg(scale)));
    }
};

POMU_WINDOW_TEST_MAIN(CompareWindowTest)
#include "compare_window_test.moc"
#include "ui/path/PathText.h"
