#pragma once

// The view's texts as the windows show them in the user's language.

#include <QString>
#include <string_view>

// A turn or formation text of the view (Shift-JIS, as the core makes it): "Formation" or
// "Turn 5" in English, as made in Japanese (" 編成", "5　ターン").
QString TurnOrFormationText(std::string_view shiftJis);
