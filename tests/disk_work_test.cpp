// The window's disk work on its own: answers come later, through the event queue; its threads
// are named after their work, and ended with their owner unless a file system holds them.

#include <QPointer>
#include <QThread>
#include <QtTest>
#include <memory>
#include <mutex>

#include "tests/test_main.h"
#include "ui/disk/FileSystem.h"

class DiskWorkTest : public QObject {
    Q_OBJECT

  private slots:
    // However fast the work, its answer is never handled inside the call that asked for it:
    // what the caller does after asking is done before the answer comes.
    void anAnswerArrivesThroughTheEventQueue() {
        disk::FileSystem files;
        files.SetPatience(std::chrono::seconds(5));
        QObject context;
        int answers = 0;
        bool lateSaid = false;
        files.Run<int>(
            &context, {"view", "folder", "folder/RECORD01.BIN", {}}, [] { return 42; },
            [&answers](int answer) { answers += answer == 42 ? 1 : 100; },
            [&lateSaid] { lateSaid = true; });
        QTRY_COMPARE(answers, 1);
        QVERIFY(!lateSaid);

        disk::FileSystem::TicketLine line;
        answers = 0;
        files.Run<int>(
            &context, {"view", "folder", "x", line.Take()}, [] { return 1; },
            [&answers](int) { ++answers; });
        QCOMPARE(answers, 0);  // not inside the call, however quick
        line.Take();           // asked for again: the first answer no longer counts
        QTest::qWait(50);
        QCOMPARE(answers, 0);
    }

    // An answer that does not come within the patience is said to be late, once.
    void aLateAnswerIsSaidToBeLate() {
        disk::FileSystem files;
        files.SetPatience(std::chrono::milliseconds(10));
        QObject context;
        std::mutex gate;
        std::unique_lock closed(gate);
        int late = 0;
        bool answered = false;
        files.Run<bool>(
            &context, {"view", "slow", "slow", {}},
            [&gate] {
                const std::lock_guard wait(gate);
                return true;
            },
            [&answered](bool) { answered = true; }, [&late] { ++late; });
        QTRY_COMPARE(late, 1);
        QVERIFY(!answered);
        closed.unlock();
        QTRY_VERIFY(answered);
        QCOMPARE(late, 1);
    }

    // Each thread is named after its kind of work. When the owner goes, a thread that only waits
    // for its lane's next work ends with it; one held by a file system that does not answer is
    // left to end by itself, and the owner does not wait for it.
    void threadsAreNamedOwnedAndEnded() {
        auto files = std::make_unique<disk::FileSystem>();
        QObject context;
        QPointer<QThread> idle;
        QString name;
        files->Run<int>(
            &context, {"view", "quick", "quick", {}},
            [&idle, &name] {
                idle = QThread::currentThread();
                name = idle->objectName();
                return 0;
            },
            [](int) {});
        QTRY_VERIFY(!idle.isNull());
        QTRY_VERIFY(!files->Working());  // the work done, the thread waits for the lane's next
        QCOMPARE(name, QStringLiteral("pomu view"));

        auto gate = std::make_shared<std::mutex>();
        std::unique_lock closed(*gate);
        auto started = std::make_shared<std::atomic<bool>>(false);
        auto finished = std::make_shared<std::atomic<bool>>(false);
        files->Post({"save", "stuck", "stuck", {}}, [gate, started, finished] {
            *started = true;
            const std::lock_guard wait(*gate);
            *finished = true;
        });
        QTRY_VERIFY(started->load());
        files.reset();           // returns although the stuck thread still waits
        QVERIFY(idle.isNull());  // joined and gone with its owner
        QVERIFY(!finished->load());
        closed.unlock();
        QTRY_VERIFY(finished->load());
    }
};

POMU_GUILESS_TEST_MAIN(DiskWorkTest)
#include "disk_work_test.moc"
