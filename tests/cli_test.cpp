// Runs the pomu-report executable and checks its exit codes, messages and output.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#endif

#include "support/record_builder.h"
#include "tests/test_files.h"

namespace pomu {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempFolder;

struct Result {
    int exitCode;
    std::string out;
    std::string err;
};

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Runs pomu-report through the platform's shell with the given arguments (options or paths),
// standard output and error going to files and nothing on standard input.
class CommandLine : public ::testing::Test {
  protected:
    Result Run(const std::vector<fs::path>& arguments) {
        const fs::path out = folder_ / "stdout.txt", err = folder_ / "stderr.txt";
#ifdef _WIN32
        // cmd.exe takes the line between the first and the last quote: quote it all once more.
        std::wstring command = L"\"" + Quote(fs::path(POMU_REPORT_EXE));
        for (const fs::path& argument : arguments) command += L" " + Quote(argument);
        command += L" >" + Quote(out) + L" 2>" + Quote(err) + L" <NUL\"";
        const int exitCode = _wsystem(command.c_str());
#else
        // Bounded, so that a run that waits for good fails instead of holding up the tests.
        std::string command = "timeout 30 " + Quote(fs::path(POMU_REPORT_EXE));
        for (const fs::path& argument : arguments) command += " " + Quote(argument);
        command += " >" + Quote(out) + " 2>" + Quote(err) + " </dev/null";
        const int status = std::system(command.c_str());
        const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
        return {exitCode, ReadFile(out), ReadFile(err)};
    }
    static fs::path::string_type Quote(const fs::path& path) {
#ifdef _WIN32
        return L"\"" + path.native() + L"\"";
#else
        return "'" + path.native() + "'";
#endif
    }

    TempFolder folder_;
};

TEST_F(CommandLine, UsageHelpAndVersion) {
    EXPECT_EQ(Run({}).exitCode, 2);
    const Result unknown = Run({"--frobnicate", "x"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("unknown option --frobnicate"), std::string::npos);
    const Result help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: pomu-report"), std::string::npos);
    const Result version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("pomu-report ", 0), 0u);
}

TEST_F(CommandLine, WritesReportsAndGoesOnAfterAFailure) {
    RecordBuilder().Text(4, "OP").Formation().WriteTo(folder_ / "RECORD01.BIN");
    RecordBuilder().Text(4, "OQ").Battle(1).WriteTo(folder_ / "RECORD03.BIN");
    const Result result =
        Run({folder_ / "RECORD01.BIN", folder_ / "RECORD02.BIN", folder_ / "RECORD03.BIN"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, Utf8(folder_ / "RECORD02.BIN") +
                              ": \xE3\x82\xB7\xE3\x83\x8A\xE3\x83\xAA\xE3\x82\xAA\xE3\x83\x95\xE3"
                              "\x82\xA1\xE3\x82\xA4\xE3\x83\xAB\xE3\x81\x8C\xE8\xA6\x8B\xE3\x81\xA4"
                              "\xE3\x81\x8B\xE3\x82\x8A\xE3\x81\xBE\xE3\x81\x9B\xE3\x82\x93\n");
    EXPECT_EQ(ReadFile(folder_ / "RECORD01.DAT").substr(0, 9), "OP   \x95\xD2\x90\xAC");
    EXPECT_EQ(ReadFile(folder_ / "RECORD03.WPN").substr(0, 6), "OQ   2");
    EXPECT_TRUE(fs::exists(folder_ / "RECORD03.ZST"));
    EXPECT_EQ(Run({folder_ / "RECORD01.BIN"}).exitCode, 0);
}

TEST_F(CommandLine, JapaneseFolderNamesWithSpaces) {
    const fs::path folder = folder_.Path() / u8"セーブ データ";
    fs::create_directories(folder);
    RecordBuilder().OperationName("OP").Formation().WriteTo(folder / "RECORD01.BIN");
    const Result result = Run({folder / "RECORD01.BIN", folder / "RECORD02.BIN"});
    EXPECT_EQ(result.exitCode, 1);
    const std::string prefix = Utf8(folder / "RECORD02.BIN") + ": ";
    EXPECT_EQ(result.err.substr(0, prefix.size()), prefix);
    EXPECT_EQ(ReadFile(folder / "RECORD01.DAT").substr(0, 9), "OP   \x95\xD2\x90\xAC");
    EXPECT_TRUE(fs::exists(folder / "RECORD01.ZST"));
}

TEST_F(CommandLine, ViewPrintsTheWindowsTextsAsUtf8) {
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
    const Result result = Run({"--view", folder_ / "RECORD01.DAT", folder_ / "RECORD02.BIN"});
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
    const auto blank = result.out.find("\n\n");
    ASSERT_NE(blank, std::string::npos);
    EXPECT_EQ(std::count(result.out.begin(), result.out.begin() + blank + 1, '\n'), 25);
    EXPECT_EQ(result.out.substr(blank + 2, 1 + second.size()), "\n" + second);
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 51);
}

#ifndef _WIN32
TEST_F(CommandLine, AFifoNamedLikeARecordDoesNotHoldUpTheBatch) {
    ASSERT_EQ(::mkfifo((folder_ / "RECORD01.BIN").c_str(), 0600), 0);
    RecordBuilder().OperationName("OP").WriteTo(folder_ / "RECORD02.BIN");
    for (const bool view : {false, true}) {
        std::vector<fs::path> arguments = {folder_ / "RECORD01.BIN", folder_ / "RECORD02.BIN"};
        if (view) arguments.insert(arguments.begin(), "--view");
        const Result result = Run(arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err.substr(0, (folder_ / "RECORD01.BIN").native().size() + 2),
                  (folder_ / "RECORD01.BIN").native() + ": ");
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
    }
    EXPECT_TRUE(fs::exists(folder_ / "RECORD02.ZST"));
}
#endif

TEST_F(CommandLine, ViewOfAMissingRecordFails) {
    const Result result = Run({"--view", folder_ / "RECORD09.BIN"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("RECORD09.BIN: "), std::string::npos);
}

}  // namespace
}  // namespace pomu
