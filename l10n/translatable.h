#pragma once

// A text of the core that is shown in the user's language, without Qt: POMU_TR("context",
// "text") is the text with its context, which lupdate reads as it reads QT_TRANSLATE_NOOP (it is
// told the alias). The window shows it through QCoreApplication::translate, pomu-report and the
// page through l10n::Translate; both find it in the catalogues under translations/.

#include <string_view>

namespace pomu::l10n {

struct Text {
    std::string_view context, source;  // UTF-8 literals, so also NUL-terminated
    friend bool operator==(const Text&, const Text&) = default;
};

}  // namespace pomu::l10n

#define POMU_TR(context, text) (::pomu::l10n::Text{context, text})
