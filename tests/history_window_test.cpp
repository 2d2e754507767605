// Drives the history and growth windows offscreen. The history window: opened from the file
// list's context menu, its versions newest first with their changes, the view of one, the
// compare of two, writing one out (and what it asks before replacing a file), a record saved
// over while it shows, and a history that cannot be opened. The growth window: its numbers
// against pomu-report --series, the highlight and the point told by mouse and keyboard, the
// table copied, the picture saved.

#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/batch.h"
#include "history/history_location.h"
#include "history/history_store.h"
#include "reports/record_compare.h"
#include "support/record_builder.h"
#include "tests/main_window_fixture.h"
#include "tests/test_files.h"
#include "tests/window_test_main.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

using pomu::RecordBuilder;
using pomu::test::TempFolder;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Three saves of one campaign: a formation, then two battles in which ﾍﾞﾙﾅｶ grows.
RecordBuilder Save(int save) {
    RecordBuilder record;
    record.EmptyEquipment()
        .OperationName(save == 1 ? "NORTH" : "MOON")
        .Levels(0, 2 + save, 0x11, 0x11, 1);
    if (save == 1) {
        record.Formation();
    } else {
        record.Battle(save * 4).Stock(8924, 10 - save);
    }
    return record;
}

// The lines of JSON that pomu-report prints for these arguments.
std::vector<nlohmann::json> ReportJson(const std::vector<std::filesystem::path>& arguments) {
    std::string out;
    std::istringstream none;
    pomu::cli::RunReport(
        arguments, pomu::l10n::Language::kJapanese,
        [&out](pomu::Stream stream, std::string_view text) {
            if (stream == pomu::Stream::kOut) out += text;
        },
        none);
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Midday UTC on the 1st, 2nd, 3rd of March: the same day in any time zone.
std::int64_t SeenAt(int save) { return 1772366400000 + (save - 1) * 86400000LL; }

}  // namespace

class HistoryWindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TempFolder> folder_;
    MainWindowFixture window_;
    std::unique_ptr<QObject> answers_;  // a test's answers to boxes, which end with it

    std::filesystem::path Record() const { return *folder_ / "RECORD01.BIN"; }

    // The three saves kept as versions of RECORD01, the last one on disk.
    void KeepThreeSaves() {
        pomu::Expected<pomu::HistoryStore> store = pomu::HistoryStore::Open(pomu::HistoryFile());
        QVERIFY(store.has_value());
        for (int save = 1; save <= 3; ++save) {
            QVERIFY(
                store->Remember(pomu::HistorySlot::Of(Record()), Save(save).Bytes(), SeenAt(save))
                    .has_value());
        }
    }
    TForm5* OpenGrowth(TForm5::Source source) {
        auto* window = new TForm5(Form1);
        window->ShowGrowthOf(paths::FromPath(Record()), source);
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) return nullptr;
        if (!QTest::qWaitFor([window] { return !window->Busy(); })) return nullptr;
        return window;
    }
    TForm4* Open() {
        TForm4* window = Form1->ShowHistoryOf(paths::FromPath(Record()));
        if (!QTest::qWaitForWindowExposed(window)) return nullptr;
        if (!QTest::qWaitFor([window] { return !window->Busy(); })) return nullptr;
        return window;
    }
    // Answers the next box with the button of this text once it is open, noting its text.
    std::shared_ptr<QString> AnswerBox(const QString& button) {
        auto asked = std::make_shared<QString>();
        auto* poll = new QTimer(answers_.get());
        QObject::connect(poll, &QTimer::timeout, [poll, asked, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            poll->stop();
            poll->deleteLater();
            *asked = box->text();
            for (QAbstractButton* answer : box->buttons()) {
                if (answer->text() == button) answer->click();
            }
        });
        poll->start(10);
        return asked;
    }

  private slots:
    void init() {
        answers_ = std::make_unique<QObject>();
        folder_ = std::make_unique<TempFolder>();
        Save(3).WriteTo(Record());
        window_.Start(folder_->Path());
    }

    void cleanup() {
        answers_.reset();
        window_.Stop();
        folder_.reset();
    }

    // The context menu on a record opens its history window, not modal.
    void theFileListOpensARecordsHistory() {
        auto* poll = new QTimer(answers_.get());
        QObject::connect(poll, &QTimer::timeout, [poll] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            poll->stop();
            for (QAction* action : menu->actions()) {
                if (action->text() == U("履歴を見る")) menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        poll->start(10);
        const QRect item = Form1->FileListBox1->ItemRect(Form1->FileListBox1->Row("RECORD01.BIN"));
        QTest::mouseClick(Form1->windowHandle(), Qt::RightButton, {},
                          Form1->FileListBox1->viewport()->mapTo(Form1, item.center()));
        QTRY_COMPARE(Form1->findChildren<TForm4*>().size(), qsizetype(1));
        TForm4* window = Form1->findChildren<TForm4*>().front();
        QVERIFY(!window->isModal());
        QCOMPARE(paths::ToPath(window->Record()).lexically_normal(), Record().lexically_normal());
        QTRY_VERIFY(!window->Busy());
        QCOMPARE(window->Summary->text(), U("この記録の履歴はありません"));
    }

    // Newest first: number, time first seen, turn or formation, operation name, and the items
    // changed from the version before, as the compare counts them; the newest is shown.
    void theVersionsAreListedNewestFirst() {
        KeepThreeSaves();
        TForm4* window = Open();
        QVERIFY(window != nullptr);
        const vcl::TStringGrid* grid = window->VersionGrid;
        QCOMPARE(grid->RowCount(), 4);
        QCOMPARE(grid->Cell(0, 1), U("3"));
        QVERIFY2(grid->Cell(1, 1).startsWith(U("2026-03-03 ")), qPrintable(grid->Cell(1, 1)));
        QCOMPARE(grid->Cell(2, 1), U("13　ターン"));
        QCOMPARE(grid->Cell(3, 1), U("MOON"));
        const int changed = pomu::CompareRecords(Save(2).Image(), Save(3).Image()).changedItems;
        QCOMPARE(grid->Cell(4, 1), QString::number(changed));
        QCOMPARE(grid->Cell(0, 3), U("1"));
        QCOMPARE(grid->Cell(2, 3), U(" 編成"));
        QCOMPARE(grid->Cell(4, 3), U("最初の版"));
        QCOMPARE(window->Summary->text(), U("3 版を記録しています"));
        QCOMPARE(window->TurnBox->text(), U("13　ターン"));
        QVERIFY(window->ExportButton->isEnabled());
        QVERIFY(!window->CompareButton->isEnabled());

        window->ChooseVersions({1});
        QTRY_VERIFY(!window->Busy());  // its bytes read once chosen
        QCOMPARE(window->OperationBox->text(), U("NORTH"));
        QCOMPARE(window->CharacterGrid->Cell(1, 1), U("3"));
    }

    // Two chosen, in either order of choosing: compared from the older to the newer, as the
    // compare of the two versions written out as files shows them.
    void twoVersionsAreComparedAsTheirFilesWouldBe() {
        KeepThreeSaves();
        TForm4* window = Open();
        QVERIFY(window != nullptr);
        window->ChooseVersions({3, 1});
        QTRY_VERIFY(!window->Busy());
        QVERIFY(window->CompareButton->isEnabled());
        QVERIFY(!window->ExportButton->isEnabled());
        TForm3* versions = window->CompareButtonClick();
        QVERIFY(versions != nullptr);
        QVERIFY(versions->OlderHeading->text().contains(U("RECORD01.BIN  1: 2026-03-01")));
        QVERIFY(versions->NewerHeading->text().contains(U("RECORD01.BIN  3: 2026-03-03")));

        const auto older = folder_->Path() / "older.BIN";
        const auto newer = folder_->Path() / "newer.BIN";
        for (const auto& [number, out] : {std::pair{1, older}, std::pair{3, newer}}) {
            window->ChooseVersions({number});
            QTRY_VERIFY(!window->Busy());
            window->ChooseExportFile = [file = out](const QString&) {
                return paths::FromPath(file);
            };
            window->ExportButtonClick();
            QTRY_VERIFY(!window->Busy());
        }
        TForm3 files;
        files.Compare(paths::FromPath(older), paths::FromPath(newer));
        QTRY_VERIFY(!files.Reading());
        QCOMPARE(versions->Summary->text(), files.Summary->text());
        for (int row = 0; row < pomu::kGridRows; ++row) {
            for (int col = 0; col < pomu::kGridColumns; ++col) {
                QCOMPARE(versions->CharacterGrid->Cell(col, row),
                         files.CharacterGrid->Cell(col, row));
                QCOMPARE(versions->CharacterGrid->Marked(col, row),
                         files.CharacterGrid->Marked(col, row));
            }
        }
        for (int row = 0; row < versions->StockGrid->RowCount(); ++row) {
            QCOMPARE(versions->StockGrid->Cell(3, row), files.StockGrid->Cell(3, row));
        }
    }

    // Writing a version out: a new file at once; a file that is there only once the question
    // that names it is answered so, saying so when it is a record.
    void aVersionIsWrittenOutAndAFileReplacedOnlyWhenAnswered_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("there");
        QTest::addColumn<QString>("answer");  // empty: no question is asked
        QTest::addColumn<bool>("written");
        QTest::newRow("a new file") << "RECORD01-1.BIN" << false << QString() << true;
        QTest::newRow("a file there, kept") << "old.BIN" << true << U("キャンセル") << false;
        QTest::newRow("a file there, replaced") << "old.BIN" << true << U("置き換える") << true;
        QTest::newRow("a record, replaced") << "RECORD01.BIN" << true << U("置き換える") << true;
    }
    void aVersionIsWrittenOutAndAFileReplacedOnlyWhenAnswered() {
        QFETCH(QString, name);
        QFETCH(bool, there);
        QFETCH(QString, answer);
        QFETCH(bool, written);
        KeepThreeSaves();
        TForm4* window = Open();
        QVERIFY(window != nullptr);
        window->ChooseVersions({1});
        QTRY_VERIFY(!window->Busy());
        const auto out = folder_->Path() / name.toStdString();
        if (there && !std::filesystem::exists(out)) pomu::test::WriteFile(out, "kept\n");
        const std::string was = there ? pomu::test::ReadFile(out) : std::string();
        QString suggested;
        window->ChooseExportFile = [&](const QString& offered) {
            suggested = offered;
            return paths::FromPath(out);
        };
        const auto asked = AnswerBox(answer.isEmpty() ? U("キャンセル") : answer);
        window->ExportButtonClick();
        QTRY_VERIFY(!window->Busy());
        QVERIFY(suggested.endsWith(U("RECORD01-1.BIN")));
        QCOMPARE(asked->isEmpty(), answer.isEmpty());
        if (!answer.isEmpty()) {
            QVERIFY(asked->contains(paths::ShownPath(out)));
            QCOMPARE(asked->contains(U("これはゲームの記録です。")),
                     name.startsWith(U("RECORD01.")));
        }
        QCOMPARE(pomu::test::ReadFile(out), written ? Save(1).Bytes() : was);
        if (written)
            QCOMPARE(window->Summary->text(), U("書き出しました: ") + paths::ShownPath(out));
        QCOMPARE(std::distance(std::filesystem::directory_iterator(folder_->Path()),
                               std::filesystem::directory_iterator()),
                 name == U("RECORD01.BIN") ? 1 : 2);  // no temporary left
    }

    // The record saved over while its history shows: the new version is kept and listed, and the
    // version chosen stays chosen.
    void aRecordSavedOverJoinsTheHistoryShown() {
        KeepThreeSaves();
        TForm4* window = Open();
        QVERIFY(window != nullptr);
        QTRY_VERIFY(Form1->FileSystem().WatchesAreSet());
        window->ChooseVersions({1});  // the version chosen stays chosen, in its new row
        QTRY_VERIFY(!window->Busy());
        RecordBuilder(Save(3)).OperationName("LATER").WriteTo(Record());
        QTRY_COMPARE(window->VersionGrid->RowCount(), 5);
        QTRY_VERIFY(!window->Busy());
        QCOMPARE(window->VersionGrid->Cell(3, 1), U("LATER"));
        QCOMPARE(window->VersionGrid->Cell(4, 1), U("1"));
        QCOMPARE(window->Chosen().size(), std::size_t(1));
        QCOMPARE(window->Chosen()[0]->number, 1);
        QCOMPARE(window->OperationBox->text(), U("NORTH"));
        // The main window's choice to keep no more holds for the windows opened from it.
        Form1->History().SetRecording(false);
        QVERIFY(!window->History().Recording());
        Form1->History().SetRecording(true);
    }

    // The chart draws, and the table shows, each ability's level as pomu-report --series gives
    // it: of the record's versions, or of the folder's records in list order.
    void theChartsNumbersAreThoseOfTheSeries_data() {
        QTest::addColumn<bool>("versions");
        QTest::newRow("the record's versions") << true;
        QTest::newRow("the folder's records") << false;
    }
    void theChartsNumbersAreThoseOfTheSeries() {
        QFETCH(bool, versions);
        KeepThreeSaves();
        Save(1).WriteTo(*folder_ / "RECORD02.BIN");
        pomu::test::WriteFile(*folder_ / "RECORD10.BIN", "short");
        TForm5* window = OpenGrowth(versions ? TForm5::Source::kVersions : TForm5::Source::kFolder);
        QVERIFY(window != nullptr);
        const auto series = versions ? ReportJson({"--series", "--json", "--history", Record()})
                                     : ReportJson({"--series", "--json", folder_->Path()});
        QCOMPARE(static_cast<std::size_t>(window->Chart->StepCount() * pomu::kCharacterCount),
                 series.size());
        QCOMPARE(window->Chart->StepCount(), 3);
        for (int ability = 0; ability < pomu::kAbilityCount; ++ability) {
            window->ChooseAbility(ability);
            const std::string name(pomu::kAbilityNames[ability]);
            for (const nlohmann::json& line : series) {
                const int step = line["step"].get<int>() - 1;
                const int character = line["character"];
                const nlohmann::json& level = line["abilities"][name]["level"];
                const std::optional<int> expected =
                    level.is_null() ? std::nullopt : std::optional<int>(level.get<int>());
                QCOMPARE(window->Chart->Value(character, step), expected);
                QCOMPARE(window->Table->Cell(step + 1, character + 1),
                         expected ? QString::number(*expected) : U("-"));
            }
        }
        QCOMPARE(window->Table->Cell(1, 0), versions ? U("1") : U("RECORD01"));
        QCOMPARE(window->Table->Cell(0, 1), U("ﾍﾞﾙﾅｶ"));
    }

    // One character highlighted by its legend entry, its line, or the keyboard; the point with
    // the focus or under the mouse is named: character, version and value.
    void aCharacterIsHighlightedAndAPointNamed() {
        KeepThreeSaves();
        TForm5* window = OpenGrowth(TForm5::Source::kVersions);
        QVERIFY(window != nullptr);
        vcl::TLineChart* chart = window->Chart;
        QTest::mouseClick(chart, Qt::LeftButton, {}, chart->LegendEntry(3).center().toPoint());
        QCOMPARE(chart->Highlighted(), 3);
        QTest::mouseClick(chart, Qt::LeftButton, {}, chart->LegendEntry(3).center().toPoint());
        QCOMPARE(chart->Highlighted(), -1);

        QTest::mouseMove(chart, chart->PointAt(0, 1).toPoint());
        QTRY_COMPARE(chart->FocusStep(), 1);
        QVERIFY2(window->Summary->text().startsWith(U("ﾍﾞﾙﾅｶ  版2 (2026-03-02 ")),
                 qPrintable(window->Summary->text()));
        QVERIFY(window->Summary->text().endsWith(U(")  AP 4")));

        chart->setFocus();
        QTest::keyClick(chart, Qt::Key_Right);
        QTest::keyClick(chart, Qt::Key_Down);
        QCOMPARE(chart->FocusStep(), 2);
        QCOMPARE(chart->FocusLine(), 1);
        QCOMPARE(window->Summary->text(), chart->PointText(1, 2));
        QTest::keyClick(chart, Qt::Key_Return);
        QCOMPARE(chart->Highlighted(), 1);
        QVERIFY(window->isVisible());  // Enter highlights; it does not close the window
    }

    // The table copied as TSV, the steps' whole names heading it; the chart saved as a PNG.
    void theTableIsCopiedAndTheChartSaved() {
        KeepThreeSaves();
        TForm5* window = OpenGrowth(TForm5::Source::kVersions);
        QVERIFY(window != nullptr);
        window->CopyButtonClick();
        const QStringList rows = QGuiApplication::clipboard()->text().split(U("\r\n"));
        QCOMPARE(rows.size(), 1 + pomu::kCharacterCount + 1);  // and the last line's end
        QVERIFY2(rows[0].startsWith(U("NAME\t版1 (2026-03-01 ")), qPrintable(rows[0]));
        QCOMPARE(rows[1].split(U("\t")).size(), 4);
        QCOMPARE(window->Summary->text(), U("表をコピーしました"));

        const auto picture = folder_->Path() / "growth.png";
        window->ChooseImageFile = [&picture](const QString& suggested) {
            return suggested.endsWith(U("growth-AP.png")) ? paths::FromPath(picture) : QString();
        };
        window->SaveButtonClick();
        QTRY_VERIFY(!window->Busy());
        const QImage saved(paths::FromPath(picture));
        QCOMPARE(saved.size(), window->Chart->size() * window->Chart->devicePixelRatio());
        QCOMPARE(window->Summary->text(), U("書き出しました: ") + paths::ShownPath(picture));
    }

    // The pictures of the README: the history and growth windows of a campaign of 30 saves, at
    // the scale the run is given (QT_SCALE_FACTOR).
    void screenshotsOfTheHistoryWindows() {
        pomu::Expected<pomu::HistoryStore> store = pomu::HistoryStore::Open(pomu::HistoryFile());
        QVERIFY(store.has_value());
        for (int save = 0; save < 30; ++save) {
            RecordBuilder record;
            record.EmptyEquipment().OperationName(save < 12 ? "NORTH" : "MOON").Battle(save * 3);
            for (int c = 0; c < pomu::kCharacterCount; ++c) {
                const auto level = [&](int a) {
                    return std::min(
                        7, save * (1 + (c + a) % 4) / (6 + c % 5) + (c % 3 == 0 && a == 0));
                };
                record.Levels(c, c == 5 && save > 0 && save < 10 ? 0xFF : level(0),
                              level(1) << 4 | level(2), level(3) << 4 | level(4), level(5));
            }
            record.Stock(8924, 40 - save);
            QVERIFY(store
                        ->Remember(pomu::HistorySlot::Of(Record()), record.Bytes(),
                                   SeenAt(1) + save * 3600000LL)
                        .has_value());
        }
        TForm4* history = Open();
        QVERIFY(history != nullptr);
        history->ChooseVersions({28});
        QTRY_VERIFY(!history->Busy());
        TForm5* growth = OpenGrowth(TForm5::Source::kVersions);
        QVERIFY(growth != nullptr);
        growth->Chart->SetHighlighted(4);
        growth->Chart->SetFocusPoint(4, 20);
        QCoreApplication::processEvents();
        QDir().mkpath(QStringLiteral(POMU_SCREENSHOT_DIR));
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        QVERIFY(history->grab().save(
            QStringLiteral(POMU_SCREENSHOT_DIR "/history_window_scale_%1.png").arg(scale)));
        QVERIFY(growth->grab().save(
            QStringLiteral(POMU_SCREENSHOT_DIR "/growth_window_scale_%1.png").arg(scale)));
    }

    // A history that cannot be opened is said, and the window stays usable.
    void aHistoryThatCannotBeOpenedIsSaid() {
        const QByteArray before = qgetenv("POMU_HISTORY");
        const auto restore = qScopeGuard([before] { qputenv("POMU_HISTORY", before); });
        pomu::test::WriteFile(folder_->Path() / "file", "a file, no folder\n");
        qputenv("POMU_HISTORY",
                paths::FromPath(folder_->Path() / "file" / "history.sqlite").toUtf8());
        TForm4* window = Open();
        QVERIFY(window != nullptr);
        QVERIFY2(window->Summary->text().startsWith(U("履歴が使えません: ")),
                 qPrintable(window->Summary->text()));
        QCOMPARE(window->VersionGrid->RowCount(), 1);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
    }
};

POMU_WINDOW_TEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
