// The window while it opens a large folder and leaves it again: the longest stall of its event
// loop (a timer asks every millisecond), the time until the list is complete, and the memory in
// use before, with the folder listed and a second after leaving it. Usage: pomu-stall-probe
// LARGE_FOLDER SMALL_FOLDER

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ui/Unit1.h"

namespace {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        long value = 0;
        if (key == "VmRSS:" && status >> value) return value;
    }
    return -1;
}

void WaitForTheLists(TForm1& form) {
    while (form.Busy()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: pomu-stall-probe LARGE_FOLDER SMALL_FOLDER\n");
        return 2;
    }
    QApplication application(argc, argv);
    const QString large = QString::fromLocal8Bit(argv[1]), small = QString::fromLocal8Bit(argv[2]);
    QDir::setCurrent(small);
    TForm1 form;
    if (const char* wait = std::getenv("POMU_PATIENCE_MS")) {
        form.FileSystem().SetPatience(std::chrono::milliseconds(std::atoi(wait)));
    }
    form.show();
    WaitForTheLists(form);
    form.FilterComboBox1->setCurrentIndex(1);  // every file
    emit form.FilterComboBox1->activated(1);
    WaitForTheLists(form);
    const long before = ResidentKiB();

    QElapsedTimer sinceTick, listing;
    qint64 longest = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    probe.start(1);
    sinceTick.start();
    listing.start();
    form.DirectoryListBox1->SetDirectory(large);
    WaitForTheLists(form);
    const qint64 listed = listing.elapsed();
    const int entries = form.FileListBox1->count();
    const long with = ResidentKiB();
    probe.start(1);
    sinceTick.restart();
    form.DirectoryListBox1->SetDirectory(small);
    WaitForTheLists(form);
    probe.stop();
    QElapsedTimer settling;  // what was let go of is freed off the window's thread
    settling.start();
    while (settling.elapsed() < 1000) QApplication::processEvents(QEventLoop::AllEvents, 100);
    const long after = ResidentKiB();
    std::printf("%d entries listed in %lld ms; longest stall of the event loop %.1f ms\n", entries,
                static_cast<long long>(listed), longest / 1e6);
    std::printf(
        "memory in use: %ld KiB before, %ld KiB with the folder, %ld KiB after leaving it\n",
        before, with, after);
    return 0;
}
