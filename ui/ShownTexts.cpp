/*
 * Puts recognised turn and formation texts into the user's language; others are only decoded.
 */
#include "ui/ShownTexts.h"

#include "reports/record_view.h"
#include "ui/vcl/Controls.h"

QString TurnOrFormationText(std::string_view shiftJis) {
    const auto turn = pomu::TurnOfText(shiftJis);
    if (!turn) return vcl::FromShiftJis(shiftJis);
    // Recognised but without a number: a formation.
    if (!*turn) return vcl::Translated(pomu::kFormationWords);
    return vcl::Translated(pomu::kTurnWords).arg(**turn);
}
