// The report run against hostile records and file-system faults, with real files: every case
// ends with the right message and result, never reports a failure as success, and leaves the
// record exactly as it was.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>

#ifndef _WIN32
#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#endif

#ifdef __linux__
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cstddef>
#endif

#include "record/record_file.h"
#include "record/system_calls.h"
#include "record/system_folder.h"
#include "reports/record_view.h"
#include "reports/report_paths.h"
#include "reports/report_run.h"
#include "support/record_builder.h"
#include "tests/test_files.h"

namespace pomu {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempFolder;

Outcome RunReports(const fs::path& chosen) {
    return WriteReports(PrepareFileNames(chosen)).outcome;
}

#ifdef _WIN32
// Windows honours the read-only attribute even for administrators. Wine run by root on Linux
// does not: there the check cannot be made.
Outcome RunReportsUnprivileged(const fs::path& chosen) { return RunReports(chosen); }

bool ReadOnlyFilesCanBeWritten(const fs::path& folder) {
    const fs::path probe = folder / "read-only probe";
    test::WriteFile(probe, "x");
    fs::permissions(probe, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const bool writable = std::ofstream(probe, std::ios::app).is_open();
    fs::permissions(probe, fs::perms::owner_all, fs::perm_options::add);
    fs::remove(probe);
    return writable;
}
#else
// Runs the report run in a child process prepared by `prepare` (which gives false when it
// cannot); the child reports the outcome through a pipe.
Outcome RunReportsInChild(const fs::path& chosen, bool (*prepare)()) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        ADD_FAILURE() << "no pipe";
        return Outcome::kSuccess;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        if (!prepare()) ::_exit(99);
        const char code = static_cast<char>(RunReports(chosen));
        (void)!::write(pipeFds[1], &code, 1);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    char code = -1;
    const bool got = ::read(pipeFds[0], &code, 1) == 1;
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!got) ADD_FAILURE() << "the child process reported nothing";
    return got ? static_cast<Outcome>(code) : Outcome::kSuccess;
}

// As an unprivileged user when the tests run as root, since root writes through every
// permission bit.
Outcome RunReportsUnprivileged(const fs::path& chosen) {
    if (::geteuid() != 0) return RunReports(chosen);
    return RunReportsInChild(chosen, [] {
        const passwd* nobody = ::getpwnam("nobody");
        return nobody != nullptr && ::setgid(nobody->pw_gid) == 0 && ::setuid(nobody->pw_uid) == 0;
    });
}

// With files limited to 1000 bytes: the character reports' writes fail, as on a full disk.
Outcome RunReportsOnAFullDisk(const fs::path& chosen) {
    return RunReportsInChild(chosen, [] {
        const rlimit limit{1000, 1000};
        return ::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    });
}

// Runs `run`, which must not wait on `fifo`; should it wait, a writer releases it after a few
// seconds and the test fails instead of hanging.
template <typename Run>
void ExpectNoWaitOn(const fs::path& fifo, Run run) {
    auto done = std::async(std::launch::async, run);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return done.get();
    ADD_FAILURE() << "waited on the FIFO " << fifo;
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    (void)!::write(writer, "x", 1);
    done.wait();
    ::close(writer);
}
#endif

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
    EXPECT_EQ(RunReports(folder_ / "RECORD02.BIN"), Outcome::kRecordNotFound);
    fs::create_directory(folder_ / "RECORD03.BIN");
    EXPECT_EQ(RunReports(folder_ / "RECORD03.BIN"), Outcome::kRecordNotFound);
    EXPECT_FALSE(fs::exists(folder_ / "RECORD03.DAT"));
}

