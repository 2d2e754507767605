// The report run against hostile records and file-system faults, with real files: every case
// ends with the right message and result, never reports a failure as success, and leaves the
// record exactly as it was.

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>

#include "record_builder.h"
#include "record_view.h"
#include "report_paths.h"
#include "report_run.h"

namespace pomu {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::RecordBuilder;
using test::TempFolder;

const std::string kNotFound(status_text::kRecordNotFound);
const std::string kCannotCreate(status_text::kCannotCreate);
const std::string kCannotClose(status_text::kCannotClose);

struct Outcome {
    int result;
    std::string status;
};

Outcome RunReports(const fs::path& chosen) {
    Outcome outcome{-1, "untouched"};
    const auto status = [&outcome](std::string_view text) { outcome.status = text; };
    outcome.result = WriteReports(PrepareFileNames(chosen, status), status);
    return outcome;
}

// Runs the report run as an unprivileged user when the tests run as root, since root writes
// through every permission bit; the child reports the result and the status line.
Outcome RunReportsUnprivileged(const fs::path& chosen) {
    if (::geteuid() != 0) return RunReports(chosen);
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) return {-2, "no user nobody"};
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {-2, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(99);
        const Outcome outcome = RunReports(chosen);
        const std::string message = std::to_string(outcome.result) + "\n" + outcome.status;
        (void)!::write(pipeFds[1], message.data(), message.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string message;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const auto newline = message.find('\n');
    if (newline == std::string::npos) return {-2, "child failed"};
    return {std::stoi(message.substr(0, newline)), message.substr(newline + 1)};
}

// A record's bytes and modification time, to check that nothing wrote it.
struct RecordState {
    explicit RecordState(const fs::path& path)
        : path_(path), bytes_(ReadFile(path)), time_(fs::last_write_time(path)) {}
    void ExpectUnchanged() const {
        EXPECT_EQ(ReadFile(path_), bytes_) << path_;
        EXPECT_EQ(fs::last_write_time(path_), time_) << path_;
    }

  private:
    fs::path path_;
    std::string bytes_;
    fs::file_time_type time_;
};

void ExpectCompleteReports(const fs::path& base) {
    const std::string dat = ReadFile(fs::path(base).replace_extension(".DAT"));
    EXPECT_EQ(std::count(dat.begin(), dat.end(), '\n'), 26);
    const std::string wpn = ReadFile(fs::path(base).replace_extension(".WPN"));
    EXPECT_EQ(std::count(wpn.begin(), wpn.end(), '\n'), 23);
    const std::string zst = ReadFile(fs::path(base).replace_extension(".ZST"));
    EXPECT_EQ(std::count(zst.begin(), zst.end(), '\n'), 44);
}

class FileSystemFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        record_ = folder_ / "RECORD01.BIN";
        RecordBuilder().Text(4, "OP").WriteTo(record_);
        // Old timestamps make any write visible in the modification time.
        fs::last_write_time(record_, fs::last_write_time(record_) - std::chrono::hours(1));
    }
    TempFolder folder_;
    fs::path record_;
};

TEST_F(FileSystemFaults, MissingRecordOrARecordThatIsAFolder) {
    EXPECT_EQ(RunReports(folder_ / "RECORD02.BIN").status, kNotFound);
    fs::create_directory(folder_ / "RECORD03.BIN");
    const Outcome outcome = RunReports(folder_ / "RECORD03.BIN");
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.status, kNotFound);
    EXPECT_FALSE(fs::exists(folder_ / "RECORD03.DAT"));
}

