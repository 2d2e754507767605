/*
 * Settles on one language by trying an explicit choice, the environment and the system's list in
 * turn, with English when none of them names one.
 */
#include "l10n/language.h"

#include <cstdlib>

namespace pomu::l10n {

namespace {

// Folds ASCII letters only, so the result does not depend on the C locale as tolower's would.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The language of a tag: "ja" of "ja_JP.UTF-8", "JA-jp", "ja@x".
std::string PrimaryTag(std::string_view tag) {
    std::string primary;
    for (const char c : tag) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        primary += Lower(c);
    }
    return primary;
}

}  // namespace

std::string_view CodeOf(Language language) { return language == Language::kJapanese ? "ja" : "en"; }

std::string_view OwnNameOf(Language language) {
    return language == Language::kJapanese ? "日本語" : "English";
}

std::optional<Language> LanguageNamed(std::string_view code) {
    std::string lower;
    for (const char c : code) lower += Lower(c);
    if (lower == "ja") return Language::kJapanese;
    if (lower == "en") return Language::kEnglish;
    return std::nullopt;
}

Language ChooseLanguage(const std::vector<std::string>& preferred) {
    for (const std::string& tag : preferred) {
        // A tag that names neither language is skipped: "fr", "ja_JP.UTF-8", "en" gives Japanese.
        if (const auto language = LanguageNamed(PrimaryTag(tag))) return *language;
    }
    return Language::kEnglish;
}

Language UserLanguage(std::optional<Language> asked) {
    if (asked) return *asked;
    if (const char* forced = std::getenv("POMU_LANG")) {
        // Not cut to its primary tag: "ja" counts, while "ja_JP" is passed over for the system's
        // list.
        if (const auto language = LanguageNamed(forced)) return *language;
    }
    return ChooseLanguage(SystemLanguages());
}

}  // namespace pomu::l10n
