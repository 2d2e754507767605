// The compare view's content: what it marks, what a changed cell shows, the stock rows and the
// summary, checked against DiffRecords on generated pairs, and what the page gets of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "export/page_texts.h"
#include "record/record_image.h"
#include "reports/growth_series.h"
#include "reports/outcome.h"
#include "reports/record_compare.h"
#include "reports/record_diff.h"
#include "reports/record_view.h"
#include "support/record_builder.h"
#include "text/cp932.h"

namespace pomu {
namespace {

using Json = nlohmann::ordered_json;
constexpr auto kJapanese = l10n::Language::kJapanese;
constexpr auto kEnglish = l10n::Language::kEnglish;

// Held as a std::string so that "5" + kArrow + "6" concatenates in the expected texts below. This
// is the core's own text, before it is decoded for the page.
const std::string kArrow(compare_text::kArrow);

// The record that most tests start from. Character 3 is the one filled in, which the compare grid
// shows in row 4. Returned by value, so a test can chain further setters on its own copy and still
// compare with a fresh Base().
RecordBuilder Base() {
    RecordBuilder record;
    record.EmptyEquipment()
        .OperationName("OP")
        .Battle(1)
        .Levels(3, 5, 0, 0, 0)
        .Points(3, 10, 0, 0, 0, 0, 0)
        .Weapon(3, 2, 21, 4)
        .Stock(8924, 7);
    return record;
}

// Where the compare view marks a change: a box (row -1, column 0..2), a cell, or a stock
// counter (row -2, column its offset).
using Mark = std::pair<int, int>;

// Flattens the three places a change can show into one set, so a test can state exactly what is
// marked and anything extra makes the sets differ. The negative rows keep boxes and stock counters
// apart from real grid cells.
std::set<Mark> MarksOf(const RecordCompare& compare) {
    std::set<Mark> marks;
    const ComparedText* boxes[] = {&compare.operationName, &compare.turnOrFormation,
                                   &compare.comment};
    for (int box = 0; box < 3; ++box) {
        if (boxes[box]->changed) marks.insert({-1, box});
    }
    // Walks the whole grid, title row and name column included, so a mark set there by mistake
    // would also show up in the comparison.
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            if (compare.cells[row][column].changed) marks.insert({row, column});
        }
    }
    for (const ComparedStockGroup& group : compare.stock) {
        for (const ComparedStock& row : group.rows) {
            if (row.changed) marks.insert({-2, row.offset});
        }
    }
    return marks;
}

// The same places, as the changes of DiffRecords name them.
std::set<Mark> MarksOf(const std::vector<RecordChange>& changes) {
    using Kind = RecordChange::Kind;
    // A set rather than a list, since several changes can land on one place: a new level and new
    // points of the same ability are two RecordChanges but one cell.
    std::set<Mark> marks;
    for (const RecordChange& change : changes) {
        // Row 0 holds the titles, so character 3 is row 4.
        const int row = change.character + 1;
        // There is no default: a kind not listed here adds no mark, and the generated pairs would
        // then fail wherever the compare view does mark it. A new kind needs its place added here.
        switch (change.kind) {
            case Kind::kOperation:
                marks.insert({-1, 0});
                break;
            case Kind::kTurn:
                marks.insert({-1, 1});
                break;
            case Kind::kComment:
                marks.insert({-1, 2});
                break;
            case Kind::kLevel:
            case Kind::kPoints:
                // Slots count from 0 here, so the first ability is column 1. Abilities end before
                // column 7, which is the loader's.
                marks.insert({row, 1 + change.slot});
                break;
            case Kind::kLoader:
                marks.insert({row, 7});
                break;
            case Kind::kWeapon:
                // The weapon slot also counts from 0, while RecordBuilder::Weapon counts from 1:
                // Weapon(3, 2, ...) arrives as slot 1 and is marked in column 9.
                marks.insert({row, 8 + change.slot});
                break;
            case Kind::kStock:
                // For stock the slot is the counter's offset in the record, the same number that
                // ComparedStock keeps as offset, so the two sets can be compared directly.
                marks.insert({-2, change.slot});
                break;
        }
    }
    return marks;
}

// One edit of Base() that must change a single cell: the edited record, the cell's place in the
// grid, and the text it must show. The name becomes the end of the test's name, so it has to be
// unique among the cases.
struct CellCase {
    const char* name;
    RecordBuilder newer;
    int row, column;
    std::string shown;
};

class ChangedCells : public ::testing::TestWithParam<CellCase> {};

