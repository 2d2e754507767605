// Runs the pomu-report executable and checks its exit codes, messages and output.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <nlohmann/json.hpp>

#include "record/character_sheet.h"
#include "reports/record_compare.h"
#include "support/record_builder.h"
#include "tests/run_program.h"
#include "tests/test_files.h"
#include "text/path_text.h"

namespace pomu {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempFolder;

// A finished run of pomu-report: its exit code and what it printed.
struct Finished {
    // Taken from the program: 0 when all went well, 1 when a record or the output failed, 2 for a
    // command line that makes no sense. With --diff it means 0 for equal records, 1 for differing
    // ones and 2 for a failure.
    int exitCode;
    std::string out;
    std::string err;
};

// Runs pomu-report as from a prompt with the given arguments (options or paths), standard
// output and error going to files; in English unless a test asks for another language.
class CommandLine : public ::testing::Test {
  protected:
    // gtest builds the fixture anew for each test, so a test that sets POMU_LANG to "ja" does not
    // change the language of the next one. The variable is set in this process and the program
    // inherits it.
    CommandLine() { test::SetEnvironment("POMU_LANG", "en"); }

    // `input` is what the program finds on its standard input.
    Finished Run(const std::vector<fs::path>& arguments, std::string_view input = {}) {
        // The same names serve every run of a test and are overwritten each time. They lie in the
        // test's folder beside its records, and do not look like records, so a run given the whole
        // folder does not pick them up.
        const fs::path out = folder_ / "stdout.txt", err = folder_ / "stderr.txt";
        const fs::path in = folder_ / "stdin.txt";
        // Written even when there is no input, so that the program's standard input is an empty
        // file and not the terminal or pipe of the test, on which a read could wait.
        test::WriteFile(in, input);
        const int exitCode =
            test::RunProgram({fs::path(POMU_REPORT_EXE), arguments, in, out, err, prefix_});
        // Both outputs are read into strings here, so a Finished stays valid after the next Run
        // has overwritten the files.
        return {exitCode, ReadFile(out), ReadFile(err)};
    }

    // Holds everything one test makes: records, reports, lists and the program's three standard
    // streams.
    TempFolder folder_;
    // Once set it applies to each later Run of the same test, until it is assigned again. A value
    // must end in a space, which parts it from the command that follows.
    std::string prefix_;  // POSIX: a command before the program's (another user, an environment)
};

// The English text only, which holds because the constructor asks for English. Messages add the
// system's reason in brackets after it.
const std::string kRecordNotFound = "Record file not found";

// A wrong command line gives exit code 2 and two lines on standard error: what is wrong, then the
// hint to --help. No arguments at all count as wrong too, while --help and --version succeed and
// print to standard output.
TEST_F(CommandLine, UsageHelpAndVersion) {
    EXPECT_EQ(Run({}).exitCode, 2);
    const Finished unknown = Run({"--frobnicate", "x"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err,
              "pomu-report: unknown option --frobnicate\n"
              "Try 'pomu-report --help' for more information.\n");
    // Options that do not go together, or lack their values.
    for (const std::vector<fs::path>& wrong :
         std::vector<std::vector<fs::path>>{{"--view", "--csv", "x"},
                                            {"--json", "--view", "x"},
                                            {"--diff", "a"},
                                            {"--diff", "a", "b", "c"},
                                            {"--output-dir"},
                                            {"--output-dir", "", "x"},
                                            {"--files-from"},
                                            {"-0", "x"},
                                            {"--view", "--output-dir", "d", "x"},
                                            {"--history", "a", "b"},
                                            {"--history", "a", "--json", "--csv"},
                                            {"--history-export", "a", "1"},
                                            {"--force", "x"},
                                            {"--series", "--history", "a", "b"},
                                            {"--series", "--diff", "a", "b"},
                                            {"--remember", "--view", "x"}}) {
        const Finished result = Run(wrong);
        EXPECT_EQ(result.exitCode, 2) << Utf8(wrong.front());
        // Two line ends mean the same shape as the message for the unknown option above. The count
        // keeps each wording free while still catching a missing hint or a second complaint.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 2) << result.err;
    }
    const Finished help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: pomu-report"), std::string::npos);
    const Finished version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // rfind with position 0 can match only at the very start, so this asks whether the output
    // begins with the program's name, whatever version number follows.
    EXPECT_EQ(version.out.rfind("pomu-report ", 0), 0u);
}

// The history of records: --remember keeps each version of a slot once, --history lists them
// oldest first, and --history-export gives one back byte for byte, replacing a file only when
// told to. The records themselves are only ever read.
TEST_F(CommandLine, TheHistoryKeepsEachVersionAndGivesItBack) {
    // Keeps the history inside the test's folder, away from any the user has. The folder "data"
    // does not exist yet: --remember has to make it, and the reading options must not, which the
    // check for its absence below proves.
    test::SetEnvironment("POMU_HISTORY", folder_ / "data" / "history.sqlite");
    const fs::path record = folder_ / "saves" / "RECORD01.BIN";
    fs::create_directories(record.parent_path());
    // Before anything is kept, reading finds nothing and makes no history.
    const Finished none = Run({"--history", record});
    // An empty history is a successful answer without lines, but exporting a version from it fails
    // with 1, since there the caller asked for something that must exist.
    EXPECT_EQ(none.exitCode, 0) << none.err;
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(Run({"--history-export", record, "1", folder_ / "none.BIN"}).exitCode, 1);
    EXPECT_FALSE(fs::exists(folder_ / "data"));
    // The two versions differ in name and stage so that the listing can tell them apart. Battle
    // counts from 0: Battle(2) is shown as turn 3.
    const std::string first = RecordBuilder().OperationName("ONE").Battle(2).Bytes();
    const std::string second = RecordBuilder().OperationName("TWO").Formation().Bytes();
    test::WriteFile(record, first);
    // The record is reached in three ways over the next runs: through its folder, by its own name,
    // and by the name of its .DAT report. All must lead to the same slot, or the versions would be
    // numbered apart.
    EXPECT_EQ(Run({"--remember", record.parent_path()}).exitCode, 0);
    EXPECT_EQ(Run({"--remember", record}).exitCode, 0);  // the same bytes: no new version
    test::WriteFile(record, second);
    EXPECT_EQ(Run({"--remember", folder_ / "saves" / "RECORD01.DAT"}).exitCode, 0);
    // Keeping a version leaves the record's own bytes as they were.
    EXPECT_EQ(ReadFile(record), second);

    const Finished listed = Run({"--history", record});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    // Three runs of --remember but two versions, as the second run met bytes already kept. An
    // assertion, since the checks below rely on there being two lines.
    ASSERT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 2) << listed.out;
    EXPECT_EQ(listed.out.rfind("1\t", 0), 0u);
    // The time a version was kept differs from run to run, so the check goes round it: the line
    // starts with "1" and a tab, and from the "Z" that ends the time onward it is compared
    // exactly, up to the number that begins the next line.
    EXPECT_NE(listed.out.find(
                  "Z\t3\xE3\x80\x80\xE3\x82\xBF\xE3\x83\xBC\xE3\x83\xB3\tONE\t9285 bytes\n2\t"),
              std::string::npos)
        << listed.out;  // 3　ターン
    const Finished json = Run({"--history", record, "--json"});
    // With --json each version is an object on a line of its own. Skipping past the first line end
    // leaves the second object, version 2, which proves that the oldest comes first.
    const auto last = nlohmann::json::parse(json.out.substr(json.out.find('\n') + 1));
    EXPECT_EQ(last["version"], 2);
    EXPECT_EQ(last["operation"]["text"], "TWO");
    EXPECT_EQ(last["size"], 9285);
    const Finished csv = Run({"--history", record, "--csv"});
    // A header row and one row for each of the two versions.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 3) << csv.out;

    const fs::path out = folder_ / "out.BIN";
    EXPECT_EQ(Run({"--history-export", record, "1", out}).exitCode, 0);
    EXPECT_TRUE(ReadFile(out) == first);
    // The target exists by now, from the export of version 1. Without --force the export stops
    // with 1, names the option in its message, and leaves the old contents whole.
    const Finished refused = Run({"--history-export", record, "2", out});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
    EXPECT_TRUE(ReadFile(out) == first);
    EXPECT_EQ(Run({"--history-export", record, "2", out, "--force"}).exitCode, 0);
    EXPECT_TRUE(ReadFile(out) == second);
    // Versions are numbered from 1, so with two kept, 3 is the first number that is missing. That
    // is a failure with exit code 1, whereas "x" below is no number at all and so a wrong command
    // line with exit code 2.
    const Finished missing = Run({"--history-export", record, "3", out});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("no version 3 (2 kept)"), std::string::npos) << missing.err;
    EXPECT_EQ(Run({"--history-export", record, "x", out}).exitCode, 2);
    // Another slot in the same folder has a history of its own, here an empty one.
    EXPECT_EQ(Run({"--history", folder_ / "saves" / "RECORD02.BIN"}).out, "");
    EXPECT_EQ(ReadFile(record), second);
}

