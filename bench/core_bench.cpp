// Benchmarks of the record work, each beside its floor measured in the same run: the same
// file operations or widget updates done as plainly as possible. Ratios are printed at the end.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "history/history_location.h"
#include "history/history_store.h"
#include "record/character_sheet.h"
#include "record/tables.h"
#include "reports/record_view.h"
#include "reports/report_paths.h"
#include "reports/report_run.h"
#include "reports/stock_report.h"
#include "reports/text_report_file.h"
#include "support/record_builder.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/path/PathText.h"
#include "ui/vcl/Controls.h"

namespace fs = std::filesystem;

namespace {

// Two different sample records in a scratch folder, so that each step changes every text.
struct Scratch {
    fs::path folder;
    fs::path records[2];
    std::string bytes[2];
    Scratch() {
        folder = fs::temp_directory_path() / "pomu-bench";
        fs::create_directories(folder);
        for (int r = 0; r < 2; ++r) {
            pomu::RecordBuilder record;
            for (int k = 0; k < pomu::kRecordSize; ++k) record.Byte(k, (k * (r + 3) + r) % 97);
            record.OperationName(std::string_view(r == 0 ? "ALPHA" : "BRAVO", 6));
            bytes[r] = record.Bytes();
            records[r] = folder / ("RECORD0" + std::to_string(r + 1) + ".BIN");
            record.WriteTo(records[r]);
        }
    }
};

Scratch& Files() {
    static Scratch scratch;
    return scratch;
}

void LoadAndDecode(benchmark::State& state) {
    const std::string& bytes = Files().bytes[0];
    for (auto _ : state) {
        const pomu::RecordImage image = pomu::ImageFromBytes(bytes);
        benchmark::DoNotOptimize(pomu::DecodeCharacterSheets(image));
    }
}
BENCHMARK(LoadAndDecode)->Repetitions(5)->ReportAggregatesOnly(true);

void ReportsInMemory(benchmark::State& state) {
    const pomu::RecordImage image = pomu::ImageFromBytes(Files().bytes[0]);
    for (auto _ : state) {
        const pomu::CharacterReports reports = pomu::BuildCharacterReports(image);
        benchmark::DoNotOptimize(pomu::ToCrLf(reports.ability));
        benchmark::DoNotOptimize(pomu::ToCrLf(reports.equipment));
        benchmark::DoNotOptimize(pomu::ToCrLf(pomu::StockReportText(image)));
    }
}
BENCHMARK(ReportsInMemory)->Repetitions(5)->ReportAggregatesOnly(true);

void ReportRun(benchmark::State& state) {
    const pomu::ReportPaths paths = pomu::PrepareFileNames(Files().records[0]);
    for (auto _ : state) {
        if (!pomu::WriteReports(paths).Succeeded()) {
            state.SkipWithError("report run failed");
        }
    }
}
BENCHMARK(ReportRun)->Repetitions(5)->ReportAggregatesOnly(true);

// The plain file operations of a report run: open and read 9285 bytes, write three files of the
// reports' sizes, each to a temporary renamed over the report, close.
void ReportRun_floor(benchmark::State& state) {
    const pomu::RecordImage image = pomu::ImageFromBytes(Files().bytes[0]);
    const pomu::CharacterReports reports = pomu::BuildCharacterReports(image);
    const std::string contents[3] = {pomu::ToCrLf(reports.ability), pomu::ToCrLf(reports.equipment),
                                     pomu::ToCrLf(pomu::StockReportText(image))};
    const std::string record = Files().records[0].string();
    const std::string outputs[3] = {(Files().folder / "FLOOR.DAT").string(),
                                    (Files().folder / "FLOOR.WPN").string(),
                                    (Files().folder / "FLOOR.ZST").string()};
    char buffer[pomu::kRecordSize];
    for (auto _ : state) {
        std::FILE* in = std::fopen(record.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(buffer, 1, sizeof buffer, in));
        std::fclose(in);
        for (int f = 0; f < 3; ++f) {
            const std::string temporary = outputs[f] + ".tmp";
            std::FILE* out = std::fopen(temporary.c_str(), "wb");
            std::fwrite(contents[f].data(), 1, contents[f].size(), out);
            std::fclose(out);
            std::rename(temporary.c_str(), outputs[f].c_str());
        }
    }
}
BENCHMARK(ReportRun_floor)->Repetitions(5)->ReportAggregatesOnly(true);

// Handles the window's events until what it awaits has arrived: its answers come through the
// event queue.
template <typename Window>
void AwaitAnswers(const Window& window, bool (Window::*busy)() const) {
    while ((window.*busy)()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Handles what else the window has to do (a repaint, a long list laid out a part at a time), so
// that the measured time holds only what it measures.
void Drain() {
    for (int pass = 0; pass < 5; ++pass) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The main window started in the scratch folder and shown, its lists filled (which they are
// after the window is shown).
std::unique_ptr<TForm1> MainWindowInTheScratchFolder() {
    QDir::setCurrent(QString::fromStdString(Files().folder.string()));
    auto form = std::make_unique<TForm1>();
    form->show();
    AwaitAnswers(*form, &TForm1::Busy);
    return form;
}

// Selects a row of the file list without running its event, so that the event is measured alone.
void SelectQuietly(vcl::TFileListBox& list, int row) {
    const QSignalBlocker quiet(list.selectionModel());
    list.selectionModel()->setCurrentIndex(list.model()->index(row, 0),
                                           QItemSelectionModel::ClearAndSelect);
}

// The record view: a selection in the file list runs the path step, loads and decodes the
// record and fills the three boxes and the 264 cells.
void RecordView(benchmark::State& state) {
    const auto window = MainWindowInTheScratchFolder();
    TForm1& form = *window;
    // The selection in the list is made outside the measured time: the view is measured.
    // The record is kept in the history after it shows, off the window's thread: awaited
    // outside the measured time.
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AwaitAnswers(form, &TForm1::Busy);
        Drain();
        SelectQuietly(*form.FileListBox1, next);
        state.ResumeTiming();
        form.FileListBox1Click();
        AwaitAnswers(form, &TForm1::Viewing);
        next = 1 - next;
    }
    AwaitAnswers(form, &TForm1::Busy);
    if (form.Edit1->text() != QString()) state.SkipWithError("view failed");
}
BENCHMARK(RecordView)->Repetitions(5)->ReportAggregatesOnly(true);

// Reading the same bytes and setting the same 3 + 264 texts directly on plain Qt widgets.
void RecordView_floor(benchmark::State& state) {
    // The same widgets as the window's, with the same font, sizes and places.
    QWidget window;
    window.setFont(vcl::WindowFont());
    window.resize(vcl::Scaled(696), vcl::Scaled(532));
    QLineEdit edits[3] = {QLineEdit(&window), QLineEdit(&window), QLineEdit(&window)};
    edits[0].setGeometry(vcl::Scaled(168), vcl::Scaled(8), vcl::Scaled(385), vcl::Scaled(23));
    edits[1].setGeometry(vcl::Scaled(560), vcl::Scaled(8), vcl::Scaled(121), vcl::Scaled(21));
    edits[2].setGeometry(vcl::Scaled(168), vcl::Scaled(40), vcl::Scaled(513), vcl::Scaled(23));
    QTableWidget grid(22, 12, &window);
    grid.setGeometry(vcl::Scaled(168), vcl::Scaled(80), vcl::Scaled(513), vcl::Scaled(385));
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    grid.horizontalHeader()->setDefaultSectionSize(vcl::Scaled(64));
    grid.verticalHeader()->setDefaultSectionSize(vcl::Scaled(24));
    for (int r = 0; r < 22; ++r) {
        for (int c = 0; c < 12; ++c) grid.setItem(r, c, new QTableWidgetItem());
    }
    window.show();
    QApplication::processEvents();
    QString texts[2][3 + 264];
    for (int r = 0; r < 2; ++r) {
        const pomu::RecordViewTexts view =
            pomu::BuildRecordView(pomu::ImageFromBytes(Files().bytes[r]));
        texts[r][0] = vcl::FromShiftJis(view.operationName);
        texts[r][1] = vcl::FromShiftJis(view.turnOrFormation);
        texts[r][2] = vcl::FromShiftJis(view.comment);
        for (int row = 0; row < 22; ++row) {
            for (int col = 0; col < 12; ++col) {
                texts[r][3 + row * 12 + col] = vcl::FromShiftJis(view.cells[row][col]);
            }
        }
    }
    const std::string records[2] = {Files().records[0].string(), Files().records[1].string()};
    char buffer[pomu::kRecordSize];
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();  // as in RecordView
        state.ResumeTiming();
        std::FILE* in = std::fopen(records[next].c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(buffer, 1, sizeof buffer, in));
        std::fclose(in);
        for (int e = 0; e < 3; ++e) edits[e].setText(texts[next][e]);
        // One repaint of the grid for all its cells, as a careful Qt program does it.
        grid.viewport()->setUpdatesEnabled(false);
        for (int row = 0; row < 22; ++row) {
            for (int col = 0; col < 12; ++col) {
                grid.item(row, col)->setText(texts[next][3 + row * 12 + col]);
            }
        }
        grid.viewport()->setUpdatesEnabled(true);
        next = 1 - next;
    }
}
BENCHMARK(RecordView_floor)->Repetitions(5)->ReportAggregatesOnly(true);

// The compare window: both records read off the window's thread, compared, and the boxes, the
// 264 cells and the stock table filled with their marks; the two records in turn as the older.
void CompareView(benchmark::State& state) {
    TForm3 form;
    form.show();
    QApplication::processEvents();
    const QString records[2] = {paths::FromPath(Files().records[0]),
                                paths::FromPath(Files().records[1])};
    int next = 0;
    for (auto _ : state) {
        form.Compare(records[next], records[1 - next]);
        AwaitAnswers(form, &TForm3::Reading);
        next = 1 - next;
    }
    if (form.Reading() || form.Summary->text().isEmpty()) state.SkipWithError("compare failed");
}
BENCHMARK(CompareView)->Repetitions(5)->ReportAggregatesOnly(true);

// Its floor: the two records shown one after the other in the main window's record view.
void CompareView_floor(benchmark::State& state) {
    const auto window = MainWindowInTheScratchFolder();
    TForm1& form = *window;
    for (auto _ : state) {
        for (int row = 0; row < 2; ++row) {
            state.PauseTiming();
            SelectQuietly(*form.FileListBox1, row);
            state.ResumeTiming();
            form.FileListBox1Click();
            AwaitAnswers(form, &TForm1::Busy);
        }
    }
    if (form.Edit1->text() != QString()) state.SkipWithError("view failed");
}
BENCHMARK(CompareView_floor)->Repetitions(5)->ReportAggregatesOnly(true);

// The record view while the window keeps the records it reads in the history, against the same
// view with the history turned off: the time until the view shows, which is what the user waits
// for; the keeping that follows it, off the window's thread, is awaited outside the time. Each
// click shows a record not seen before (a folder of 2,000), so each is a new version.
void ViewWhileRecording(benchmark::State& state, bool recording) {
    static const fs::path folder = [] {
        const fs::path made = Files().folder / (std::string("saves"));
        fs::create_directories(made);
        for (int r = 0; r < 2000; ++r) {
            pomu::RecordBuilder record;
            for (int k = 0; k < pomu::kRecordSize; ++k)
                record.Byte(k, (k * 7 + r * 13 + k / 97) % 251);
            char name[32];
            std::snprintf(name, sizeof name, "RECORD%04d.BIN", r);
            record.WriteTo(made / name);
        }
        return made;
    }();
    QDir::setCurrent(paths::FromPath(folder / (recording ? "" : "")));
    auto window = std::make_unique<TForm1>();
    TForm1& form = *window;
    form.show();
    AwaitAnswers(form, &TForm1::Busy);
    form.History().SetRecording(recording);
    // Each run of the benchmark goes on where the one before ended: records not seen before;
    // the two variants click the same records.
    static int nextOf[2] = {0, 0};
    int& next = nextOf[recording ? 1 : 0];
    for (auto _ : state) {
        state.PauseTiming();
        AwaitAnswers(form, &TForm1::Busy);
        Drain();
        SelectQuietly(*form.FileListBox1, next++ % form.FileListBox1->count());
        state.ResumeTiming();
        form.FileListBox1Click();
        AwaitAnswers(form, &TForm1::Viewing);
    }
    AwaitAnswers(form, &TForm1::Busy);
    form.History().SetRecording(true);
    if (form.Edit1->text() != QString()) state.SkipWithError("view failed");
}
void RecordViewKept(benchmark::State& state) { ViewWhileRecording(state, true); }
void RecordViewKept_floor(benchmark::State& state) { ViewWhileRecording(state, false); }
BENCHMARK(RecordViewKept)->Iterations(180)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RecordViewKept_floor)->Iterations(180)->Repetitions(5)->ReportAggregatesOnly(true);

// A history of 1,000 versions of one record, each a save later in a campaign.
constexpr int kVersions = 1000;
const fs::path& HistoryOfAThousand() {
    static const fs::path record = [] {
        const fs::path path = Files().folder / "campaign" / "RECORD01.BIN";
        fs::create_directories(path.parent_path());
        pomu::Expected<pomu::HistoryStore> store = pomu::HistoryStore::Open(pomu::HistoryFile());
        store->BeginBatch();
        for (int save = 0; save < kVersions; ++save) {
            pomu::RecordBuilder record;
            record.OperationName("CAMPAIGN").Battle(save % 200);
            for (int c = 0; c < pomu::kCharacterCount; ++c) {
                const int level = std::min(7, save * (1 + c % 4) / (120 + 9 * c));
                record.Levels(c, level, level * 0x11, level * 0x11, level);
            }
            record.Stock(pomu::kStockFirstOffset, save % 256)
                .Stock(pomu::kStockFirstOffset + 1, save / 256);
            store->Remember(pomu::HistorySlot::Of(path), record.Bytes(), 1000 + save);
        }
        store->EndBatch();
        return path;
    }();
    return record;
}

// Paints a window as the screen would, once.
void Paint(QWidget& window) { benchmark::DoNotOptimize(window.grab()); }

// The history of the main window, which the windows opened from it share: its store opened,
// and checked whole, once.
struct MainWindowsHistory {
    std::shared_ptr<disk::FileSystem> files = std::make_shared<disk::FileSystem>();
    QObject owner;
    disk::RecordHistory history{files, &owner};
    MainWindowsHistory() {
        bool read = false;
        history.Read(paths::FromPath(HistoryOfAThousand()), false,
                     [&read](const disk::RecordHistory::Versions&) { read = true; });
        while (!read) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
};
MainWindowsHistory& Shared() {
    static MainWindowsHistory shared;
    return shared;
}

// The history window of 1,000 versions, as opened from the main window, to its first paint: the
// store read, the list filled, the newest version's view shown.
void HistoryWindow(benchmark::State& state) {
    const QString record = paths::FromPath(HistoryOfAThousand());
    for (auto _ : state) {
        TForm4 window(nullptr, Shared().files, &Shared().history);
        window.ShowHistoryOf(record);
        window.show();
        AwaitAnswers(window, &TForm4::Busy);
        Paint(window);
    }
}
BENCHMARK(HistoryWindow)->Repetitions(5)->ReportAggregatesOnly(true);

// The growth window of the same 1,000 versions to its first paint: every version's levels read,
// the chart and the table of one ability.
void GrowthWindow(benchmark::State& state) {
    const QString record = paths::FromPath(HistoryOfAThousand());
    for (auto _ : state) {
        TForm5 window(nullptr, Shared().files, &Shared().history);
        window.ShowGrowthOf(record, TForm5::Source::kVersions);
        window.show();
        AwaitAnswers(window, &TForm5::Busy);
        Paint(window);
    }
}
BENCHMARK(GrowthWindow)->Repetitions(5)->ReportAggregatesOnly(true);

// The floor of both: a plain Qt window showing the same rows (time, turn, operation, changes)
// in a QTableView from one SQLite query, to its first paint.
void HistoryRowsInATable(benchmark::State& state) {
    const QString record = paths::FromPath(HistoryOfAThousand());
    const std::u8string file = pomu::HistoryFile().u8string();
    for (auto _ : state) {
        QWidget window;
        window.resize(vcl::Scaled(1117), vcl::Scaled(538));
        QStandardItemModel rows;
        sqlite3* db = nullptr;
        sqlite3_open_v2(reinterpret_cast<const char*>(file.c_str()), &db, SQLITE_OPEN_READONLY,
                        nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT v.first_seen, v.turn, v.operation, v.changed FROM versions v "
                           "ORDER BY v.first_seen DESC",
                           -1, &query, nullptr);
        while (sqlite3_step(query) == SQLITE_ROW) {
            QList<QStandardItem*> row;
            row << new QStandardItem(QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(query, 0))
                                         .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            for (int column = 1; column <= 2; ++column) {
                row << new QStandardItem(vcl::FromShiftJis(std::string_view(
                    static_cast<const char*>(sqlite3_column_blob(query, column)),
                    static_cast<std::size_t>(sqlite3_column_bytes(query, column)))));
            }
            row << new QStandardItem(QString::number(sqlite3_column_int64(query, 3)));
            rows.appendRow(row);
        }
        sqlite3_finalize(query);
        sqlite3_close(db);
        QTableView table(&window);
        table.setModel(&rows);
        table.setGeometry(0, 0, window.width() / 2, window.height());
        window.show();
        QApplication::processEvents();
        Paint(window);
    }
}
void HistoryWindow_floor(benchmark::State& state) { HistoryRowsInATable(state); }
void GrowthWindow_floor(benchmark::State& state) { HistoryRowsInATable(state); }
BENCHMARK(HistoryWindow_floor)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(GrowthWindow_floor)->Repetitions(5)->ReportAggregatesOnly(true);

// Redrawing the growth chart of 21 lines over 1,000 versions: the time of one paint (target:
// within a frame, 16 ms).
void GrowthChartRedraw(benchmark::State& state) {
    TForm5 window;
    window.ShowGrowthOf(paths::FromPath(HistoryOfAThousand()), TForm5::Source::kVersions);
    window.show();
    AwaitAnswers(window, &TForm5::Busy);
    if (window.Chart->StepCount() != kVersions) state.SkipWithError("versions missing");
    QImage canvas(window.Chart->size() * window.Chart->devicePixelRatio(),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(window.Chart->devicePixelRatio());
    for (auto _ : state) window.Chart->render(&canvas);
}
BENCHMARK(GrowthChartRedraw)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration, to print the ratio to its floor at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    void PrintRatios() const {
        std::printf("\nRatio to floor (median real time):\n");
        for (const auto& [name, time] : times_) {
            const auto floor = times_.find(name + "_floor");
            if (floor != times_.end() && floor->second > 0) {
                std::printf("  %-16s %.2f x\n", name.c_str(), time / floor->second);
            }
        }
    }

  private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The window keeps the records it reads in a history of the scratch folder's own, never in
    // the user's.
    qputenv("POMU_HISTORY",
            QByteArray::fromStdString((Files().folder / "history.sqlite").string()));
    // And its settings (whether to record) in its own folder.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((Files().folder / "config").string()));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    fs::remove_all(Files().folder);
    return 0;
}
