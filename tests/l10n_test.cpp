// The language pomu speaks and its catalogues as pomu-report and the page read them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/options.h"
#include "export/page_texts.h"
#include "l10n/catalogue.h"
#include "l10n/catalogue_table.h"
#include "l10n/language.h"
#include "reports/outcome.h"
#include "reports/record_view.h"
#include "support/record_builder.h"

namespace pomu::l10n {
namespace {

struct ChoiceCase {
    const char* name;
    std::vector<std::string> preferred;
    Language chosen;
};

class Choice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, IsTheFirstOfJapaneseAndEnglish) {
    EXPECT_EQ(ChooseLanguage(GetParam().preferred), GetParam().chosen);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Languages, Choice, ::testing::Values(
    ChoiceCase{"japanese_locale", {"ja_JP.UTF-8"}, Language::kJapanese},
    ChoiceCase{"windows_tag", {"ja-JP", "en-US"}, Language::kJapanese},
    ChoiceCase{"letter_case", {"JA_jp"}, Language::kJapanese},
    ChoiceCase{"english_first", {"en_GB.UTF-8", "ja"}, Language::kEnglish},
    ChoiceCase{"japanese_before_english", {"fr_FR", "ja", "en"}, Language::kJapanese},
    ChoiceCase{"english_before_japanese", {"de", "en", "ja"}, Language::kEnglish},
    ChoiceCase{"neither", {"fr_FR.UTF-8", "de"}, Language::kEnglish},
    ChoiceCase{"c_locale", {"C"}, Language::kEnglish},
    ChoiceCase{"nothing_said", {}, Language::kEnglish},
    ChoiceCase{"another_language_starting_with_ja", {"jam", "ja"}, Language::kJapanese}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Language, IsNamedByItsCode) {
    EXPECT_EQ(LanguageNamed("ja"), Language::kJapanese);
    EXPECT_EQ(LanguageNamed("EN"), Language::kEnglish);
    EXPECT_EQ(LanguageNamed("english"), std::nullopt);
    EXPECT_EQ(LanguageNamed(""), std::nullopt);
    EXPECT_EQ(CodeOf(Language::kJapanese), "ja");
    EXPECT_EQ(UserLanguage(Language::kEnglish), Language::kEnglish);  // --lang wins
}

TEST(Catalogue, GivesEachTextInEachLanguage) {
    const Text notFound = StatusText(Outcome::kRecordNotFound);
    EXPECT_EQ(Translate(Language::kJapanese, notFound), "シナリオファイルが見つかりません");
    EXPECT_EQ(Translate(Language::kEnglish, notFound), "Record file not found");
    // pomu-report's own texts are written in English and translated into Japanese.
    EXPECT_EQ(Translate(Language::kEnglish, cli::kUsage), cli::kUsage.source);
    EXPECT_NE(Translate(Language::kJapanese, cli::kUsage).find("結果ファイル"), std::string::npos);
    // A text no catalogue knows is shown as written.
    EXPECT_EQ(Translate(Language::kEnglish, POMU_TR("nowhere", "どこにもない")), "どこにもない");
}

TEST(Catalogue, FindsEveryEntryOfItsTable) {
    for (const Language language : {Language::kJapanese, Language::kEnglish}) {
        const auto table = CatalogueOf(language);
        ASSERT_GT(table.size(), 100u);
        for (const Translation& entry : table) {
            if (entry.source.empty()) continue;  // the end of the table
            EXPECT_EQ(Translate(language, entry.context, entry.source), entry.translation)
                << entry.context << ": " << entry.source;
        }
    }
}

TEST(Catalogue, FillsValuesInTheTranslationsOrder) {
    EXPECT_EQ(Filled("%1: no version %2 (%3 kept)", {"R", "4", "2"}), "R: no version 4 (2 kept)");
    EXPECT_EQ(Filled("%2 の %1", {"a", "b"}), "b の a");
    // A mark without a value, a percent sign and a final % stay as they are.
    EXPECT_EQ(Filled("%1 %2 100% %LOCALAPPDATA% %", {"x"}), "x %2 100% %LOCALAPPDATA% %");
}

// The window shows the turn or formation in its own words: it takes back what the view made.
TEST(ViewWords, TheTurnOrFormationIsReadBackFromTheViewsText) {
    EXPECT_EQ(TurnOfText(TurnOrFormation(RecordBuilder().Formation().Image())),
              std::optional<std::optional<int>>(std::optional<int>()));
    for (const int turn : {0, 4, 255}) {
        EXPECT_EQ(TurnOfText(TurnOrFormation(RecordBuilder().Battle(turn).Image())),
                  std::optional<std::optional<int>>(turn + 1));
    }
    // A short record's turn byte is missing: turn 0.
    EXPECT_EQ(TurnOfText(TurnOrFormation(ImageFromBytes(std::string(20, '\0')))),
              std::optional<std::optional<int>>(0));
    for (const std::string_view other :
         {"", "5", " \x83^\x81[\x83\x93", "x\x81@\x83^\x81[\x83\x93"}) {
        EXPECT_EQ(TurnOfText(other), std::nullopt) << other;
    }
    EXPECT_EQ(Translate(Language::kEnglish, kTurnWords, {"5"}), "Turn 5");
    EXPECT_EQ(Translate(Language::kJapanese, kTurnWords, {"5"}), "5　ターン");
}

// The page gets every text in the language it chose, the record's own texts as they are; what its
// history kept of a version (in no language) is shown in the page's language too.
TEST(PageWords, ComeInThePagesLanguage) {
    using Json = nlohmann::json;
    const auto facts = [](Language language) { return Json::parse(web::PageFacts(language)); };
    EXPECT_EQ(facts(Language::kEnglish)["language"], "en");
    EXPECT_EQ(facts(Language::kJapanese)["languages"],
              Json::parse(R"([{"code":"ja","name":"日本語"},{"code":"en","name":"English"}])"));
    EXPECT_EQ(facts(Language::kEnglish)["page"]["save"], "Save to file");
    EXPECT_EQ(facts(Language::kJapanese)["page"]["save"], "ファイルに保存");
    EXPECT_EQ(facts(Language::kEnglish)["status"]["done"], "Reports written");
    EXPECT_EQ(facts(Language::kEnglish)["history"]["versionsKept"], "Versions kept: %1");

    RecordBuilder older;
    older.Formation().Comment("\x83\x65\x83\x58\x83\x67");  // テスト
    RecordBuilder newer = older;
    newer.Battle(4);
    const Json view = Json::parse(web::ViewJson(newer.Bytes(), Language::kEnglish));
    EXPECT_EQ(view["turnOrFormation"], "Turn 5");
    EXPECT_EQ(view["comment"], "テスト");
    const Json compared =
        Json::parse(web::CompareJson(older.Bytes(), newer.Bytes(), Language::kEnglish));
    EXPECT_EQ(compared["summary"], "Items changed: 1");
    EXPECT_EQ(compared["boxes"][1],
              (Json{{"older", "Formation"}, {"newer", "Turn 5"}, {"changed", true}}));
    EXPECT_EQ(
        Json::parse(web::CompareJson(older.Bytes(), older.Bytes(), Language::kEnglish))["summary"],
        "No changes");

    const std::string kept =
        Json::parse(web::VersionFactsJson(nullptr, newer.Bytes()))["turnOrFormation"];
    EXPECT_EQ(kept, "5　ターン");
    EXPECT_EQ(Json::parse(web::ShownTurnJson(kept, Language::kEnglish)), "Turn 5");
    EXPECT_EQ(Json::parse(web::ShownTurnJson(" 編成", Language::kEnglish)), "Formation");
    EXPECT_EQ(Json::parse(web::ShownTurnJson(kept, Language::kJapanese)), kept);
    for (const std::string_view other : {"", "ターン", "x　ターン", "5 ターン", "編成"}) {
        EXPECT_EQ(Json::parse(web::ShownTurnJson(other, Language::kEnglish)), other) << other;
    }
}

// The page chooses as the window does, from a remembered choice and navigator.languages.
TEST(PageWords, TheLanguageIsChosenAsTheWindowChoosesIt) {
    using namespace std::string_view_literals;
    EXPECT_EQ(web::ChosenLanguage("fr-FR\0ja\0en-US\0"sv), "ja");
    EXPECT_EQ(web::ChosenLanguage("en\0ja-JP\0"sv), "en");
    EXPECT_EQ(web::ChosenLanguage("de\0"sv), "en");
    EXPECT_EQ(web::ChosenLanguage(""sv), "en");
    EXPECT_EQ(web::ChosenLanguage("ja"sv), "en");  // a tag not ended is none
}

}  // namespace
}  // namespace pomu::l10n
