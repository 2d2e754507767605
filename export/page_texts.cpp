/*
 * Turns the bytes of records and the core's word lists into strings the page can read. Each
 * function works from its arguments alone and keeps nothing between calls: record bytes become an
 * image, the reports code builds a view or a comparison from it, the Shift-JIS texts are converted
 * to UTF-8, and Dump writes the JSON. ChosenLanguage returns a bare code and ReportFile the
 * contents of a file, so neither goes through Dump.
 */
#include "export/page_texts.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include "export/page_words.h"
#include "history/history_texts.h"
#include "l10n/catalogue.h"
#include "record/character_sheet.h"
#include "record/record_image.h"
#include "record/tables.h"
#include "reports/growth_series.h"
#include "reports/name_case.h"
#include "reports/outcome.h"
#include "reports/record_compare.h"
#include "reports/record_location.h"
#include "reports/record_view.h"
#include "reports/report_paths.h"
#include "reports/report_run.h"
#include "reports/stock_report.h"
#include "reports/text_report_file.h"
#include "text/cp932.h"

namespace pomu::web {

namespace {

using Json = nlohmann::ordered_json;

// Indent -1 puts the value on one line. With the replace handler, bytes that are not UTF-8 become
// U+FFFD; the library's default would throw, and ShownTurnJson passes on text from its caller.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Texts taken from a record or its tables are Shift-JIS and have to pass through here, since the
// JSON library expects UTF-8.
Json Text(std::string_view shiftJis) { return Cp932ToUtf8(shiftJis); }

using l10n::Language;

// The page's words in its language, by name.
Json NamedTexts(std::span<const NamedText> texts, Language language) {
    // Starts as an object so that an empty list gives {} and not null.
    Json named = Json::object();
    for (const auto& [name, text] : texts) named[name] = l10n::Translate(language, text);
    return named;
}

Json StatusTexts(Language language) {
    const NamedText texts[] = {
        {"starting", status_text::kStarting},
        {"done", status_text::kDone},
        {"recordNotFound", StatusText(Outcome::kRecordNotFound)},
        {"cannotCreate", StatusText(Outcome::kCannotCreate)},
        {"cannotClose", StatusText(Outcome::kCannotClose)},
    };
    return NamedTexts(texts, language);
}

Json CompareWords(Language language) {
    using namespace compare_text;
    const NamedText texts[] = {
        {"older", kOlder},
        {"newer", kNewer},
        {"item", kItem},
        {"oldColumn", kOldColumn},
        {"newColumn", kNewColumn},
        {"difference", kDifference},
        {"swap", kSwap},
        {"compare", kCompare},
        {"title", kTitle},
        {"compareWith", kCompareWith},
        {"operation", kOperationLabel},
        {"turn", kTurnLabel},
        {"comment", kCommentLabel},
        {"close", kClose},
    };
    Json words = NamedTexts(texts, language);
    // These two go in without Translate, so they are the same in every language.
    words["differs"] = kDiffers;
    words["equal"] = kEqual;
    return words;
}

Json HistoryWords(Language language) {
    using namespace history_text;
    const NamedText texts[] = {
        {"keep", kKeepHistory},
        {"forget", kForgetHistory},
        {"forgetTitle", kForgetTitle},
        {"forgetQuestion", kForgetQuestion},
        {"forgetThisRecord", kForgetThisRecord},
        {"forgetAll", kForgetAll},
        {"cancel", kCancel},
        {"show", kShowHistory},
        {"title", kHistoryTitle},
        {"numberColumn", kNumberColumn},
        {"seenColumn", kSeenColumn},
        {"changedColumn", kChangedColumn},
        {"firstVersion", kFirstVersion},
        {"compareTwo", kCompareTwo},
        {"exportVersion", kExportTitle},  // a download: no dialog follows
        {"exported", kExported},
        {"versionsKept", kVersionsKept},
        {"noVersions", kNoVersions},
        {"unavailable", kHistoryUnavailable},
        {"showGrowth", kShowGrowth},
        {"growthTitle", kGrowthTitle},
        {"ofVersions", kOfVersions},
        {"ofFolder", kOfFolder},
        {"version", kVersion},
        {"nothingToChart", kNothingToChart},
    };
    return NamedTexts(texts, language);
}

// The languages the page offers: each one's code and its name in itself.
Json Languages() {
    Json languages = Json::array();
    for (const Language language : l10n::kLanguages) {
        // The JSON library reads a braced list as an object when each element is a pair that
        // starts with a string, and as an array otherwise. These two pairs thus become one object
        // per language.
        languages.push_back(
            {{"code", l10n::CodeOf(language)}, {"name", l10n::OwnNameOf(language)}});
    }
    return languages;
}

// A turn or formation text as the page shows it: in its language when it is one the core made
// (`turn`, what it says), else as it is.
std::string ShownTurn(const std::optional<std::optional<int>>& turn, std::string_view asIs,
                      Language language) {
    // The outer optional is empty for a text the core did not make, the inner one for a formation.
    // A text for turn 5 arrives as an optional holding an optional 5, and the number is put into
    // the translated words. The caller passes asIs in UTF-8 already.
    if (!turn) return std::string(asIs);
    if (!*turn) return std::string(l10n::Translate(language, kFormationWords));
    return l10n::Translate(language, kTurnWords, {std::to_string(**turn)});
}

// For a text still in Shift-JIS, as the views hold it; ShownTurnJson does the same for one already
// converted to UTF-8.
std::string ShownTurnOfView(std::string_view shiftJis, Language language) {
    return ShownTurn(TurnOfText(shiftJis), Cp932ToUtf8(shiftJis), language);
}

Json GrowthFacts() {
    Json abilities = Json::array();
    for (const std::string_view name : kAbilityNames) abilities.push_back(name);
    Json characters = Json::array();
    for (const std::string_view name : RosterNames) characters.push_back(Text(Trimmed(name)));
    return {{"abilities", std::move(abilities)},
            {"characters", std::move(characters)},
            {"nameColumn", Text(kTitles[kNameColumn])}};
}

Json BoxJson(const ComparedText& box) {
    return {{"older", Text(box.older)}, {"newer", Text(box.newer)}, {"changed", box.changed}};
}

Json CellsJson(const RecordCompare& compare) {
    Json rows = Json::array();
    for (const auto& row : compare.cells) {
        // The reference points into rows and may dangle once another row is added, so each row is
        // filled before the next begins.
        Json& cells = rows.emplace_back(Json::array());
        for (const ComparedCell& cell : row) {
            cells.push_back({{"shown", Text(cell.shown)},
                             {"older", Text(cell.older)},
                             {"newer", Text(cell.newer)},
                             {"changed", cell.changed}});
        }
    }
    return rows;
}

Json StockJson(const RecordCompare& compare) {
    Json groups = Json::array();
    for (const ComparedStockGroup& group : compare.stock) {
        Json rows = Json::array();
        for (const ComparedStock& row : group.rows) {
            // The difference is newer less older: a stock going from 5 to 3 shows -2.
            rows.push_back({{"label", Text(row.label)},
                            {"older", row.older},
                            {"newer", row.newer},
                            {"difference", SignedNumber(row.newer - row.older)},
                            {"changed", row.changed}});
        }
        groups.push_back({{"title", Text(group.title)}, {"rows", std::move(rows)}});
    }
    return groups;
}

// The texts of a list of texts each ended by a NUL byte (what follows the last NUL is no text).
std::vector<std::string_view> NulEnded(std::string_view texts) {
    // The views point into texts, which must outlive them. "a", NUL, "b", NUL, "c" gives "a" and
    // "b"; a lone NUL gives one empty text, and an empty input gives none.
    std::vector<std::string_view> each;
    for (std::size_t start = 0, end; (end = texts.find('\0', start)) != texts.npos;
         start = end + 1) {
        each.push_back(texts.substr(start, end - start));
    }
    return each;
}

std::vector<std::filesystem::path> ReportNames(std::string_view recordName) {
    // Going through u8string makes the path read the name as UTF-8. Built from plain chars, it
    // would be read in the system's code page on Windows.
    const ReportPaths paths =
        DerivePaths(std::filesystem::path(std::u8string(recordName.begin(), recordName.end())));
    // ReportFile's cases count on this order, so the two must change together.
    return {paths.ability, paths.equipment, paths.stock};
}

}  // namespace

std::string PageFacts(Language language) {
    // The growth names and the list of languages do not depend on the language; the status, words,
    // history and page texts are looked up in it.
    return Dump({
        {"language", l10n::CodeOf(language)},
        {"languages", Languages()},
        {"recordSize", kRecordSize},
        {"recordNames", kRecordNameGlob},
        {"gridRows", kGridRows},
        {"gridColumns", kGridColumns},
        {"status", StatusTexts(language)},
        {"words", CompareWords(language)},
        {"history", HistoryWords(language)},
        {"page", NamedTexts(PageWords(), language)},
        {"growth", GrowthFacts()},
    });
}

std::string VersionFactsJson(const std::string_view* previousBytes, std::string_view bytes) {
    const RecordImage image = ImageFromBytes(bytes);
    const RecordViewTexts view = BuildRecordView(image);
    // Stays null when there is no version before. A count of 0 says something else: the two were
    // compared and nothing differed.
    Json changed = nullptr;
    if (previousBytes != nullptr)
        changed = CompareRecords(ImageFromBytes(*previousBytes), image).changedItems;
    return Dump({
        {"turnOrFormation", Text(view.turnOrFormation)},
        {"operationName", Text(view.operationName)},
        {"changedItems", std::move(changed)},
    });
}

std::string GrowthStepJson(std::string_view recordBytes) {
    Json characters = Json::array();
    for (const auto& abilities : GrowthOf(ImageFromBytes(recordBytes))) {
        Json& levels = characters.emplace_back(Json::array());
        for (const Ability& ability : abilities) {
            // A gap is written as null and not skipped, so a level's place in the array still
            // tells its ability.
            const std::optional<int> level = ChartLevel(ability);
            levels.push_back(level ? Json(*level) : Json(nullptr));
        }
    }
    return Dump(characters);
}

std::string ViewJson(std::string_view recordBytes, Language language) {
    const RecordViewTexts view = BuildRecordView(ImageFromBytes(recordBytes));
    Json rows = Json::array();
    for (const GridRow& row : view.cells) {
        Json& cells = rows.emplace_back(Json::array());
        for (const std::string& cell : row) cells.push_back(Text(cell));
    }
    return Dump({
        {"operationName", Text(view.operationName)},
        {"turnOrFormation", ShownTurnOfView(view.turnOrFormation, language)},
        {"comment", Text(view.comment)},
        {"cells", std::move(rows)},
    });
}

std::string CompareJson(std::string_view olderBytes, std::string_view newerBytes,
                        Language language) {
    const RecordCompare compare =
        CompareRecords(ImageFromBytes(olderBytes), ImageFromBytes(newerBytes));
    const ComparedText& turn = compare.turnOrFormation;
    // SummaryText chooses the sentence by the count, and Translate gets the count to fill in. The
    // three boxes form an array, as they are not pairs starting with a string; the middle one is
    // built here because its texts need the language, which BoxJson does not take.
    return Dump({
        {"summary", l10n::Translate(language, SummaryText(compare.changedItems),
                                    {std::to_string(compare.changedItems)})},
        {"changedItems", compare.changedItems},
        {"boxes",
         {BoxJson(compare.operationName),
          {{"older", ShownTurnOfView(turn.older, language)},
           {"newer", ShownTurnOfView(turn.newer, language)},
           {"changed", turn.changed}},
          BoxJson(compare.comment)}},
        {"cells", CellsJson(compare)},
        {"stock", StockJson(compare)},
    });
}

std::string ShownTurnJson(std::string_view kept, Language language) {
    return Dump(ShownTurn(TurnOfUtf8Text(kept), kept, language));
}

std::string ChosenLanguage(std::string_view preferredEndedByNul) {
    std::vector<std::string> preferred;
    // The order of the tags is kept, as it carries the preference. With no tags, ChooseLanguage
    // gets an empty list.
    for (const std::string_view tag : NulEnded(preferredEndedByNul)) preferred.emplace_back(tag);
    return std::string(l10n::CodeOf(l10n::ChooseLanguage(preferred)));
}

std::string ReportNamesJson(std::string_view recordName) {
    Json names = Json::array();
    for (const std::filesystem::path& name : ReportNames(recordName)) {
        // u8string gives UTF-8 on every platform, where string() would use the code page on
        // Windows. Its char8_t units are copied into a std::string, the type the JSON library
        // stores.
        const std::u8string text = name.u8string();
        names.push_back(std::string(text.begin(), text.end()));
    }
    return Dump(names);
}

std::string ReportFile(std::string_view recordBytes, int report) {
    const RecordImage image = ImageFromBytes(recordBytes);
    // Each call builds its reports anew, and cases 0 and 1 both build the character reports to
    // take one of them. A negative place ends in the default case too.
    switch (report) {  // in ReportNames' order
        case 0:
            return ToCrLf(BuildCharacterReports(image).ability);
        case 1:
            return ToCrLf(BuildCharacterReports(image).equipment);
        case 2:
            return ToCrLf(StockReportText(image));
        default:
            return {};
    }
}

std::string ListedOrderJson(std::string_view namesEndedByNul) {
    const std::vector<std::string_view> names = NulEnded(namesEndedByNul);
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts the places and leaves the names where they are: if the third name is to be shown
    // first, then the first, then the second, the result is [2,0,1]. Being stable, the sort keeps
    // names that ListedBefore does not tell apart in the order given.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return ListedBefore(names[a], names[b]);
    });
    return Dump(order);
}

}  // namespace pomu::web
