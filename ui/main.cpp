// pomu: the desktop window.
//
// pomu [PATH]: PATH is a folder to open, or a record to show (see --help); pomu --compare OLD
// NEW: the compare window of two records; pomu --history RECORD: the history window of a record.
//
// POMU_QUIT_AFTER_FIRST_PAINT=1 ends the program right after the main window's first paint
// (for measuring start-up, with POMU_FIRST_PAINT_STAMP: see support/first_paint_stamp.h);
// POMU_SCREENSHOT=FILE.png ends it once the lists are filled, which they are after the first
// paint, saving the window to FILE.png.

#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "record/system_file.h"
#include "support/first_paint_stamp.h"
#include "ui/Desktop.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

namespace {

// A start that cannot open a display must end with an error, not with an abort.
void ReportFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) desktop::ShowFatalError(message);
    std::fprintf(stderr, "pomu: %s\n", message.toUtf8().constData());
    if (type == QtFatalMsg) std::_Exit(EXIT_FAILURE);
}

// Ends the program after the first paint; a screenshot waits until the window has read what it
// shows (the lists, or the compared records), which it does after the first paint.
void FinishAfterFirstPaint(vcl::TForm* window, const std::function<bool()>& busy) {
    const char* file = std::getenv("POMU_SCREENSHOT");
    if (file == nullptr) {
        QApplication::quit();
    } else if (busy()) {
        QTimer::singleShot(10, window, [window, busy] { FinishAfterFirstPaint(window, busy); });
    } else {
        window->grab().save(QString::fromLocal8Bit(file));
        QApplication::quit();
    }
}

bool QuitAfterFirstPaint() {
    const char* quit = std::getenv("POMU_QUIT_AFTER_FIRST_PAINT");
    return (quit != nullptr && *quit != '\0' && *quit != '0') || std::getenv("POMU_SCREENSHOT");
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(ReportFatal);
    pomu::TellOfFileSizeLimits();
    desktop::StartRequest start;
    if (const auto exitStatus = desktop::AnswerCommandLine(argc, argv, start)) return *exitStatus;
    vcl::TApplication application(argc, argv);
    try {
        vcl::Application->Initialize();
        desktop::BecomeDesktopApplication(start.language);
        vcl::Application->SetTitle(QCoreApplication::translate("main", "ぽむッ！"));
        vcl::TForm* window = nullptr;
        std::function<bool()> busy;
        if (!start.compareOlder.isEmpty()) {
            // --compare: the compare window alone, whose closing ends the program.
            vcl::Application->CreateForm(Form3);
            Form3->Compare(start.compareOlder, start.compareNewer);
            window = Form3;
            busy = [] { return Form3->Reading(); };
        } else if (!start.historyOf.isEmpty()) {
            // --history: the history window alone, whose closing ends the program.
            vcl::Application->CreateForm(Form4);
            Form4->ShowHistoryOf(start.historyOf);
            window = Form4;
            busy = [] { return Form4->Busy(); };
        } else {
            vcl::Application->CreateForm(Form1);
            vcl::Application->CreateForm(Form2);
            if (!start.path.isEmpty()) Form1->Open(start.path);
            window = Form1;
            busy = [] { return Form1->Busy(); };
        }
        desktop::TellOfAMissingJapaneseFont(window);
        window->AfterFirstPaint(pomu::WriteFirstPaintStamp);
        window->AfterFirstPaint(desktop::GiveTheWindowsTheirIcon);
        if (QuitAfterFirstPaint()) {
            window->AfterFirstPaint([window, busy] { FinishAfterFirstPaint(window, busy); });
        }
        vcl::Application->Run();
    } catch (const std::exception& error) {
        vcl::Application->ShowException(error);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
