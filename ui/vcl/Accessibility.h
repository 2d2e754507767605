#pragma once

// What assistive technology (screen readers, through AT-SPI on Linux) is told of the controls,
// where Qt's own accessible interfaces tell too little or the wrong thing:
// - the status line (TStatusLine) is a status bar, not an editable text, and its text changes are
//   told as they happen;
// - the string grid (TStringGrid) shows its titles, row 0, as the column headers of a table of
//   the rows below; Qt's own table would also give row 0 as a row of data and add an unnamed
//   corner panel;
// - a combo box keeps its name: Qt on Linux gives a combo box's current text as its name and
//   leaves the name to a label that names it.

#include <QString>
#include <QWidget>
#include <span>

#include "ui/vcl/FormLayout.h"

namespace vcl {

// Installs the interfaces above; the application does so once, before any window exists.
void InstallAccessibleInterfaces();

// Gives a control its name and description. A combo box is also named by a hidden label that
// is its buddy, the label assistive technology reads for it.
void SetAccessibleText(QWidget* control, const QString& name, const QString& description);
// Gives each of a window's controls, found by name, its texts.
void SetAccessibleTexts(QWidget* form, std::span<const TAccessibleText> texts);

}  // namespace vcl
