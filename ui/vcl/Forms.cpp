/*
 * Shows windows with fixed layouts on screens of differing size, and runs the application around
 * them. SetBounds records the full layout size, the first show fits the window on the screen, and
 * each resize decides whether scroll bars are needed. The bars move the form's direct children,
 * with scrolled_ holding the offset already applied to them. Forms also hold back queued work
 * until their first paint and turn Enter and Escape into button clicks. A QApplication must exist
 * before a form is made, as the constructor connects to it.
 */
#include "ui/vcl/Forms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "ui/vcl/Accessibility.h"
#include "ui/vcl/StdCtrls.h"

namespace vcl {

// Set while a TApplication lives, null before and after.
TApplication* Application = nullptr;

// Frame and title bar of a window at 120 pixels per inch: the layouts give outer sizes.
constexpr int kFrameWidth = 4;
constexpr int kTitleBarHeight = 30;

TForm::TForm(QWidget* parent) : QDialog(parent) {
    setFont(WindowFont());
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Tabbing to a control that is scrolled out of sight brings it into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == this) ScrollInView(now);
    });
}

void TForm::SetCaption(const char* utf8) { setWindowTitle(QString::fromUtf8(utf8)); }

void TForm::SetBounds(int left, int top, int width, int height) {
    // Takes the frame off the outer size: 408 by 334 gives a client area of 400 by 300 before
    // scaling. layoutSize_ keeps this even when the window is made smaller later.
    layoutSize_ =
        QSize(Scaled(width - 2 * kFrameWidth), Scaled(height - kTitleBarHeight - kFrameWidth));
    move(Scaled(left), Scaled(top));
    resize(layoutSize_);
}

void TForm::AfterFirstPaint(TNotifyEvent work) {
    afterFirstPaint_.push_back(std::move(work));
    // Even after the first paint the work runs from the event loop, never inside this call.
    if (painted_) QTimer::singleShot(0, this, [this] { RunAfterFirstPaint(); });
}

bool TForm::event(QEvent* event) {
    // The paint of the window's controls follows its own in the same pass: the work waits until
    // the pass is over.
    if (event->type() == QEvent::Paint && !std::exchange(painted_, true)) {
        QTimer::singleShot(0, this, [this] { RunAfterFirstPaint(); });
    }
    return QDialog::event(event);
}

void TForm::RunAfterFirstPaint() {
    // The list is emptied before the work runs, so work that calls AfterFirstPaint itself adds to
    // a new list and does not disturb this loop.
    for (const TNotifyEvent& work : std::exchange(afterFirstPaint_, {})) RunEvent(work);
}

void TForm::showEvent(QShowEvent* event) {
    // Done at the first show alone, so a window hidden and shown again keeps its place.
    if (!std::exchange(placed_, true)) FitOnScreen();
    QDialog::showEvent(event);
}

void TForm::FitOnScreen() {
    const QRect free = screen()->availableGeometry();
    // The frame the window system adds: its own where it tells it before the window shows,
    // else the layout's.
    QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull()) {
        frame = QMargins(Scaled(kFrameWidth), Scaled(kTitleBarHeight), Scaled(kFrameWidth),
                         Scaled(kFrameWidth));
    }
    const QSize outerFrame(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize room = free.size() - outerFrame;
    QSize client = size();
    // A scroll bar one way takes room the other way: the window grows by it where it can.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The second test sees the width the first one may have grown. With room for 1000 by 700 and a
    // bar of 16, 990 by 800 becomes 1006 by 816, then is cut to 1000 by 700.
    if (client.height() > room.height()) client.rwidth() += bar;
    if (client.width() > room.width()) client.rheight() += bar;
    client = client.boundedTo(room);
    // No larger than the free area after the cut, which keeps the lower bounds of the clamps below
    // from passing the upper ones. The + 1 is there because QRect::right() and bottom() name the
    // last pixel inside.
    const QSize outer = client + outerFrame;
    // The position is that of the frame's corner.
    const QPoint place(std::clamp(x(), free.left(), free.right() + 1 - outer.width()),
                       std::clamp(y(), free.top(), free.bottom() + 1 - outer.height()));
    if (client != size()) resize(client);
    if (place != pos()) move(place);
}

void TForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    UpdateScrollBars();
}