// --series: the growth chart's numbers, a line per record and character in the chart's order
// (records in list order, characters in roster order), of records or of a record's versions.
TEST_F(CommandLine, TheSeriesGivesTheChartsNumbersInItsOrder) {
    test::SetEnvironment("POMU_HISTORY", folder_ / "data" / "history.sqlite");
    const fs::path saves = folder_ / "saves";
    fs::create_directories(saves);
    // RECORD02 is written before RECORD01, with level 5 against level 3, so the checks can tell
    // list order by name from the order in which the files were made.
    RecordBuilder().Levels(0, 5, 0x11, 0x11, 1).WriteTo(saves / "RECORD02.BIN");
    RecordBuilder().Levels(0, 3, 0x11, 0x11, 1).WriteTo(saves / "RECORD01.BIN");
    test::WriteFile(saves / "RECORD03.BIN", std::string(100, '\0'));  // a short record counts too
    const Finished json = Run({"--series", "--json", saves});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    std::vector<nlohmann::json> lines;
    // Reads one JSON object per line. The last getline after the final line end yields nothing,
    // and the test for an empty line keeps that from being parsed.
    for (std::istringstream in(json.out); !in.eof();) {
        std::string line;
        if (std::getline(in, line) && !line.empty()) lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), 3u * 21);
    EXPECT_EQ(lines[0]["step"], 1);
    EXPECT_EQ(lines[0]["file"], Utf8(saves / "RECORD01.BIN"));
    EXPECT_EQ(lines[0]["abilities"]["AP"]["level"], 3);
    EXPECT_EQ(lines[1]["character"], 1);
    EXPECT_EQ(lines[21]["abilities"]["AP"]["level"], 5);
    // Only a series over a record's history carries version numbers; one over files leaves the
    // field out instead of giving it an empty value.
    EXPECT_FALSE(lines[0].contains("version"));
    const Finished text = Run({"--series", saves / "RECORD02.BIN"});
    // The columns are step, file, character, then six abilities as level/points/cap. Levels(0, 5,
    // 0x11, 0x11, 1) gives AP its own byte and packs the others two to a byte, so AP shows 5 and
    // the other five show 1. The cap depends on the level: 5 for level 5 and 100 for level 1.
    EXPECT_EQ(
        text.out.substr(0, text.out.find('\n')),
        "1\t" + Utf8(saves / "RECORD02.BIN") +
            "\t\xEF\xBE\x8D\xEF\xBE\x9E\xEF\xBE\x99"
            "\xEF\xBE\x85\xEF\xBD\xB6\t5/0/5\t1/0/100\t1/0/100\t1/0/100\t1/0/100\t1/0/100");  // ﾍﾞﾙﾅｶ

    EXPECT_EQ(Run({"--remember", saves / "RECORD01.BIN"}).exitCode, 0);
    // RECORD01 takes over the bytes of RECORD02, so its history now holds two different versions,
    // with AP levels 3 and 5, to draw a series from.
    test::WriteFile(saves / "RECORD01.BIN", ReadFile(saves / "RECORD02.BIN"));
    EXPECT_EQ(Run({"--remember", saves / "RECORD01.BIN"}).exitCode, 0);
    const Finished versions = Run({"--series", "--history", saves / "RECORD01.BIN", "--csv"});
    ASSERT_EQ(versions.exitCode, 0) << versions.err;
    // One header row, then 21 rows for each of the two versions.
    EXPECT_EQ(std::count(versions.out.begin(), versions.out.end(), '\n'), 1 + 2 * 21);
    // Finds the first row of step 2. The match begins at the carriage return, so the row itself
    // starts 2 further on and its second cell 4 further on. The next comma from there ends the
    // file's name, and the text cut out is "2," followed by that name.
    const std::size_t second = versions.out.find("\r\n2,");
    ASSERT_NE(second, std::string::npos) << versions.out;
    EXPECT_EQ(versions.out.substr(second + 2, versions.out.find(',', second + 4) - second - 2),
              "2," + Utf8(saves / "RECORD01.BIN"));
    EXPECT_NE(versions.out.find(",2,20", second), std::string::npos);  // version 2, its time
}

