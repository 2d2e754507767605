#pragma once

#include <QCoreApplication>

#include "ui/vcl/Forms.h"
#include "ui/vcl/StdCtrls.h"

// The password dialog: one masked text box and a button that closes the dialog. The text is
// never examined.
class TForm2 : public vcl::TForm {
    Q_DECLARE_TR_FUNCTIONS(Form2)

  public:
    TForm2();

    vcl::TMaskEdit* MaskEdit1;
    vcl::TBitBtn* BitBtn1;
};

extern TForm2* Form2;