#ifndef _WIN32  // a folder's read-only attribute does not stop new files on Windows
TEST_F(FileSystemFaults, FolderNotWritable) {
    const RecordState before(record_);
    fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    const Outcome outcome = RunReportsUnprivileged(record_);
    fs::permissions(folder_.Path(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(outcome, Outcome::kCannotCreate);
    EXPECT_FALSE(fs::exists(folder_ / "RECORD01.DAT"));
    before.ExpectUnchanged();
}
#endif

TEST_F(FileSystemFaults, ExistingReadOnlyReports) {
#ifdef _WIN32
    if (ReadOnlyFilesCanBeWritten(folder_.Path())) {
        GTEST_SKIP() << "this system writes read-only files (Wine run by root)";
    }
#endif
    const RecordState before(record_);
    fs::permissions(folder_.Path(), fs::perms::all);  // writable for everyone
    for (const char* report : {"RECORD01.DAT", "RECORD01.WPN", "RECORD01.ZST"}) {
        test::WriteFile(folder_ / report, "old");
        fs::permissions(folder_ / report,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(RunReportsUnprivileged(record_), Outcome::kCannotCreate) << report;
        EXPECT_EQ(ReadFile(folder_ / report), "old") << report;
        fs::permissions(folder_ / report, fs::perms::owner_all, fs::perm_options::add);
        fs::remove(folder_ / report);
        for (const char* other : {"RECORD01.DAT", "RECORD01.WPN", "RECORD01.ZST"}) {
            fs::remove(folder_ / other);  // may have been written by the unprivileged run
        }
    }
    before.ExpectUnchanged();
}

TEST_F(FileSystemFaults, ReportNamesTakenByFoldersDevicesOrFifos) {
    const RecordState before(record_);
    enum Kind { kFolder, kDevice, kFifo };
    for (const Kind kind : {kFolder, kDevice, kFifo}) {
#ifdef _WIN32
        if (kind != kFolder) continue;
#endif
        for (const char* report : {"RECORD01.DAT", "RECORD01.WPN", "RECORD01.ZST"}) {
            for (const char* old : {"RECORD01.DAT", "RECORD01.WPN", "RECORD01.ZST"}) {
                fs::remove(folder_ / old);
            }
            const fs::path path = folder_ / report;
            if (kind == kFolder) fs::create_directory(path);
#ifndef _WIN32
            if (kind == kDevice) fs::create_symlink("/dev/full", path);
            if (kind == kFifo) {
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            }
#endif
            EXPECT_EQ(RunReports(record_), Outcome::kCannotCreate) << report << " " << kind;
            fs::remove(path);
        }
    }
    before.ExpectUnchanged();
}

#ifndef _WIN32
TEST_F(FileSystemFaults, ReportsThatCannotBeWrittenWholeFailOnClose) {
    const RecordState before(record_);
    EXPECT_EQ(RunReportsOnAFullDisk(record_), Outcome::kCannotClose);
    // No report half-written: none where there was none, the old one kept whole where there was
    // one, and no temporary left behind.
    EXPECT_FALSE(fs::exists(folder_ / "RECORD01.DAT"));
    EXPECT_FALSE(fs::exists(folder_ / "RECORD01.ZST"));  // the stock report not touched
    test::WriteFile(folder_ / "RECORD01.DAT", "old ability report");
    test::WriteFile(folder_ / "RECORD01.WPN", "old equipment report");
    EXPECT_EQ(RunReportsOnAFullDisk(record_), Outcome::kCannotClose);
    EXPECT_EQ(ReadFile(folder_ / "RECORD01.DAT"), "old ability report");
    EXPECT_EQ(ReadFile(folder_ / "RECORD01.WPN"), "old equipment report");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder_.Path())) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"RECORD01.BIN", "RECORD01.DAT", "RECORD01.WPN"}));
    before.ExpectUnchanged();
}

TEST_F(FileSystemFaults, RecordsThatAreFifosOrSocketsAreNotFoundAtOnce) {
    const fs::path fifo = folder_ / "RECORD02.BIN";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    test::WriteFile(folder_ / "RECORD02.DAT", "old");
    ExpectNoWaitOn(fifo, [&] {
        EXPECT_EQ(RunReports(folder_ / "RECORD02.DAT"), Outcome::kRecordNotFound);
        EXPECT_FALSE(LoadRecord(fifo).has_value());
    });
    EXPECT_EQ(ReadFile(folder_ / "RECORD02.DAT"), "old");

    const fs::path socketPath = folder_ / "RECORD03.BIN";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.native().size(), sizeof address.sun_path);
    std::copy(socketPath.native().begin(), socketPath.native().end(), address.sun_path);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(RunReports(socketPath), Outcome::kRecordNotFound);
    ::close(listener);
}

