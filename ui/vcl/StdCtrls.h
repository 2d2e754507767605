#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <string_view>

#include "ui/vcl/Controls.h"

namespace vcl {

// A single-line text box. The tool only ever replaces its whole text.
class TEdit : public QLineEdit {
  public:
    explicit TEdit(QWidget* parent);
    // Replaces the whole text, shown from its start.
    void SetShownText(const QString& text);
    // Replaces the whole text with Shift-JIS bytes, shown from its start.
    void SetShiftJisText(std::string_view shiftJis);
    // Ctl3D false: a flat one-pixel border instead of the sunken frame.
    void SetCtl3D(bool ctl3d);
};

// A read-only text box that tells what the program is doing. Assistive technology sees a status
// bar (see Accessibility.h) and hears each change of its text.
class TStatusLine : public TEdit {
  public:
    explicit TStatusLine(QWidget* parent);
};

// A text box whose characters all show as the same mask character.
class TMaskEdit : public QLineEdit {
  public:
    explicit TMaskEdit(QWidget* parent);
};

// A drop-down list of choices, one chosen; OnChange runs when the user chooses another.
class TComboBox : public QComboBox {
  public:
    explicit TComboBox(QWidget* parent);
    TNotifyEvent OnChange;
};

class TButton : public QPushButton {
  public:
    explicit TButton(QWidget* parent);
    TNotifyEvent OnClick;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkClose };

// A button with a standard kind and its picture. bkClose closes the window it sits on;
// bkOK makes it the window's default button (Enter), bkCancel its cancel button (Esc).
class TBitBtn : public TButton {
  public:
    explicit TBitBtn(QWidget* parent);
    void SetKind(TBitBtnKind kind);

  protected:
    // The picture and the caption are laid out together and centred. A caption padded with
    // spaces beyond the button's width is drawn without its padding, so that the picture and
    // the words stay in view.
    void paintEvent(QPaintEvent* event) override;

  private:
    TBitBtnKind kind_ = bkCustom;
};

}  // namespace vcl
