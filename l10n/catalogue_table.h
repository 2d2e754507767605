#pragma once

// The table that catalogue_table.py makes of the catalogues at build time: for each language,
// one entry for each finished translation, sorted by context and source text.

#include <span>
#include <string_view>

#include "l10n/language.h"

namespace pomu::l10n {

struct Translation {
    std::string_view context, source, translation;
};

std::span<const Translation> CatalogueOf(Language language);

}  // namespace pomu::l10n
