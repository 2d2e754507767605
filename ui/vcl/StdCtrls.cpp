/*
 * Adapts Qt's edits, combo box and buttons: the user's choices and clicks are passed to event
 * handlers through RunEvent, and Enter and Esc are left to the window. The classes build on one
 * another, so a click on a TBitBtn first reaches the handler that TButton connected and then its
 * own check for closing the window. TBitBtn also paints its own picture and caption over a frame
 * drawn by the style.
 */
#include "ui/vcl/StdCtrls.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace vcl {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

void TEdit::SetShownText(const QString& text) {
    setText(text);
    // Qt leaves the cursor at the end, which scrolls a long text to its end.
    setCursorPosition(0);
}

void TEdit::SetShiftJisText(std::string_view shiftJis) { SetShownText(FromShiftJis(shiftJis)); }

void TEdit::SetCtl3D(bool ctl3d) {
    // An empty style sheet gives the edit its platform's frame back.
    setStyleSheet(ctl3d ? QString()
                        : QStringLiteral("QLineEdit { border: 1px solid palette(dark); }"));
}

TStatusLine::TStatusLine(QWidget* parent) : TEdit(parent) { setReadOnly(true); }

TMaskEdit::TMaskEdit(QWidget* parent) : QLineEdit(parent) { setEchoMode(QLineEdit::Password); }

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    // The activated signal comes from the user's choice alone, even of the item already shown;
    // setting the index from code does not run OnChange.
    connect(this, &QComboBox::activated, this, [this] { RunEvent(OnChange); });
}

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    // Enter and Esc are the window's business (see TForm), not the button's.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { RunEvent(OnClick); });
}

TBitBtn::TBitBtn(QWidget* parent) : TButton(parent) {
    // Slots run in the order they were connected, so OnClick's turn comes before the window
    // closes. The kind is read at the click, so SetKind may be called at any time before it.
    connect(this, &QPushButton::clicked, this, [this] {
        if (kind_ == bkClose) window()->close();
    });
}

// Changes the icon and, through kind_, what a click does. The caption is left alone, and the
// window learns of its default and cancel buttons separately.
void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    switch (kind) {
        case bkOK:
            setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
            break;
        case bkCancel:
            setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
            break;
        case bkClose:
            setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
            break;
        case bkCustom:
            setIcon(QIcon());
            break;
    }
}

}  // namespace vcl

namespace vcl {

void TBitBtn::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    const QIcon picture = option.icon;
    // Caption and picture are saved above, then emptied here so that the style does not draw them
    // a second time.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);  // frame and focus, no label

    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QSize pictureSize = picture.isNull() ? QSize(0, 0) : option.iconSize;
    const int spacing = picture.isNull() ? 0 : Scaled(4);
    QString text = caption;
    const auto widthWith = [&](const QString& t) {
        return pictureSize.width() + spacing + fontMetrics().horizontalAdvance(t);
    };
    // Spaces around the caption are given up only when it does not fit. In an area 80 wide, a
    // picture of 16, the gap of 4 and a caption of 70 need 90; trimmed to 50 the caption fits, and
    // the group starts 5 in from the left.
    if (widthWith(text) > area.width()) text = caption.trimmed();
    // When even the trimmed caption is too wide, the group starts at the left edge and the clip
    // below cuts its end.
    int x = std::max(area.x(), area.x() + (area.width() - widthWith(text)) / 2);

    const bool enabled = option.state & QStyle::State_Enabled;
    if (!picture.isNull()) {
        const QPixmap pixmap = picture.pixmap(pictureSize, devicePixelRatio(),
                                              enabled ? QIcon::Normal : QIcon::Disabled);
        painter.drawPixmap(x, area.y() + (area.height() - pictureSize.height()) / 2, pixmap);
        x += pictureSize.width() + spacing;
    }
    // right() is the last column inside the area, hence the 1 added: an area from 10 with width 80
    // ends at 89, which leaves 60 for a text at 30.
    const QRect textArea(x, area.y(), area.right() - x + 1, area.height());
    painter.setClipRect(area);
    style()->drawItemText(&painter, textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          option.palette, enabled, text, QPalette::ButtonText);
}

}  // namespace vcl