TEST_F(FileSystemFaults, AReportThatIsAFifoWithAReaderIsStillNotWritten) {
    const fs::path fifo = folder_ / "RECORD01.WPN";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ExpectNoWaitOn(fifo, [&] { EXPECT_EQ(RunReports(record_), Outcome::kCannotCreate); });
    char byte;
    EXPECT_LE(::read(reader, &byte, 1), 0);  // nothing reached the reader
    ::close(reader);
    EXPECT_EQ(ReadFile(folder_ / "RECORD01.DAT"), "");
}
#endif

TEST_F(FileSystemFaults, UnusualButValidPaths) {
    const std::string longFolder = std::string(120, 'a') + "/" + std::string(120, 'b');
    const fs::path paths[] = {
        folder_ / longFolder / "RECORD01.BIN",         // longer than 255 characters
        folder_ / "save games" / "RECORD 01.BIN",      // spaces
        folder_.Path() / u8"セーブ" / u8"記録01.BIN",  // Japanese
        folder_ / "v1.2.3" / "RECORD.01.old.BIN",      // several dots
    };
    for (const fs::path& path : paths) {
        fs::create_directories(path.parent_path());
        RecordBuilder().Text(4, "OP").WriteTo(path);
        const RecordState before(path);
        EXPECT_EQ(RunReports(path), Outcome::kSuccess) << path;
        ExpectCompleteReports(path);
        before.ExpectUnchanged();
    }
    EXPECT_GT(paths[0].native().size(), 255u);
}

TEST_F(FileSystemFaults, RecordThatIsASymbolicLink) {
    const RecordState before(record_);
    fs::create_directory(folder_ / "links");
    std::error_code error;
    fs::create_symlink(record_, folder_ / "links" / "RECORD05.BIN", error);
    if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
    EXPECT_EQ(RunReports(folder_ / "links" / "RECORD05.BIN"), Outcome::kSuccess);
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
        EXPECT_EQ(RunReports(folder / "RECORD01.BIN"), Outcome::kSuccess) << name;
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
#ifdef _WIN32
    GTEST_SKIP() << "the count of bytes read comes from Linux's /proc/self/io";
#endif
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

#ifdef __linux__
// --- Folder reads that fail ----------------------------------------------------------------

// Answers the calls that read folders (getdents64, behind readdir) in this process from
// `answers` in turn, through seccomp's user notification: 0 lets a call run, an errno value
// fails it with that error; calls after the last answer run. As a network mount that stops
// answering halfway through a folder, or a signal that interrupts a read. False where the
// system has no such notification.
bool AnswerFolderReads(std::vector<int> answers) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_getdents64, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program = {static_cast<unsigned short>(std::size(filter)), filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
    const auto listener = ::syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER,
                                    SECCOMP_FILTER_FLAG_NEW_LISTENER, &program);
    if (listener < 0) return false;
    std::thread([listener, answers = std::move(answers)] {
        for (std::size_t call = 0;; ++call) {
            seccomp_notif request = {};
            if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0) return;
            seccomp_notif_resp response = {};
            response.id = request.id;
            const int answer = call < answers.size() ? answers[call] : 0;
            if (answer == 0) response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
            response.error = -answer;
            ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &response);
        }
    }).detach();  // ends with the process
    return true;
}

