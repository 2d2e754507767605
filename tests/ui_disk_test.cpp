// The window with folders whose file system stops answering (see dead_path.h), offscreen: apart
// from the window's other tests, since what makes a folder stop answering stays with the
// process.

#include <QDir>
#include <QtTest>
#include <memory>

#include "support/record_builder.h"
#include "tests/dead_path.h"
#include "tests/main_window_fixture.h"
#include "tests/test_files.h"
#include "tests/window_test_main.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

using pomu::RecordBuilder;
using pomu::test::DeadPath;
using pomu::test::TempFolder;

namespace {
QString Q(const std::filesystem::path& path) { return paths::FromPath(path); }
}  // namespace

class DiskTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TempFolder> folder_;
    MainWindowFixture window_;

    // Opens a folder as a double-click in the folder list does.
    static void Choose(const std::filesystem::path& folder) {
        Form1->DirectoryListBox1->SetDirectory(Q(folder));
        QTRY_VERIFY(!Form1->Busy());
    }

  private slots:
    void initTestCase() {
        // Before any thread of the window is made, so that each of them can be held.
        if (!DeadPath::Supported()) QSKIP("no seccomp user notification here");
    }

    void init() {
        folder_ = std::make_unique<TempFolder>();
        RecordBuilder().WriteTo(*folder_ / "RECORD01.BIN");
        window_.Start(folder_->Path());
    }

    void cleanup() {
        window_.Stop();
        folder_.reset();
    }

    // A change in the parent of the folder shown may be the folder going: whether it is still
    // there is asked off the window's thread, which a folder that stopped answering would hold.
    void aChangeBesideTheFolderShownAsksItOffTheWindowsThread() {
        const auto shown = *folder_ / "shown";
        std::filesystem::create_directories(shown);
        Choose(shown);
        WaitForTheLists();
        const DeadPath dead(shown);
        pomu::test::WriteFile(*folder_ / "beside.txt", "");
        QTRY_VERIFY(dead.Calls() > 0);
        QCOMPARE(dead.WindowThreadCalls(), 0);
        QCOMPARE(Form1->DirectoryListBox1->Directory(), Q(shown));
    }

    // A folder whose watch never comes holds up no other folder's: the lists follow the disk
    // in the next folder chosen.
    void aWatchThatNeverComesHoldsUpOnlyItsFolder() {
        const auto stuck = *folder_ / "stuck";
        const auto next = *folder_ / "next";
        std::filesystem::create_directories(stuck);
        std::filesystem::create_directories(next);
        const DeadPath dead(stuck, DeadPath::kWatchOnly);
        Choose(stuck);
        QTRY_VERIFY(dead.Calls() > 0);  // its watch asked for, and never set up
        Choose(next);
        QCOMPARE(Form1->FileListBox1->count(), 0);
        // Written again until the list shows one, since the watch of the folder is set up a
        // moment after it is asked for; each time after the changes before have settled.
        for (int n = 10; n < 30 && Form1->FileListBox1->count() == 0; ++n) {
            RecordBuilder().WriteTo(next / ("RECORD" + std::to_string(n) + ".BIN"));
            QTest::qWait(250);
        }
        QTRY_VERIFY(Form1->FileListBox1->count() > 0);
        QCOMPARE(dead.WindowThreadCalls(), 0);
    }
};

POMU_WINDOW_TEST_MAIN(DiskTest)
#include "ui/path/PathText.h"
#include "ui_disk_test.moc"
