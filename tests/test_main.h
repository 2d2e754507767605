#pragma once

#include <QCoreApplication>
#include <QtTest>

// QtTest's report goes to standard output on every system: without this, Qt for Windows sends
// it to the debugger whenever the program has no console (a pipe, a file, ctest), and the log
// holds nothing of a test that failed.
inline void ReportOnStandardOutput() { qputenv("QT_FORCE_STDERR_LOGGING", "1"); }

// QTEST_GUILESS_MAIN, reporting on standard output.
#define POMU_GUILESS_TEST_MAIN(TestClass)               \
    int main(int argc, char** argv) {                   \
        ReportOnStandardOutput();                       \
        QCoreApplication application(argc, argv);       \
        TestClass test;                                 \
        QTEST_SET_MAIN_SOURCE_PATH                      \
        return QTest::qExec(&test, argc, argv);         \
    }