TEST_F(FileSystemFaults, FolderNotWritable) {
    const RecordState before(record_);
    fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    const Outcome outcome = RunReportsUnprivileged(record_);
    fs::permissions(folder_.Path(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.status, kCannotCreate);
    EXPECT_FALSE(fs::exists(folder_ / "RECORD01.DAT"));
    before.ExpectUnchanged();
}

TEST_F(FileSystemFaults, ExistingReadOnlyReports) {
    const RecordState before(record_);
    fs::permissions(folder_.Path(), fs::perms::all);  // writable for everyone
    for (const char* report : {"RECORD01.DAT", "RECORD01.WPN", "RECORD01.ZST"}) {
        test::WriteFile(folder_ / report, "old");
        fs::permissions(folder_ / report,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const Outcome outcome = RunReportsUnprivileged(record_);
        EXPECT_EQ(outcome.result, 1) << report;
        EXPECT_EQ(outcome.status, kCannotCreate) << report;
        EXPECT_EQ(ReadFile(folder_ / report), "old") << report;
        fs::permissions(folder_ / report, fs::perms::owner_all, fs::perm_options::add);
        fs::remove(folder_ / report);
        for (const char* other : {"RECORD01.DAT", "RECORD01.WPN", "RECORD01.ZST"}) {
            fs::remove(folder_ / other);  // may have been written by the unprivileged run
        }
    }
    before.ExpectUnchanged();
}

TEST_F(FileSystemFaults, ReportNamesTakenByFoldersOrFailingOnClose) {
    const RecordState before(record_);
    struct Case {
        const char* report;
        bool fullDevice;
        const std::string& message;
    };
    const Case cases[] = {
        {"RECORD01.DAT", false, kCannotCreate}, {"RECORD01.WPN", false, kCannotCreate},
        {"RECORD01.ZST", false, kCannotCreate}, {"RECORD01.DAT", true, kCannotClose},
        {"RECORD01.WPN", true, kCannotClose},   {"RECORD01.ZST", true, kCannotClose},
    };
    for (const Case& c : cases) {
        if (c.fullDevice && !fs::exists("/dev/full")) continue;
        for (const char* old : {"RECORD01.DAT", "RECORD01.WPN", "RECORD01.ZST"}) {
            fs::remove(folder_ / old);
        }
        if (c.fullDevice) {
            fs::create_symlink("/dev/full", folder_ / c.report);
        } else {
            fs::create_directory(folder_ / c.report);
        }
        const Outcome outcome = RunReports(record_);
        EXPECT_EQ(outcome.result, 1) << c.report;
        EXPECT_EQ(outcome.status, c.message) << c.report << " " << c.fullDevice;
        fs::remove(folder_ / c.report);
    }
    before.ExpectUnchanged();
}

TEST_F(FileSystemFaults, UnusualButValidPaths) {
    const std::string longFolder = std::string(120, 'a') + "/" + std::string(120, 'b');
    const fs::path paths[] = {
        folder_ / longFolder / "RECORD01.BIN",     // longer than 255 characters
        folder_ / "save games" / "RECORD 01.BIN",  // spaces
        folder_ / "セーブ" / "記録01.BIN",         // UTF-8 Japanese
        folder_ / "v1.2.3" / "RECORD.01.old.BIN",  // several dots
    };
    for (const fs::path& path : paths) {
        fs::create_directories(path.parent_path());
        RecordBuilder().Text(4, "OP").WriteTo(path);
        const RecordState before(path);
        const Outcome outcome = RunReports(path);
        EXPECT_EQ(outcome.result, 0) << path;
        EXPECT_EQ(outcome.status, "") << path;
        ExpectCompleteReports(path);
        before.ExpectUnchanged();
    }
    EXPECT_GT(paths[0].string().size(), 255u);
}

TEST_F(FileSystemFaults, RecordThatIsASymbolicLink) {
    const RecordState before(record_);
    fs::create_directory(folder_ / "links");
    fs::create_symlink(record_, folder_ / "links" / "RECORD05.BIN");
    const Outcome outcome = RunReports(folder_ / "links" / "RECORD05.BIN");
    EXPECT_EQ(outcome.result, 0);
    ExpectCompleteReports(folder_ / "links" / "RECORD05.BIN");  // beside the link
    EXPECT_FALSE(fs::exists(folder_ / "RECORD01.DAT"));
    before.ExpectUnchanged();
}

// --- Hostile records -----------------------------------------------------------------------

std::string Random(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

TEST(HostileRecords, EveryOneGivesReportsAndAView) {
    const std::pair<const char*, std::string> records[] = {
        {"empty", ""},
        {"one byte", "\x0A"},
        {"9284 bytes", Random(9284, 1)},
        {"9285 bytes", Random(9285, 2)},
        {"9286 bytes", Random(9286, 3)},
        {"all zero", std::string(9285, '\0')},
        {"all 0xFF", std::string(9285, '\xFF')},
        {"random 1", Random(9285, 4)},
        {"random 2", Random(20000, 5)},
    };
    for (const auto& [name, bytes] : records) {
        TempFolder folder;
        test::WriteFile(folder / "RECORD01.BIN", bytes);
        const RecordState before(folder / "RECORD01.BIN");
        const Outcome outcome = RunReports(folder / "RECORD01.BIN");
        EXPECT_EQ(outcome.result, 0) << name;
        ExpectCompleteReports(folder / "RECORD01.BIN");
        const auto image = LoadRecord(folder / "RECORD01.BIN");
        ASSERT_TRUE(image.has_value()) << name;
        const RecordViewTexts view = BuildRecordView(*image);
        EXPECT_EQ(view.cells[21][0].size(), 7u) << name;
        before.ExpectUnchanged();
    }
}

// Bytes this process has read through read() calls so far (Linux).
long long BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = -1;
    while (io >> key >> value) {
        if (key == "rchar:") return value;
    }
    return -1;
}

TEST(HostileRecords, ATenMegabyteFileIsReadOnlyAsFarAsTheImage) {
    TempFolder folder;
    test::WriteFile(folder / "RECORD01.BIN", std::string(10 * 1024 * 1024, '\x33'));
    // Reading /proc/self/io counts too: measure what one look costs, then the load.
    const long long first = BytesReadSoFar();
    if (first < 0) GTEST_SKIP() << "no /proc/self/io";
    const long long start = BytesReadSoFar();
    const long long lookCost = start - first;
    const auto image = LoadRecord(folder / "RECORD01.BIN");
    const long long read = BytesReadSoFar() - start - lookCost;
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ((*image)[9284], 0x33);
    EXPECT_EQ(read, kRecordSize);
}

}  // namespace
}  // namespace pomu
