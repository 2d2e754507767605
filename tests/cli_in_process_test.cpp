// pomu-report's options and batch run in-process: argument lists in, exit status and output out.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/options.h"
#include "l10n/catalogue.h"
#include "support/record_builder.h"
#include "tests/test_files.h"
#include "text/path_text.h"

namespace pomu::cli {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// --- Options -------------------------------------------------------------------------------

struct ParseCase {
    // Also the test's name through the generator below, so it must be unique and keep to letters,
    // digits and underscores.
    const char* name;
    std::vector<fs::path> arguments;
    Parse parse;
    // Compared in every case, not just on a usage error: for a run, help or version the translated
    // message has to come out empty.
    std::string error;           // on a usage error
    Mode mode = Mode::kReports;  // when it runs
    // Set where --json qualifies another mode, --series as well as --diff. {"--json", "x"} expects
    // Mode::kJson and false here; {"--json", "--series", "a", "b"} expects Mode::kSeries and true.
    bool diffAsJson = false;
    std::vector<fs::path> files = {};
};

class Arguments : public ::testing::TestWithParam<ParseCase> {};

// The first argument that settles the outcome wins: {"x", "--help", "--bogus"} gives kHelp and
// --bogus is never complained of, while {"--view", "--csv", "--help"} is a usage error because the
// clash is met before --help.
TEST_P(Arguments, AreReadInOrderUntilTheFirstThatEndsTheReading) {
    const ParseCase& c = GetParam();
    const ParsedArguments parsed = ParseArguments(c.arguments);
    EXPECT_EQ(parsed.parse, c.parse);
    // The message is a template with its value kept apart; translating it with errorValue filled
    // in checks both, as in "unknown option --frobnicate".
    EXPECT_EQ(l10n::Translate(l10n::Language::kEnglish, parsed.error, {parsed.errorValue}),
              c.error);
    if (c.parse != Parse::kRun) return;
    EXPECT_EQ(parsed.options.mode, c.mode);
    EXPECT_EQ(parsed.options.json, c.diffAsJson);
    EXPECT_EQ(parsed.options.files, c.files);
}

const std::string kChooseOne =
    "choose one of --view, --json, --csv, --diff, --remember, --history, --history-export and "
    "--series";
const std::string kOutputDirAlone = "--output-dir goes with writing reports";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Arguments, ::testing::Values(
    ParseCase{"nothing", {}, Parse::kUsageError, "no record given"},
    ParseCase{"unknown", {"--frobnicate", "x"}, Parse::kUsageError, "unknown option --frobnicate"},
    ParseCase{"two_modes", {"--view", "--csv", "x"}, Parse::kUsageError, kChooseOne},
    ParseCase{"json_and_view", {"--json", "--view", "x"}, Parse::kUsageError, kChooseOne},
    ParseCase{"json_and_csv", {"x", "--csv", "--json"}, Parse::kUsageError, kChooseOne},
    ParseCase{"diff_of_one", {"--diff", "a"}, Parse::kUsageError,
              "--diff takes two records, OLD and NEW"},
    ParseCase{"diff_of_three", {"--diff", "a", "b", "c"}, Parse::kUsageError,
              "--diff takes two records, OLD and NEW"},
    ParseCase{"diff_with_list", {"--diff", "a", "b", "--files-from", "l"}, Parse::kUsageError,
              "--diff takes two records, OLD and NEW"},
    ParseCase{"output_dir_without_folder", {"x", "--output-dir"}, Parse::kUsageError,
              "--output-dir needs a folder"},
    ParseCase{"files_from_without_file", {"--files-from"}, Parse::kUsageError,
              "--files-from needs a file"},
    ParseCase{"nul_without_list", {"-0", "x"}, Parse::kUsageError, "-0 goes with --files-from"},
    ParseCase{"output_dir_with_view", {"--view", "--output-dir", "d", "x"}, Parse::kUsageError,
              kOutputDirAlone},
    ParseCase{"output_dir_with_diff", {"--diff", "a", "b", "--output-dir", "d"},
              Parse::kUsageError, kOutputDirAlone},
    ParseCase{"clash_before_help", {"--view", "--csv", "--help"}, Parse::kUsageError, kChooseOne},
    ParseCase{"help_before_unknown", {"x", "--help", "--bogus"}, Parse::kHelp, ""},
    ParseCase{"short_help", {"-h"}, Parse::kHelp, ""},
    ParseCase{"version", {"--version", "--view"}, Parse::kVersion, ""},
    ParseCase{"reports", {"a", "b"}, Parse::kRun, "", Mode::kReports, false, {"a", "b"}},
    ParseCase{"after_double_dash", {"--", "--view", "-h"}, Parse::kRun, "", Mode::kReports, false,
              {"--view", "-h"}},
    ParseCase{"single_dash_is_a_name", {"-"}, Parse::kRun, "", Mode::kReports, false, {"-"}},
    ParseCase{"view_twice", {"--view", "x", "--view"}, Parse::kRun, "", Mode::kView, false, {"x"}},
    ParseCase{"json", {"--json", "x"}, Parse::kRun, "", Mode::kJson, false, {"x"}},
    ParseCase{"csv", {"--csv", "x"}, Parse::kRun, "", Mode::kCsv, false, {"x"}},
    ParseCase{"diff_as_json", {"--json", "a", "--diff", "b"}, Parse::kRun, "", Mode::kDiff, true,
              {"a", "b"}},
    ParseCase{"series_as_json", {"--json", "--series", "a", "b"}, Parse::kRun, "", Mode::kSeries,
              true, {"a", "b"}},
    ParseCase{"series_of_history", {"--history", "a", "--series"}, Parse::kRun, "", Mode::kSeries,
              false, {"a"}},
    ParseCase{"series_of_history_of_two", {"--series", "--history", "a", "b"}, Parse::kUsageError,
              "--history takes one RECORD"},
    ParseCase{"series_and_view", {"--series", "--view", "a"}, Parse::kUsageError, kChooseOne},
    ParseCase{"list_only", {"--files-from", "-", "-0"}, Parse::kRun, "", Mode::kReports}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(Arguments, KeepTheirValues) {
    // An option that needs a value takes the next argument whatever it is: "--view" becomes the
    // folder, the first "-0" the list's name, and the second "-0", with nothing waiting for a
    // value, the option. No record is named, yet the parse is kRun, since --files-from stands in
    // for one.
    const ParsedArguments parsed =
        ParseArguments({"--output-dir", "--view", "--files-from", "-0", "-0"});
    // Stops here on failure, as comparing the options of arguments that did not parse would only
    // add misleading mismatches.
    ASSERT_EQ(parsed.parse, Parse::kRun) << parsed.error.source;
    EXPECT_EQ(parsed.options.outputDir, fs::path("--view"));  // a value, whatever it looks like
    EXPECT_EQ(parsed.options.filesFrom, fs::path("-0"));
    EXPECT_TRUE(parsed.options.nulSeparated);
}

// --- The program ---------------------------------------------------------------------------

struct Ran {
    // As the tests here expect it: 0 for success, 1 for a missing record, a folder without records
    // or a diff that found changes, 2 for a usage error or a diff that lacks a record.
    int exitCode;
    std::string out;
    std::string err;
};

// pomu-report in-process, speaking English unless --lang says otherwise.
Ran RunWith(const std::vector<fs::path>& arguments, const std::string& standardInput = {}) {
    Ran run{0, {}, {}};
    std::istringstream in(standardInput);
    // The writer passed in collects the text by stream instead of printing it, appending because
    // output may come in several pieces. It refers to the local run, which outlives the call. The
    // string stream takes the place of standard input, where "--files-from -" reads its list.
    run.exitCode = RunReport(
        arguments, l10n::Language::kEnglish,
        [&run](Stream stream, std::string_view text) {
            (stream == Stream::kOut ? run.out : run.err) += text;
        },
        in);
    return run;
}

std::string Utf8Of(const fs::path& path) { return Utf8(path); }

const std::string kNotFound = "Record file not found (No such file or directory)\n";

TEST(Program, AnswersHelpVersionAndUsageErrors) {
    const Ran help = RunWith({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, kUsage.source);
    // rfind from position 0 can match at the start alone, so this checks the prefix and leaves the
    // version itself open.
    EXPECT_EQ(RunWith({"--version"}).out.rfind("pomu-report ", 0), 0u);
    const Ran wrong = RunWith({"--view", "--csv", "x"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err,
              "pomu-report: " + kChooseOne + "\nTry 'pomu-report --help' for more information.\n");
}

// Each case: the arguments (names in the folder made below), standard input, and the first
// line of each record viewed, in order, with the failures said.
struct BatchCase {
    const char* name;
    std::vector<std::string> arguments;  // "@NAME" is NAME in the folder
    // Here "@" is replaced wherever it occurs, by the folder with its separator. The NUL-separated
    // case gives its length, since a plain literal would end at the first NUL: twice 13 characters
    // and a NUL make 28.
    std::string standardInput;
    int exitCode;
    // In order of first mention: {"@", "@RECORD02.BIN", "@RECORD01.DAT"} yields ONE, TWO, LOWER,
    // since the folder already brought in the records that the other two arguments lead to.
    std::vector<std::string> operations;
    std::vector<std::string> missing;  // names said to be missing, in order
};

class BatchRun : public ::testing::TestWithParam<BatchCase> {};

// The records differ in their operation names, which head each view, so standard output shows
// which files were read, in which order and whether one came twice. Standard error is then
// compared whole, so a message too many fails as well.
TEST_P(BatchRun, ViewsEachRecordOnceAndSaysWhatIsMissing) {
    TempFolder folder;
    RecordBuilder().OperationName("ONE").WriteTo(folder / "RECORD01.BIN");
    RecordBuilder().OperationName("TWO").WriteTo(folder / "RECORD02.BIN");
    // Asked for as RECORD03.WPN in another_letter_case: neither the letter case nor the ending has
    // to match the file's.
    RecordBuilder().OperationName("LOWER").WriteTo(folder / "record03.bin");
    // Listing "@" passes over it without a message: folder_then_its_records expects status 0 and
    // nothing on standard error.
    fs::create_directory(folder / "RECORD04.BIN");  // a folder named like a record
    const auto path = [&folder](const std::string& name) {
        return name.starts_with('@') ? folder / name.substr(1) : fs::path(name);
    };
    std::vector<fs::path> arguments = {"--view"};
    for (const std::string& argument : GetParam().arguments) arguments.push_back(path(argument));
    std::string input = GetParam().standardInput;
    std::string inFolder = Utf8Of(folder / "@");  // the folder and its separator
    // Joining the folder with "@" and dropping that character leaves the folder with the
    // platform's own separator at its end, so "@RECORD02.BIN" becomes a full path.
    inFolder.pop_back();
    // Each round must remove one mark for the loop to end, which requires a folder path without
    // "@" in it.
    for (std::size_t at; (at = input.find('@')) != std::string::npos;) {
        input.replace(at, 1, inFolder);
    }

    const Ran run = RunWith(arguments, input);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    std::vector<std::string> operations;  // the first of each record's 25 lines
    std::istringstream lines(run.out);
    int line = 0;
    for (std::string text; std::getline(lines, text); ++line) {
        if (line % 26 == 0) operations.push_back(text);
    }
    EXPECT_EQ(operations, GetParam().operations);
    std::string err;
    for (const std::string& name : GetParam().missing) {
        err += "pomu-report: " + Utf8Of(path(name)) + ": " + kNotFound;
    }
    EXPECT_EQ(run.err, err);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BatchRun, ::testing::Values(
    BatchCase{"folder_then_its_records", {"@", "@RECORD02.BIN", "@RECORD01.DAT"}, "", 0,
              {"ONE", "TWO", "LOWER"}, {}},
    BatchCase{"another_letter_case", {"@RECORD03.WPN", "@Record02.bin"}, "", 0,
              {"LOWER", "TWO"}, {}},
    BatchCase{"missing_and_going_on", {"@RECORD05.BIN", "@RECORD01.BIN"}, "", 1, {"ONE"},
              {"@RECORD05.BIN"}},
    BatchCase{"list_on_standard_input", {"--files-from", "-"},
              "@RECORD02.BIN\r\n\n@RECORD06.BIN\n@RECORD01.BIN", 1, {"TWO", "ONE"},
              {"@RECORD06.BIN"}},
    BatchCase{"list_separated_by_nul", {"--files-from", "-", "-0"},
              std::string("@RECORD01.BIN\0@RECORD01.BIN\0", 28), 0, {"ONE"}, {}}),
    [](const ::testing::TestParamInfo<BatchCase>& info) { return std::string(info.param.name); });
// clang-format on

// A folder that holds no record (here one named like a record) is no success: it is said.
TEST(Program, AFolderWithoutRecordsIsSaid) {
    TempFolder folder;
    fs::create_directory(folder / "RECORD04.BIN");
    const Ran run = RunWith({"--view", folder / "RECORD04.BIN"}, "");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "pomu-report: " + Utf8Of(folder / "RECORD04.BIN") +
                           ": no records (RECORD*.BIN)\n");
    EXPECT_EQ(run.out, "");
}

TEST(Program, DiffExitsLikeDiff) {
    TempFolder folder;
    RecordBuilder().OperationName("A").WriteTo(folder / "RECORD01.BIN");
    RecordBuilder().OperationName("B").WriteTo(folder / "record02.bin");
    // No RECORD01.DAT was written: the name leads to the same record as RECORD01.BIN, which is
    // thus compared with itself.
    EXPECT_EQ(RunWith({"--diff", folder / "RECORD01.BIN", folder / "RECORD01.DAT"}).exitCode, 0);
    const Ran changed = RunWith({"--diff", folder / "RECORD01.BIN", folder / "RECORD02.BIN"});
    EXPECT_EQ(changed.exitCode, 1);
    EXPECT_EQ(changed.out, "operation: A -> B\n");
    const Ran missing = RunWith({"--diff", folder / "RECORD01.BIN", folder / "RECORD09.BIN"});
    // A missing record gives 2 here and 1 when viewing, because for a diff 1 already means that
    // the records differ.
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "pomu-report: " + Utf8Of(folder / "RECORD09.BIN") + ": " + kNotFound);
}

// Each message in the language asked for (--lang), the names and the system's reasons as they
// are; the reports' words never change (see CommandLine.SpeaksTheLanguageAskedFor).
struct SpokenCase {
    const char* name;
    std::vector<fs::path> arguments;  // "@" stands for the test's folder
    int exitCode;
    std::string err;  // "@" stands for the test's folder
};

class Spoken : public ::testing::TestWithParam<SpokenCase> {};

// --lang may come before or after the record (record_looked_for_ja has it last) and governs usage
// errors too. When its value is refused or left out, the message is in English, the language that
// RunWith passes in.
TEST_P(Spoken, MessagesInTheLanguageAskedFor) {
    TempFolder folder;
    fs::create_directory(folder / "empty");
    // Unlike in BatchCase, "@" stands for the folder without a separator, hence "@/RECORD05.BIN"
    // in the cases. The text is taken by value because it is edited in place, and here too the
    // folder's own path must hold no "@".
    const auto at = [&folder](std::string text) {
        for (std::size_t mark; (mark = text.find('@')) != std::string::npos;) {
            text.replace(mark, 1, Utf8Of(folder.Path()));
        }
        return text;
    };
    std::vector<fs::path> arguments;
    for (const fs::path& argument : GetParam().arguments) arguments.push_back(at(Utf8Of(argument)));
    const Ran run = RunWith(arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_EQ(run.err, at(GetParam().err));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Languages, Spoken, ::testing::Values(
    SpokenCase{"record_missing_ja", {"--lang", "ja", "@/RECORD05.BIN"}, 1,
               "pomu-report: @/RECORD05.BIN: シナリオファイルが見つかりません (No such file or directory)\n"},
    SpokenCase{"record_missing_en", {"--lang", "en", "@/RECORD05.BIN"}, 1,
               "pomu-report: @/RECORD05.BIN: Record file not found (No such file or directory)\n"},
    SpokenCase{"record_looked_for_ja", {"@/mysave", "--lang", "ja"}, 1,
               "pomu-report: @/mysave: 記録 @/mysave.BIN がありません (No such file or directory)\n"},
    SpokenCase{"folder_without_records_ja", {"--lang", "ja", "@/empty"}, 1,
               "pomu-report: @/empty: 記録がありません (RECORD*.BIN)\n"},
    SpokenCase{"usage_error_ja", {"--lang", "ja", "--view", "--csv", "x"}, 2,
               "pomu-report: --view、--json、--csv、--diff、--remember、--history、--history-export、"
               "--series のどれか一つを選んでください\n詳しくは 'pomu-report --help' をご覧ください。\n"},
    SpokenCase{"unknown_option_ja", {"--lang", "ja", "--frob"}, 2,
               "pomu-report: 知らないオプションです: --frob\n詳しくは 'pomu-report --help' をご覧ください。\n"},
    SpokenCase{"no_such_language", {"--lang", "fr", "x"}, 2,
               "pomu-report: --lang takes ja or en\nTry 'pomu-report --help' for more information.\n"},
    SpokenCase{"no_language_given", {"x", "--lang"}, 2,
               "pomu-report: --lang takes ja or en\nTry 'pomu-report --help' for more information.\n"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Program, GivesItsHelpInTheLanguageAskedFor) {
    const Ran japanese = RunWith({"--lang", "ja", "--help"});
    EXPECT_EQ(japanese.exitCode, 0);
    EXPECT_EQ(japanese.out.rfind("Usage: pomu-report", 0), 0u);
    // This heading belongs to the translation, so finding it proves that the help was not left in
    // English.
    EXPECT_NE(japanese.out.find("終了コード: "), std::string::npos);
    // Option names and their column stay untranslated: the spaces behind LANGUAGE are matched as
    // well.
    EXPECT_NE(japanese.out.find("  --lang LANGUAGE    "), std::string::npos);
    EXPECT_EQ(RunWith({"--lang", "en", "--help"}).out, kUsage.source);
}

}  // namespace
}  // namespace pomu::cli
