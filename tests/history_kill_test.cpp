// A history of records whose writer is killed (SIGKILL) at any moment, again and again: the
// store stays whole (PRAGMA integrity_check) and holds every version whose keeping had
// finished.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "history/history_store.h"
#include "tests/test_files.h"

namespace pomu {
namespace {

// Starts the writer, lets it keep `atLeast` versions and some time more, then kills it: the
// number of versions it said it had kept.
int KeepAndKill(const std::filesystem::path& store, const std::filesystem::path& folder,
                int atLeast, int moreMicroseconds) {
    int out[2];
    if (pipe(out) != 0) return -1;
    const pid_t writer = fork();
    if (writer == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        execl(POMU_HISTORY_WRITER, POMU_HISTORY_WRITER, store.c_str(), folder.c_str(), nullptr);
        _exit(127);
    }
    close(out[1]);
    FILE* said = fdopen(out[0], "r");
    int kept = 0;
    for (int n = 0; kept < atLeast && std::fscanf(said, "%d", &n) == 1;) ++kept;
    usleep(static_cast<useconds_t>(moreMicroseconds));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    for (int n = 0; std::fscanf(said, "%d", &n) == 1;) ++kept;  // said before it was killed
    std::fclose(said);
    return kept;
}

std::string IntegrityCheck(const std::filesystem::path& store) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open(store.c_str(), &db) == SQLITE_OK) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* into, int, char** values, char**) {
                *static_cast<std::string*>(into) = values[0] != nullptr ? values[0] : "";
                return 0;
            },
            &answer, nullptr);
    }
    sqlite3_close(db);
    return answer;
}

TEST(HistoryKilled, StaysWholeAndKeepsWhatWasDone) {
    test::TempFolder folder;
    const std::filesystem::path store = folder / "history.sqlite";
    std::mt19937 random(7);
    int done = 0;
    for (int round = 0; round < 12; ++round) {
        // The writer starts again from version 0: versions seen before are not new, and it
        // stops at the first of those, so each round keeps on from a fresh folder's slot.
        const std::filesystem::path slot = folder / ("slot" + std::to_string(round));
        const int kept = KeepAndKill(store, slot, 1 + static_cast<int>(random() % 20),
                                     static_cast<int>(random() % 20000));
        ASSERT_GT(kept, 0) << round;
        ASSERT_EQ(IntegrityCheck(store), "ok") << round;
        Expected<HistoryStore> opened = HistoryStore::Open(store);
        ASSERT_TRUE(opened) << opened.error().message();
        const auto versions = opened->Versions({slot, "RECORD01.BIN"});
        ASSERT_TRUE(versions);
        EXPECT_GE(static_cast<int>(versions->size()), kept) << round;
        done += kept;
    }
    EXPECT_GT(done, 12);
}

}  // namespace
}  // namespace pomu