// The record in the middle is missing: it costs the run its exit code and one message, but the
// records before and after it still get their reports.
TEST_F(CommandLine, WritesReportsAndGoesOnAfterAFailure) {
    RecordBuilder().Text(4, "OP").Formation().WriteTo(folder_ / "RECORD01.BIN");
    RecordBuilder().Text(4, "OQ").Battle(1).WriteTo(folder_ / "RECORD03.BIN");
    const Finished result =
        Run({folder_ / "RECORD01.BIN", folder_ / "RECORD02.BIN", folder_ / "RECORD03.BIN"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "pomu-report: " + Utf8(folder_ / "RECORD02.BIN") + ": " +
                              kRecordNotFound + " (No such file or directory)\n");
    // The name is filled with spaces to five places, and the four bytes after it are 編成 in
    // Shift_JIS, nine bytes in all. Reports keep that encoding, while --view prints UTF-8.
    EXPECT_EQ(ReadFile(folder_ / "RECORD01.DAT").substr(0, 9), "OP   \x95\xD2\x90\xAC");
    // Battle(1) shows as turn 2, since the record counts turns from 0.
    EXPECT_EQ(ReadFile(folder_ / "RECORD03.WPN").substr(0, 6), "OQ   2");
    EXPECT_TRUE(fs::exists(folder_ / "RECORD03.ZST"));
    // Reports from an earlier run are replaced without asking. The code is 0 here because the
    // missing record is no longer among the arguments.
    EXPECT_EQ(Run({folder_ / "RECORD01.BIN"}).exitCode, 0);
}

TEST_F(CommandLine, JapaneseFolderNamesWithSpaces) {
    // A u8 literal makes the path from Unicode, so the folder gets this name even where narrow
    // strings are read in a local code page.
    const fs::path folder = folder_.Path() / u8"セーブ データ";
    fs::create_directories(folder);
    RecordBuilder().OperationName("OP").Formation().WriteTo(folder / "RECORD01.BIN");
    const Finished result = Run({folder / "RECORD01.BIN", folder / "RECORD02.BIN"});
    EXPECT_EQ(result.exitCode, 1);
    const std::string prefix = "pomu-report: " + Utf8(folder / "RECORD02.BIN") + ": ";
    // Only the start is compared, up to the name of the file: this test is about the folder's name
    // coming through whole in the message.
    EXPECT_EQ(result.err.substr(0, prefix.size()), prefix);
    EXPECT_EQ(ReadFile(folder / "RECORD01.DAT").substr(0, 9), "OP   \x95\xD2\x90\xAC");
    EXPECT_TRUE(fs::exists(folder / "RECORD01.ZST"));
}

TEST_F(CommandLine, ViewPrintsTheWindowsTextsAsUtf8) {
    // Levels are packed four bits each, with 15 meaning no level and shown as -1. AP is 15, so -1.
    // In 0x2F the low half gives AG -1 and the high half AA 2. In 0x4F they give CC -1 and DEF 4.
    // In 0x53 the low half gives SCT 3 and the high half is not shown. Weapon 57 in the second
    // slot shows as an empty cell.
    RecordBuilder()
        .EmptyEquipment()
        .Text(4, "\x8D\xEC\x90\xED")  // 作戦
        .Battle(4)
        .Text(9204, "ok \x81")  // a lead byte without its trail byte
        .Levels(0, 15, 0x2F, 0x4F, 0x53)
        .Loader(0, 1)
        .Weapon(0, 2, 57, 1)
        .WriteTo(folder_ / "RECORD01.BIN");
    RecordBuilder().Formation().WriteTo(folder_ / "RECORD02.BIN");
    // The first argument is the name of a report that does not exist. It stands for the record
    // beside it, so the run succeeds, and the check below shows that no such report was made on
    // the way.
    const Finished result = Run({"--view", folder_ / "RECORD01.DAT", folder_ / "RECORD02.BIN"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_FALSE(fs::exists(folder_ / "RECORD01.DAT"));  // --view writes nothing

    const std::string first =
        "\xE4\xBD\x9C\xE6\x88\xA6\n"                           // 作戦
        "5\xE3\x80\x80\xE3\x82\xBF\xE3\x83\xBC\xE3\x83\xB3\n"  // 5　ターン
        "ok \xEF\xBF\xBD\n"                                    // U+FFFD
        "NAME\tAP\tAG\tAA\tCC\tDEF\tSCT\tLD\tWP1\tWP2\tWP3\tWP4\n"
        "\xEF\xBE\x8D\xEF\xBE\x9E\xEF\xBE\x99\xEF\xBE\x85\xEF\xBD\xB6  "  // ﾍﾞﾙﾅｶ
        "\t-1\t-1\t2\t-1\t4\t3\tX3AT\t-------\t\t-------\t-------\n";
    ASSERT_GE(result.out.size(), first.size());
    EXPECT_EQ(result.out.substr(0, first.size()), first);
    // 25 lines per record, one blank line between records
    const std::string second = " \xE7\xB7\xA8\xE6\x88\x90\n";  // " 編成" on line 2 of the second
    // The first empty line marks the end of the first record, so its position serves to measure
    // both records.
    const auto blank = result.out.find("\n\n");
    ASSERT_NE(blank, std::string::npos);
    // The range runs up to and including the line end at `blank`, which is the 25th of the first
    // record. The second record starts at blank + 2, and its first line is empty because it was
    // given no operation name.
    EXPECT_EQ(std::count(result.out.begin(), result.out.begin() + blank + 1, '\n'), 25);
    EXPECT_EQ(result.out.substr(blank + 2, 1 + second.size()), "\n" + second);
    // 25 lines, one blank line and 25 lines again. No blank line follows the last record.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 51);
}

// The messages speak the user's language, --lang or POMU_LANG above the system's; the reports
// are the same bytes in every language.
TEST_F(CommandLine, SpeaksTheLanguageAskedFor) {
    RecordBuilder().OperationName("OP").Battle(2).WriteTo(folder_ / "RECORD01.BIN");
    struct Asked {
        const char* pomuLang;
        std::vector<fs::path> options;
        const char* notFound;
    };
    // The first two cases show that POMU_LANG alone decides, the last two that --lang wins over it
    // in both directions.
    const Asked cases[] = {
        {"ja", {}, "シナリオファイルが見つかりません"},
        {"en", {}, "Record file not found"},
        {"ja", {"--lang", "en"}, "Record file not found"},
        {"en", {"--lang", "ja"}, "シナリオファイルが見つかりません"},
    };
    std::vector<std::string> reports;
    for (const Asked& asked : cases) {
        // Changes the environment of this process, which the next Run hands on to the program.
        test::SetEnvironment("POMU_LANG", asked.pomuLang);
        std::vector<fs::path> arguments = asked.options;
        arguments.push_back(folder_ / "RECORD01.BIN");
        arguments.push_back(folder_ / "RECORD07.BIN");
        const Finished result = Run(arguments);
        EXPECT_EQ(result.exitCode, 1);
        // Only the program's own words change with the language. The system's reason in brackets
        // is expected in English in each case.
        EXPECT_EQ(result.err, "pomu-report: " + Utf8(folder_ / "RECORD07.BIN") + ": " +
                                  asked.notFound + " (No such file or directory)\n");
        // The three reports are joined into one string per run. Each run replaces the files of the
        // one before, so they have to be read inside the loop.
        std::string written;
        for (const char* report : {"RECORD01.DAT", "RECORD01.WPN", "RECORD01.ZST"}) {
            written += ReadFile(folder_ / report);
        }
        reports.push_back(written);
    }
    // All four runs, two in each language, must have written the same bytes as the first.
    EXPECT_EQ(std::count(reports.begin(), reports.end(), reports.front()), 4);
}

#ifndef _WIN32
// Without --lang or POMU_LANG, the language of the user's locale (Japanese when it comes first).
TEST_F(CommandLine, SpeaksTheLanguageOfTheLocale) {
    // In the third case LANGUAGE outranks LANG, and of its list fr is passed over and ja comes
    // before en, so the messages are Japanese. In the fourth LC_ALL outranks LANG, so they are
    // English.
    const struct {
        const char* environment;
        const char* notFound;
    } cases[] = {
        {"LANG=ja_JP.UTF-8", "シナリオファイルが見つかりません"},
        {"LANG=C", "Record file not found"},
        {"LANG=en_US.UTF-8 LANGUAGE=fr:ja:en", "シナリオファイルが見つかりません"},
        {"LANG=ja_JP.UTF-8 LC_ALL=en_US.UTF-8", "Record file not found"},
    };
    for (const auto& locale : cases) {
        // POMU_LANG has to be removed because the constructor set it and it would decide before
        // any locale. The other variables are cleared so that the settings of the machine running
        // the test do not leak in. LANG needs no clearing, as each case sets it.
        prefix_ = std::string("env -u POMU_LANG -u LANGUAGE -u LC_ALL -u LC_MESSAGES ") +
                  locale.environment + " ";
        const Finished result = Run({folder_ / "RECORD07.BIN"});
        EXPECT_EQ(result.err, "pomu-report: " + Utf8(folder_ / "RECORD07.BIN") + ": " +
                                  locale.notFound + " (No such file or directory)\n")
            << locale.environment;
    }
}
#endif

#ifndef _WIN32
TEST_F(CommandLine, AFifoNamedLikeARecordDoesNotHoldUpTheBatch) {
    // Opening a FIFO to read normally waits until someone opens it to write, and nobody does here.
    // A program that opened it that way would never come back and the test would hang instead of
    // failing.
    ASSERT_EQ(::mkfifo((folder_ / "RECORD01.BIN").c_str(), 0600), 0);
    RecordBuilder().OperationName("OP").WriteTo(folder_ / "RECORD02.BIN");
    for (const bool view : {false, true}) {
        std::vector<fs::path> arguments = {folder_ / "RECORD01.BIN", folder_ / "RECORD02.BIN"};
        if (view) arguments.insert(arguments.begin(), "--view");
        const Finished result = Run(arguments);
        EXPECT_EQ(result.exitCode, 1);
        const std::string prefix = "pomu-report: " + (folder_ / "RECORD01.BIN").native() + ": ";
        EXPECT_EQ(result.err.substr(0, prefix.size()), prefix);
        // One message only: the FIFO is reported and the record after it is not.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
    }
    // Left by the first pass, which ran without --view and went on to the second record after the
    // failure.
    EXPECT_TRUE(fs::exists(folder_ / "RECORD02.ZST"));
}

// A folder's records are those the window lists, in its order: no FIFO nor dangling link.
TEST_F(CommandLine, AFolderListsTheRecordsTheWindowLists) {
    // The names are chosen for their order. By plain bytes RECORDB.BIN would come first and
    // record0.bin last; compared in upper case, B would come before the underscore. Only a
    // comparison in lower case gives record0, RECORD_a, RECORDB, as expected below.
    for (const char* name : {"RECORD_a.BIN", "RECORDB.BIN", "record0.bin"}) {
        RecordBuilder().OperationName(name).WriteTo(folder_ / name);
    }
    // Named outright, a FIFO is an error, as the test above shows. Met in a folder it is passed
    // over without a word, and so is the link that leads nowhere: the exit code stays 0 and
    // standard error empty.
    ASSERT_EQ(::mkfifo((folder_ / "RECORD08.BIN").c_str(), 0600), 0);
    fs::create_symlink(folder_ / "gone", folder_ / "RECORD09.BIN");
    const Finished result = Run({"--csv", folder_.Path()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    std::vector<std::string> files;  // the first cell of each row after the header
    // Steps from row to row: `at` is the start of a row and the next one begins after its line
    // end. It needs the last row to end in a line end too, and file names without commas or
    // quotes, since the cell is cut at the first comma.
    for (std::size_t at = result.out.find('\n') + 1; at < result.out.size();
         at = result.out.find('\n', at) + 1) {
        const std::string file = result.out.substr(at, result.out.find(',', at) - at);
        // A record fills 21 rows in succession, so a name is taken only when it differs from the
        // one before. A record that came back later in the output would be listed again and fail
        // the comparison.
        if (files.empty() || files.back() != file) files.push_back(file);
    }
    const auto quoted = [this](const char* name) { return (folder_ / name).string(); };
    EXPECT_EQ(files, (std::vector<std::string>{quoted("record0.bin"), quoted("RECORD_a.BIN"),
                                               quoted("RECORDB.BIN")}));
}

// Output that does not reach standard output (a full disk) is a failure, said with the reason:
// never a success, nor "the records differ" for --diff.
TEST_F(CommandLine, OutputThatCannotBeWrittenIsAFailure) {
    // The two records differ, so --diff would exit with 1 if its output could be written. The 2
    // expected below shows that the failed output counts for more than the difference found.
    RecordBuilder().OperationName("ONE").WriteTo(folder_ / "RECORD01.BIN");
    RecordBuilder().OperationName("TWO").WriteTo(folder_ / "RECORD02.BIN");
    const std::string full = "pomu-report: standard output: " +
                             std::make_error_code(std::errc::no_space_on_device).message() + "\n";
    struct Case {
        std::vector<fs::path> arguments;
        int exitCode;
    };
    for (const Case& run :
         {Case{{"--json", folder_.Path()}, 1}, Case{{"--csv", folder_.Path()}, 1},
          Case{{"--view", folder_ / "RECORD01.BIN"}, 1}, Case{{"--help"}, 1},
          Case{{"--diff", folder_ / "RECORD01.BIN", folder_ / "RECORD02.BIN"}, 2}}) {
        const fs::path in = folder_ / "stdin.txt", err = folder_ / "stderr.txt";
        test::WriteFile(in, "");
        const int exitCode =
            test::RunProgram({fs::path(POMU_REPORT_EXE), run.arguments, in, "/dev/full", err, ""});
        EXPECT_EQ(exitCode, run.exitCode) << Utf8(run.arguments.front());
        EXPECT_EQ(ReadFile(err), full) << Utf8(run.arguments.front());
    }
}
#endif

#ifdef POMU_READ_FAULT_SHIM
// A record whose reads fail (a failing disk, a mount gone wrong) is not found, for the system's
// reason, in every mode: never taken for a record that ends early, and no report is replaced by
// one of it. A file system that answers "try again" is waited for.
TEST_F(CommandLine, ARecordThatCannotBeReadIsNotFound) {
    const fs::path record = folder_ / "RECORD01.BIN";
    RecordBuilder().OperationName("GOOD").WriteTo(record);
    // A first run without faults makes good reports, whose bytes are kept to compare with after
    // the failing runs.
    ASSERT_EQ(Run({record}).exitCode, 0);
    const std::string bytes = ReadFile(record), stock = ReadFile(folder_ / "RECORD01.ZST");
    // The shim is loaded into the program alone and is told which file's reads should fail. The
    // last setting keeps a build with AddressSanitizer from stopping because another library is
    // loaded ahead of its runtime.
    const std::string failing =
        "env LD_PRELOAD=" POMU_READ_FAULT_SHIM " POMU_FAIL_READS_OF=" + record.native() +
        " ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0 ";
    const std::string why = " (" + std::make_error_code(std::errc::io_error).message() + ")\n";
    prefix_ = failing + "POMU_FAIL_READS_WITH=EIO ";
    for (const std::vector<fs::path>& arguments : std::vector<std::vector<fs::path>>{
             {record}, {"--view", record}, {"--json", record}, {"--csv", record}}) {
        const Finished result = Run(arguments);
        EXPECT_EQ(result.exitCode, 1) << Utf8(arguments.front());
        EXPECT_EQ(result.err, "pomu-report: " + Utf8(record) + ": " + kRecordNotFound + why);
        // No part of the record may appear, not even its name, in a mode that prints.
        EXPECT_EQ(result.out.find("GOOD"), std::string::npos);
    }
    // The first of the failing runs would have written reports. The old one must still be there
    // byte for byte, not emptied or replaced by the report of a short record.
    EXPECT_EQ(ReadFile(folder_ / "RECORD01.ZST"), stock);
    // A record compared with itself would give 0, so the 2 can only come from the failed reads.
    EXPECT_EQ(Run({"--diff", record, record}).exitCode, 2);

    // EAGAIN means "not now", so the program is expected to read again and succeed, where EIO
    // above is final.
    prefix_ = failing + "POMU_FAIL_READS_WITH=EAGAIN ";
    const Finished waited = Run({"--view", record});
    EXPECT_EQ(waited.exitCode, 0) << waited.err;
    EXPECT_NE(waited.out.find("GOOD"), std::string::npos);
    EXPECT_EQ(ReadFile(record), bytes);
}
#endif

#ifdef POMU_READ_FAULT_SHIM
// A read of a folder's entries that a signal interrupted is made again: the folder is whole.
TEST_F(CommandLine, AnInterruptedFolderReadGoesOn) {
    for (const char* name : {"RECORD01.BIN", "RECORD02.BIN", "RECORD03.BIN"}) {
        RecordBuilder().OperationName(name).WriteTo(folder_ / name);
    }
    // Here the shim interrupts reads of the folder itself. Taking the interruption for the end of
    // the entries would lose records without any message, which is why the lines are counted
    // below.
    prefix_ = "env LD_PRELOAD=" POMU_READ_FAULT_SHIM
              " POMU_INTERRUPT_FOLDER_READS=1 ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0 ";
    const Finished result = Run({"--view", folder_.Path()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Three records of 25 lines and the two blank lines between them, 77 in all.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 3 * 25 + 2);
}
#endif

// A name that stands for another file says which file was looked for, and a name with a control
// character in it stays on its message's line.
TEST_F(CommandLine, MessagesNameTheFileLookedFor) {
    // Both files exist under the names given, so the messages below can only come from looking for
    // another file in their place.
    test::WriteFile(folder_ / "mysave", "not a record");
    test::WriteFile(folder_ / "RECORD01.BIN.bak", "not a record");
    const std::string missing =
        " (" + std::make_error_code(std::errc::no_such_file_or_directory).message() + ")\n";
    struct Case {
        std::vector<fs::path> arguments;
        fs::path named, lookedFor;
        int exitCode;
    };
    const fs::path folder = folder_.Path();
    // A name that does not end in .BIN has its last extension replaced or gets one added: mysave
    // becomes mysave.BIN, and RECORD01.BIN.bak becomes RECORD01.BIN.BIN. --diff takes single
    // records, so a folder is no list there but a name to complete in the same way, and the exit
    // code is 2.
    for (const Case& run : {Case{{folder / "mysave"}, folder / "mysave", folder / "mysave.BIN", 1},
                            Case{{"--view", folder / "RECORD01.BIN.bak"},
                                 folder / "RECORD01.BIN.bak",
                                 folder / "RECORD01.BIN.BIN",
                                 1},
                            Case{{"--diff", folder, folder / "mysave"},
                                 folder,
                                 fs::path(folder.native() + fs::path(".BIN").native()),
                                 2}}) {
        const Finished result = Run(run.arguments);
        EXPECT_EQ(result.exitCode, run.exitCode) << Utf8(run.named);
        // The message gives both names, the one typed and the one looked for, and says "no record"
        // instead of the usual text.
        EXPECT_EQ(result.err, "pomu-report: " + Utf8(run.named) + ": no record " +
                                  Utf8(run.lookedFor) + missing);
    }
#ifndef _WIN32
    // The line end in the name is printed as a backslash and an n, two characters, so that one
    // message stays one line. The name already ends in .BIN, so the usual text is used.
    const Finished newline = Run({folder / "two\nlines.BIN"});
    EXPECT_EQ(newline.err,
              "pomu-report: " + Utf8(folder) + "/two\\nlines.BIN: " + kRecordNotFound + missing);
#endif
}

TEST_F(CommandLine, ViewOfAMissingRecordFails) {
    const Finished result = Run({"--view", folder_ / "RECORD09.BIN"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("RECORD09.BIN: "), std::string::npos);
}

// --- Folders, lists and the output folder -------------------------------------------------

std::vector<std::string> ViewedOperations(const std::string& out) {
    // Splits the output of --view into records and keeps the first line of each, its operation
    // name. The output must consist of whole records of 25 ended lines with one blank line between
    // them; empty output gives an empty list.
    std::vector<std::string> operations;  // the first line of each record's 25
    for (std::size_t start = 0; start < out.size();) {
        operations.push_back(out.substr(start, out.find('\n', start) - start));
        for (int line = 0; line < 25 && start < out.size(); ++line)
            start = out.find('\n', start) + 1;
        // Steps over one separating line end only. If the next record has no operation name, its
        // own empty first line is still read, as an empty string.
        if (start < out.size() && out[start] == '\n') ++start;
    }
    return operations;
}

TEST_F(CommandLine, AFolderMeansItsRecordsEachOnceAndNeverItsReports) {
    const fs::path saves = folder_ / "saves";
    fs::create_directories(saves / "RECORD09.BIN");  // a folder of that name is no record
    RecordBuilder().OperationName("TWO").WriteTo(saves / "RECORD02.BIN");
    RecordBuilder().OperationName("ONE").WriteTo(saves / "RECORD01.BIN");
    RecordBuilder().OperationName("LOWER").WriteTo(saves / "record03.bin");
    test::WriteFile(saves / "notes.txt", "not a record");
    // This run has to come first: with reports now lying beside the records, the next run shows
    // that a folder does not offer them as further records.
    ASSERT_EQ(Run({saves}).exitCode, 0);  // now the reports lie beside the records
    for (const char* report : {"RECORD01.DAT", "RECORD02.WPN", "record03.ZST"}) {
        EXPECT_TRUE(fs::exists(saves / report)) << report;
    }
    // The folder, its records by name and a report: each record once, in the order given.
    const Finished result = Run({"--view", saves, saves / "RECORD02.BIN", saves / "RECORD01.DAT"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The folder gives the records in the order of their names, whatever their letter case and the
    // order they were written in. The second record by name and the first through its report add
    // nothing, as both were already done.
    EXPECT_EQ(ViewedOperations(result.out), (std::vector<std::string>{"ONE", "TWO", "LOWER"}));
}

#ifndef _WIN32
// A folder whose entries cannot be read is a failure with the system's reason, not a folder
// without records.
TEST_F(CommandLine, AFolderThatCannotBeReadIsAFailure) {
    const fs::path saves = folder_ / "saves";
    fs::create_directories(saves);
    RecordBuilder().OperationName("ONE").WriteTo(saves / "RECORD01.BIN");
    // With only the execute bits left, a file inside can still be opened by its exact name, but
    // the folder cannot be listed.
    fs::permissions(saves, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    // Permissions do not hold root back, so when the tests run as root the program is started as a
    // user and group without rights. The execute bits for others above are what lets that user
    // into the folder.
    if (::geteuid() == 0) prefix_ = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    const std::string denied =
        " (" + std::make_error_code(std::errc::permission_denied).message() + ")\n";
    const Finished result = Run({"--view", saves});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "pomu-report: " + Utf8(saves) + ": " + kRecordNotFound + denied);
    EXPECT_EQ(result.out, "");
    // A name in another letter case is looked for in the folder, which says why it cannot.
    const Finished lookUp = Run({"--view", saves / "record01.bin"});
    // The file exists only as RECORD01.BIN, so opening the name as given fails and the folder has
    // to be searched. The search is refused, and that reason is reported instead of a plain "no
    // such file".
    EXPECT_EQ(lookUp.err,
              "pomu-report: " + Utf8(saves / "record01.bin") + ": " + kRecordNotFound + denied);
    // Gives the owner the right to list and change the folder again, without which it could not be
    // emptied and removed after the test.
    fs::permissions(saves, fs::perms::owner_all, fs::perm_options::add);
}
#endif

// The record is opened as named first and looked for in other letter cases only when that
// fails; each record is done once whatever names lead to it, and each missing name is reported.
TEST_F(CommandLine, RecordsNamedInAnotherLetterCaseOrThroughALink) {
    RecordBuilder().OperationName("FIVE").WriteTo(folder_ / "record05.bin");
    RecordBuilder().OperationName("SIX").WriteTo(folder_ / "RECORD06.BIN");
    // The first two names and the fifth lead to record05.bin, the third to RECORD06.BIN.
    // MISSING.BIN stands twice because missing names are not merged: two messages are expected,
    // although each record found is printed once.
    std::vector<fs::path> arguments = {"--view",
                                       folder_ / "RECORD05.dat",
                                       folder_ / "Record05.BIN",
                                       folder_ / "record06.DAT",
                                       folder_ / "MISSING.BIN",
                                       folder_ / "record05.bin",
                                       folder_ / "MISSING.BIN"};
#ifndef _WIN32
    // A hard link is a second name for the same file, neither a copy nor a path that can be
    // resolved to the first. Only comparing the files themselves shows that this record has been
    // done.
    fs::create_hard_link(folder_ / "RECORD06.BIN", folder_ / "RECORD07.BIN");
    arguments.push_back(folder_ / "RECORD07.BIN");
#endif
    const Finished result = Run(arguments);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(ViewedOperations(result.out), (std::vector<std::string>{"FIVE", "SIX"}));
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 2) << result.err;
    EXPECT_NE(result.err.find("MISSING.BIN: "), std::string::npos);

    ASSERT_EQ(Run({folder_ / "RECORD05.DAT"}).exitCode, 0);  // the reports keep the name given
    // The report is named after the argument, RECORD05, and not after record05.bin, the file that
    // was found.
    EXPECT_TRUE(fs::exists(folder_ / "RECORD05.ZST"));
}

TEST_F(CommandLine, ListsOfRecordsOnStandardInput) {
    const std::vector<std::string> names = {"RECORD 01.BIN",
                                            "\xE8\xA8\x98\xE9\x8C\xB2 02.BIN",  // 記録
                                            "-dash.BIN"};
    for (std::size_t k = 0; k < names.size(); ++k) {
        // The bytes of the names are UTF-8. Going through u8string tells the path so, which
        // matters where narrow strings are read in a local code page.
        const std::u8string name(names[k].begin(), names[k].end());
        RecordBuilder().OperationName("OP" + std::to_string(k)).WriteTo(folder_.Path() / name);
    }
    std::string lines, nulSeparated;
    for (const std::string& name : names) {
        lines += Utf8(folder_.Path()) + "/" + name + "\r\n";  // CR LF, as Windows editors write
        // Adding the character '\0' puts a real NUL byte at the end of the name; a string literal
        // would have stopped before it.
        nulSeparated += Utf8(folder_.Path()) + "/" + name + '\0';
    }
    lines += '\n';  // an empty line, then the first record again
    lines += Utf8(folder_.Path()) + "/" + names[0] + "\n";
    // "-" stands for standard input. The carriage returns must be dropped from the names, the
    // empty line skipped, and the first record, listed again at the end, printed once.
    const Finished result = Run({"--view", "--files-from", "-"}, lines);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ViewedOperations(result.out), (std::vector<std::string>{"OP0", "OP1", "OP2"}));
    const Finished zero = Run({"--view", "--files-from", "-", "-0"}, nulSeparated);
    EXPECT_EQ(ViewedOperations(zero.out), (std::vector<std::string>{"OP0", "OP1", "OP2"}));

    test::WriteFile(folder_ / "list.txt", Utf8(folder_.Path()) + "/" + names[1] + "\n");
    EXPECT_EQ(ViewedOperations(Run({"--view", "--files-from", folder_ / "list.txt"}).out),
              (std::vector<std::string>{"OP1"}));
    // A list that is missing is a failure of the run, not a wrong command line, so the code is 1.
    EXPECT_EQ(Run({"--view", "--files-from", folder_ / "missing.txt"}).exitCode, 1);
}

// A list that cannot be read, whole or in part, is said with the reason, never taken for a short
// one; a list of names separated by NUL bytes, given without -0, is refused with the hint.
TEST_F(CommandLine, AListThatCannotBeReadIsAFailure) {
    const Finished folder = Run({"--view", "--files-from", folder_.Path()});
    EXPECT_EQ(folder.exitCode, 1);
    // The reason is the system's: "Is a directory" on POSIX, "Permission denied" on Windows.
    EXPECT_EQ(
        folder.err.rfind(
            "pomu-report: " + Utf8(folder_.Path()) + ": cannot read the list of records (", 0),
        0u)
        << folder.err;
    RecordBuilder().OperationName("ONE").WriteTo(folder_ / "RECORD01.BIN");
    const std::string record = Utf8(folder_ / "RECORD01.BIN");
    // Run takes its input as a string_view, which carries its length, so the NUL bytes reach the
    // file instead of cutting the text short.
    const Finished nul = Run({"--view", "--files-from", "-"}, record + '\0' + record + '\0');
    EXPECT_EQ(nul.exitCode, 1);
    EXPECT_EQ(nul.err,
              "pomu-report: -: a name holds a NUL byte; for names separated by NUL "
              "bytes, add -0\n");
    // The list is refused as a whole: the record it names exists, yet nothing is printed for it.
    EXPECT_EQ(nul.out, "");
#ifdef POMU_READ_FAULT_SHIM
    // A list longer than one read, whose reads fail: nothing of it is done.
    std::string names;
    while (names.size() < 3 * 8192) names += record + "\n";
    const fs::path list = folder_ / "list.txt";
    test::WriteFile(list, names);
    // Only reads of the list fail; the record it names stays readable. If any name read before the
    // failure were acted on, the record would show up in the output, which is checked to be empty.
    prefix_ = "env LD_PRELOAD=" POMU_READ_FAULT_SHIM " POMU_FAIL_READS_OF=" + list.native() +
              " ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0 ";
    const Finished failing = Run({"--view", "--files-from", list});
    EXPECT_EQ(failing.exitCode, 1);
    EXPECT_EQ(failing.err, "pomu-report: " + Utf8(list) + ": cannot read the list of records (" +
                               std::make_error_code(std::errc::io_error).message() + ")\n");
    EXPECT_EQ(failing.out, "");
#endif
}

TEST_F(CommandLine, ReportsIntoAnOutputFolder) {
    fs::create_directories(folder_ / "cd-rom");
    fs::create_directories(folder_ / "out");
    RecordBuilder().OperationName("OP").WriteTo(folder_ / "cd-rom" / "RECORD01.BIN");
    // The output folder has to exist beforehand: the run into "nowhere" below fails with the
    // system's reason instead of making it.
    EXPECT_EQ(Run({"--output-dir", folder_ / "out", folder_ / "cd-rom" / "RECORD01.BIN"}).exitCode,
              0);
    EXPECT_EQ(ReadFile(folder_ / "out" / "RECORD01.DAT").substr(0, 2), "OP");
    EXPECT_TRUE(fs::exists(folder_ / "out" / "RECORD01.ZST"));
    // Nothing is written beside the record, which is the point of the option when the records lie
    // where no files can be made.
    EXPECT_FALSE(fs::exists(folder_ / "cd-rom" / "RECORD01.DAT"));
    const Finished missing =
        Run({"--output-dir", folder_ / "nowhere", folder_ / "cd-rom" / "RECORD01.BIN"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find(" (No such file or directory)"), std::string::npos) << missing.err;
}

// Two records whose reports would land on the same files in one run: the second is refused,
// the first's reports stay, and the run goes on. The files are told apart as opened, so that a
// name in another letter case is refused where the file system ignores letter case, and written
// where it does not.
TEST_F(CommandLine, ReportsOfOneRunNeverReplaceEachOther) {
    const fs::path out = folder_ / "out";
    fs::create_directories(out);
    for (const char* folder : {"a", "b", "c"}) fs::create_directories(folder_ / folder);
    RecordBuilder().OperationName("A").WriteTo(folder_ / "a" / "RECORD01.BIN");
    RecordBuilder().OperationName("B").WriteTo(folder_ / "b" / "RECORD01.BIN");
    // The same name as the other two but for its letter case, so whether its reports collide with
    // theirs depends on the file system.
    RecordBuilder().OperationName("C").WriteTo(folder_ / "c" / "record01.bin");
    RecordBuilder().OperationName("TWO").WriteTo(folder_ / "c" / "RECORD02.BIN");
    const std::string replaced = ": its reports would replace those of ";

    const Finished named = Run({"--output-dir", out, folder_ / "a" / "RECORD01.BIN",
                                folder_ / "b" / "RECORD01.BIN", folder_ / "c" / "RECORD02.BIN"});
    EXPECT_EQ(named.exitCode, 1);
    // The message names both records: the one refused and the one whose reports hold the files.
    // The run exits with 1 but goes on to RECORD02, as its report below shows.
    EXPECT_EQ(named.err, "pomu-report: " + Utf8(folder_ / "b" / "RECORD01.BIN") + replaced +
                             Utf8(folder_ / "a" / "RECORD01.BIN") + "\n");
    for (const char* report : {"RECORD01.DAT", "RECORD01.WPN"}) {
        EXPECT_EQ(ReadFile(out / report).substr(0, 2), "A ") << report;
    }
    EXPECT_TRUE(fs::exists(out / "RECORD01.ZST"));
    EXPECT_EQ(ReadFile(out / "RECORD02.DAT").substr(0, 4), "TWO ");

    // Folders stand for their records; a run again writes the first's reports anew.
    const bool ignoresCase = fs::exists(folder_ / "c" / "RECORD01.bin");
    // The reports of the run before are still in the output folder and do not count as a clash.
    // Only files written in the same run are protected, so the first record writes its reports
    // again.
    const Finished folders =
        Run({"--output-dir", out, folder_ / "a", folder_ / "b", folder_ / "c"});
    EXPECT_EQ(folders.exitCode, 1);
    std::string refused = "pomu-report: " + Utf8(folder_ / "b" / "RECORD01.BIN") + replaced +
                          Utf8(folder_ / "a" / "RECORD01.BIN") + "\n";
    if (ignoresCase) {
        // The third record is refused on account of the first, whose reports lie there, and not of
        // the second, which wrote none.
        refused += "pomu-report: " + Utf8(folder_ / "c" / "record01.bin") + replaced +
                   Utf8(folder_ / "a" / "RECORD01.BIN") + "\n";
    }
    EXPECT_EQ(folders.err, refused);
    EXPECT_EQ(ReadFile(out / "RECORD01.DAT").substr(0, 2), "A ");
    // True on either kind of file system: as a file of its own, or as another spelling of
    // RECORD01.DAT. Only in the first case does it hold the third record's report.
    EXPECT_TRUE(fs::exists(out / "record01.DAT"));
    if (!ignoresCase) {
        EXPECT_EQ(ReadFile(out / "record01.DAT").substr(0, 2), "C ");
    }
}

// --- JSON, CSV and differences --------------------------------------------------------------

TEST_F(CommandLine, JsonGivesEveryFieldDecodedAndAsBytes) {
    RecordBuilder()
        .EmptyEquipment()
        .OperationName("\x8D\xEC\x90\xED")  // 作戦
        .Battle(4)
        .Comment("ok \x81")  // a lead byte without its trail byte
        .Levels(0, 15, 0x2F, 0x4F, 0x53)
        .Points(0, 1, 2, 3, 4, 5, 6)
        .Loader(0, 1)
        .Weapon(0, 2, 21, 7)
        .Stock(8978, 9)
        .WriteTo(folder_ / "RECORD01.BIN");
    // An empty file still counts as a record, and the run succeeds.
    test::WriteFile(folder_ / "RECORD02.BIN", "");
    const Finished result = Run({"--json", folder_ / "RECORD01.BIN", folder_ / "RECORD02.BIN"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const auto newline = result.out.find('\n');
    ASSERT_NE(newline, std::string::npos);
    const auto first = nlohmann::json::parse(result.out.substr(0, newline));
    EXPECT_EQ(first["file"], Utf8(folder_ / "RECORD01.BIN"));
    EXPECT_EQ(first["operation"]["text"], "\xE4\xBD\x9C\xE6\x88\xA6");
    EXPECT_EQ(first["operation"]["bytes"], "8dec90ed");
    EXPECT_EQ(first["stage"], "battle");
    EXPECT_EQ(first["turn"], 5);
    EXPECT_EQ(first["comment"]["text"], "ok \xEF\xBF\xBD");
    EXPECT_EQ(first["comment"]["bytes"], "6f6b2081");
    const auto& hero = first["characters"][0];
    // A level of 15 means none and becomes null here, where --view prints -1. Points and cap are
    // given all the same.
    EXPECT_EQ(hero["abilities"]["AP"],
              nlohmann::json({{"level", nullptr}, {"points", 1}, {"cap", 70}}));
    EXPECT_EQ(hero["abilities"]["AA"]["level"], 2);
    EXPECT_EQ(hero["loader"]["index"], 1);
    EXPECT_EQ(hero["loader"]["name"]["text"], "X3AT");
    // The builder counts weapon slots from 1 and the JSON list from 0, so slot 2 is found at index
    // 1.
    EXPECT_EQ(hero["weapons"][1]["index"], 21);
    EXPECT_EQ(hero["weapons"][1]["count"], 7);
    // The name keeps the spaces that fill it up, unlike in the CSV and the text of --diff, where
    // they are dropped.
    EXPECT_EQ(hero["weapons"][1]["name"]["text"], "AIM9C  ");
    EXPECT_EQ(hero["weapons"][0]["name"]["text"], "-------");
    EXPECT_EQ(first["characters"].size(), 21u);
    EXPECT_EQ(first["stock"]["weapons"][20], nlohmann::json({{"name", "TX48"}, {"count", 9}}));
    // A short record: what the missing bytes stand for, as the reports show it.
    const auto empty = nlohmann::json::parse(result.out.substr(newline + 1));
    // Every field is present even though the file has no bytes at all, so a reader of the JSON
    // needs no special case for short records.
    EXPECT_EQ(empty["turn"], 0);
    EXPECT_EQ(empty["characters"][20]["loader"]["index"], -1);
    EXPECT_EQ(empty["stock"]["aircraft"][3]["count"], -1);
}

TEST_F(CommandLine, CsvIsOneQuotedRowPerCharacterForSpreadsheets) {
#ifdef _WIN32
    const std::string name = "RECORD 1, copy.BIN";  // no quotes in Windows names
    const std::string quotedName = name;
#else
    // A quote and a comma are the characters that force a cell to be quoted. Inside such a cell
    // each quote is doubled, as quotedName has it.
    const std::string name = "RECORD \"1\", copy.BIN";
    const std::string quotedName = "RECORD \"\"1\"\", copy.BIN";
#endif
    const fs::path odd = folder_ / name;
    RecordBuilder().OperationName("OP").Formation().Levels(0, 15, 0x2F, 0, 0).WriteTo(odd);
    test::WriteFile(folder_ / "RECORD02.BIN", "");
    const Finished result = Run({"--csv", odd, folder_ / "RECORD02.BIN"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    ASSERT_EQ(result.out.substr(0, 3), "\xEF\xBB\xBF");  // the byte-order mark
    EXPECT_EQ(result.out.substr(3, result.out.find("\r\n") - 3).substr(0, 44),
              "file,operation,turn,character,AP level,AP po");
    // A header row, then 21 rows for each record, the empty file included: 43 line ends.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1 + 2 * 21);
    // The file's name quoted, "編成", the name without its filling, absent AP and AG as empty.
    std::string firstRow = "\r\n\"";
    // Only the last part of the path can hold quotes here, so only that part is swapped for its
    // doubled form.
    firstRow += Utf8(odd.parent_path() / quotedName);
    firstRow += "\",OP,\xE7\xB7\xA8\xE6\x88\x90,\xEF\xBE\x8D";
    EXPECT_NE(result.out.find(firstRow), std::string::npos) << result.out.substr(0, 400);
    // Level, points and cap of the first three abilities. AP is 15 and the low half of 0x2F is 15
    // as well, so AP and AG have empty level cells but keep their cap of 70; the high half gives
    // AA level 2, with a cap of 120.
    EXPECT_NE(result.out.find(",,0,70,,0,70,2,0,120,"), std::string::npos);
}

TEST_F(CommandLine, DiffSaysWhatChangedAndExitsLikeDiff) {
    RecordBuilder older;
    older.EmptyEquipment()
        .OperationName("OP")
        .Battle(1)
        .Levels(3, 5, 0, 0, 0)
        .Points(3, 10, 0, 0, 0, 0, 0);
    // A copy, so the two records differ only in what is set after this line and each line of the
    // expected output can be traced to one call.
    RecordBuilder newer = older;
    newer.Battle(2)
        .Levels(3, 6, 0, 0, 0)
        .Points(3, 25, 0, 0, 0, 0, 0)
        .Weapon(3, 2, 21, 4)
        .Stock(8924, 3);
    older.WriteTo(folder_ / "RECORD01.BIN");
    newer.WriteTo(folder_ / "RECORD02.BIN");

    const Finished same = Run({"--diff", folder_ / "RECORD01.BIN", folder_ / "RECORD01.BIN"});
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_EQ(same.out, "");
    const Finished changed = Run({"--diff", folder_ / "RECORD01.BIN", folder_ / "RECORD02.BIN"});
    EXPECT_EQ(changed.exitCode, 1);
    const std::string name =
        "\xEF\xBE\x83\xEF\xBE\x9E\xEF\xBD\xA8\xEF\xBE\x88\xEF\xBE\x97";  // ﾃﾞｨﾈﾗ
    // The turn comes first, then the character's level, points and weapon, then the stock. Numbers
    // carry their difference in brackets; the turn and the weapon do not. Fields that did not
    // change are left out.
    EXPECT_EQ(changed.out,
              "turn: 2\xE3\x80\x80\xE3\x82\xBF\xE3\x83\xBC\xE3\x83\xB3 -> "
              "3\xE3\x80\x80\xE3\x82\xBF\xE3\x83\xBC\xE3\x83\xB3\n" +
                  name + " AP level: 5 -> 6 (+1)\n" + name + " AP points: 10 -> 25 (+15)\n" + name +
                  " WP2: ------- x0 -> AIM9C x4\n" + "stock DSG10: 0 -> 3 (+3)\n");
    const Finished json =
        Run({"--diff", folder_ / "RECORD01.BIN", folder_ / "RECORD02.BIN", "--json"});
    EXPECT_EQ(json.exitCode, 1);
    const auto document = nlohmann::json::parse(json.out);
    EXPECT_EQ(document["same"], false);
    // One entry for each line of the text above. The third, at index 2, is the change of the
    // points from 10 to 25.
    EXPECT_EQ(document["changes"].size(), 5u);
    // The name is given as the record holds it, with its two filling spaces: 2020 at the end of
    // the bytes. The text output above drops them.
    EXPECT_EQ(
        document["changes"][2],
        nlohmann::json::parse(
            R"({"kind":"points","character":{"index":3,"name":{"text":")" + name +
            R"(  ","bytes":"c3dea8c8d72020"}},"ability":"AP","old":10,"new":25,"difference":15})"));
    const Finished missing = Run({"--diff", folder_ / "RECORD01.BIN", folder_ / "RECORD09.BIN"});
    // Told apart from 1, so that a script cannot mistake an unreadable record for a changed one.
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("RECORD09.BIN: "), std::string::npos);
}

// The compare view (window and page) marks exactly what pomu-report --diff lists, on pairs made
// by changing random bytes of a record, the stock counters most.
TEST_F(CommandLine, DiffListsWhatTheCompareViewMarks) {
    // A fixed seed, so that a pair that fails comes back when the same build runs again.
    std::mt19937 random(7);
    for (int pair = 0; pair < 12; ++pair) {
        RecordBuilder older;
        older.EmptyEquipment().Battle(3);
        for (int i = 0; i < 300; ++i) older.Byte(random() % kRecordSize, random() % 256);
        // Starts as an equal copy and gets at most twelve new bytes. Half go anywhere in the
        // record and half among the 76 bytes from the first stock counter, which random places
        // would seldom hit.
        RecordBuilder newer = older;
        for (int i = 0; i < 6; ++i) {
            newer.Byte(random() % kRecordSize, random() % 256);
            newer.Stock(kStockFirstOffset + random() % 76, random() % 256);
        }
        older.WriteTo(folder_ / "OLD.BIN");
        newer.WriteTo(folder_ / "NEW.BIN");
        const Finished diff = Run({"--diff", folder_ / "OLD.BIN", folder_ / "NEW.BIN", "--json"});
        // Both sides are turned into sets of the same keys: "row/column" for a cell of the grid,
        // "stock" and a label, or the name of a text box. A set is needed because a level and its
        // points share a cell and give one mark for two changes.
        std::set<std::string> listed;
        const auto document = nlohmann::json::parse(diff.out);
        for (const auto& change : document["changes"]) {
            const std::string kind = change["kind"];
            // Row 0 of the grid is its header, so character 3 is in row 4. Changes that belong to
            // no character get 0, which their keys do not use.
            const int row =
                change.contains("character") ? int(change["character"]["index"]) + 1 : 0;
            if (kind == "level" || kind == "points") {
                const std::string ability = change["ability"];
                const auto at = std::find(kAbilityNames.begin(), kAbilityNames.end(), ability);
                // Column 0 holds the names and the abilities follow from column 1: a changed AP of
                // character 3 gives "4/1".
                listed.insert(std::to_string(row) + "/" +
                              std::to_string(1 + (at - kAbilityNames.begin())));
            } else if (kind == "loader") {
                listed.insert(std::to_string(row) + "/7");
            } else if (kind == "weapon") {
                // The loader is in column 7 and the slots count from 1, so WP1 to WP4 are columns
                // 8 to 11.
                listed.insert(std::to_string(row) + "/" + std::to_string(7 + int(change["slot"])));
            } else if (kind == "stock") {
                listed.insert("stock " + std::string(change["item"]));
            } else {
                // The remaining kinds serve as their own keys, so they must be spelled like the
                // names in `boxes` below.
                listed.insert(kind);
            }
        }
        // Computed in this process from the same two images, without going through the files, so
        // the program's answer is held against the code behind the view.
        const RecordCompare compare = CompareRecords(older.Image(), newer.Image());
        std::set<std::string> marked;
        const char* boxes[] = {"operation", "turn", "comment"};
        const ComparedText* texts[] = {&compare.operationName, &compare.turnOrFormation,
                                       &compare.comment};
        for (int box = 0; box < 3; ++box) {
            if (texts[box]->changed) marked.insert(boxes[box]);
        }
        // The header row and the column of names are searched as well: a mark there has no
        // counterpart in the list and would fail the comparison.
        for (int row = 0; row < kGridRows; ++row) {
            for (int col = 0; col < kGridColumns; ++col) {
                if (compare.cells[row][col].changed) {
                    marked.insert(std::to_string(row) + "/" + std::to_string(col));
                }
            }
        }
        for (const ComparedStockGroup& group : compare.stock) {
            for (const ComparedStock& row : group.rows) {
                if (row.changed) marked.insert("stock " + std::string(row.label));
            }
        }
        EXPECT_EQ(marked, listed) << "pair " << pair;
        // A random byte may happen to equal the old one or lie where nothing is shown, so a pair
        // without any visible change is possible and must then exit with 0.
        EXPECT_EQ(diff.exitCode, marked.empty() ? 0 : 1);
        // The count is of marked places, not of changes: a level and its points changed together
        // count as one.
        EXPECT_EQ(compare.changedItems, static_cast<int>(marked.size()));
    }
}

}  // namespace
}  // namespace pomu
