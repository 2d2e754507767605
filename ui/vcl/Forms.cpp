#include "ui/vcl/Forms.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include "ui/vcl/Accessibility.h"
#include "ui/vcl/StdCtrls.h"

namespace vcl {

TApplication* Application = nullptr;

// Frame and title bar of a window at 120 pixels per inch: the layouts give outer sizes.
constexpr int kFrameWidth = 4;
constexpr int kTitleBarHeight = 30;

TForm::TForm(QWidget* parent) : QDialog(parent) {
    setFont(WindowFont());
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void TForm::SetCaption(const char* utf8) { setWindowTitle(QString::fromUtf8(utf8)); }

void TForm::SetBounds(int left, int top, int width, int height) {
    move(Scaled(left), Scaled(top));
    resize(Scaled(width - 2 * kFrameWidth), Scaled(height - kTitleBarHeight - kFrameWidth));
}

int TForm::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    return exec();
}

void TForm::Release() { deleteLater(); }

void TForm::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (plain) {
                if (auto* focused = qobject_cast<QAbstractButton*>(focusWidget())) {
                    focused->click();
                } else if (default_ != nullptr && default_->isEnabled()) {
                    default_->click();
                }
            }
            event->accept();
            return;
        case Qt::Key_Escape:
            if (plain && cancel_ != nullptr && cancel_->isEnabled()) cancel_->click();
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void TForm::closeEvent(QCloseEvent* event) {
    // Closing ends a modal loop with the result mrCancel; no question is asked. QDialog's own
    // close handling would end it with Rejected (0) instead.
    event->accept();
    done(mrCancel);
}

TApplication::TApplication(int& argc, char** argv) {
    if (QApplication::instance() == nullptr) app_ = std::make_unique<QApplication>(argc, argv);
    Application = this;
}

TApplication::~TApplication() {
    for (const QPointer<QWidget>& form : forms_) delete form.data();
    Application = nullptr;
}

void TApplication::Initialize() {
    QApplication::setApplicationName(QStringLiteral("pomu"));
    QApplication::setQuitOnLastWindowClosed(true);
    InstallAccessibleInterfaces();
    SetExceptionHandler([this](const std::exception& error) { ShowException(error); });
}

void TApplication::SetTitle(const char* utf8) { title_ = QString::fromUtf8(utf8); }

int TApplication::Run() {
    if (mainForm_ == nullptr) return 0;
    mainForm_->show();
    return QApplication::exec();
}

void TApplication::ShowException(const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, title_, QString::fromUtf8(error.what()) + '.',
                    QMessageBox::Ok, mainForm_);
    box.exec();
}

}  // namespace vcl
