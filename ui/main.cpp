// pomu: the desktop window.
//
// pomu [PATH]: PATH is a folder to open, or a record to show (see --help).
//
// POMU_QUIT_AFTER_FIRST_PAINT=1 ends the program right after the main window's first paint
// (for measuring start-up); POMU_SCREENSHOT=FILE.png ends it once the lists are filled, which
// they are after the first paint, saving the window to FILE.png.

#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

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

class FirstPaintExit : public QObject {
  public:
    explicit FirstPaintExit(TForm1* window) : window_(window) { window->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, window_, [this] { Finish(); });
        }
        return false;
    }

  private:
    // A screenshot waits until the lists are filled, which they are after the first paint.
    void Finish() {
        const char* file = std::getenv("POMU_SCREENSHOT");
        if (file == nullptr) {
            QApplication::quit();
        } else if (window_->DirectoryListBox1->Reading() || window_->FileListBox1->Reading()) {
            QTimer::singleShot(10, window_, [this] { Finish(); });
        } else {
            window_->grab().save(file);
            QApplication::quit();
        }
    }

    TForm1* window_;
    bool done_ = false;
};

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
        std::unique_ptr<FirstPaintExit> probe;
        if (QuitAfterFirstPaint()) probe = std::make_unique<FirstPaintExit>(Form1);
        vcl::Application->Run();
    } catch (const std::exception& error) {
        vcl::Application->ShowException(error);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
