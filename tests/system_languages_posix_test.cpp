// The user's languages as the C library's environment gives them (POSIX).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "l10n/language.h"

namespace pomu::l10n {
namespace {

// One environment and the language expected from it; name ends up in the test's name, where
// GoogleTest takes only letters, digits and underscores.
struct EnvironmentCase {
    const char* name;
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in the order the cases give them.
    const char *language, *all, *messages, *lang;  // nullptr: not set
    Language chosen;
};

class SystemLanguage : public ::testing::TestWithParam<EnvironmentCase> {
  protected:
    // With nullptr the variable is removed, so that a value inherited from the caller's shell or
    // an earlier case does not count.
    static void Set(const char* variable, const char* value) {
        if (value == nullptr) {
            ::unsetenv(variable);
        } else {
            ::setenv(variable, value, 1);
        }
    }
};

TEST_P(SystemLanguage, FollowsTheLocaleOfMessages) {
    const EnvironmentCase& c = GetParam();
    Set("LANGUAGE", c.language);
    Set("LC_ALL", c.all);
    Set("LC_MESSAGES", c.messages);
    Set("LANG", c.lang);
    // The end of this test leaves POMU_LANG set, which would decide the next case run in the same
    // process.
    Set("POMU_LANG", nullptr);
    EXPECT_EQ(UserLanguage(), c.chosen);
    // Set to the language the case did not choose: "lang" gives Japanese, so "en" is set and the
    // answer must change. UserLanguage() therefore has to read the environment anew at each call.
    Set("POMU_LANG", c.chosen == Language::kJapanese ? "en" : "ja");  // the override wins
    EXPECT_NE(UserLanguage(), c.chosen);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Environments, SystemLanguage, ::testing::Values(
    EnvironmentCase{"lang", nullptr, nullptr, nullptr, "ja_JP.UTF-8", Language::kJapanese},
    EnvironmentCase{"lang_english", nullptr, nullptr, nullptr, "en_US.UTF-8", Language::kEnglish},
    EnvironmentCase{"nothing", nullptr, nullptr, nullptr, nullptr, Language::kEnglish},
    EnvironmentCase{"messages_over_lang", nullptr, nullptr, "ja_JP.UTF-8", "en_US.UTF-8", Language::kJapanese},
    EnvironmentCase{"all_over_messages", nullptr, "en_US.UTF-8", "ja_JP.UTF-8", nullptr, Language::kEnglish},
    EnvironmentCase{"language_list_first", "fr:ja:en", nullptr, nullptr, "en_US.UTF-8", Language::kJapanese},
    EnvironmentCase{"language_list_english_first", "en:ja", nullptr, nullptr, "ja_JP.UTF-8", Language::kEnglish},
    // As with gettext, LANGUAGE counts for nothing in the C locale.
    EnvironmentCase{"language_in_c_locale", "ja", "C", nullptr, nullptr, Language::kEnglish}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace pomu::l10n
