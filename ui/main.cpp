// pomu: the desktop window.
//
// pomu [PATH]: PATH is a folder to open, or a record to show (see --help).
//
// POMU_QUIT_AFTER_FIRST_PAINT=1 ends the program right after the main window's first paint
// (for measuring start-up, with POMU_FIRST_PAINT_STAMP: see support/first_paint_stamp.h);
// POMU_SCREENSHOT=FILE.png ends it once the lists are filled, which they are after the first
// paint, saving the window to FILE.png.

#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "support/first_paint_stamp.h"
#include "ui/Desktop.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

// A start that cannot open a display must end with an error, not with an abort.
void ReportFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) desktop::ShowFatalError(message);
    std::fprintf(stderr, "pomu: %s\n", message.toUtf8().constData());
    if (type == QtFatalMsg) std::_Exit(EXIT_FAILURE);
}

// Ends the program after the first paint; a screenshot waits until the lists are filled, which
// they are after the first paint.
void FinishAfterFirstPaint() {
    const char* file = std::getenv("POMU_SCREENSHOT");
    if (file == nullptr) {
        QApplication::quit();
    } else if (Form1->Busy()) {
        QTimer::singleShot(10, Form1, FinishAfterFirstPaint);
    } else {
        Form1->grab().save(QString::fromLocal8Bit(file));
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
    QString path;
    if (const auto exitStatus = desktop::AnswerCommandLine(argc, argv, path)) return *exitStatus;
    vcl::TApplication application(argc, argv);
    try {
        vcl::Application->Initialize();
        vcl::Application->SetTitle("ぽむッ！");
        desktop::BecomeDesktopApplication();
        vcl::Application->CreateForm(Form1);
        vcl::Application->CreateForm(Form2);
        if (!path.isEmpty()) Form1->Open(path);
        desktop::TellOfAMissingJapaneseFont(Form1);
        Form1->AfterFirstPaint(pomu::WriteFirstPaintStamp);
        Form1->AfterFirstPaint(desktop::GiveTheWindowsTheirIcon);
        if (QuitAfterFirstPaint()) Form1->AfterFirstPaint(FinishAfterFirstPaint);
        vcl::Application->Run();
    } catch (const std::exception& error) {
        vcl::Application->ShowException(error);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
