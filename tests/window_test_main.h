#pragma once

#include <QApplication>
#include <QtTest>
#include <cstdio>
#include <cstdlib>

#include "tests/test_main.h"

// QTEST_MAIN for the window's tests, except that the program ends without waiting for threads
// the tests left waiting on file systems they made stop answering: under Wine such a wait
// outlasted the tests.
#define POMU_WINDOW_TEST_MAIN(TestClass)                      \
    int main(int argc, char** argv) {                         \
        ReportOnStandardOutput();                             \
        QApplication application(argc, argv);                 \
        application.setAttribute(Qt::AA_Use96Dpi, true);      \
        TestClass test;                                       \
        QTEST_SET_MAIN_SOURCE_PATH                            \
        const int failures = QTest::qExec(&test, argc, argv); \
        std::fflush(nullptr);                                 \
        std::_Exit(failures);                                 \
    }
