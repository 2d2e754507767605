#include <cstdlib>
#include <string_view>

#include "l10n/language.h"

namespace pomu::l10n {

namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

std::vector<std::string> SystemLanguages() {
    // The locale of messages, as the C library takes it.
    std::string_view locale = Variable("LC_ALL");
    if (locale.empty()) locale = Variable("LC_MESSAGES");
    if (locale.empty()) locale = Variable("LANG");
    std::vector<std::string> languages;
    // LANGUAGE, a list separated by colons, comes first; as with gettext, not in the C locale.
    if (!locale.empty() && locale != "C" && locale != "POSIX") {
        std::string_view list = Variable("LANGUAGE");
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            if (colon != 0) languages.emplace_back(list.substr(0, colon));
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    if (!locale.empty()) languages.emplace_back(locale);
    return languages;
}

}  // namespace pomu::l10n
