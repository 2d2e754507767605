#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScrollBar>
#include <memory>
#include <string>
#include <vector>

#include "ui/vcl/Controls.h"

namespace vcl {

class TBitBtn;

// A window built from a stored layout. Enter (without Shift, Ctrl or Alt) clicks the focused
// button, or else the default button when the focus is on a control that does not take Enter
// itself; Esc clicks the cancel button and otherwise does nothing. Space clicks a focused
// button. Closing ends a modal loop, or for the main window the program.
//
// The window opens at the place and size of its layout when they fit the screen's free area;
// else it is moved, and made smaller if it must, so that it opens wholly on it. A window
// smaller than its layout scrolls its controls with scroll bars, and brings the control that
// takes the focus into view.
class TForm : public QDialog {
  public:
    explicit TForm(QWidget* parent = nullptr);

    void SetCaption(const char* utf8);
    // Outer size and position at 120 pixels per inch, as the layouts give them.
    void SetBounds(int left, int top, int width, int height);
    // Runs `work` once the window's first paint is done (soon, when it is done already): for
    // what the window does not need to show itself.
    void AfterFirstPaint(TNotifyEvent work);
    void SetDefaultButton(TBitBtn* button) { default_ = button; }
    void SetCancelButton(TBitBtn* button) { cancel_ = button; }

    // Shows the window modally: every other window of the program takes no input until it
    // closes. Returns the modal result (2 when closed by the close box or a bkClose button).
    int ShowModal();
    // Destroys the window once the events already waiting have been handled.
    void Release();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void RunAfterFirstPaint();
    void FitOnScreen();
    void UpdateScrollBars();
    void ScrollTo(QPoint offset);
    void ScrollInView(const QWidget* control);

    TBitBtn* default_ = nullptr;
    TBitBtn* cancel_ = nullptr;
    QSize layoutSize_;  // the client size the layout gives
    QPoint scrolled_;
    QScrollBar* horizontal_ = nullptr;  // made when first needed
    QScrollBar* vertical_ = nullptr;
    bool placed_ = false;
    bool painted_ = false;
    std::vector<TNotifyEvent> afterFirstPaint_;
};

inline constexpr int mrCancel = 2;

// The application object: Initialize, Title, CreateForm, Run and the standard error box.
class TApplication {
  public:
    TApplication(int& argc, char** argv);
    // Destroys the windows that are left, then the application.
    ~TApplication();
    void Initialize();
    void SetTitle(const QString& title);
    // Creates a window, storing it in `form` before its creation code runs; the first window
    // created is the main window.
    template <typename Form>
    void CreateForm(Form*& form) {
        form = new Form();
        forms_.emplace_back(form);
        if (mainForm_ == nullptr) mainForm_ = form;
        if constexpr (requires { form->FormCreate(); }) form->FormCreate();
    }
    // Shows the main window and handles events until it closes.
    int Run();
    // An error box captioned with the title: the error's message followed by ".".
    void ShowException(const std::exception& error);

  private:
    std::unique_ptr<QApplication> app_;
    std::vector<QPointer<QWidget>> forms_;
    QString title_;
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;

}  // namespace vcl
