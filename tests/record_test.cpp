/*
 * Checks the way from a file on disk to a decoded character sheet: loading gives an image with one
 * int per offset, single readings and lookup tables interpret those ints, and the sheet combines
 * them per character. The loading tests work on files in a TempFolder; the later ones set bytes by
 * offset with RecordBuilder, or cut and fill a string, and decode the image in memory. One rule
 * runs through all of it: an offset the record does not reach holds -1, which is not the same as a
 * stored 0xFF, so the tests pin what each reading makes of both.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "record/character_sheet.h"
#include "record/record_file.h"
#include "record/tables.h"
#include "reports/equipment_text.h"
#include "support/record_builder.h"
#include "tests/test_files.h"

namespace pomu {
namespace {

using test::TempFolder;

// --- Loading -------------------------------------------------------------------------------

struct LengthCase {
    const char* name;
    std::size_t fileSize;
};

// Runs once per file length; the length alone decides how many offsets hold bytes and how many
// hold -1.
class LoadByLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LoadByLength, KeepsTheFilesBytesThenMinusOne) {
    TempFolder folder;
    std::string bytes(GetParam().fileSize, '\0');
    // Neighbouring bytes differ, so a load shifted by one offset is noticed. The pattern also
    // reaches 0xFF (k = 36 gives 255), which must load as 255 and not be mistaken for the -1 of a
    // missing byte.
    for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<char>((k * 7 + 3) & 0xFF);
    test::WriteFile(folder / "RECORD01.BIN", bytes);

    const auto image = LoadRecord(folder / "RECORD01.BIN");
    ASSERT_TRUE(image.has_value());
    // The loop runs over the record's size, not the file's: with 9284 bytes only offset 9284 is
    // expected to be -1, and with 9300 the 15 surplus bytes must do no harm.
    for (std::size_t k = 0; k < kRecordSize; ++k) {
        const int expected = k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : -1;
        ASSERT_EQ((*image)[k], expected) << "offset " << k;
    }
}

// An empty file still loads, as an image of nothing but -1; only a file that cannot be opened
// gives no image, which the next test covers.
INSTANTIATE_TEST_SUITE_P(Record, LoadByLength,
                         ::testing::Values(LengthCase{"empty", 0}, LengthCase{"one_byte", 1},
                                           LengthCase{"one_short", 9284}, LengthCase{"exact", 9285},
                                           LengthCase{"longer", 9300}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Record, CannotOpenMissingFileFolderOrEmptyPath) {
    TempFolder folder;
    EXPECT_FALSE(LoadRecord(folder / "RECORD99.BIN").has_value());
    // POSIX systems let a folder be opened for reading and fail only at the read, so a successful
    // open alone does not prove that there is a record.
    EXPECT_FALSE(LoadRecord(folder.Path()).has_value());
    EXPECT_FALSE(LoadRecord("").has_value());
}

TEST(Record, LoadingIsNeverAWrite) {
    TempFolder folder;
    const auto path = folder / "RECORD01.BIN";
    RecordBuilder().Text(4, "OP").WriteTo(path);
    // The time is taken after the builder has written the file and before the load, so a change
    // can only come from LoadRecord. The bytes are compared as well, since a coarse clock could
    // hide a quick rewrite.
    const auto before = std::filesystem::last_write_time(path);
    ASSERT_TRUE(LoadRecord(path).has_value());
    EXPECT_EQ(std::filesystem::last_write_time(path), before);
    EXPECT_EQ(test::ReadFile(path), RecordBuilder().Text(4, "OP").Bytes());
}

// While pomu reads a record, the game may write over it in place or remove it, on Windows too:
// the record is never held against the game's own work. (Renaming a file over one that is open
// is refused on Windows whatever the reader allows; the reads there are over at once.)
TEST(Record, ARecordBeingReadCanBeWrittenOverOrRemoved) {
    TempFolder folder;
    const auto path = folder / "RECORD01.BIN";
    RecordBuilder().OperationName("OLD").WriteTo(path);
    // The file is opened while it holds OLD and read only after NEW was written. Getting NEW shows
    // that the bytes are fetched by ReadRecordImage rather than at opening, and that the write
    // went into the same file instead of replacing it.
    Expected<SystemFile> reading = OpenRecord(path);
    ASSERT_TRUE(reading);
    EXPECT_TRUE(RecordBuilder().OperationName("NEW").WriteTo(path));
    const Expected<RecordImage> read = ReadRecordImage(*reading);
    ASSERT_TRUE(read);
    EXPECT_EQ(OperationName(*read), "NEW");
    // Opened again so that the removal meets a handle from which nothing has been read yet.
    Expected<SystemFile> again = OpenRecord(path);
    ASSERT_TRUE(again);
    std::error_code error;
    std::filesystem::remove(path, error);
    EXPECT_FALSE(error) << error.message();
}

// --- Readings ------------------------------------------------------------------------------

TEST(Readings, NibblesOfBytesAndOfMinusOne) {
    EXPECT_EQ(LowNibble(0x2F), 15);
    EXPECT_EQ(HighNibble(0x2F), 2);
    EXPECT_EQ(LowNibble(-1), 15);
    // A plain shift of -1 by four bits stays -1, so the high nibble has to be masked to give 15.
    // Both nibbles of a missing byte therefore look like those of 255.
    EXPECT_EQ(HighNibble(-1), 15);
    EXPECT_EQ(HighNibble(255), 15);
}

TEST(Readings, OperationNameStopsAtZeroOrAfterEighteenBytes) {
    // The name starts at offset 4, so ABCDEF fills 4 to 9, the zero at 10 ends it and XY from 11
    // on is left out. In the next check 22 letters are cut to the 18 at offsets 4 to 21.
    EXPECT_EQ(OperationName(RecordBuilder().Text(4, "ABCDEF").Byte(10, 0).Text(11, "XY").Image()),
              "ABCDEF");
    EXPECT_EQ(OperationName(RecordBuilder().Text(4, "ABCDEFGHIJKLMNOPQRSTUV").Image()),
              "ABCDEFGHIJKLMNOPQR");
    EXPECT_EQ(OperationName(RecordBuilder().Image()), "");
}

TEST(Readings, CommentKeepsTrailingSpacesAndAllEightyBytes) {
    const std::string eighty = std::string(70, 'c') + std::string(10, ' ');
    // The comment covers offsets 9204 to 9283. The Z at 9284, the record's last byte, lies just
    // behind it and must not be taken in, although no zero separates the two.
    EXPECT_EQ(RecordComment(RecordBuilder().Text(9204, eighty).Byte(9284, 'Z').Image()), eighty);
    EXPECT_EQ(RecordComment(RecordBuilder().Byte(9204, 0).Text(9205, "hidden").Image()), "");
}

TEST(Readings, ShortRecordTextsAreFFBytes) {
    // A record that ends inside the comment: the missing bytes read as 0xFF, never as a stop.
    std::string bytes = RecordBuilder().Text(9204, "ab").Bytes().substr(0, 9206);
    // Cutting at 9206 leaves two of the comment's 80 bytes, so 78 are filled with 0xFF.
    EXPECT_EQ(RecordComment(ImageFromBytes(bytes)), "ab" + std::string(78, '\xFF'));
    EXPECT_EQ(OperationName(ImageFromBytes("")), std::string(18, '\xFF'));
}

TEST(Readings, PhaseAndTurn) {
    const RecordImage empty = ImageFromBytes("");
    EXPECT_FALSE(IsFormationStage(empty));  // -1 is not 0: battle stage, turn 0
    EXPECT_EQ(ShownTurn(empty), 0);
    EXPECT_TRUE(IsFormationStage(RecordBuilder().Byte(28, 7).Formation().Image()));
    // In the formation stage there is no turn to show, whatever the counter at offset 28 holds.
    EXPECT_EQ(ShownTurn(RecordBuilder().Byte(28, 7).Formation().Image()), std::nullopt);
    EXPECT_FALSE(IsFormationStage(RecordBuilder().Byte(30, 255).Image()));
    // The shown turn is the counter plus one, and any value but 0 at offset 30 means battle. The
    // sum is not cut to a byte: 255 gives 256, and a missing counter of -1 gives 0.
    EXPECT_EQ(ShownTurn(RecordBuilder().Byte(30, 255).Byte(28, 3).Image()), 4);
    EXPECT_EQ(TurnCounter(RecordBuilder().Battle(255).Image()), 255);
    EXPECT_EQ(ShownTurn(RecordBuilder().Battle(255).Image()), 256);
    EXPECT_EQ(StockCounter(RecordBuilder().Byte(8978, 42).Image(), 8978), 42);
}

// --- Tables --------------------------------------------------------------------------------

TEST(Tables, FixedWidthsAndTheTrickyEntries) {
    // Sizes are in bytes; half-width kana take one byte each in Shift-JIS. The weapon loop stops
    // at 56 because entries 57 and 58 are empty instead of padded.
    for (const auto name : RosterNames) EXPECT_EQ(name.size(), 7u);
    for (const auto name : LoaderNames) EXPECT_EQ(name.size(), 4u);
    for (int i = 0; i <= 56; ++i) EXPECT_EQ(WeaponNames[i].size(), 7u) << i;
    EXPECT_EQ(RosterNames[10], "\xB8\xDE\xDA\xDD\xC3\xDE\xA8");  // no space
    EXPECT_EQ(RosterNames[1], "\xB8\xD5     ");                  // 2 bytes, 5 spaces
    EXPECT_EQ(WeaponNames[17], "SC55Mk2");
    EXPECT_EQ(WeaponNames[0], "DSG10  ");
    EXPECT_EQ(WeaponNames[15], "M114   ");
    EXPECT_EQ(WeaponNames[22], WeaponNames[23]);
    EXPECT_EQ(WeaponNames[57], "");
    EXPECT_EQ(WeaponNames[58], "");
    EXPECT_EQ(LoaderNames[0], "X3A ");
    EXPECT_EQ(LoaderNames[4], "X32 ");
    EXPECT_EQ(LevelBase[9], 137);
    EXPECT_EQ(LevelBase[15], 197);
    EXPECT_EQ(LevelBase[20], 247);
    EXPECT_EQ(PointsBase[20], 8842);
    EXPECT_EQ(EquipBase[20], 1616);
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(LevelBase[i], 47 + 10 * i);
        EXPECT_EQ(PointsBase[i], 8682 + 8 * i);
        EXPECT_EQ(EquipBase[i], 696 + 46 * i);
    }
}

// The rule is 80 + 20 * level. A level read from a nibble can be as high as 15, so the caps have
// to go on to 80 + 20 * 15 = 380.
TEST(Tables, CapsFollowTheTableRuleBeyondLevelSeven) {
    EXPECT_EQ(CapOfLevel(0), 80);
    EXPECT_EQ(CapOfLevel(7), 220);
    EXPECT_EQ(CapOfLevel(8), 240);
    EXPECT_EQ(CapOfLevel(15), 380);
}

struct LookupCase {
    int index;
    const char* loader;
    const char* weapon;
};

// An index without a name becomes a question mark and the number, padded to the column's width: 4
// bytes for loaders, 7 for weapons. 255 means an empty slot and gives dashes, whereas -1, a
// missing byte, is shown as an unknown index. Weapons 57 and 58 give their empty table entries,
// without padding.
TEST(Tables, LookupTextsForEveryKindOfIndex) {
    const LookupCase cases[] = {
        {0, "X3A ", "DSG10  "},   {14, "----", "M71    "},  {15, "?15 ", "M114   "},
        {56, "?56 ", "-------"},  {57, "?57 ", ""},         {58, "?58 ", ""},
        {59, "?59 ", "?59    "},  {200, "?200", "?200   "}, {254, "?254", "?254   "},
        {255, "----", "-------"}, {-1, "?-1 ", "?-1    "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoaderText(c.index), c.loader) << c.index;
        EXPECT_EQ(WeaponText(c.index), c.weapon) << c.index;
    }
}

// --- Character sheet -----------------------------------------------------------------------

struct LevelAndCap {
    int level, cap;
};

// The expected values follow the order AP, AG, AA, CC, DEF, SCT. AG and CC are the low nibbles of
// their shared bytes, AA and DEF the high ones, and SCT is the low nibble of its own byte.
struct LevelCase {
    const char* name;
    int ap, agAa, ccDef, sct;
    LevelAndCap expected[kAbilityCount];
};

class DecodeLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(DecodeLevels, GivesLevelsAndCaps) {
    const LevelCase& c = GetParam();
    // Character 3 makes the offsets depend on the strides: its levels start at 47 + 30 = 77 and
    // its points at 8682 + 24 = 8706. Points 1 to 6 show which byte each ability takes.
    const CharacterSheet sheet = DecodeCharacterSheets(RecordBuilder()
                                                           .Levels(3, c.ap, c.agAa, c.ccDef, c.sct)
                                                           .Points(3, 1, 2, 3, 4, 5, 6)
                                                           .Image())[3];
    for (int a = 0; a < kAbilityCount; ++a) {
        EXPECT_EQ(sheet.abilities[a].level, c.expected[a].level) << "ability " << a;
        EXPECT_EQ(sheet.abilities[a].cap, c.expected[a].cap) << "ability " << a;
        EXPECT_EQ(sheet.abilities[a].points, a + 1) << "ability " << a;
    }
}

// A nibble of 15 means absent for AG and CC only, giving level -1 and cap 70; for AA, DEF and SCT
// it is level 15 with cap 380. AP uses its whole byte: 15 and 255 mean absent, any other value is
// its own cap. In ap15_ag_absent, 0x2F gives AG 15, so absent, and AA 2, so 80 + 40 = 120.
INSTANTIATE_TEST_SUITE_P(
    Sheet, DecodeLevels,
    ::testing::Values(
        LevelCase{"ap15_ag_absent",
                  15,
                  0x2F,
                  0x4F,
                  0x53,
                  {{-1, 70}, {-1, 70}, {2, 120}, {-1, 70}, {4, 160}, {3, 140}}},
        LevelCase{"ap255",
                  255,
                  0x70,
                  0x00,
                  0x00,
                  {{-1, 70}, {0, 80}, {7, 220}, {0, 80}, {0, 80}, {0, 80}}},
        LevelCase{"ap14_is_its_own_cap",
                  14,
                  0x00,
                  0x00,
                  0xF0,
                  {{14, 14}, {0, 80}, {0, 80}, {0, 80}, {0, 80}, {0, 80}}},
        LevelCase{
            "ap0", 0, 0x11, 0x22, 0x07, {{0, 0}, {1, 100}, {1, 100}, {2, 120}, {2, 120}, {7, 220}}},
        LevelCase{"ap200",
                  200,
                  0x00,
                  0x00,
                  0x00,
                  {{200, 200}, {0, 80}, {0, 80}, {0, 80}, {0, 80}, {0, 80}}},
        LevelCase{"nibbles_8_to_15",
                  0,
                  0xF8,
                  0xFE,
                  0x0F,
                  {{0, 0}, {8, 240}, {15, 380}, {14, 360}, {15, 380}, {15, 380}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sheet, PointsAndCountsAreTakenAsTheyStand) {
    const CharacterSheet sheet = DecodeCharacterSheets(RecordBuilder()
                                                           .Levels(0, 5, 0x07, 0, 0)
                                                           .Points(0, 30, 240, 0, 0, 0, 0)
                                                           .Loader(0, 255)
                                                           .Weapon(0, 1, 255, 3)
                                                           .Weapon(0, 4, 21, 250)
                                                           .Image())[0];
    // The fields are level, points and cap, in that order.
    EXPECT_EQ(sheet.abilities[kAG], (Ability{7, 240, 220}));  // points above the cap stay
    EXPECT_EQ(sheet.loader, 255);
    EXPECT_EQ(sheet.weapons[0], (WeaponSlot{255, 3}));  // the count of an empty slot is kept
    // The builder counts weapon slots from 1, the sheet from 0, so slot 4 is weapons[3].
    EXPECT_EQ(sheet.weapons[3], (WeaponSlot{21, 250}));
}

TEST(Sheet, EachCharacterReadsOnlyItsOwnBlocks) {
    // Fill every byte with its offset's low bits, then check character 9 and 20 by offset.
    std::string bytes(kRecordSize, '\0');
    // The values repeat every 251 bytes, a length that is no multiple of the strides 10, 8 and 46,
    // so reading a neighbouring character's block gives other numbers.
    for (int k = 0; k < kRecordSize; ++k) bytes[k] = static_cast<char>(k % 251);
    const RecordImage image = ImageFromBytes(bytes);
    const auto sheets = DecodeCharacterSheets(image);
    for (const int character : {0, 9, 20}) {
        const int l = 47 + 10 * character, p = 8682 + 8 * character, e = 696 + 46 * character;
        const CharacterSheet& sheet = sheets[character];
        const int ap = l % 251;
        EXPECT_EQ(sheet.abilities[kAP].level, (ap == 15 || ap == 255) ? -1 : ap);
        // For character 9 the level block starts at 137, so AA is 138 >> 4 = 8 and SCT is 140 & 15
        // = 12.
        EXPECT_EQ(sheet.abilities[kAA].level, ((l + 1) % 251) >> 4);
        EXPECT_EQ(sheet.abilities[kSCT].level, ((l + 3) % 251) & 15);
        for (int a = 0; a < kAbilityCount; ++a) EXPECT_EQ(sheet.abilities[a].points, (p + a) % 251);
        EXPECT_EQ(sheet.loader, e % 251);
        for (int s = 0; s < 4; ++s) {
            // Weapon slots start 4 bytes into the equipment block and lie 3 bytes apart, the index
            // first and the count after it.
            EXPECT_EQ(sheet.weapons[s].index, (e + 4 + 3 * s) % 251);
            EXPECT_EQ(sheet.weapons[s].count, (e + 5 + 3 * s) % 251);
        }
    }
    EXPECT_EQ(DecodeCharacterSheets(image), sheets);  // decoding changes nothing
}

TEST(Sheet, ShortRecordGivesMinusOnes) {
    const CharacterSheet sheet = DecodeCharacterSheets(ImageFromBytes(""))[20];
    // A missing AP byte is its own cap, -1, unlike a stored 255, which has cap 70. The other
    // abilities see only nibbles of 15, so AG and CC turn out absent while AA and SCT reach level
    // 15.
    EXPECT_EQ(sheet.abilities[kAP], (Ability{-1, -1, -1}));
    EXPECT_EQ(sheet.abilities[kAG], (Ability{-1, -1, 70}));
    EXPECT_EQ(sheet.abilities[kAA], (Ability{15, -1, 380}));
    EXPECT_EQ(sheet.abilities[kCC], (Ability{-1, -1, 70}));
    EXPECT_EQ(sheet.abilities[kSCT], (Ability{15, -1, 380}));
    EXPECT_EQ(sheet.loader, -1);
    EXPECT_EQ(sheet.weapons[2], (WeaponSlot{-1, -1}));
}

}  // namespace
}  // namespace pomu
