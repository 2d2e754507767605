#include "ui/Unit2.h"

TForm2* Form2 = nullptr;

namespace {

// The dialog's stored layout: positions and sizes at 120 pixels per inch.
// clang-format off
constexpr vcl::TControlLayout kLayout[] = {
    // name        left top width height tab  caption                                        hint
    {"MaskEdit1",  8,  8,  417,  23,   0,   nullptr, QT_TRANSLATE_NOOP("Form2", "パスワードを教えてください")},
    {"BitBtn1",    8,  40, 417,  25,   1,
     QT_TRANSLATE_NOOP("Form2", "　　　　　　　　　　　　　　パスワードの入力はお済でしょうか？　　　　　　　　　　　　　　　　"),
     QT_TRANSLATE_NOOP("Form2", "パスワードを入力してからクリックしてください？")},
};
// clang-format on

}  // namespace

TForm2::TForm2() {
    setObjectName(QStringLiteral("Form2"));
    SetCaption("Form2");
    SetBounds(200, 110, 435, 103);
    // The form's default frame: system menu, minimise, maximise and close boxes.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    MaskEdit1 = new vcl::TMaskEdit(this);
    vcl::ApplyLayout(MaskEdit1, kLayout[0]);

    BitBtn1 = new vcl::TBitBtn(this);
    vcl::ApplyLayout(BitBtn1, kLayout[1]);
    BitBtn1->setText(vcl::FormText(this, kLayout[1].text));
    BitBtn1->SetKind(vcl::bkClose);

    MaskEdit1->setAccessibleName(tr("パスワード"));
    MaskEdit1->setAccessibleDescription(vcl::FormText(this, kLayout[0].hint));
    BitBtn1->setAccessibleName(BitBtn1->text().trimmed());  // without its padding spaces
    BitBtn1->setAccessibleDescription(tr("画面を閉じます"));
    setTabOrder(MaskEdit1, BitBtn1);
    MaskEdit1->setFocus();
}
