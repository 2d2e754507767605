#pragma once

// The catalogues of translations/ (Qt Linguist's .ts files), built into the program as a table
// for what links no Qt: pomu-report and the page. The window reads the same catalogues through
// Qt's QTranslator.

#include <initializer_list>
#include <string>
#include <string_view>

#include "l10n/language.h"
#include "l10n/translatable.h"

namespace pomu::l10n {

// The text marked with POMU_TR(context, source) (or tr() in `context`) in `language`: its
// finished translation, else the source text itself.
std::string_view Translate(Language language, std::string_view context, std::string_view source);
inline std::string_view Translate(Language language, Text text) {
    return Translate(language, text.context, text.source);
}

// `text` with values[0] in place of %1, values[1] of %2, and so on (up to %9): a translation may
// put them in another order.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> values);

// Translate and Filled together.
inline std::string Translate(Language language, Text text,
                             std::initializer_list<std::string_view> values) {
    return Filled(Translate(language, text), values);
}

}  // namespace pomu::l10n