void TForm::UpdateScrollBars() {
    // Without SetBounds there is no layout to scroll over.
    if (layoutSize_.isEmpty()) return;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool across = width() < layoutSize_.width();
    bool down = height() < layoutSize_.height();
    // A bar one way can make the other necessary. For a layout of 400 by 300 in a window of 405 by
    // 250 with bars of 16, height calls for the vertical bar, which leaves 389 of width, so the
    // horizontal one comes too; 389 by 234 stays visible and the ranges are 11 and 66.
    across = across || (down && width() - bar < layoutSize_.width());
    down = down || (across && height() - bar < layoutSize_.height());
    const QSize shown(width() - (down ? bar : 0), height() - (across ? bar : 0));
    // Takes the member pointer by reference, so a bar made here is kept; once made it is hidden
    // rather than deleted.
    const auto place = [this](QScrollBar*& scrollBar, Qt::Orientation orientation, bool needed,
                              QRect where, int range, int page) {
        if (!needed && scrollBar == nullptr) return;
        if (scrollBar == nullptr) {
            scrollBar = new QScrollBar(orientation, this);
            scrollBar->setFocusPolicy(Qt::NoFocus);
            scrollBar->setAccessibleName(
                orientation == Qt::Vertical
                    ? QCoreApplication::translate("TForm", "縦スクロールバー")
                    : QCoreApplication::translate("TForm", "横スクロールバー"));
            scrollBar->setAccessibleDescription(
                QCoreApplication::translate("TForm", "画面に収まらない部分を表示します"));
            connect(scrollBar, &QScrollBar::valueChanged, this, [this] {
                ScrollTo(QPoint(horizontal_ != nullptr ? horizontal_->value() : 0,
                                vertical_ != nullptr ? vertical_->value() : 0));
            });
        }
        scrollBar->setGeometry(where);
        // A range of 0 forces the value back to 0, and valueChanged then returns the controls to
        // their unscrolled places.
        scrollBar->setRange(0, needed ? range : 0);
        scrollBar->setPageStep(page);
        scrollBar->setSingleStep(Scaled(24));
        scrollBar->setVisible(needed);
        // The controls are siblings of the bar and could otherwise cover it.
        scrollBar->raise();
    };
    place(horizontal_, Qt::Horizontal, across, QRect(0, shown.height(), shown.width(), bar),
          layoutSize_.width() - shown.width(), shown.width());
    place(vertical_, Qt::Vertical, down, QRect(shown.width(), 0, bar, shown.height()),
          layoutSize_.height() - shown.height(), shown.height());
}

void TForm::ScrollTo(QPoint offset) {
    // Only the difference is applied: going from offset 0 to 30 moves a control from 100 to 70,
    // and on to offset 10 moves it to 90.
    const QPoint by = offset - scrolled_;
    if (by.isNull()) return;
    scrolled_ = offset;
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Child windows, such as dialogs opened over the form, have screen positions and must not
        // scroll along.
        if (control != horizontal_ && control != vertical_ && !control->isWindow()) {
            control->move(control->pos() - by);
        }
    }
}

void TForm::ScrollInView(const QWidget* control) {
    while (control != nullptr && control->parentWidget() != this) control = control->parentWidget();
    // The focus is on the form itself or outside it.
    if (control == nullptr) return;
    const QRect at = control->geometry();
    const auto bringIn = [](QScrollBar* scrollBar, int start, int end, int shown) {
        if (scrollBar == nullptr || !scrollBar->isVisible()) return;
        // Positions already include the scrolling: with 200 visible, a control from 180 to 230
        // raises the value by 30.
        if (end > shown) scrollBar->setValue(scrollBar->value() + end - shown);
        if (start < 0) scrollBar->setValue(scrollBar->value() + start);
    };
    // The visible part ends where the other bar begins, if that one is showing.
    bringIn(horizontal_, at.left(), at.right() + 1,
            vertical_ != nullptr && vertical_->isVisible() ? vertical_->x() : width());
    bringIn(vertical_, at.top(), at.bottom() + 1,
            horizontal_ != nullptr && horizontal_->isVisible() ? horizontal_->y() : height());
}

int TForm::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    return exec();
}

// Deletion waits for the event loop, so a form may release itself from its own event handler.
void TForm::Release() { deleteLater(); }

void TForm::keyPressEvent(QKeyEvent* event) {
    // Enter on the numeric keypad carries KeypadModifier and must still count as plain.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (plain) {
                // A focused button takes Enter ahead of the default button.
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
            // Accepted even if nothing was clicked, and QDialog's handler is skipped, as its
            // Escape would reject the dialog.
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
    // QApplication keeps references to argc and argv, so both must outlive it.
    if (QApplication::instance() == nullptr) app_ = std::make_unique<QApplication>(argc, argv);
    Application = this;
}

TApplication::~TApplication() {
    // Forms must go before app_, since widgets need a live QApplication. A form already deleted
    // elsewhere has become null in its QPointer, and deleting null does nothing.
    for (const QPointer<QWidget>& form : forms_) delete form.data();
    Application = nullptr;
}

void TApplication::Initialize() {
    QApplication::setApplicationName(QStringLiteral("pomu"));
    // Closing the last window is what ends the event loop in Run.
    QApplication::setQuitOnLastWindowClosed(true);
    InstallAccessibleInterfaces();
    SetExceptionHandler([this](const std::exception& error) { ShowException(error); });
}

void TApplication::SetTitle(const QString& title) { title_ = title; }

int TApplication::Run() {
    if (mainForm_ == nullptr) return 0;
    mainForm_->show();
    return QApplication::exec();
}

void TApplication::ShowException(const std::exception& error) {
    // The message is read as UTF-8 and gets its full stop here, so "Disk full" is shown as "Disk
    // full."
    QMessageBox box(QMessageBox::Critical, title_, QString::fromUtf8(error.what()) + '.',
                    QMessageBox::Ok, mainForm_);
    box.exec();
}

}  // namespace vcl
