#pragma once

// The browser page's own texts (its captions, hints, accessible names and messages), each under
// the name by which the page asks for it. PageFacts hands them over in the page's language; the
// page's HTML names them in data-text, data-title, data-label and data-value attributes.

#include <span>

#include "l10n/translatable.h"

namespace pomu::web {

// A text and the name by which the page asks for it.
struct NamedText {
    const char* name;
    l10n::Text text;
};

std::span<const NamedText> PageWords();

}  // namespace pomu::web
