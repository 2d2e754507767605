#include "reports/record_location.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstring>
#include <map>
#include <regex>

#include "record/record_file.h"
#include "record/system_folder.h"
#include "support/record_builder.h"
#include "tests/test_files.h"

namespace pomu {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

struct NameCase {
    const char* name;
    bool isRecord;
    bool utf8 = true;  // else no path on Windows can be made of it
};

class RecordName : public ::testing::TestWithParam<NameCase> {};

TEST_P(RecordName, IsRecordStarBinLetterCaseIgnored) {
    const std::string_view name = GetParam().name;
    EXPECT_EQ(IsRecordName(name), GetParam().isRecord) << name;
    if (!GetParam().utf8) return;
    EXPECT_EQ(IsRecordName(fs::path(std::u8string(name.begin(), name.end()))), GetParam().isRecord)
        << name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, RecordName, ::testing::Values(
    NameCase{"RECORD01.BIN", true},
    NameCase{"record01.bin", true},
    NameCase{"ReCoRd99.bIn", true},
    NameCase{"RECORD.BIN", true},                 // nothing in place of the star
    NameCase{"RECORD 2 (copy).BIN", true},
    NameCase{"RECORD\xE8\xA8\x98\xE9\x8C\xB2.BIN", true},  // UTF-8 between the ends
    NameCase{"RECORD\x8B\x4C.BIN", true, false},         // Shift-JIS bytes between the ends
    NameCase{"RECORD.BI", false},
    NameCase{"RECORDBIN", false},
    NameCase{"RECORD01.DAT", false},
    NameCase{"RECORD01.BIN.bak", false},
    NameCase{"MYRECORD01.BIN", false},
    NameCase{"RECOR.BIN", false},
    NameCase{"", false},
    NameCase{"\xEF\xBC\xB2\xEF\xBC\xA5" "CORD01.BIN", false}));  // full-width letters are not ASCII
// clang-format on

// The desktop's file type names records with the core's glob (its globs ignore letter case, as
// the core does).
TEST(RecordNameGlob, IsTheDesktopFileTypes) {
    const std::string mime = test::ReadFile(fs::path(POMU_SOURCE_DIR) / "data/org.pomu.Pomu.xml");
    const std::regex glob(R"re(<glob pattern="([^"]*)"( case-sensitive="([^"]*)")?)re");
    std::vector<std::string> patterns;
    for (auto it = std::sregex_iterator(mime.begin(), mime.end(), glob);
         it != std::sregex_iterator(); ++it) {
        patterns.push_back((*it)[1]);
        EXPECT_NE((*it)[3], "true") << "the glob must ignore letter case";
    }
    EXPECT_EQ(patterns, std::vector<std::string>{std::string(kRecordNameGlob)});
}

TEST(RecordsIn, ListsTheRecordNamedFilesInListOrder) {
    TempFolder folder;
    for (const char* name : {"RECORD02.BIN", "record01.bin", "Record03.Bin", "NOTES.TXT",
                             "RECORD02.DAT", "RECORD.BIN", "RECORD_a.BIN", "RECORDB.BIN",
                             "record0.bin"}) {
        test::WriteFile(folder / name, "x");
    }
    fs::create_directory(folder / "RECORD04.BIN");  // a folder is no record
#ifndef _WIN32
    // Neither is a FIFO nor a link that leads nowhere; a link to a record is one.
    ASSERT_EQ(::mkfifo((folder / "RECORD08.BIN").c_str(), 0600), 0);
    fs::create_symlink(folder / "gone", folder / "RECORD09.BIN");
    fs::create_symlink(folder / "RECORD02.BIN", folder / "RECORD10.BIN");
#endif
    const FolderFiles found = RecordsIn(folder.Path());
    EXPECT_EQ(found.result, Result{});
    // Letter case ignored, letters taken as lower case ("_" before "b"), then as they are.
    std::vector<fs::path> expected = {"RECORD.BIN",   "record0.bin",  "record01.bin",
                                      "RECORD02.BIN", "Record03.Bin", "RECORD_a.BIN",
                                      "RECORDB.BIN"};
#ifndef _WIN32
    expected.insert(expected.begin() + 5, "RECORD10.BIN");
#endif
    EXPECT_EQ(found.names, expected);

    const FolderFiles missing = RecordsIn(folder / "missing");
    EXPECT_TRUE(missing.names.empty());
    EXPECT_EQ(missing.read, FolderRead::kNotOpened);
    EXPECT_EQ(missing.result.outcome, Outcome::kRecordNotFound);
    EXPECT_EQ(missing.result.reason, std::errc::no_such_file_or_directory);
}

TEST(ListedBefore, IgnoresLetterCaseThenComparesTheNamesAsTheyAre) {
    struct Case {
        const char* before;
        const char* after;
    };
    for (const Case& pair : {Case{"RECORD01.BIN", "record02.bin"}, Case{"RECORD.BIN", "RECORD0.BIN"},
                             Case{"RECORD01.BIN", "record01.bin"},  // same but for case: bytes
                             Case{"RECORD_a.BIN", "RECORDB.BIN"},
                             Case{"RECORDZ.BIN", "RECORD\xE8\xA8\x98.BIN"}}) {
        const fs::path before = fs::path(std::u8string(pair.before, pair.before + std::strlen(pair.before)));
        const fs::path after = fs::path(std::u8string(pair.after, pair.after + std::strlen(pair.after)));
        EXPECT_TRUE(ListedBefore(before, after)) << pair.before << " " << pair.after;
        EXPECT_FALSE(ListedBefore(after, before)) << pair.before << " " << pair.after;
    }
    EXPECT_FALSE(ListedBefore(fs::path("RECORD01.BIN"), fs::path("RECORD01.BIN")));
}

// Below a path longer than Windows' old limit of 260 characters, which the C runtime's folder
// reading cannot open there: a folder's entries with their kinds, and so its records.
TEST(FolderEntries, AreReadBelowAPathOfAnyLength) {
    TempFolder top;
    fs::path folder = top.Path();
    for (int level = 0; folder.native().size() <= 300; ++level) {
        folder /= "folder-with-a-long-name-" + std::to_string(level);
    }
    folder /= u8"長い パス";
    fs::create_directories(folder / "sub");
    test::WriteFile(folder / "RECORD01.BIN", "x");
    test::WriteFile(folder / "record02.bin", "x");
    test::WriteFile(folder / u8"メモ.txt", "");
    std::map<std::string, EntryKind> seen;  // by the names' UTF-8
    const auto see = [&seen](const fs::path& name, EntryKind kind) {
        const std::u8string utf8 = name.u8string();
        seen[std::string(utf8.begin(), utf8.end())] = kind;
    };
    std::error_code error;
    EXPECT_EQ(ForEachFolderEntry(folder, see, error), FolderRead::kWhole);
    EXPECT_FALSE(error);
    const std::map<std::string, EntryKind> expected = {{"RECORD01.BIN", EntryKind::kFile},
                                                        {"record02.bin", EntryKind::kFile},
                                                        {"sub", EntryKind::kFolder},
                                                        {"メモ.txt", EntryKind::kFile}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(RecordsIn(folder).names, (std::vector<fs::path>{"RECORD01.BIN", "record02.bin"}));

    seen.clear();
    EXPECT_EQ(ForEachFolderEntry(folder / "missing", see, error), FolderRead::kNotOpened);
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_TRUE(seen.empty());
}

// The chosen name, any of the record's files, in any letter case: the record is opened where
// it is, and its reports are named after the name chosen.
TEST(OpenChosenRecord, FindsTheRecordInAnotherLetterCase) {
    TempFolder folder;
    ASSERT_TRUE(RecordBuilder().OperationName("LOWER").WriteTo(folder / "record01.bin"));
    ASSERT_TRUE(RecordBuilder().OperationName("UPPER").WriteTo(folder / "RECORD02.BIN"));
    FolderNames known;
    struct Case {
        fs::path chosen;
        fs::path opened;
        FolderNames* known;
    } cases[] = {
        {folder / "RECORD01.DAT", folder / "record01.bin", nullptr},
        {folder / "record01.bin", folder / "record01.bin", &known},
        {folder / "Record01.Zst", folder / "record01.bin", &known},
        {folder / "RECORD02.WPN", folder / "RECORD02.BIN", &known},
    };
    for (const Case& c : cases) {
        ChosenRecord chosen = OpenChosenRecord(c.chosen, c.known);
        ASSERT_TRUE(chosen.file) << c.chosen;
        // The very file (a system that ignores letter case opens it by the name chosen).
        EXPECT_TRUE(fs::equivalent(chosen.paths.input, c.opened)) << chosen.paths.input;
        EXPECT_EQ(chosen.paths.ability, DerivePaths(c.chosen).ability);
        EXPECT_EQ(chosen.result, Result{});
    }
    const ChosenRecord missing = OpenChosenRecord(folder / "RECORD03.BIN", &known);
    EXPECT_FALSE(missing.file);
    EXPECT_EQ(missing.result.outcome, Outcome::kRecordNotFound);
    EXPECT_EQ(missing.result.reason, std::errc::no_such_file_or_directory);
    const ChosenRecord aFolder = OpenChosenRecord(folder.Path());
    EXPECT_FALSE(aFolder.file);
}

}  // namespace
}  // namespace pomu
