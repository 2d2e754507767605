// The history of records: versions kept once per slot, read back byte for byte, shared by two
// stores on one file, and a file at the store's path that is no store of ours never written
// over.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "history/history_store.h"
#include "reports/record_compare.h"
#include "support/record_builder.h"
#include "tests/test_files.h"

namespace pomu {
namespace {

namespace fs = std::filesystem;

class History : public ::testing::Test {
  protected:
    test::TempFolder folder_;
    fs::path file_ = folder_ / "data" / "history.sqlite";

    HistoryStore Open() {
        Expected<HistoryStore> store = HistoryStore::Open(file_);
        EXPECT_TRUE(store) << store.error().message();
        return std::move(*store);
    }
};

// Each save of a slot is a version; bytes seen again in that slot are not, in another slot they
// are. Short and empty records are versions as they were read.
TEST_F(History, KeepsEachVersionOnceAndGivesItBackAsItWas) {
    const std::string first = RecordBuilder().OperationName("ONE").Battle(2).Bytes();
    const std::string second = RecordBuilder().OperationName("TWO").Formation().Bytes();
    const std::string shortOne = first.substr(0, 5000);
    const HistorySlot slot{folder_.Path(), "RECORD01.BIN"};
    const HistorySlot other{folder_.Path(), "RECORD02.BIN"};
    const struct {
        const HistorySlot* slot;
        const std::string* bytes;
        bool isNew;
    } seen[] = {
        {&slot, &first, true},  {&slot, &first, false}, {&slot, &second, true},
        {&slot, &first, false}, {&other, &first, true}, {&slot, &shortOne, true},
    };
    HistoryStore store = Open();
    std::int64_t at = 1000;
    for (const auto& s : seen) {
        const Expected<bool> remembered = store.Remember(*s.slot, *s.bytes, at++);
        ASSERT_TRUE(remembered) << remembered.error().message();
        EXPECT_EQ(*remembered, s.isNew) << at;
    }
    const auto versions = store.Versions(slot);
    ASSERT_TRUE(versions);
    ASSERT_EQ(versions->size(), 3u);
    EXPECT_EQ((*versions)[0].firstSeen, 1000);
    EXPECT_EQ((*versions)[0].operationName, "ONE");
    EXPECT_EQ((*versions)[0].turnOrFormation, "3\x81\x40\x83\x5E\x81\x5B\x83\x93");  // 3　ターン
    EXPECT_EQ((*versions)[1].firstSeen, 1002);
    EXPECT_EQ((*versions)[1].turnOrFormation, " \x95\xD2\x90\xAC");  // 編成
    EXPECT_EQ((*versions)[2].size, 5000);
    // What changed from the version before, as the compare counts it.
    EXPECT_EQ((*versions)[0].changedItems, -1);
    EXPECT_EQ((*versions)[1].changedItems,
              CompareRecords(ImageFromBytes(first), ImageFromBytes(second)).changedItems);
    EXPECT_GT((*versions)[2].changedItems, 0);
    EXPECT_EQ(*store.Bytes((*versions)[0].id), first);
    EXPECT_EQ(*store.Bytes((*versions)[1].id), second);
    EXPECT_EQ(*store.Bytes((*versions)[2].id), shortOne);
    EXPECT_EQ(store.Versions(other)->size(), 1u);
    EXPECT_TRUE(store.Versions({folder_.Path(), "RECORD03.BIN"})->empty());
    EXPECT_FALSE(store.Bytes(999));

    ASSERT_TRUE(store.Forget(slot));
    EXPECT_TRUE(store.Versions(slot)->empty());
    EXPECT_EQ(store.Versions(other)->size(), 1u);
    ASSERT_TRUE(store.ForgetAll());
    EXPECT_TRUE(store.Versions(other)->empty());
}

// Two stores on one file, as two pomu processes have: what one keeps, the other sees, and the
// same bytes are still one version; a store opened again keeps what it had.
TEST_F(History, StoresOnOneFileShareIt) {
    const std::string bytes = RecordBuilder().OperationName("SHARED").Bytes();
    const HistorySlot slot{folder_.Path(), "RECORD01.BIN"};
    {
        HistoryStore one = Open();
        HistoryStore two = Open();
        EXPECT_TRUE(*one.Remember(slot, bytes, 1));
        EXPECT_FALSE(*two.Remember(slot, bytes, 2));
        EXPECT_EQ(two.Versions(slot)->size(), 1u);
    }
    HistoryStore again = Open();
    ASSERT_EQ(again.Versions(slot)->size(), 1u);
    EXPECT_EQ(again.Versions(slot)->front().firstSeen, 1);
}

// A version costs at most its record's bytes and 200 more in the store: the store's growth over
// a few hundred versions, beyond what it takes to begin.
TEST_F(History, AVersionCostsLittleMoreThanItsBytes) {
    const auto sizeAfter = [this](int from, int to) {
        {
            HistoryStore store = Open();
            for (int n = from; n < to; ++n) {
                RecordBuilder record;
                record.Battle(n).Byte(9000, n % 256).Byte(9001, n / 256);
                EXPECT_TRUE(*store.Remember({folder_.Path(), "RECORD01.BIN"}, record.Bytes(), n));
            }
        }  // closed: what the journal held is in the file
        return fs::file_size(file_);
    };
    const std::uintmax_t begun = sizeAfter(0, 100);
    const std::uintmax_t grown = sizeAfter(100, 400) - begun;
    EXPECT_LE(grown / 300, std::uintmax_t{kRecordSize + 200}) << grown / 300 << " bytes a version";
}

// Makes an SQLite file as another program (or a newer pomu) would.
void MakeDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    const std::u8string name = file.u8string();
    ASSERT_EQ(sqlite3_open(reinterpret_cast<const char*>(name.c_str()), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A file at the store's path that is damaged or another program's is moved aside whole, and a
// new store begins.
TEST_F(History, AFileThatIsNoStoreOfOursIsMovedAsideWhole) {
    fs::create_directories(file_.parent_path());
    const fs::path other = folder_ / "other.sqlite";
    MakeDatabase(other, "CREATE TABLE notes(text); INSERT INTO notes VALUES('mine')");
    const std::string cases[] = {
        "not a database at all\n",
        "SQLite format 3" + std::string(4096, '\x5a'),  // a damaged header
        test::ReadFile(other),
    };
    for (const std::string& contents : cases) {
        test::WriteFile(file_, contents);
        fs::path aside;
        {
            Expected<HistoryStore> store = HistoryStore::Open(file_, &aside);
            ASSERT_TRUE(store) << store.error().message();
            EXPECT_TRUE(*store->Remember({folder_.Path(), "RECORD01.BIN"}, "bytes", 1));
        }
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(aside.parent_path(), file_.parent_path());
        EXPECT_TRUE(test::ReadFile(aside) == contents);
        fs::remove(aside);
        fs::remove(file_);
    }
}

// A store of a newer pomu (a later schema) is refused and left as it is.
TEST_F(History, AStoreOfALaterSchemaIsLeftAsItIs) {
    fs::create_directories(file_.parent_path());
    MakeDatabase(file_,
                 "CREATE TABLE slots(id); PRAGMA application_id = 1886350709; "
                 "PRAGMA user_version = 99");
    const std::string before = test::ReadFile(file_);
    fs::path aside;
    EXPECT_FALSE(HistoryStore::Open(file_, &aside));
    EXPECT_TRUE(aside.empty());
    EXPECT_TRUE(test::ReadFile(file_) == before);
}

// A store made before the versions kept what changed from the one before is brought up to date
// when opened: its versions, each slot on its own, get it too.
TEST_F(History, AStoreOfTheFirstSchemaIsBroughtUpToDate) {
    fs::create_directories(file_.parent_path());
    // The first schema written out, not taken from the migrations: an older pomu's file stays
    // what it was whatever the migrations become.
    MakeDatabase(
        file_,
        "CREATE TABLE slots(id INTEGER PRIMARY KEY, folder BLOB NOT NULL, name BLOB NOT NULL,"
        "                   UNIQUE(folder, name));"
        "CREATE TABLE versions(id INTEGER PRIMARY KEY,"
        "    slot INTEGER NOT NULL REFERENCES slots(id) ON DELETE CASCADE,"
        "    first_seen INTEGER NOT NULL, digest INTEGER NOT NULL,"
        "    turn BLOB NOT NULL, operation BLOB NOT NULL, bytes BLOB NOT NULL);"
        "CREATE INDEX versions_of_slot ON versions(slot, digest);"
        "PRAGMA user_version = 1; PRAGMA application_id = 1886350709;"
        "INSERT INTO versions VALUES(1, 1, 10, 0, '', '', zeroblob(9285)),"
        "    (2, 2, 11, 0, '', '', x'00'), (3, 1, 12, 0, '', '', x'0102')");
    // The slots' folder and name as the store keeps them: the system's own bytes of each.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(reinterpret_cast<const char*>(file_.u8string().c_str()), &db),
              SQLITE_OK);
    for (const char* name : {"RECORD01.BIN", "RECORD02.BIN"}) {
        sqlite3_stmt* add = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO slots(folder, name) VALUES(?, ?)", -1, &add, nullptr);
        const fs::path::string_type folder = fs::path("a").native(), file = fs::path(name).native();
        sqlite3_bind_blob(add, 1, folder.data(), static_cast<int>(folder.size() * sizeof folder[0]),
                          SQLITE_TRANSIENT);
        sqlite3_bind_blob(add, 2, file.data(), static_cast<int>(file.size() * sizeof file[0]),
                          SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(add), SQLITE_DONE);
        sqlite3_finalize(add);
    }
    sqlite3_close(db);
    HistoryStore store = Open();
    const auto first = store.Versions({"a", "RECORD01.BIN"});
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[0].changedItems, -1);
    EXPECT_EQ((*first)[1].changedItems,
              CompareRecords(ImageFromBytes(std::string(9285, '\0')), ImageFromBytes("\x01\x02"))
                  .changedItems);
    EXPECT_GT((*first)[1].changedItems, 0);
    EXPECT_EQ(store.Versions({"a", "RECORD02.BIN"})->front().changedItems, -1);
    // Kept on: the new version's changes are counted from the latest.
    EXPECT_TRUE(*store.Remember({"a", "RECORD01.BIN"}, "\x01\x02\x03", 13));
    EXPECT_EQ(
        store.Versions({"a", "RECORD01.BIN"})->back().changedItems,
        CompareRecords(ImageFromBytes("\x01\x02"), ImageFromBytes("\x01\x02\x03")).changedItems);
}

}  // namespace
}  // namespace pomu
