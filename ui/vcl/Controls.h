#pragma once

// The small component layer under the windows: controls with the names and the behaviour the
// windows rely on (whole-text Text, cells by column then row, FileName, Mask, OnClick, ...),
// made of Qt widgets. Positions and sizes are given at 120 pixels per inch, the resolution the
// layouts were made at, and scaled to the screen's logical resolution.

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "l10n/translatable.h"

namespace vcl {

using TNotifyEvent = std::function<void()>;

// An error raised by a component while it handles an event (a folder that cannot be read, ...).
// The application shows it in an error box and goes on.
class Exception : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Runs an event handler. An error it raises is shown by the application's error handler and
// ends that event only; the program goes on.
void RunEvent(const TNotifyEvent& handler);
void SetExceptionHandler(std::function<void(const std::exception&)> handler);
// Shows an error through the application's error handler, as one raised in an event would be.
void ShowError(const std::exception& error);

// A text of the core (marked POMU_TR) in the language of the window.
QString Translated(pomu::l10n::Text text);

// A text of a form's layout tables in the language of the window: the tables mark their texts
// with QT_TRANSLATE_NOOP in the context of the form's object name ("Form1").
QString FormText(const QWidget* form, const char* text);

// Position, size, tab order and hint of one control in a window's stored layout.
struct TControlLayout {
    const char* name;
    int left, top, width, height;
    int tabOrder;      // -1: not in the tab order
    const char* text;  // caption or initial text (UTF-8); nullptr: none
    const char* hint;  // UTF-8; nullptr: none
};

inline constexpr double kDesignPixelsPerInch = 120.0;

// Screen's logical pixels per inch / 120.
double DesignScale();
int Scaled(int designPixels);

// Puts a control where the layout says: scaled bounds, fixed size, the hint (in the language of
// the window, see FormText) as a tooltip.
void ApplyLayout(QWidget* control, const TControlLayout& layout);

// Puts a control where the layout says (ApplyLayout); one kept out of the tab order takes no
// focus at all.
template <typename Control>
Control* Placed(Control* control, const TControlLayout& layout) {
    ApplyLayout(control, layout);
    if (layout.tabOrder < 0) control->setFocusPolicy(Qt::NoFocus);
    return control;
}

// Chains the form's controls (its children named in the layout) in the layout's tab order.
void ApplyTabOrder(QWidget* form, std::span<const TControlLayout> layout);

// Shift-JIS (code page 932) bytes as Unicode text for display.
QString FromShiftJis(std::string_view bytes);

// The window font: "ＭＳ Ｐゴシック", or a Japanese stand-in where that font is missing.
QFont WindowFont();

}  // namespace vcl