// Compares Base() with the case's record. The older text must equal what the plain record view
// shows for that cell, and the set of marks must hold that cell alone, so a change that spills
// into a neighbouring cell fails too.
TEST_P(ChangedCells, ShowOldAndNewAndCountOnce) {
    const CellCase& c = GetParam();
    const RecordCompare compare = CompareRecords(Base().Image(), c.newer.Image());
    const ComparedCell& cell = compare.cells[c.row][c.column];
    EXPECT_TRUE(cell.changed);
    EXPECT_EQ(cell.shown, c.shown);
    EXPECT_EQ(cell.older, BuildRecordView(Base().Image()).cells[c.row][c.column]);
    EXPECT_EQ(MarksOf(compare), (std::set<Mark>{{c.row, c.column}}));
    EXPECT_EQ(compare.changedItems, 1);
    // Checks which summary text is chosen, by its source, not the finished sentence with its
    // number. The finished sentence is checked in the page test below.
    EXPECT_EQ(SummaryText(compare.changedItems).source, compare_text::kChangedItems.source);
}

// The cases cover the forms a changed cell can take. If the visible text differs, old and new
// stand on either side of the arrow. If only the points or the weapon count differ, the common
// text stands once and the difference follows in brackets. If both weapons read as dashes, their
// numbers 255 and 51 tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Compare, ChangedCells,
    ::testing::Values(
        CellCase{"level", Base().Levels(3, 6, 0, 0, 0), 4, 1, "5" + kArrow + "6"},
        // Level and points of one ability: one cell, one item, where --diff has two lines.
        CellCase{"level_and_points", Base().Levels(3, 6, 0, 0, 0).Points(3, 25, 0, 0, 0, 0, 0), 4,
                 1, "5" + kArrow + "6"},
        CellCase{"points_only", Base().Points(3, 25, 0, 0, 0, 0, 0), 4, 1,
                 "5 (pt 10" + kArrow + "25)"},
        CellCase{"weapon_put_in", Base().Weapon(3, 1, 0, 12), 4, 8, "-------" + kArrow + "DSG10"},
        CellCase{"weapon_count_only", Base().Weapon(3, 2, 21, 6), 4, 9,
                 "AIM9C (x4" + kArrow + "x6)"},
        CellCase{"weapons_of_the_same_text", Base().Weapon(3, 3, 51, 0), 4, 10,
                 "------- (#255" + kArrow + "#51)"},
        CellCase{"loader", Base().Loader(3, 1), 4, 7, "----" + kArrow + "X3AT"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Compare, SameRecordsSayTheyAreTheSame) {
    const RecordCompare compare = CompareRecords(Base().Image(), Base().Image());
    EXPECT_EQ(compare.changedItems, 0);
    EXPECT_EQ(SummaryText(compare.changedItems).source, compare_text::kSame.source);
    EXPECT_TRUE(MarksOf(compare).empty());
    // An unchanged cell shows its plain text, without an arrow.
    EXPECT_EQ(compare.cells[4][1].shown, "5");
}

TEST(Compare, BoxesAndStockSideBySide) {
    RecordBuilder newer = Base();
    // Five changes in all: the operation name, the turn box and three counters. The comment is
    // left alone, so its box must stay unmarked.
    newer.OperationName("OQ").Battle(4).Stock(8924, 4).Stock(8999, 2).Stock(8978, 1);
    const RecordCompare compare = CompareRecords(Base().Image(), newer.Image());
    EXPECT_EQ(compare.operationName.older, "OP");
    EXPECT_EQ(compare.operationName.newer, "OQ");
    EXPECT_TRUE(compare.operationName.changed);
    EXPECT_TRUE(compare.turnOrFormation.changed);
    EXPECT_FALSE(compare.comment.changed);
    // The stock report's groups, in its order and with its labels.
    ASSERT_EQ(compare.stock[0].rows.size(), 26u);
    // The sizes are asserted, not just expected, because the rows are indexed below and a shorter
    // group would be read past its end.
    ASSERT_EQ(compare.stock[1].rows.size(), 8u);
    ASSERT_EQ(compare.stock[2].rows.size(), 4u);
    const ComparedStock& first = compare.stock[0].rows[0];
    EXPECT_EQ(first.label, "DSG10");
    EXPECT_EQ(std::tie(first.older, first.newer, first.changed), std::make_tuple(7, 4, true));
    EXPECT_EQ(compare.stock[0].rows[20].label, "TX48");
    EXPECT_TRUE(compare.stock[0].rows[20].changed);
    EXPECT_EQ(compare.stock[2].rows[3].label, "A312");
    EXPECT_EQ(compare.stock[2].rows[3].newer, 2);
    // No counter of the second group was touched.
    EXPECT_FALSE(compare.stock[1].rows[0].changed);
    EXPECT_EQ(compare.changedItems, 5);
    // The difference is newer minus older: DSG10 going from 7 to 4 gives -3. A gain carries an
    // explicit plus sign.
    EXPECT_EQ(SignedNumber(4 - 7), "-3");
    EXPECT_EQ(SignedNumber(3), "+3");
}

// Pairs made by changing random bytes of a record, the stock and character blocks most: the
// compare view marks exactly where DiffRecords finds a change, and counts each place once.
TEST(Compare, MarksWhatDiffRecordsFindsOnGeneratedPairs) {
    // The fixed seed repeats the same pairs on each run, so the pair number printed on a failure
    // leads back to the same records.
    std::mt19937 random(23);
    for (int pair = 0; pair < 300; ++pair) {
        RecordBuilder older = Base();
        // Scatters arbitrary bytes first, so both records also hold values that a normal record
        // might not.
        for (int i = 0; i < 200; ++i) older.Byte(random() % kRecordSize, random() % 256);
        RecordBuilder newer = older;
        // From 0 to 11 writes, so some pairs are equal. The number of writes is not the number of
        // changes: a write may repeat the byte already there, hit the same offset twice or fall
        // where nothing is compared. The expected count is therefore taken from the marks.
        const int changes = random() % 12;
        for (int i = 0; i < changes; ++i) {
            const bool stock = random() % 2 == 0;
            // The + 1 makes the last stock offset reachable, as the remainder stays below its
            // divisor.
            const std::size_t offset =
                stock ? kStockFirstOffset + random() % (kStockLastOffset - kStockFirstOffset + 1)
                      : random() % kRecordSize;
            newer.Byte(offset, random() % 256);
        }
        // Now and then a record cut short, whose missing bytes read as -1.
        const std::string cut = newer.Bytes().substr(0, pair % 50 == 0 ? 4000 : kRecordSize);
        // Pairs 0, 50, 100 and so on to 250 are the cut ones. Their 4000 bytes end well before
        // counters such as the one at 8924, so those exist only in the older record.
        const RecordImage was = older.Image(), is = ImageFromBytes(cut);
        const RecordCompare compare = CompareRecords(was, is);
        const std::set<Mark> marks = MarksOf(compare);
        // Stops at the first pair that disagrees, so one fault does not report hundreds of times.
        ASSERT_EQ(marks, MarksOf(DiffRecords(was, is))) << "pair " << pair;
        EXPECT_EQ(compare.changedItems, static_cast<int>(marks.size()));
        for (const auto& row : compare.cells) {
            for (const ComparedCell& cell : row) {
                if (cell.changed) {
                    EXPECT_NE(cell.shown.find(kArrow), std::string::npos);
                } else {
                    // A cell without a mark must not hint at a change: it shows the newer record's
                    // text as it is.
                    EXPECT_EQ(cell.shown, cell.newer);
                }
            }
        }
    }
}

// What the page gets: the same texts and marks, decoded, by name.
TEST(Compare, PageGetsTheCompareViewByName) {
    RecordBuilder newer = Base();
    newer.Levels(3, 6, 0, 0, 0).Stock(8925, 9).Comment("\x83\x65\x83\x58\x83\x67");  // テスト
    const RecordCompare compare = CompareRecords(Base().Image(), newer.Image());
    const Json page = Json::parse(web::CompareJson(Base().Bytes(), newer.Bytes(), kJapanese));
    EXPECT_EQ(page["summary"], "3 項目が変わりました");
    EXPECT_EQ(page["changedItems"], 3);
    EXPECT_EQ(compare.changedItems, 3);
    // Boxes are in the order MarksOf uses, so 2 is the comment. It was set as CP932 bytes and must
    // arrive as UTF-8. Json is an ordered_json, so these comparisons also check the order of the
    // keys.
    EXPECT_EQ(page["boxes"][2], (Json{{"older", ""},
                                      {"newer", "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88"},
                                      {"changed", true}}));
    EXPECT_EQ(page["boxes"][0]["changed"], false);
    ASSERT_EQ(page["cells"].size(), static_cast<std::size_t>(kGridRows));
    EXPECT_EQ(
        page["cells"][RowOfCharacter(3)][kFirstAbilityColumn],
        (Json{{"shown", "5 \xE2\x86\x92 6"}, {"older", "5"}, {"newer", "6"}, {"changed", true}}));
    ASSERT_EQ(page["stock"].size(), compare.stock.size());
    EXPECT_EQ(page["stock"][0]["title"], Cp932ToUtf8(compare.stock[0].title));
    EXPECT_EQ(page["stock"][0]["rows"].size(), 26u);
    // The counter at 8925 is the second row, after 8924. Base() leaves it at 0, hence +9. The
    // counts go to the page as numbers, the difference as ready text.
    EXPECT_EQ(page["stock"][0]["rows"][1], (Json{{"label", "DSG11"},
                                                 {"older", 0},
                                                 {"newer", 9},
                                                 {"difference", "+9"},
                                                 {"changed", true}}));
}

// What the page knows of the core it reads from the core: the sizes and the texts by name.
TEST(Compare, PageFactsNameTheSizesAndTexts) {
    const Json facts = Json::parse(web::PageFacts(kJapanese));
    EXPECT_EQ(facts["recordSize"], kRecordSize);
    EXPECT_EQ(facts["gridRows"], kGridRows);
    EXPECT_EQ(facts["gridColumns"], kGridColumns);
    EXPECT_EQ(facts["words"]["compareWith"],
              "\xE3\x81\x93\xE3\x81\xAE\xE8\xA8\x98\xE9\x8C\xB2\xE3\x81\xA8"
              "\xE6\xAF\x94\xE3\x81\xB9\xE3\x82\x8B");     // この記録と比べる
    EXPECT_EQ(facts["words"]["differs"], "\xE2\x89\xA0");  // ≠
    EXPECT_EQ(facts["status"]["done"], status_text::kDone.source);
    EXPECT_EQ(facts["status"]["cannotClose"], status_text::kCannotClose.source);
}

// The page keeps with each version what its history lists (the items changed from the version
// before, as the compare view counts them), and charts the levels --series gives, gaps included.
TEST(Compare, PageGetsAVersionsFactsAndItsChartsLevels) {
    RecordBuilder newer = Base();
    newer.Levels(3, 6, 0, 0, 0).Battle(4);
    const std::string older = Base().Bytes();
    // VersionFactsJson takes the earlier version by pointer, so the view needs a name, and the
    // string it looks into must outlive the call.
    const std::string_view olderView = older;
    const Json first = Json::parse(web::VersionFactsJson(nullptr, older));
    // A first version has nothing before it, so its count is null, which the page can tell from 0
    // for a version that changed nothing.
    EXPECT_EQ(first["changedItems"], nullptr);
    EXPECT_EQ(first["operationName"], "OP");
    const Json next = Json::parse(web::VersionFactsJson(&olderView, newer.Bytes()));
    EXPECT_EQ(next["changedItems"], CompareRecords(Base().Image(), newer.Image()).changedItems);
    EXPECT_EQ(next["turnOrFormation"],
              Json::parse(web::ViewJson(newer.Bytes(), kJapanese))["turnOrFormation"]);

    // A full record, an empty one and one cut at 5000 bytes; the last two bring in levels that
    // cannot be read.
    for (const std::string& bytes : {newer.Bytes(), std::string(), older.substr(0, 5000)}) {
        const GrowthStep step = GrowthOf(ImageFromBytes(bytes));
        const Json page = Json::parse(web::GrowthStepJson(bytes));
        ASSERT_EQ(page.size(), static_cast<std::size_t>(kCharacterCount));
        for (int character = 0; character < kCharacterCount; ++character) {
            ASSERT_EQ(page[character].size(), static_cast<std::size_t>(kAbilityCount));
            for (int ability = 0; ability < kAbilityCount; ++ability) {
                // A level without a value must reach the page as null, so that the chart shows a
                // gap and not a zero.
                const std::optional<int> level = ChartLevel(step[character][ability]);
                EXPECT_EQ(page[character][ability], level ? Json(*level) : Json(nullptr))
                    << character << ' ' << ability << " of " << bytes.size() << " bytes";
            }
        }
    }
    const Json growth = Json::parse(web::PageFacts(kEnglish))["growth"];
    EXPECT_EQ(growth["abilities"].size(), static_cast<std::size_t>(kAbilityCount));
    EXPECT_EQ(growth["characters"].size(), static_cast<std::size_t>(kCharacterCount));
}

// The page lists names in the window's order, and names a record's reports as the window does.
TEST(Compare, PageListsAndNamesAsTheWindowDoes) {
    using namespace std::string_view_literals;
    // The names are separated by NULs, so the literal needs sv: as a plain C string it would end
    // after the first name. The answer gives positions in the input. The expected order fits
    // comparing in lower case, where the underscore sorts before b, with RECORD0 ahead of record0
    // although it comes later in the input.
    EXPECT_EQ(Json::parse(
                  web::ListedOrderJson("RECORDB.BIN\0RECORD_a.BIN\0record0.bin\0RECORD0.BIN\0"sv)),
              (Json{3, 2, 1, 0}));
    EXPECT_EQ(Json::parse(web::ListedOrderJson("")), Json::array());
    EXPECT_EQ(Json::parse(web::ReportNamesJson("record01.bin")),
              (Json{"record01.DAT", "record01.WPN", "record01.ZST"}));
    // Three report names are listed above; number 3 gives an empty text.
    EXPECT_EQ(web::ReportFile(Base().Bytes(), 3), "");
}

}  // namespace
}  // namespace pomu