// Runs `body` in a child process whose folder reads get `answers`, and gives what it returned;
// nothing where the system cannot answer them.
std::optional<std::string> InChildWithFolderReads(std::vector<int> answers,
                                                  const std::function<std::string()>& body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        if (AnswerFolderReads(std::move(answers))) {
            const std::string result = body();
            (void)!::write(pipeFds[1], result.data(), result.size());
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string result;
    char buffer[256];
    while (const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer)) {
        if (n < 0) break;
        result.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    ::waitpid(child, nullptr, 0);
    if (result.empty()) return std::nullopt;
    return result;
}

// A folder read that fails halfway is a failure with its reason, keeping what was read; one
// that a signal interrupts goes on. The letter-case lookup passes a failure's reason on.
TEST(FolderReads, AFailureHalfwayIsReportedWithItsReason) {
    TempFolder folder;
    constexpr int kEntries = 600;  // a few reads' worth, with these long names
    for (int k = 0; k < kEntries; ++k) {
        test::WriteFile(folder / (std::string(100, 'x') + std::to_string(k)), "");
    }
    const auto readFolder = [&folder] {
        std::string names;
        std::error_code error;
        const bool read = AppendFolderEntryNames(folder.Path(), names, error);
        const auto count = std::count(names.begin(), names.end(), '\0');
        return std::to_string(read) + " " + std::to_string(count) + " " + error.message();
    };
    const auto halfway = InChildWithFolderReads({0, EIO}, readFolder);
    if (!halfway) GTEST_SKIP() << "no seccomp user notification here";
    const auto count = std::stoi(halfway->substr(2));
    EXPECT_EQ(halfway->substr(0, 2), "0 ") << *halfway;
    EXPECT_GT(count, 0) << *halfway;
    EXPECT_LT(count, kEntries) << *halfway;
    EXPECT_TRUE(halfway->ends_with(" " + std::make_error_code(std::errc::io_error).message()));

    const std::string whole = "1 " + std::to_string(kEntries) + " Success";
    EXPECT_EQ(InChildWithFolderReads({0, EINTR, 0, EINTR}, readFolder), whole);

    test::WriteFile(folder / "record01.bin", "");
    const auto lookUp = [&folder] {
        std::error_code error;
        const ReportPaths paths = PrepareFileNames(folder / "RECORD01.BIN", nullptr, &error);
        return paths.input.filename().string() + " " + error.message();
    };
    EXPECT_EQ(InChildWithFolderReads({EIO}, lookUp),
              "RECORD01.BIN " + std::make_error_code(std::errc::io_error).message());
    EXPECT_EQ(InChildWithFolderReads({}, lookUp), "record01.bin Success");
}
#endif

#ifndef _WIN32
// --- Signals -------------------------------------------------------------------------------

// Sends SIGALRM to a thread every half millisecond until destroyed. The signal's handler is
// installed without SA_RESTART, so that each read or write the signal meets ends with EINTR,
// as on NFS or FUSE.
class Interrupter {
  public:
    explicit Interrupter(pthread_t target) {
        struct sigaction action = {};
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGALRM, &action, &previous_);
        sender_ = std::thread([this, target] {
            while (!stop_) {
                ::pthread_kill(target, SIGALRM);
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        });
    }
    ~Interrupter() {
        stop_ = true;
        sender_.join();
        ::sigaction(SIGALRM, &previous_, nullptr);
    }
    Interrupter(const Interrupter&) = delete;
    Interrupter& operator=(const Interrupter&) = delete;

  private:
    struct sigaction previous_ = {};
    std::atomic<bool> stop_ = false;
    std::thread sender_;
};

// SystemFile's reads and writes through a pipe, whose other end a thread serves slowly while
// signals keep interrupting this thread: every byte arrives, and nothing counts as the end or
// as an error.
TEST(Signals, InterruptedReadsAndWritesGoOn) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const std::string record = Random(kRecordSize, 6);
    std::thread writer([&] {
        for (std::size_t sent = 0; sent < record.size(); sent += 700) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            (void)!::write(pipeFds[1], record.data() + sent,
                           std::min<std::size_t>(700, record.size() - sent));
        }
        ::close(pipeFds[1]);
    });
    std::string read(kRecordSize, '\0');
    {
        const Interrupter signals(::pthread_self());
        const Expected<std::size_t> got =
            system_calls::ReadFully(pipeFds[0], read.data(), read.size());
        ASSERT_TRUE(got) << got.error().message();
        read.resize(*got);
    }
    writer.join();
    ::close(pipeFds[0]);
    EXPECT_EQ(read.size(), record.size());
    EXPECT_TRUE(read == record);

    ASSERT_EQ(::pipe(pipeFds), 0);
    const std::string reports = Random(1024 * 1024, 7);  // many times what a pipe holds
    std::string received;
    std::thread reader([&] {
        char buffer[16384];
        while (const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer)) {
            if (n < 0) break;
            received.append(buffer, static_cast<std::size_t>(n));
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        ::close(pipeFds[0]);
    });
    std::error_code error;
    bool written = false;
    {
        const Interrupter signals(::pthread_self());
        written = system_calls::WriteFully(pipeFds[1], reports, error);
    }
    ::close(pipeFds[1]);
    reader.join();
    EXPECT_TRUE(written) << error.message();
    EXPECT_EQ(received.size(), reports.size());
    EXPECT_TRUE(received == reports);
}
#endif

}  // namespace
}  // namespace pomu
