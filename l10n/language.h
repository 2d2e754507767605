#pragma once

// Which language pomu speaks: Japanese when the user's preferred languages put Japanese before
// English, English otherwise; --lang or POMU_LANG overrides it. One rule for the window and
// pomu-report (the page applies the same order to navigator.languages).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pomu::l10n {

enum class Language { kJapanese, kEnglish };

// Every language pomu speaks, in the order a choice of them lists them.
inline constexpr std::array kLanguages = {Language::kJapanese, Language::kEnglish};

// "ja" or "en": the catalogue's suffix and the value of --lang.
std::string_view CodeOf(Language language);

// The language's name in itself ("日本語", "English"), as a choice of languages shows it.
std::string_view OwnNameOf(Language language);

// The language a --lang or POMU_LANG value names ("ja", "en", letter case ignored), else none.
std::optional<Language> LanguageNamed(std::string_view code);

// The first of Japanese and English in a list of preferred languages, most preferred first
// ("ja_JP.UTF-8", "en-US", "fr", "C"...), or English when the list names neither.
Language ChooseLanguage(const std::vector<std::string>& preferred);

// The user's preferred languages as the system keeps them, most preferred first: on Linux
// LANGUAGE (unless the locale is C) and then LC_ALL, LC_MESSAGES or LANG; on Windows the user's
// UI languages. One file per system (system_languages_posix.cpp, system_languages_windows.cpp).
std::vector<std::string> SystemLanguages();

// The language to speak: `asked` (a --lang value) when given, else POMU_LANG when set, else
// ChooseLanguage(SystemLanguages()). A value that names no language is none (the caller has
// refused a wrong --lang before).
Language UserLanguage(std::optional<Language> asked = std::nullopt);

}  // namespace pomu::l10n
