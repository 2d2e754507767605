/*
 * Checks the reports made from a binary record at three levels: lines and texts built in memory,
 * file names derived from a chosen path, and whole runs that write files into a temporary folder.
 * RecordBuilder chains a record's values together; a test then takes its image for an in-memory
 * check, or writes it to disk and passes the result of PrepareFileNames to WriteReports. Expected
 * texts are spelt out as Shift-JIS bytes, with LF line ends in memory and CR LF in the files. The
 * run tests share a fixture that gtest builds anew for each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "record/record_file.h"
#include "record/tables.h"
#include "reports/character_lines.h"
#include "reports/line_writer.h"
#include "reports/record_location.h"
#include "reports/report_paths.h"
#include "reports/report_run.h"
#include "reports/stock_report.h"
#include "reports/text_report_file.h"
#include "support/record_builder.h"
#include "tests/test_files.h"

namespace pomu {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempFolder;

// Shift-JIS holds a half-width katakana in one byte, so five letters and two spaces fill the name
// column. Those spaces belong to the name; a line adds one more before its first value.
const std::string kName0 = "\xCD\xDE\xD9\xC5\xB6  ";   // ﾍﾞﾙﾅｶ, 7 bytes
const std::string kFormation = "   \x95\xD2\x90\xAC";  // "   編成"
// The second byte of a two-byte Shift-JIS character can be plain ASCII, here '^' and '['. Both
// belong to the word, which takes 7 bytes with its leading space.
const std::string kTurnWord = " \x83^\x81[\x83\x93";   // " ターン"
const std::string kCommentTitle = "\xBA\xD2\xDD\xC4";  // ｺﾒﾝﾄ
const std::string kAbilityHeader =
    "NAME    AP         AG          AA          CC          DEF         SCT";
const std::string kEquipmentHeader = "NAME    LD    WP1           WP2           WP3           WP4 ";

// The lines of a character whose bytes are all zero and who carries nothing.
const std::string kZeroAbilities =
    " 0  0/ 0   0   0/ 80   0   0/ 80   0   0/ 80   0   0/ 80   0   0/ 80";
// The loader takes 6 bytes, each of the four weapons a 7-byte name and 3 bytes of count, with 4
// spaces between weapons: 6 + 4 * 10 + 3 * 4 = 58 bytes. An empty slot leaves its count blank.
const std::string kNoEquipment = "----  -------       -------       -------       -------   ";

// Adds CR LF after each entry and leaves the entry itself alone, so a line end inside an entry
// must already be written as CR LF by the caller.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// The made-up values of the worked example, for character 0.
RecordBuilder WorkedExample(RecordBuilder record) {
    // After the AP level, 5, a byte packs two levels, low nibble first: 0x72 gives AG 2 and AA 7,
    // 0x0F gives CC 15, printed as -1, and DEF 0. The last byte gives SCT 3. The number after the
    // slash follows from the level: 80 + 20 * level, so 2 gives 120 and 7 gives 220, while -1
    // gives 70. For AP it is the level itself. Weapon 255 is an empty slot.
    return record.Levels(0, 5, 0x72, 0x0F, 0x03)
        .Points(0, 30, 45, 150, 12, 0, 64)
        .Loader(0, 1)
        .Weapon(0, 1, 0, 12)
        .Weapon(0, 2, 255, 0)
        .Weapon(0, 3, 21, 4)
        .Weapon(0, 4, 255, 0);
}

// Returns the ability line first and the equipment line second, each with its line end but without
// the name field, which callers put in front when they need the full line.
std::pair<std::string, std::string> LinesOf(const RecordImage& image, int character) {
    std::string ability, equipment;
    {
        // Both writers end with this block, before the strings are read, so the result does not
        // depend on when a writer hands its text over.
        LineWriter abilityLines(ability), equipmentLines(equipment);
        WriteCharacterLines(DecodeCharacterSheets(image)[character], abilityLines, equipmentLines);
    }
    return {ability, equipment};
}

// --- Character lines -----------------------------------------------------------------------

TEST(CharacterLines, WorkedExampleByteForByte) {
    const auto [ability, equipment] = LinesOf(WorkedExample(RecordBuilder()).Image(), 0);
    const std::string abilityLine = kName0 + " " + ability;
    const std::string equipmentLine = kName0 + " " + equipment;
    EXPECT_EQ(abilityLine,
              kName0 + "  5 30/ 5   2  45/120   7 150/220  -1  12/ 70   0   0/ 80   3  64/140\n");
    EXPECT_EQ(equipmentLine,
              kName0 + " X3AT  DSG10   12    -------       AIM9C    4    -------   \n");
    // The name and its space take 8 bytes. Abilities add 8 for AP and 12 for each of five more
    // groups, 8 + 8 + 60 = 76; equipment adds 58, which makes 66.
    EXPECT_EQ(abilityLine.size(), 77u);    // 76 bytes and the line end
    EXPECT_EQ(equipmentLine.size(), 67u);  // 66 bytes and the line end
}

// One record and the two lines it must give for character 2. A case that leaves abilities or
// equipment at their defaults expects kZeroAbilities or kNoEquipment there.
struct LineCase {
    // Becomes part of the gtest test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    RecordBuilder record;
    std::string ability;    // after the name field, without the line end
    std::string equipment;  // after the name field, without the line end
};

class CharacterLineCases : public ::testing::TestWithParam<LineCase> {};

TEST_P(CharacterLineCases, PrintAsTheReportsShowThem) {
    // Character 2 rather than 0, so that a wrong distance between the characters' data in the
    // record would show up here.
    const auto [ability, equipment] = LinesOf(GetParam().record.Image(), 2);
    EXPECT_EQ(ability, GetParam().ability + "\n");
    EXPECT_EQ(equipment, GetParam().equipment + "\n");
}

// Fields have a least width, not a fixed one: a count of 100 takes one byte more than 12 and moves
// the rest right. Entries 51, 52, 53 and 56 print dashes but keep their counts, while 255 prints
// dashes and drops its count, even a 9. Entries 57 and 58 have empty names without padding, so the
// line moves 7 bytes left. Indexes from 59 on, other than 255, print as '?' and the number. A
// level of 15 means absent, shown as -1, for AP, AG and CC, but is a real level for AA, DEF and
// SCT: 80 + 20 * 15 = 380.
INSTANTIATE_TEST_SUITE_P(
    Reports, CharacterLineCases,
    ::testing::Values(
        LineCase{
            "wide_ap_values_shift_the_line",
            RecordBuilder().EmptyEquipment().Levels(2, 200, 0, 0, 0).Points(2, 150, 0, 0, 0, 0, 0),
            "200 150/200   0   0/ 80   0   0/ 80   0   0/ 80   0   0/ 80   0   0/ 80",
            kNoEquipment},
        LineCase{"wide_counts_shift_the_line",
                 RecordBuilder()
                     .Loader(2, 0)
                     .Weapon(2, 1, 17, 100)
                     .Weapon(2, 2, 1, 5)
                     .Weapon(2, 3, 1, 255)
                     .Weapon(2, 4, 2, 120),
                 kZeroAbilities, "X3A   SC55Mk2 100    DSG11    5    DSG11   255    ARX1    120"},
        LineCase{"dash_entries_keep_their_counts",
                 RecordBuilder()
                     .Loader(2, 14)
                     .Weapon(2, 1, 51, 1)
                     .Weapon(2, 2, 53, 2)
                     .Weapon(2, 3, 56, 3)
                     .Weapon(2, 4, 52, 4),
                 kZeroAbilities, "----  -------  1    -------  2    -------  3    -------  4"},
        LineCase{"empty_entries_57_and_58_move_the_line_left",
                 RecordBuilder()
                     .Loader(2, 13)
                     .Weapon(2, 1, 57, 7)
                     .Weapon(2, 2, 255, 9)
                     .Weapon(2, 3, 54, 1)
                     .Weapon(2, 4, 58, 0),
                 kZeroAbilities, "A311    7    -------       TX48     1      0"},
        LineCase{"out_of_table_indexes",
                 RecordBuilder()
                     .Loader(2, 200)
                     .Weapon(2, 1, 59, 1)
                     .Weapon(2, 2, 254, 2)
                     .Weapon(2, 3, 255, 0)
                     .Weapon(2, 4, 100, 3),
                 kZeroAbilities, "?200  ?59      1    ?254     2    -------       ?100     3"},
        LineCase{"levels_absent_and_nibbles_of_15",
                 RecordBuilder().EmptyEquipment().Levels(2, 15, 0xFF, 0xFF, 0xFF),
                 "-1  0/70  -1   0/ 70  15   0/380  -1   0/ 70  15   0/380  15   0/380",
                 kNoEquipment}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Stock report --------------------------------------------------------------------------

// The number fields made at compile time and the general path beside them must both print
// what printf's "%*d" prints; texts of any length must arrive whole and in order.
TEST(LineWriter, NumbersAsPrintfPrintsThemAndTextsOfAnyLength) {
    std::string written, expected;
    {
        // The inner block ends the writer before the two strings are compared.
        LineWriter line(written);
        for (const int width : {0, 1, 2, 3, 4, 12, 20}) {
            // The values sit on both sides of sign changes, digit counts and the byte range. The
            // smallest int is written as a subtraction because 2147483648 does not fit an int, so
            // its negation would have a wider type.
            for (const std::int32_t value :
                 {-2147483647 - 1, -1000, -2, -1, 0, 7, 42, 99, 100, 255, 256, 1000, 2147483647}) {
                line.Number(value, width) << '|';
                // The longest output is 20 characters of field, the bar and the terminating zero,
                // so 40 bytes are enough.
                char field[40];
                std::snprintf(field, sizeof field, "%*d|", width, value);
                expected += field;
            }
        }
        // Sizes run 0, 7, 14 up to 294, and the letter changes with the size: 7 gives 'h', 14
        // gives 'o'. A piece that is lost, repeated or out of order therefore changes the text.
        for (std::size_t size = 0; size < 300; size += 7) {
            const std::string text(size, static_cast<char>('a' + size % 26));
            line << text << '\n';
            expected += text + '\n';
        }
    }
    EXPECT_EQ(written, expected);
}

TEST(StockReport, FortyFourLinesWithTheReportsOwnLabels) {
    RecordBuilder record;
    // Gives each stock byte a value that tells its place: offset 8926 holds 26. A line that reads
    // the wrong byte then prints a wrong number.
    for (int offset = 8924; offset <= 8999; ++offset) record.Byte(offset, offset - 8900);
    // Puts in the extremes 0 and 255, a three-digit count, and a count beside SC55Mk2, the longest
    // label, which leaves just one space before the number.
    record.Byte(8924, 0).Byte(8925, 255).Byte(8941, 7).Byte(8949, 100);
    // TX48 shows 78, from offset 8978, between R40 and AIM9C: the report's order is not the
    // record's. Values such as 44 to 46 are missing because no line prints those bytes. The
    // headings are split after \x8E since a hex escape takes in all hex digits that follow, and
    // the 'c' would become part of it.
    const std::string expected = Lines({
        "\x95\x90\x8A\xED  \x81@\x8E"
        "c\x90\x94",  // 武器  　残数
        "DSG10   0",
        "DSG11   255",
        "ARX1    26",
        "ARX2    27",
        "M51     28",
        "M61     29",
        "M6A     30",
        "M6B     31",
        "R20     32",
        "MC105   33",
        "MC88    34",
        "DRu15   35",
        "DRu25   36",
        "DRu35   37",
        "M71     38",
        "M144    39",
        "SC55    40",
        "SC55Mk2 7",
        "R25     42",
        "R40     43",
        "TX48    78",
        "AIM9C   47",
        "AIM4G   48",
        "ARCL50  100",
        "MK20    50",
        "MK50    51",
        "",
        "\xDB\xB0\xC0\xDE\xB0\x81@\x8E"
        "c\x90\x94",  // ﾛｰﾀﾞｰ　残数
        "X3A     88",
        "X3AT    89",
        "X3AR    90",
        "X3AC    91",
        "X32     92",
        "X32R    93",
        "X32C    94",
        "M151    95",
        "",
        "\x94\xF2\x8Ds\x8B@\x81@\x8E"
        "c\x90\x94",  // 飛行機　残数
        "C556    96",
        "F221    97",
        "AC15    98",
        "A312    99",
        "",
    });
    EXPECT_EQ(ToCrLf(StockReportText(record.Image())), expected);
}

TEST(StockReport, ShortRecordPrintsMinusOne) {
    // An image of no bytes: a count that lies beyond the end of the record prints as -1, which
    // keeps it apart from a stored 0.
    const std::string text = StockReportText(ImageFromBytes(""));
    EXPECT_NE(text.find("DSG10   -1\n"), std::string::npos);
    EXPECT_NE(text.find("A312    -1\n\n"), std::string::npos);
}

// --- Path step -----------------------------------------------------------------------------

struct PathCase {
    // The input keeps the chosen name up to the last dot of the file name and puts BIN in place of
    // up to three characters after it, so "x.b" gives "x.BIN" and "x.binary" gives "x.BINary".
    // Without a dot in the file name, the extension is appended, even if a folder name has one.
    const char* chosen;
    const char* input;
    const char* ability;
    const char* stock;
};

TEST(PathStep, ReplacesTheExtensionOfTheFileNameOnly) {
    const PathCase cases[] = {
        {"/s/RECORD01.BIN", "/s/RECORD01.BIN", "/s/RECORD01.DAT", "/s/RECORD01.ZST"},
        {"/s/A.B/RECORD01.BIN", "/s/A.B/RECORD01.BIN", "/s/A.B/RECORD01.DAT",
         "/s/A.B/RECORD01.ZST"},
        {"/s/dir.v2/RECORD01", "/s/dir.v2/RECORD01.BIN", "/s/dir.v2/RECORD01.DAT",
         "/s/dir.v2/RECORD01.ZST"},
        {"/s/RECORD01.DAT", "/s/RECORD01.BIN", "/s/RECORD01.DAT", "/s/RECORD01.ZST"},
        {"/s/x.b", "/s/x.BIN", "/s/x.DAT", "/s/x.ZST"},
        {"/s/x.", "/s/x.BIN", "/s/x.DAT", "/s/x.ZST"},
        {"/s/x.binary", "/s/x.BINary", "/s/x.DATary", "/s/x.ZSTary"},
        {"/s/x.BINary", "/s/x.BINary", "/s/x.DATary", "/s/x.ZSTary"},
        {"/s/x.BI", "/s/x.BIN", "/s/x.DAT", "/s/x.ZST"},
        {"/s/BIN/x", "/s/BIN/x.BIN", "/s/BIN/x.DAT", "/s/BIN/x.ZST"},
        {"/s/a.b.c.bin", "/s/a.b.c.BIN", "/s/a.b.c.DAT", "/s/a.b.c.ZST"},
        {"RECORD02.bin", "RECORD02.BIN", "RECORD02.DAT", "RECORD02.ZST"},
    };
    for (const auto& c : cases) {
        // The expected spellings need these paths not to exist: a record found under another
        // letter case would be taken as the input instead.
        const ReportPaths paths = PrepareFileNames(c.chosen);
        EXPECT_EQ(paths.input, fs::path(c.input)) << c.chosen;
        EXPECT_EQ(paths.ability, fs::path(c.ability)) << c.chosen;
        EXPECT_EQ(paths.stock, fs::path(c.stock)) << c.chosen;
        // Compares four characters because the tail of a longer extension survives: "x.binary"
        // gives ".WPNary".
        EXPECT_EQ(paths.equipment.filename().extension().string().substr(0, 4), ".WPN");
        // True just when deriving the record's path changes nothing: "/s/x.BINary" names its own
        // record, "/s/x.BI" does not.
        EXPECT_EQ(NamesItsOwnRecord(c.chosen), DeriveRecordPath(c.chosen) == fs::path(c.chosen))
            << c.chosen;
    }
}

TEST(PathStep, LongPathsAreNeverCut) {
    // The folder name alone is longer than the 260 characters of the classic Windows path limit,
    // so a fixed buffer of that size would cut it.
    const std::string folder = "/s/" + std::string(300, 'f');
    const ReportPaths paths = PrepareFileNames(folder + "/RECORD01.BIN");
    EXPECT_EQ(paths.ability, fs::path(folder + "/RECORD01.DAT"));
}

// A report's temporary lies beside it, hidden, and is never taken for a record or a report.
TEST(ReportTemporary, IsHiddenBesideTheReportUnderANameOfItsOwn) {
    // The attempt number is written as eight lowercase hex digits with leading zeros, so 0 gives
    // 00000000 and two different attempts on one report get different names.
    const struct {
        const char* report;
        unsigned attempt;
        const char* temporary;
    } cases[] = {
        {"/s/RECORD01.DAT", 0x1a2b3c4du, "/s/.RECORD01.DAT.1a2b3c4d.tmp"},
        {"/s/dir.v2/RECORD01.WPN", 0u, "/s/dir.v2/.RECORD01.WPN.00000000.tmp"},
        {"RECORD01.ZST", 0xffffffffu, ".RECORD01.ZST.ffffffff.tmp"},
    };
    for (const auto& c : cases) {
        const fs::path temporary = TemporaryReportPath(c.report, c.attempt);
        EXPECT_EQ(temporary, fs::path(c.temporary));
        EXPECT_EQ(temporary.parent_path(), fs::path(c.report).parent_path());
        // The report's own extension stays in the middle of the name; the leading dot and the
        // final .tmp keep a folder search from taking it for a record.
        EXPECT_FALSE(IsRecordName(temporary.filename())) << temporary;
        EXPECT_EQ(temporary.extension(), ".tmp");
    }
}

TEST(PathStep, FindsTheRecordWhoseNameDiffersInLetterCase) {
    TempFolder folder;
    RecordBuilder().WriteTo(folder / "record01.bin");
    // Which file is found, not how its name is spelt: Windows finds it under either spelling.
    const auto findsTheRecord = [&](const char* chosen) {
        return fs::equivalent(PrepareFileNames(folder / chosen).input, folder / "record01.bin");
    };
    EXPECT_TRUE(findsTheRecord("record01.bin"));
    EXPECT_TRUE(findsTheRecord("record01.dat"));
    EXPECT_TRUE(findsTheRecord("RECORD01.DAT"));
    // Letter case is looked up for the record only: the report keeps the spelling that was chosen,
    // although the record was found as record01.bin.
    EXPECT_EQ(PrepareFileNames(folder / "RECORD01.DAT").ability, folder / "RECORD01.DAT");
    // With no match in the folder, the derived spelling stands, so a missing record is reported
    // under that name.
    EXPECT_EQ(PrepareFileNames(folder / "other.bin").input, folder / "other.BIN");
}

#ifndef _WIN32  // Windows finds a name under any letter case without reading the folder
TEST(PathStep, TheLetterCaseLookupReadsAFolderOnceAndTakesWhatItIsTold) {
    TempFolder folder;
    RecordBuilder().WriteTo(folder / "record01.bin");
    FolderNames known;
    // Captures the known names by reference, so the calls share one reading of the folder.
    const auto input = [&](const char* chosen) {
        return PrepareFileNames(folder / chosen, &known).input.filename().string();
    };
    EXPECT_EQ(input("RECORD01.DAT"), "record01.bin");
    RecordBuilder().WriteTo(folder / "record02.bin");  // after the folder was read
    // The names were read before record02.bin existed, so the lookup misses it and falls back to
    // the derived name. The next call passes no known names, reads the folder afresh and finds the
    // file.
    EXPECT_EQ(input("RECORD02.DAT"), "RECORD02.BIN");
    EXPECT_EQ(PrepareFileNames(folder / "RECORD02.DAT").input, folder / "record02.bin");
    // Names handed over this way replace the earlier reading and need not exist on disk: there is
    // no Record02.bin in the folder, yet it is returned.
    known.Know(folder.Path(), {"Record02.bin", "record02.bin", "RECORD03.bin"});
    EXPECT_EQ(input("RECORD02.DAT"), "Record02.bin");  // the first in order
    EXPECT_EQ(input("RECORD03.DAT"), "RECORD03.bin");
}
#endif

// --- Report run ----------------------------------------------------------------------------

class ReportRun : public ::testing::Test {
  protected:
    Outcome Run(const fs::path& chosen) { return WriteReports(PrepareFileNames(chosen)).outcome; }
    TempFolder folder_;
};

TEST_F(ReportRun, WritesTheThreeReportsByteForByte) {
    const std::string comment = "Line one\nline two  ";
    // EmptyEquipment comes first, and the worked example then sets character 0 over it, so
    // characters 1 to 20 keep their empty slots. In the reverse order character 0 would lose its
    // weapons.
    WorkedExample(RecordBuilder().EmptyEquipment())
        .Text(4, "OPERATION\nX")
        .Formation()
        .Byte(28, 9)
        .Text(9204, comment)
        .Byte(8978, 5)
        .WriteTo(folder_ / "RECORD01.BIN");

    ASSERT_EQ(Run(folder_ / "RECORD01.BIN"), Outcome::kSuccess);

    // The LF inside the operation name reaches the file as CR LF, and the formation words follow
    // directly on the name's last line.
    std::vector<std::string> ability = {"OPERATION\r\nX" + kFormation, kAbilityHeader};
    std::vector<std::string> equipment = {"OPERATION\r\nX" + kFormation, kEquipmentHeader};
    ability.push_back(kName0 +
                      "  5 30/ 5   2  45/120   7 150/220  -1  12/ 70   0   0/ 80   3  64/140");
    equipment.push_back(kName0 + " X3AT  DSG10   12    -------       AIM9C    4    -------   ");
    for (int c = 1; c < 21; ++c) {
        ability.push_back(std::string(RosterNames[c]) + " " + kZeroAbilities);
        equipment.push_back(std::string(RosterNames[c]) + " " + kNoEquipment);
    }
    ability.insert(ability.end(), {"", kCommentTitle, "Line one\r\nline two  "});
    EXPECT_EQ(ReadFile(folder_ / "RECORD01.DAT"), Lines(ability));
    EXPECT_EQ(ReadFile(folder_ / "RECORD01.WPN"), Lines(equipment));
    const std::string stock = ReadFile(folder_ / "RECORD01.ZST");
    // Byte 8978, set to 5 above, is the TX48 count.
    EXPECT_NE(stock.find("TX48    5\r\nAIM9C   0\r\n"), std::string::npos);
    EXPECT_EQ(stock.substr(stock.size() - 13), "A312    0\r\n\r\n");
}

// The files hold the texts the window shows with each line end as CR LF, whatever the record
// holds: line ends in its texts, unknown indices, a file that ends early or holds nothing.
TEST_F(ReportRun, FilesHoldTheShownTextsWithCrLfLineEnds) {
    // A fixed pattern rather than random bytes, so a failure repeats with the same record.
    std::string varied(kRecordSize, '\0');
    for (std::size_t k = 0; k < varied.size(); ++k) {
        varied[k] = static_cast<char>((k * 131 + k / 7) & 0xFF);
    }
    // The 500 bytes end long before the stock counts at 8924. The cut at 9000 keeps those counts,
    // which end at 8999, but loses the comment, which starts at 9204.
    const std::string records[] = {
        "",
        std::string(500, '\n'),
        varied,
        varied.substr(0, 9000),
        WorkedExample(RecordBuilder()).Text(4, "A\nB\r\n").Comment("\n\nC\n").Bytes(),
    };
    for (const std::string& bytes : records) {
        test::WriteFile(folder_ / "RECORD01.BIN", bytes);
        ASSERT_EQ(Run(folder_ / "RECORD01.BIN"), Outcome::kSuccess);
        const RecordImage image = ImageFromBytes(bytes);
        const CharacterReports shown = BuildCharacterReports(image);
        // Both sides come from the same builders, so this shows that files and shown texts agree;
        // the exact content is fixed by the byte-for-byte tests.
        EXPECT_EQ(ReadFile(folder_ / "RECORD01.DAT"), ToCrLf(shown.ability)) << bytes.size();
        EXPECT_EQ(ReadFile(folder_ / "RECORD01.WPN"), ToCrLf(shown.equipment)) << bytes.size();
        EXPECT_EQ(ReadFile(folder_ / "RECORD01.ZST"), ToCrLf(StockReportText(image)))
            << bytes.size();
    }
}

TEST_F(ReportRun, OperationLineOfBattleAndOfEmptyRecords) {
    // The stored turn counts from 0 and prints one higher: 4 gives 5, and 255 gives 256 without
    // wrapping round.
    RecordBuilder().Text(4, "OP").Battle(4).WriteTo(folder_ / "RECORD01.BIN");
    ASSERT_EQ(Run(folder_ / "RECORD01.BIN"), Outcome::kSuccess);
    EXPECT_EQ(ReadFile(folder_ / "RECORD01.WPN").substr(0, 15), "OP   5" + kTurnWord + "\r\n");

    // A zero in the name's first byte ends it there, so "hidden" must not appear.
    RecordBuilder().Byte(4, 0).Text(5, "hidden").Battle(255).WriteTo(folder_ / "RECORD02.BIN");
    ASSERT_EQ(Run(folder_ / "RECORD02.BIN"), Outcome::kSuccess);
    EXPECT_EQ(ReadFile(folder_ / "RECORD02.DAT").substr(0, 15), "   256" + kTurnWord + "\r\n");

    test::WriteFile(folder_ / "RECORD03.BIN", "");
    ASSERT_EQ(Run(folder_ / "RECORD03.BIN"), Outcome::kSuccess);
    const std::string dat = ReadFile(folder_ / "RECORD03.DAT");
    // Past the end of the record, text bytes read as 0xFF and numbers as -1, so the name shows 18
    // such bytes and the turn prints as -1 + 1 = 0.
    EXPECT_EQ(dat.substr(0, 31), std::string(18, '\xFF') + "   0" + kTurnWord + "\r\n");
    // 26 lines; the comment is 80 bytes of 0xFF
    EXPECT_EQ(dat.substr(dat.size() - 88),
              kCommentTitle + "\r\n" + std::string(80, '\xFF') + "\r\n");
    // The missing loader and weapon indexes are -1, not 255, so they print as unknown entries
    // instead of empty slots.
    EXPECT_NE(ReadFile(folder_ / "RECORD03.WPN").find(" ?-1   ?-1     -1    ?-1     -1    "),
              std::string::npos);
}

TEST_F(ReportRun, EmptyCommentStillEndsWithALineEnd) {
    RecordBuilder().Formation().WriteTo(folder_ / "RECORD01.BIN");
    ASSERT_EQ(Run(folder_ / "RECORD01.BIN"), Outcome::kSuccess);
    const std::string dat = ReadFile(folder_ / "RECORD01.DAT");
    EXPECT_EQ(dat.substr(dat.size() - 10), "\r\n" + kCommentTitle + "\r\n\r\n");
}

TEST_F(ReportRun, RunningTwiceGivesTheSameBytesAndTruncatesOldReports) {
    WorkedExample(RecordBuilder()).WriteTo(folder_ / "RECORD01.BIN");
    // Longer than the new report, so old text left at the end would still show an 'x', a letter
    // the new report does not contain.
    test::WriteFile(folder_ / "RECORD01.DAT", std::string(10000, 'x'));
    ASSERT_EQ(Run(folder_ / "RECORD01.BIN"), Outcome::kSuccess);
    const std::string first = ReadFile(folder_ / "RECORD01.DAT");
    EXPECT_EQ(first.find('x'), std::string::npos);
    ASSERT_EQ(Run(folder_ / "RECORD01.BIN"), Outcome::kSuccess);
    EXPECT_EQ(ReadFile(folder_ / "RECORD01.DAT"), first);
}

TEST_F(ReportRun, ChosenReportNameLoadsTheRecordBesideIt) {
    RecordBuilder().Text(4, "FROM BIN").WriteTo(folder_ / "RECORD01.BIN");
    test::WriteFile(folder_ / "RECORD01.DAT", "old");
    // The chosen .DAT is a report, not the input: the run reads RECORD01.BIN and then replaces the
    // file that was chosen.
    ASSERT_EQ(Run(folder_ / "RECORD01.DAT"), Outcome::kSuccess);
    EXPECT_EQ(ReadFile(folder_ / "RECORD01.DAT").substr(0, 8), "FROM BIN");
}

TEST_F(ReportRun, MissingRecordTouchesNoReport) {
    test::WriteFile(folder_ / "RECORD01.DAT", "old dat");
    const Result result = WriteReports(PrepareFileNames(folder_ / "RECORD01.DAT"));
    EXPECT_EQ(result.outcome, Outcome::kRecordNotFound);
    // Compared with a portable error condition, so the system's own code for a missing file
    // matches on each platform.
    EXPECT_EQ(result.reason, std::errc::no_such_file_or_directory);
    EXPECT_EQ(StatusText(Outcome::kRecordNotFound).source, "シナリオファイルが見つかりません");
    EXPECT_EQ(ReadFile(folder_ / "RECORD01.DAT"), "old dat");
    EXPECT_FALSE(fs::exists(folder_ / "RECORD01.WPN"));
    EXPECT_FALSE(fs::exists(folder_ / "RECORD01.ZST"));
}

TEST_F(ReportRun, EmptyPathFailsLikeAMissingRecord) {
    EXPECT_EQ(Run(""), Outcome::kRecordNotFound);
}

TEST_F(ReportRun, AbilityReportNotCreatable) {
    RecordBuilder().WriteTo(folder_ / "RECORD01.BIN");
    // A folder under the report's name cannot be replaced by a file. The ability report comes
    // first, and its failure stops the run before the other two.
    fs::create_directory(folder_ / "RECORD01.DAT");
    EXPECT_EQ(Run(folder_ / "RECORD01.BIN"), Outcome::kCannotCreate);
    EXPECT_FALSE(fs::exists(folder_ / "RECORD01.WPN"));
    EXPECT_FALSE(fs::exists(folder_ / "RECORD01.ZST"));
}

TEST_F(ReportRun, EquipmentReportNotCreatableLeavesAnEmptyAbilityReport) {
    RecordBuilder().WriteTo(folder_ / "RECORD01.BIN");
    test::WriteFile(folder_ / "RECORD01.DAT", "old");
    fs::create_directory(folder_ / "RECORD01.WPN");
    EXPECT_EQ(Run(folder_ / "RECORD01.BIN"), Outcome::kCannotCreate);
    // The ability and equipment reports are filled together, so when the second cannot be created
    // the first has lost its old text and received no new lines.
    EXPECT_EQ(ReadFile(folder_ / "RECORD01.DAT"), "");
    EXPECT_FALSE(fs::exists(folder_ / "RECORD01.ZST"));
}

// The failure of the last report, with the system's reason, is the run's.
TEST_F(ReportRun, StockReportFailuresKeepTheOtherReports) {
    RecordBuilder().WriteTo(folder_ / "RECORD01.BIN");
    fs::create_directory(folder_ / "RECORD01.ZST");
    const Result result = WriteReports(PrepareFileNames(folder_ / "RECORD01.BIN"));
    EXPECT_EQ(result.outcome, Outcome::kCannotCreate);
    EXPECT_TRUE(result.reason) << "the system's reason for a folder in the report's place";
    // A first line of 7 bytes, the length of kFormation, then the 60-byte heading, each with CR
    // LF, then 21 character lines of 66 bytes and CR LF.
    EXPECT_EQ(ReadFile(folder_ / "RECORD01.WPN").size(), 7u + 2 + 60 + 2 + 21 * 68);
}

// A report's name that is a link, to the record or to another record of its folder, is never
// written through: the run refuses it with the reason, and every record stays as it was.
TEST_F(ReportRun, AReportLinkedToARecordNeverOverwritesIt) {
    const std::string first = WorkedExample(RecordBuilder()).Bytes();
    const std::string second = RecordBuilder().OperationName("TWO").Bytes();
    test::WriteFile(folder_ / "RECORD01.BIN", first);
    test::WriteFile(folder_ / "RECORD02.BIN", second);
    const std::error_code symbolic = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    const std::error_code hard = std::make_error_code(std::errc::too_many_links);
    // Counts the links that could be made, so that skipped cases cannot let the test pass without
    // checking anything.
    int linked = 0;
    for (const char* run : {"RECORD01.BIN", "RECORD02.BIN"}) {
        const std::string stem = fs::path(run).stem().string();
        for (const char* extension : {".DAT", ".WPN", ".ZST"}) {
            const fs::path report = folder_ / (stem + extension);
            for (const bool isSymbolic : {true, false}) {
                std::error_code error;
                // A link can be made only where the name is free, so a report left there by an
                // earlier run has to go first.
                fs::remove(report);
                if (isSymbolic) {
                    fs::create_symlink(folder_ / "RECORD01.BIN", report, error);
                } else {
                    fs::create_hard_link(folder_ / "RECORD01.BIN", report, error);
                }
                if (error) continue;  // Windows programs built with MinGW make no symbolic links
                ++linked;
                // A hard link to the run's own record is that record: no reason of the system's.
                const bool ownRecord = !isSymbolic && std::string_view(run) == "RECORD01.BIN";
                EXPECT_EQ(WriteReports(PrepareFileNames(folder_ / run)),
                          (Result{Outcome::kCannotCreate, ownRecord    ? std::error_code()
                                                          : isSymbolic ? symbolic
                                                                       : hard}))
                    << run << " " << report << " " << isSymbolic;
                // Both records are compared after each run, since the link leads to RECORD01.BIN
                // even when RECORD02.BIN is the one being run.
                EXPECT_EQ(ReadFile(folder_ / "RECORD01.BIN"), first) << report;
                EXPECT_EQ(ReadFile(folder_ / "RECORD02.BIN"), second) << report;
                fs::remove(report);
            }
        }
    }
    // Two runs, three reports and two kinds of link give 12 at most; where symbolic links cannot
    // be made, the 6 hard links remain.
    EXPECT_GE(linked, 6);
}

// In a batch, each of a record's reports that leads to a report an earlier record wrote (here
// through a hard link) is refused, and that report stays as it was.
TEST_F(ReportRun, InABatchNoReportReplacesAnotherRecords) {
    RecordBuilder().OperationName("ONE").WriteTo(folder_ / "RECORD01.BIN");
    RecordBuilder().OperationName("TWO").WriteTo(folder_ / "RECORD02.BIN");
    // Dereferences what OpenRecord returns without a check, so the record must exist; both are
    // written above.
    const auto writeInBatch = [](BatchReports& batch, const fs::path& record) {
        return WriteReports(*OpenRecord(record), PrepareFileNames(record), &batch);
    };
    for (const char* extension : {".DAT", ".WPN", ".ZST"}) {
        // A new batch for each extension, so reports remembered from the last pass do not count
        // against this one.
        BatchReports batch;
        ASSERT_EQ(writeInBatch(batch, folder_ / "RECORD01.BIN"), Result{});
        const fs::path first = fs::path(folder_ / "RECORD01").replace_extension(extension);
        const fs::path second = fs::path(folder_ / "RECORD02").replace_extension(extension);
        const std::string written = ReadFile(first);
        // The previous pass left RECORD02 reports behind, and a hard link cannot be made over an
        // existing file.
        fs::remove(second);
        fs::create_hard_link(first, second);
        EXPECT_EQ(writeInBatch(batch, folder_ / "RECORD02.BIN"),
                  (Result{Outcome::kReplacesReports, {}}))
            << extension;
        // Kept names the earlier record whose report was protected, not the record that was
        // refused.
        EXPECT_EQ(batch.Kept(), folder_ / "RECORD01.BIN");
        EXPECT_EQ(ReadFile(first), written) << extension;
        // Removing the link takes away one name and leaves RECORD01's report in place. The same
        // batch then accepts RECORD02, so a refusal does not block a later try.
        fs::remove(second);
        EXPECT_EQ(writeInBatch(batch, folder_ / "RECORD02.BIN"), Result{}) << extension;
        EXPECT_EQ(WriteReports(PrepareFileNames(folder_ / "RECORD02.BIN")), Result{});
    }
}

}  // namespace
}  // namespace pomu
