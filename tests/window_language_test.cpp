// The windows in each language: what the program shows in Japanese and in English, built from
// the same catalogues, and Qt's own texts in the same language.

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "l10n/language.h"
#include "support/record_builder.h"
#include "tests/main_window_fixture.h"
#include "tests/test_files.h"
#include "tests/window_test_main.h"
#include "ui/Desktop.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

using pomu::RecordBuilder;
using pomu::l10n::Language;
using pomu::test::TempFolder;

// Runs the real windows once per language against a temporary folder holding one generated record,
// and compares the texts they show with the expected ones. Each test has a twin ending in _data
// that fills a table with one row for Japanese and one for English, and the test body then runs
// once for each row. A body calls Start before it touches a form, and cleanup takes down the
// window and the folder after every row. The declaration here lets a Language be stored in a table
// column and fetched again.
Q_DECLARE_METATYPE(Language)

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Whether a button shows its whole text: the text beside its icon within its frame.
bool ShowsItsWholeText(const QPushButton* button) {
    // The 4 is the gap between icon and text, and the 8 below is the room for the frame. With a 16
    // pixel icon, a text 100 pixels wide needs a button of at least 100 + 20 + 8 = 128. The text
    // is trimmed because padding around a caption may be cut off without harm.
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return button->fontMetrics().horizontalAdvance(button->text().trimmed()) + icon + 8 <=
           button->width();
}

}  // namespace

class WindowLanguageTest : public QObject {
    Q_OBJECT

  private:
    // Holds the records the window reads, so it must outlive the running window. Start makes a new
    // one for each row.
    std::unique_ptr<TempFolder> folder_;
    MainWindowFixture window_;

    // Writes the record before the window starts, so the file is already there when the window
    // opens on the folder.
    void Start(Language language) {
        folder_ = std::make_unique<TempFolder>();
        RecordBuilder().OperationName("OP").Battle(4).WriteTo(*folder_ / "RECORD01.BIN");
        window_.Start(folder_->Path(), language);
    }
    QString Status() const { return Form1->Edit1->text(); }

    static void AddLanguages() {
        QTest::addColumn<Language>("language");
        QTest::newRow("ja") << Language::kJapanese;
        QTest::newRow("en") << Language::kEnglish;
    }

  private slots:
    // Qt Test calls this after each row, even one that failed halfway. The window stops first,
    // while its folder still exists.
    void cleanup() {
        window_.Stop();
        folder_.reset();
        desktop::UseLanguage(Language::kJapanese);  // the next test starts as written
    }

    void theMainWindowSpeaksTheLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("quitHint");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("allFiles");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("ja") << Language::kJapanese << U("Tessaline For WIN のデータを解析するやつ")
                            << U("　　　ファイルに保存　　　　　")
                            << U("終了しちゃいますよ～  いいんですかぁ～？") << U("処理状況")
                            << U("すべてのﾌｧｲﾙ (*.*)") << U("記録ファイル");
        QTest::newRow("en") << Language::kEnglish
                            << U("The thing that reads Tessaline For WIN data") << U("Save to file")
                            << U("Quitting now~  You're sure~?") << U("Status")
                            << U("All files (*.*)") << U("Record files");
    }
    void theMainWindowSpeaksTheLanguage() {
        QFETCH(Language, language);
        QFETCH(QString, caption);
        Start(language);
        QCOMPARE(Form1->windowTitle(), caption);
        // QTEST looks up the expected value by column name in the current row, so these columns
        // need no QFETCH. The comparison is exact: the Japanese caption must keep its full-width
        // padding.
        QTEST(Form1->BitBtn2->text(), "save");
        QTEST(Form1->BitBtn1->toolTip(), "quitHint");
        QTEST(Status(), "status");
        QTEST(Form1->FilterComboBox1->itemText(1), "allFiles");
        QTEST(Form1->FileListBox1->accessibleName(), "accessibleName");
        QCOMPARE(Form1->FilterComboBox1->itemText(0), U("TL1 For WIN "));  // the game's name
        // The casts give the list a single element type, which the loop needs to deduce it.
        for (const QPushButton* button :
             {static_cast<QPushButton*>(Form1->BitBtn1), static_cast<QPushButton*>(Form1->BitBtn2),
              static_cast<QPushButton*>(Form1->BitBtn3), static_cast<QPushButton*>(Form1->Button1),
              static_cast<QPushButton*>(Form1->Button2)}) {
            QVERIFY2(ShowsItsWholeText(button), qPrintable(button->text()));
        }
        // Saving a pixmap does not create missing folders, so the folder is made first.
        QDir().mkpath(QStringLiteral(POMU_SCREENSHOT_DIR));
        ClickItem(QStringLiteral("RECORD01.BIN"));
        QCOMPARE(Form1->StringGrid1->Cell(1, 0), U("AP"));  // the game's abbreviations
        // The name carries the language and the scale factor, so runs at different scales keep
        // separate pictures. Without QT_SCALE_FACTOR the name ends in scale_1.
        QVERIFY(Form1->grab().save(
            QStringLiteral(POMU_SCREENSHOT_DIR "/window_%1_scale_%2.png")
                .arg(QString::fromLatin1(pomu::l10n::CodeOf(language)),
                     qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")))));
    }

    void theStatusLineSpeaksTheLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("done");
        QTest::addColumn<QString>("notFound");
        QTest::newRow("ja") << Language::kJapanese << U("ファイル作成完了")
                            << U("シナリオファイルが見つかりません");
        QTest::newRow("en") << Language::kEnglish << U("Reports written")
                            << U("Record file not found");
    }
    void theStatusLineSpeaksTheLanguage() {
        QFETCH(Language, language);
        Start(language);
        ClickItem(QStringLiteral("RECORD01.BIN"));
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        // QTEST compares once and does not retry, so the window must settle after the click before
        // the status is read.
        Settle();
        QTEST(Status(), "done");
        // With the record gone from disk, the same click now has to end in the other message.
        std::filesystem::remove(*folder_ / "RECORD01.BIN");
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        Settle();
        QTEST(Status(), "notFound");
        // The reports are the same in every language: what a save writes is checked byte for
        // byte elsewhere, whatever the window speaks.
    }

    void theErrorBoxSpeaksTheLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("ok");
        QTest::newRow("ja") << Language::kJapanese << U("ぽむッ！") << U("フォルダを開けません: ")
                            << U("OK");
        QTest::newRow("en") << Language::kEnglish << U("Pomu!") << U("Cannot open the folder: ")
                            << U("OK");
    }
    void theErrorBoxSpeaksTheLanguage() {
        QFETCH(Language, language);
        QFETCH(QString, message);
        Start(language);
        // These stay empty until the timer has seen a box, so a filled caption later tells that
        // one appeared.
        QString caption, text, button;
        QTimer boxWatch;  // the box comes with the folder's answer
        // A modal box runs its own event loop, in which this timer still fires. The watch must
        // therefore start before the folder is changed; it reads the texts and then closes the
        // box, so the test can go on.
        connect(&boxWatch, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                caption = box->windowTitle();
                text = box->text();
                // Qt marks a button's shortcut letter with an ampersand, so "&OK" is compared as
                // "OK".
                button = box->buttons().value(0)->text().remove('&');
                box->accept();
            }
        });
        boxWatch.start(10);
        vcl::RunEvent([&] {
            Form1->DirectoryListBox1->SetDirectory(paths::FromPath(*folder_ / "missing-folder"));
        });
        Settle();
        // Keeps handling events until the box has been seen or the time runs out, since the
        // folder's answer may come late.
        QTRY_VERIFY(!caption.isEmpty());
        QTEST(caption, "caption");
        // Only the start is compared; the text may go on after the message.
        QVERIFY2(text.startsWith(message), qPrintable(text));
        QTEST(button, "ok");
    }

    void thePasswordDialogSpeaksTheLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("hint");
        QTest::newRow("ja") << Language::kJapanese << U("パスワードの入力はお済でしょうか？")
                            << U("パスワードを教えてください");
        QTest::newRow("en") << Language::kEnglish << U("Have you typed the password yet?")
                            << U("Tell me the password, please");
    }
    void thePasswordDialogSpeaksTheLanguage() {
        QFETCH(Language, language);
        Start(language);
        QTEST(Form2->BitBtn1->text().trimmed(), "button");
        QTEST(Form2->MaskEdit1->toolTip(), "hint");
        QVERIFY(ShowsItsWholeText(Form2->BitBtn1));
        // This title is the same in both languages, so it has no column.
        QCOMPARE(Form2->windowTitle(), U("Form2"));
    }

    // The boxes' context menus are Qt's own: in the window's language too.
    void qtsOwnTextsFollow_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("copy");
        QTest::newRow("ja") << Language::kJapanese << U("コピー");
        QTest::newRow("en") << Language::kEnglish << U("Copy");
    }
    void qtsOwnTextsFollow() {
        QFETCH(Language, language);
        QFETCH(QString, copy);
        Start(language);
        // The caller owns the menu Qt returns, so the pointer deletes it at the end of the test.
        std::unique_ptr<QMenu> menu(Form1->Edit4->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) texts << action->text();
        // Looks for the word inside the joined texts because an entry can carry more, as in
        // "&Copy\tCtrl+C".
        QVERIFY2(texts.join('|').contains(copy), qPrintable(texts.join('|')));
    }

    // The compare window: its words from the core, in the same language.
    void theCompareWindowSpeaksTheLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("summary");
        QTest::newRow("ja") << Language::kJapanese << U("記録の比較") << U("1 項目が変わりました");
        QTest::newRow("en") << Language::kEnglish << U("Compare records") << U("Items changed: 1");
    }
    void theCompareWindowSpeaksTheLanguage() {
        QFETCH(Language, language);
        Start(language);
        // Differs from the first record in the operation name alone, OQ against OP, which gives
        // the one changed item the summary counts.
        RecordBuilder().OperationName("OQ").Battle(4).WriteTo(*folder_ / "RECORD02.BIN");
        TForm3 window(Form1, std::make_shared<disk::FileSystem>());
        window.Compare(paths::FromPath(*folder_ / "RECORD01.BIN"),
                       paths::FromPath(*folder_ / "RECORD02.BIN"));
        // Compare returns before the records are read, so title and summary are checked only once
        // reading has ended.
        QTRY_VERIFY(!window.Reading());
        QTEST(window.windowTitle(), "title");
        QTEST(window.Summary->text(), "summary");
        QVERIFY(ShowsItsWholeText(window.SwapButton));
    }
};

POMU_WINDOW_TEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
