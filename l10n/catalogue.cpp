/*
 * Finds a text's translation by binary search, giving back the source itself on a miss, and fills
 * numbered placeholders in one pass.
 */
#include "l10n/catalogue.h"

#include <algorithm>
#include <utility>

#include "l10n/catalogue_table.h"

namespace pomu::l10n {

std::string_view Translate(Language language, std::string_view context, std::string_view source) {
    const auto table = CatalogueOf(language);
    const auto key = std::pair(context, source);
    // Needs the table sorted by context, then source. lower_bound may stop at a neighbouring
    // entry, hence the equality test after it.
    const auto found = std::lower_bound(table.begin(), table.end(), key,
                                        [](const Translation& entry, const auto& wanted) {
                                            return std::pair(entry.context, entry.source) < wanted;
                                        });
    if (found == table.end() || std::pair(found->context, found->source) != key) return source;
    return found->translation;
}

std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        // With one value, %1 is replaced while %2 stays as written; inserted values are not
        // scanned again.
        if (text[at] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            filled += values.begin()[index];
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

}  // namespace pomu::l10n
